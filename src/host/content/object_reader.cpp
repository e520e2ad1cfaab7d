/*
 * Builds a tree of objects from a scene or template file in two passes. Build first makes the
 * objects, applies templates, sets names and transforms and attaches components, noting each
 * component's JSON entries in unread_. ReadComponents then fills the component fields, when the
 * whole tree stands and a reference can reach an object that comes later in the file. Until that
 * ends the reader holds the new objects in roots_, and its destructor retires them if an exception
 * cuts the work short.
 */
#include "host/content/object_reader.h"

#include <fmt/format.h>

#include <set>

#include "host/content/content.h"
#include "host/content/value_reader.h"
#include "host/objects/layers.h"
#include "host/text/strings.h"

namespace host {
namespace {

int ReadLayer(const Json& json) {
    const int layer = json.IsString() ? Layers::Find(json.AsString()) : json.AsInt();
    if (layer < 0 || layer >= Layers::count) throw ContentError("unknown layer " + json.Dump());
    return layer;
}

/// One number for all axes, or a list in which z may be left out.
Vec3 ReadScale(const Json& json) {
    if (json.IsNumber()) return Vec3(ReadAuthored<float>(json));
    // A z left out is 1: [2, 3] gives (2, 3, 1).
    return json.AsArray().size() == 2 ? Vec3(ReadAuthored<Vec2>(json), 1) : ReadAuthored<Vec3>(json);
}

/// An object not yet named, as one whose template names it, is placed by its file alone.
std::string PlaceOf(const std::string& file, const Object& object) {
    const std::string path = object.Path();
    return path.empty() ? file : file + ": " + path;
}

}  // namespace

ObjectReader::~ObjectReader() { Object::Retire(roots_); }

std::vector<Object*> ObjectReader::ReadScene(const std::string& path) {
    const Json json = Content::ReadJson(path);
    // The list is a reference into json, and unread_ will hold pointers to its entries, so json
    // has to live until ReadComponents is done.
    const Json::Array& objects = At(path, [&]() -> const Json::Array& {
        for (const auto& [name, value] : json.AsObject()) {
            if (name != "objects") throw ContentError(fmt::format("unknown field \"{}\"", name));
        }
        if (!json.Find("objects")) throw ContentError("a scene needs \"objects\"");
        return json.Find("objects")->AsArray();
    });

    ObjectReader reader;
    for (const Json& entry : objects) {
        // The object goes into roots_ before it is built, so that the destructor finds it if Build
        // throws.
        reader.Build(*reader.roots_.emplace_back(&Object::MakeDormant(nullptr)), entry, {path, nullptr});
    }
    return reader.ReadComponents();
}

Object& ObjectReader::ReadTemplate(const std::string& path, const Json& json,
                                   const std::function<void(Object&)>& onBuilt) {
    ObjectReader reader;
    Object& root = *reader.roots_.emplace_back(&Object::MakeDormant(nullptr));
    reader.templateFiles_.emplace(path, json);
    reader.ApplyTemplate(root, path);
    // At this point the tree is complete and its components are attached, but their fields are not
    // yet read.
    if (onBuilt) onBuilt(root);
    reader.ReadComponents();
    return root;
}

// Works from the general to the particular: the template is applied to the same object first, then
// this entry's own properties, components and children go on top. On an object that already
// exists, what the entry leaves out stays as it was.
void ObjectReader::Build(Object& object, const Json& json, const Scope& scope) {
    const auto setName = [&] {
        if (const Json* name = json.Find("name")) object.name_ = At("name", [&] { return name->AsString(); });
    };
    // Named early for the messages, and again to override the template's name.
    At(scope.file, setName);
    At(PlaceOf(scope.file, object), [&] {
        if (const Json* path = json.Find("template"))
            ApplyTemplate(object, At("template", [&] { return path->AsString(); }));
    });
    setName();
    // An object that only its template names is placed by that name from here on.
    At(PlaceOf(scope.file, object), [&] {
        for (const auto& [name, value] : json.AsObject()) SetProperty(object, name, value);
        if (const Json* components = json.Find("components")) BuildComponents(object, *components, scope);
        // Only checks that it is a list, while a mistake is still placed at this object. The
        // children are built outside this At, so that their messages do not gain the parent's
        // place as well.
        if (const Json* children = json.Find("children")) children->AsArray();
    });
    if (const Json* children = json.Find("children")) BuildChildren(object, *children, scope);
}

void ObjectReader::ApplyTemplate(Object& object, const std::string& path) {
    // The normal form makes a/./b.json and a/b.json one template, both for the cache and for the
    // check that a template does not contain itself.
    const std::string key = std::filesystem::path(path).lexically_normal();
    if (std::ranges::count(openTemplates_, key) > 0)
        throw ContentError(fmt::format("the template {} contains itself", path));
    if (!templateFiles_.contains(key))
        templateFiles_.emplace(key, At("template", [&] { return Content::ReadJson(path); }));
    // The file's stem ranks lowest: it gives way to a name in the template, and that to a name in
    // the entry that uses the template.
    if (object.name_.empty()) object.name_ = std::filesystem::path(path).stem();
    openTemplates_.push_back(key);
    Build(object, templateFiles_.at(key), {path, &object});
    openTemplates_.pop_back();
}

void ObjectReader::SetProperty(Object& object, const std::string& name, const Json& value) {
    if (name == "active") {
        object.activeSelf_ = value.AsBool();
    } else if (name == "tag") {
        object.tag_ = value.AsString();
    } else if (name == "layer") {
        object.layer_ = ReadLayer(value);
    } else if (name == "position") {
        object.SetLocalPosition(At(name, [&] { return ReadAuthored<Vec3>(value); }));
    } else if (name == "rotation") {
        object.SetLocalRotation(At(name, [&] { return ReadAuthored<Quat>(value); }));
    } else if (name == "scale") {
        object.SetLocalScale(At(name, [&] { return ReadScale(value); }));
    } else if (name != "name" && name != "template" && name != "components" && name != "children") {
        throw ContentError(fmt::format("unknown field \"{}\"", name));
    }
}

void ObjectReader::BuildComponents(Object& object, const Json& list, const Scope& scope) {
    // Each of the template's components can be overridden once; a further entry adds another.
    std::vector<Ref<Component>> inherited = object.GetComponents<Component>();
    for (const Json& entry : list.AsArray()) {
        if (!entry.Find("type")) throw ContentError("a component needs a \"type\"");
        const ClassInfo& type = ValueReader::ClassNamed(*entry.Find("type"));
        // Only the exact class matches. If the template has one component of a class and the list
        // two entries of it, the first entry overrides and the second attaches another.
        const auto match =
            std::ranges::find(inherited, &type, [](const auto& component) { return component->Class(); });
        if (match == inherited.end()) {
            unread_.push_back({&object.Attach(type), {{&entry, scope}}});
            continue;
        }
        std::ranges::find(unread_, match->Get(), &Unread::component)->entries.push_back({&entry, scope});
        inherited.erase(match);
    }
}

void ObjectReader::BuildChildren(Object& object, const Json& list, const Scope& scope) {
    std::vector<Object*> inherited = object.children_;
    for (const Json& entry : list.AsArray()) {
        const Json* name = entry.Find("name");
        // A name that is not a text matches nothing here; Build then reports it.
        const auto match =
            name && name->IsString() ? std::ranges::find(inherited, name->AsString(), &Object::name_) : inherited.end();
        Build(match == inherited.end() ? Object::MakeDormant(&object) : **match, entry, scope);
        if (match != inherited.end()) inherited.erase(match);
    }
}

std::vector<Object*> ObjectReader::ReadComponents() {
    for (const Unread& unread : unread_) ReadComponent(unread);
    // Emptying roots_ hands the objects to the caller and leaves the destructor nothing to retire.
    return std::exchange(roots_, {});
}

void ObjectReader::ReadComponent(const Unread& unread) const {
    Object& object = unread.component->GetObject();
    const ClassInfo& type = *unread.component->Class();
    void* instance = dynamic_cast<void*>(unread.component);
    const auto place = [&](const Entry& entry) { return PlaceOf(entry.scope.file, object) + "/" + type.name; };

    ValueReader reader(ValueReader::Source::GameFile);
    std::set<std::string_view> taken{"type"};
    // Goes from the outermost entry inwards: the first to give a field wins, and the others are
    // skipped unread. If a template says range 5 and the scene that uses it says range 8, only 8
    // is read. The set starts with "type", which chose the class and is not a field.
    for (auto entry = unread.entries.rbegin(); entry != unread.entries.rend(); ++entry) {
        // Set anew for each entry, since a reference is resolved in the scope of the file it was
        // written in.
        reader.findInScene = [&](std::string_view reference) { return Find(reference, object, entry->scope); };
        At(place(*entry), [&] {
            for (const auto& [name, value] : entry->json->AsObject()) {
                if (taken.insert(name).second) reader.ReadField(type, instance, name, value);
            }
        });
    }
    reader.NoteAfterLoad(type, instance);
    At(place(unread.entries.back()), [&] { reader.Finish(); });
}

// Follows a path such as ../Door:Light[1]: up to the parent, to its first child named Door, then
// to the second Light on it. Without a leading . or .. the path starts at the scope's root, or
// among roots_ when that is null.
Entity* ObjectReader::Find(std::string_view reference, Object& from, const Scope& scope) const {
    const std::size_t colon = reference.rfind(':');
    const std::string_view path = reference.substr(0, colon);
    const auto steps = path.empty() ? std::vector<std::string>() : Split(path, '/');

    const bool isRelative = !steps.empty() && (steps.front() == "." || steps.front() == "..");
    Object* object = isRelative ? &from : scope.root;
    bool found = object || !steps.empty();
    for (const std::string& step : steps) {
        if (step == "..") {
            // Going up from a top object leaves null with found still true, so the next step looks
            // among roots_, and ../Other reaches a neighbour at the top. A further .. fails, as
            // does a path that ends there.
            found = found && object;
            object = object ? object->parent_ : nullptr;
        } else if (step != ".") {
            const auto& candidates = object ? object->children_ : roots_;
            const auto match = std::ranges::find(candidates, step, &Object::name_);
            found = found && match != candidates.end();
            object = found ? *match : nullptr;
        }
    }
    if (!found || !object) throw ContentError(fmt::format("there is no object at \"@{}\"", path));
    return Select(*object, colon == std::string_view::npos ? "" : reference.substr(colon + 1));
}

Entity* ObjectReader::Select(Object& object, std::string_view selector) {
    if (selector.empty()) return &object;
    const auto pieces = Split(selector, '[');
    const ClassInfo& type = ValueReader::ClassNamed(pieces.front());
    // Light[1] splits into Light and 1], so one match is skipped; derived classes count as matches
    // too. An index that does not parse gives -1, which counts down and never meets 0, so the
    // error below is thrown.
    int skipped = pieces.size() > 1 ? ParseInt(Replace(pieces[1], "]", "")).value_or(-1) : 0;
    for (const auto& component : object.components_) {
        if (component->Class()->IsA(type) && skipped-- == 0) return component.get();
    }
    throw ContentError(fmt::format("{} has no {}", object.Path(), selector));
}

}  // namespace host
