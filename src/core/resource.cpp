/*
 * Loads the framework's named resources and keeps what it finds in one per-run store. References
 * has a path of its own with a fallback search, the other three share a helper, and FindByName
 * stores nothing.
 */
#include "core/resource.h"

#include "core/references.h"
#include "host/content/content.h"
#include "host/objects/world.h"
#include "host/physics3d/collider3d.h"
#include "host/render/texture.h"
#include "host/text/log.h"

namespace PW {
namespace {

struct Loaded {
    std::optional<std::shared_ptr<References>>
        references;  ///< Looked for once: the hub asks often, and a search reads files.
    host::Ref<host::Collider3D> dragCollider;
    std::shared_ptr<host::Sprite> emptySlot;
    host::Ref<host::Object> backgroundImageUI;
};

template <class T>
host::Resources::Handle<T> LoadOnce(host::Resources::Handle<T> Loaded::*member, std::string_view name) {
    auto& slot = host::PerRun<Loaded>().*member;
    // An empty slot counts as not loaded, so a resource that the game lacks is looked for again on
    // each call.
    if (!slot) slot = host::Resources::Load<T>(name);
    return slot;
}

}  // namespace

std::shared_ptr<References> Resource::GetReferences() {
    auto& slot = host::PerRun<Loaded>().references;
    if (slot) return *slot;

    // Marks the search as done before it starts, so a nested call during loading returns null at
    // the test above instead of loading again without end.
    slot = nullptr;  // Loading logs, and the log asks for the settings.
    slot = host::Resources::Load<References>(referencesName);
    // Another References asset is taken only when the usual file is absent. A file that exists but
    // fails to load leaves the result null.
    if (!*slot && !host::Content::Exists("resources/References.json")) {
        if (const auto others = host::Resources::LoadAll<References>(""); !others.empty()) slot = others.front();
    }
    return *slot;
}

void Resource::SetReferences(std::shared_ptr<References> references) {
    // Null counts as an answer too: after it, GetReferences returns null without a search.
    host::PerRun<Loaded>().references = std::move(references);
}

host::Ref<host::Collider3D> Resource::DragCollider() {
    return LoadOnce<host::Collider3D>(&Loaded::dragCollider, dragColliderName);
}

std::shared_ptr<host::Sprite> Resource::EmptySlot() {
    return LoadOnce<host::Sprite>(&Loaded::emptySlot, emptySlotName);
}

host::Ref<host::Object> Resource::BackgroundImageUI() {
    return LoadOnce<host::Object>(&Loaded::backgroundImageUI, backgroundImageUIName);
}

host::AnyRef Resource::FindByName(std::string_view name) {
    host::AnyRef found;
    for (const std::string& path : host::Content::ListFiles(host::Resources::folder)) {
        // The first file with this stem that loads wins; one that throws is logged and the search
        // goes on.
        if (std::filesystem::path(path).stem() != name) continue;
        try {
            if (host::Content::TryLoadInto(path, host::ValueTypeOf<host::AnyRef>(), &found)) break;
        } catch (const host::ContentError& error) {
            host::Log::Error(error.what());
        }
    }
    return found;
}

}  // namespace PW
