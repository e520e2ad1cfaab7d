#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/objects/object.h"

namespace host {

/// Builds dormant objects from a scene or template file: first every object and component, then
/// their fields, so that references may point anywhere. On a `ContentError` nothing is left behind.
class ObjectReader {
public:
    static std::vector<Object*> ReadScene(const std::string& path);
    /// `onBuilt` gets the root before any field is read, for templates that refer to each other.
    static Object& ReadTemplate(const std::string& path, const Json& json, const std::function<void(Object&)>& onBuilt);
    /// The component that "Type" or "Type[1]" picks, or the object itself for an empty text.
    static Entity* Select(Object& object, std::string_view selector);

private:
    /// The file that some JSON stands in. Its "@" paths start at `root`, or at the scene's roots.
    struct Scope {
        std::string file;
        Object* root = nullptr;
    };
    struct Entry {
        const Json* json;
        Scope scope;
    };
    /// A component, with what its template says of it and then what overrides that.
    struct Unread {
        Component* component;
        std::vector<Entry> entries;
    };

    ObjectReader() = default;
    ~ObjectReader();

    void Build(Object& object, const Json& json, const Scope& scope);
    void ApplyTemplate(Object& object, const std::string& path);
    static void SetProperty(Object& object, const std::string& name, const Json& value);
    void BuildComponents(Object& object, const Json& list, const Scope& scope);
    void BuildChildren(Object& object, const Json& list, const Scope& scope);
    std::vector<Object*> ReadComponents();
    void ReadComponent(const Unread& unread) const;
    Entity* Find(std::string_view reference, Object& from, const Scope& scope) const;

    std::vector<Object*> roots_;
    std::map<std::string, Json> templateFiles_;
    std::vector<std::string> openTemplates_;
    std::vector<Unread> unread_;
};

}  // namespace host
