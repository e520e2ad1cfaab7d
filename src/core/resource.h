#pragma once

#include <memory>
#include <string_view>

#include "host/objects/object.h"

namespace host {
class Collider3D;
class Sprite;
}  // namespace host

namespace PW {

class References;

/// The resources that the framework loads by name. Each is loaded once, and empty when the game lacks it.
class Resource {
public:
    static constexpr std::string_view referencesName = "References";
    static constexpr std::string_view persistentEngine = "PersistentEngine";
    static constexpr std::string_view backgroundImageUIName = "BackgroundImageUI";
    static constexpr std::string_view dragColliderName = "DragCollider";
    static constexpr std::string_view emptySlotName = "EmptySlot";

    static std::shared_ptr<References> GetReferences();
    static void SetReferences(std::shared_ptr<References> references);
    static host::Ref<host::Collider3D> DragCollider();
    static std::shared_ptr<host::Sprite> EmptySlot();
    static host::Ref<host::Object> BackgroundImageUI();

    /// The asset or template of that plain name, in whichever resource folder it lies.
    static host::AnyRef FindByName(std::string_view name);
};

struct Tags {
    static constexpr const char* mainCamera = "MainCamera";
    static constexpr const char* untagged = "Untagged";
};

}  // namespace PW
