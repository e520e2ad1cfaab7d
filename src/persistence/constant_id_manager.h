/*
 * Offers typed look-ups over two registries of components. A template starts a non-template
 * search, passing a test for the wanted type where a single component is sought, gets back a
 * component or a list of objects, and then fetches the type from it. Components enter and leave
 * through `Register` and `Unregister`; the look-ups themselves change nothing.
 */
#pragma once

#include <vector>

#include "host/objects/object.h"
#include "host/objects/registry.h"

namespace PW {

// A declaration must do, since the full header includes this one. That is also why `Find` returns
// a `host::Component`, on which the templates can call `GetComponent`.
class ConstantID;

/// Finds scene objects by their constant identifier. Identifier 0 is never found, and among several
/// matches the one registered first wins.
class ConstantIDManager {
public:
    /// Every enabled component but those of the menu set.
    const host::Registry<ConstantID>& ConstantIDs() const { return constantIDs; }
    /// The `Remember` components of persistent canvases, which stay listed while their menu is hidden.
    const host::Registry<ConstantID>& MenuConstantIDs() const { return menuConstantIDs; }

    void Register(ConstantID* constantID);
    void Unregister(ConstantID* constantID);

    host::Ref<ConstantID> GetConstantID(int constantIDValue, bool prioritisePersistentOrMainScene = true) const;
    /// `scene` matters only while sub-scenes are open.
    host::Ref<ConstantID> GetConstantID(int constantIDValue, const host::Scene& scene,
                                        bool sceneOnlyPrioritises = false) const;

    // `Carries<T>` takes part in the search itself: if two objects have number 3 and only the
    // second has a `T`, the second one is found rather than null.
    template <class T>
    host::Ref<T> GetComponent(int constantIDValue, bool prioritisePersistentOrMainScene = true) const {
        return ComponentOn<T>(Find(constantIDValue, prioritisePersistentOrMainScene, &Carries<T>));
    }
    template <class T>
    host::Ref<T> GetComponent(int constantIDValue, const host::Scene& scene, bool sceneOnlyPrioritises = false) const {
        return ComponentOn<T>(Find(constantIDValue, scene, sceneOnlyPrioritises, &Carries<T>));
    }

    template <class T>
    std::vector<host::Ref<T>> GetComponents(int constantIDValue) const {
        return ComponentsOn<T>(ObjectsWith(constantIDValue, nullptr));
    }
    template <class T>
    std::vector<host::Ref<T>> GetComponents(int constantIDValue, const host::Scene& scene) const {
        return ComponentsOn<T>(ObjectsWith(constantIDValue, &scene));
    }
    template <class T>
    std::vector<host::Ref<T>> GetComponents(const host::Scene& scene) const {
        return ComponentsOn<T>(ObjectsIn(scene));
    }
    template <class T>
    std::vector<host::Ref<T>> GetPersistentButNotPlayerComponents() const {
        return ComponentsOn<T>(PersistentButNotPlayerObjects());
    }

private:
    using Test = bool (*)(const host::Object&);

    // A plain function for each type, so that `Find` can take it by pointer and need not be a
    // template.
    template <class T>
    static bool Carries(const host::Object& object) {
        return object.GetComponent<T>() != nullptr;
    }
    template <class T>
    static host::Ref<T> ComponentOn(const host::Component* found) {
        return found ? found->GetComponent<T>() : nullptr;
    }
    // Takes every `T` of an object, so an object with two of them gives two entries. The list must
    // name an object just once, or its components would come twice.
    template <class T>
    static std::vector<host::Ref<T>> ComponentsOn(const std::vector<host::Object*>& objects) {
        std::vector<host::Ref<T>> found;
        for (const host::Object* object : objects) {
            for (auto& component : object->GetComponents<T>()) found.push_back(std::move(component));
        }
        return found;
    }

    host::Component* Find(int constantIDValue, bool prioritisePersistentOrMainScene, Test test) const;
    host::Component* Find(int constantIDValue, const host::Scene& scene, bool sceneOnlyPrioritises, Test test) const;
    std::vector<host::Object*> ObjectsWith(int constantIDValue, const host::Scene* scene) const;
    std::vector<host::Object*> ObjectsIn(const host::Scene& scene) const;
    std::vector<host::Object*> PersistentButNotPlayerObjects() const;

    host::Registry<ConstantID> constantIDs;
    host::Registry<ConstantID> menuConstantIDs;
};

}  // namespace PW
