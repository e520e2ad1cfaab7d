#pragma once

#include <memory>
#include <string>

#include "host/objects/object.h"
#include "interaction/interaction_types.h"

namespace PW {

class ActionListAsset;
class Hotspot;
class Interaction;
class InvInstance;

enum class PlayerAction { DoNothing, TurnToFace, WalkTo, WalkToMarker };

/// One interaction of a hotspot: how the player gets there, and what then runs.
class Button : public host::Record {
public:
    static void Describe(host::Type<Button>& type);

    host::Ref<Interaction> interaction;
    std::shared_ptr<ActionListAsset> assetFile;
    host::Ref<host::Object> customScriptObject;
    std::string customScriptFunction;
    bool isDisabled = false;
    int invID = 0;    ///< The item of an inventory interaction.
    int iconID = -1;  ///< The cursor icon of a use interaction.
    SelectItemMode selectItemMode = SelectItemMode::Use;
    PlayerAction playerAction = PlayerAction::DoNothing;
    bool setProximity = false;  ///< The walk ends within `proximity` of its target.
    float proximity = 1;
    bool faceAfter = false;
    bool isBlocking = false;  ///< The walk cannot be interrupted.
    int parameterID = -1;     ///< The list's parameter that receives the hotspot's object.
    int invParameterID = -1;  ///< The list's parameter that receives the item.

    void CopyButton(const Button& other) { *this = other; }
    bool IsButtonModified() const;
    std::string GetFullLabel(const Hotspot* hotspot, const InvInstance* invInstance, int language) const;
};

}  // namespace PW
