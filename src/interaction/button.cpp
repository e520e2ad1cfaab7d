/*
 * Describes one interaction of a hotspot, tells whether its settings have been touched, and builds
 * the label shown for it. The label joins a prefix to the hotspot's name, and the prefix depends
 * on which kind of interaction the hotspot says this button is.
 */
#include "interaction/button.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "core/hub.h"
#include "interaction/hotspot.h"
#include "inventory/inv_instance.h"

namespace PW {

void Button::Describe(host::Type<Button>& type) {
    type.About("One interaction of a hotspot: the list it runs and how the player gets there first.");
    PW_FIELDS(type, interaction, assetFile, customScriptObject, customScriptFunction, isDisabled, invID, iconID,
              selectItemMode, playerAction, setProximity, proximity, faceAfter, isBlocking, parameterID,
              invParameterID);
    type.About("interaction", "the Interaction list that it runs, in the scene")
        .About("invID", "the item that this button is for, among a hotspot's invButtons")
        .About("playerAction", "what the player does first: WalkToMarker walks to the hotspot's marker")
        .About("faceAfter", "the player turns to face the hotspot once there")
        .About("isBlocking", "the game waits, in a cutscene, while the player walks");
    type.About("assetFile", "the list file that it runs, with the source AssetFile")
        .About("customScriptObject", "the object whose operation it calls, with the source CustomScript")
        .About("customScriptFunction", "the name of that operation")
        .About("isDisabled", "the button is skipped, as if it were not there")
        .About("iconID", "the cursor icon of a use button; -1 for none")
        .About("selectItemMode", "for an item button: whether the item is used on the hotspot or given to it")
        .About("setProximity", "the walk ends within proximity of the marker, not on it")
        .About("proximity", "how near the walk must come, in scene units")
        .About("parameterID", "the list's parameter that receives the hotspot's object; -1 for none")
        .About("invParameterID", "the list's parameter that receives the item; -1 for none");
}

// One setting away from its plain value is enough. Every field listed in Describe has a term here,
// and a new field needs one too, or a button that differs only in that field would count as
// unmodified. The plain invID is 0, while iconID and the parameter IDs use -1. Proximity is a
// float, so it is compared with 1 by approximation.
bool Button::IsButtonModified() const {
    return interaction || assetFile || customScriptObject || !customScriptFunction.empty() || isDisabled ||
           invID != 0 || iconID != -1 || selectItemMode != SelectItemMode::Use ||
           playerAction != PlayerAction::DoNothing || setProximity || !host::Approximately(proximity, 1) || faceAfter ||
           isBlocking || parameterID != -1 || invParameterID != -1;
}

std::string Button::GetFullLabel(const Hotspot* hotspot, const InvInstance* invInstance, int language) const {
    if (!hotspot) return {};
    const auto& cursors = Hub::Cursors();
    std::string prefix;
    // A button does not store its own kind, so the hotspot is asked for it by this button's
    // address. Examine takes the shared look cursor's label, and a use button that of its own
    // iconID.
    switch (hotspot->GetButtonInteractionType(this)) {
        case HotspotInteractionType::Examine: prefix = cursors.GetLabelFromID(cursors.lookCursor_ID, language); break;
        case HotspotInteractionType::Use:
        case HotspotInteractionType::UnhandledUse: prefix = cursors.GetLabelFromID(iconID, language); break;
        case HotspotInteractionType::Inventory:
        case HotspotInteractionType::UnhandledInventory:
            // Without an item the prefix stays empty, as it does for NotFound, and the label is
            // joined from the hotspot's name alone.
            if (invInstance) prefix = invInstance->GetHotspotPrefixLabel(language, true);
            break;
        case HotspotInteractionType::NotFound: break;
    }
    return Hotspot::JoinLabel(prefix, hotspot->GetName(language), hotspot->canBeLowerCase, language);
}

}  // namespace PW
