/*
 * Runs the list actions that change, test, rename or highlight hotspots. AssignValues resolves the
 * target into a runtime reference before Run or CheckCondition uses it, and a null reference means
 * that nothing is changed, or that the check is false. The two interaction actions share
 * FindButton, which turns an interaction type and an index into a button. ActionHighlight works on
 * either a scene object or an inventory item, and whatToHighlight decides which of its fields
 * count.
 */
#include "interaction/actions/hotspot_actions.h"

#include "core/kick_starter.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "interaction/button.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "inventory/runtime_inventory.h"

namespace PW {

namespace {

/// The button that `interactionType` and `number` name, or null after logging how it is missing.
Button* FindButton(const Action& action, Hotspot& hotspot, InteractionType interactionType, int number,
                   std::string_view verb) {
    // Examine has a single button, so `number` is ignored, and a hotspot without that button gives
    // null with no warning. The hotspot keeps ownership of whatever is returned.
    if (interactionType == InteractionType::Examine) return hotspot.lookButton.get();
    const bool isUse = interactionType == InteractionType::Use;
    // With Examine handled above, every type other than Use looks among the inventory buttons.
    const auto& buttons = isUse ? hotspot.useButtons : hotspot.invButtons;
    // The range is tested before the index is used, and the last test catches an empty slot. With
    // two buttons, 0 and 1 can be found, while -1 and 2 go on to the warning.
    if (number >= 0 && number < static_cast<int>(buttons.size()) && buttons[number]) return buttons[number].get();
    // `verb` completes the sentence, as in "Cannot change Hotspot Door's Use button 2 because it
    // doesn't exist!", and the number is shown counted from 0, as it is set.
    action.LogWarning(std::string("Cannot ") + std::string(verb) + " Hotspot " + hotspot.GetObject().Name() +
                          (isUse ? "'s Use button " : "'s Inventory button ") + host::ToText(number) +
                          " because it doesn't exist!",
                      &hotspot);
    return nullptr;
}

}  // namespace

// ActionInteraction

ActionInteraction::ActionInteraction()
    : Action(ActionCategory::Hotspot, "Change interaction", "Turns one interaction of a hotspot on or off.") {}

void ActionInteraction::Describe(host::Type<ActionInteraction>& type) {
    PW_FIELDS(type.Base<Action>(), hotspot, constantID, parameterID, interactionType, changeType, number);
    type.About("hotspot", "the Hotspot whose interaction it turns on or off")
        .About("constantID", "the constant identifier of a hotspot to change instead, or 0")
        .About("parameterID", "the list's parameter that names the hotspot instead, or -1")
        .About("interactionType", "which of its buttons: a use button, its examine button or an inventory button")
        .About("changeType", "Enable turns the interaction on, Disable off")
        .About("number", "the button's place among its useButtons or invButtons, from 0; Examine needs none");
}

// `index` is stored as `number`; with Examine its value makes no difference.
std::shared_ptr<ActionInteraction> ActionInteraction::CreateNew(Hotspot* hotspot, InteractionType interactionType,
                                                                int index, ChangeType changeType) {
    const auto action = Action::CreateNew<ActionInteraction>();
    action->hotspot = hotspot;
    action->interactionType = interactionType;
    action->number = index;
    action->changeType = changeType;
    return action;
}

// Kept apart from `hotspot`, so that the setting survives a run in which a parameter or constant
// identifier picks another target.
void ActionInteraction::AssignValues(const ActionParameters* parameters) {
    runtimeHotspot = AssignFile(parameters, parameterID, constantID, hotspot);
}

// A missing button leaves the interactions as they are, and the action still finishes normally.
float ActionInteraction::Run() {
    if (!runtimeHotspot) return Finish();
    Button* button = FindButton(*this, *runtimeHotspot, interactionType, number, "change");
    // Enable passes true, and any other change type false.
    if (button) runtimeHotspot->SetButtonState(button, changeType == ChangeType::Enable);
    // Comes after the state change, so that the icon is reset with the new state in place. It is
    // called even when no button was found.
    runtimeHotspot->ResetMainIcon();
    return Finish();
}

// ActionInteractionCheck

ActionInteractionCheck::ActionInteractionCheck()
    : ActionCheck(ActionCategory::Hotspot, "Check interaction enabled",
                  "Asks whether one interaction of a hotspot is on.") {}

void ActionInteractionCheck::Describe(host::Type<ActionInteractionCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), hotspot, constantID, parameterID, interactionType, number);
    type.About("hotspot", "the Hotspot whose interaction it asks about")
        .About("constantID", "the constant identifier of a hotspot to check instead, or 0")
        .About("parameterID", "the list's parameter that names the hotspot instead, or -1")
        .About("interactionType", "which of its buttons: a use button, its examine button or an inventory button")
        .About("number", "the button's place among its useButtons or invButtons, from 0; Examine needs none");
}

std::shared_ptr<ActionInteractionCheck> ActionInteractionCheck::CreateNew(Hotspot* hotspot,
                                                                          InteractionType interactionType, int index) {
    const auto action = Action::CreateNew<ActionInteractionCheck>();
    action->hotspot = hotspot;
    action->interactionType = interactionType;
    action->number = index;
    return action;
}

void ActionInteractionCheck::AssignValues(const ActionParameters* parameters) {
    runtimeHotspot = AssignFile(parameters, parameterID, constantID, hotspot);
}

// False can mean three things: no hotspot, no such button, or a button that is disabled. A list
// that branches on this cannot tell them apart, though FindButton logs a missing use or inventory
// button.
bool ActionInteractionCheck::CheckCondition() {
    if (!runtimeHotspot) return false;
    const Button* button = FindButton(*this, *runtimeHotspot, interactionType, number, "check");
    return button && !button->isDisabled;
}

// ActionHotspotEnable

ActionHotspotEnable::ActionHotspotEnable()
    : Action(ActionCategory::Hotspot, "Enable or disable", "Turns a hotspot on or off.") {}

void ActionHotspotEnable::Describe(host::Type<ActionHotspotEnable>& type) {
    PW_FIELDS(type.Base<Action>(), hotspot, constantID, parameterID, changeType, affectChildren);
    type.About("hotspot", "the Hotspot that it turns on or off")
        .About("constantID", "the constant identifier of a hotspot to change instead, or 0")
        .About("parameterID", "the list's parameter that names the hotspot instead, or -1")
        .About("changeType", "Enable turns it on, Disable off")
        .About("affectChildren", "the hotspots on the objects below it change too");
}

std::shared_ptr<ActionHotspotEnable> ActionHotspotEnable::CreateNew(Hotspot* hotspot, ChangeType changeType,
                                                                    bool affectChildren) {
    const auto action = Action::CreateNew<ActionHotspotEnable>();
    action->hotspot = hotspot;
    action->changeType = changeType;
    action->affectChildren = affectChildren;
    return action;
}

void ActionHotspotEnable::AssignValues(const ActionParameters* parameters) {
    runtimeHotspot = AssignFile(parameters, parameterID, constantID, hotspot);
}

// Gathers the hotspots first and switches them afterwards, so the search through the children is
// over before any TurnOn or TurnOff runs.
float ActionHotspotEnable::Run() {
    if (!runtimeHotspot) return Finish();
    // The chosen hotspot is in the list from the start, so it changes first, whether or not the
    // children are affected.
    std::vector<host::Ref<Hotspot>> targets{runtimeHotspot};
    if (affectChildren) {
        for (const auto& child : runtimeHotspot->GetComponentsInChildren<Hotspot>(true)) {
            // The search may return the starting hotspot as well; leaving it out here keeps it
            // from being switched twice.
            if (child != runtimeHotspot) targets.push_back(child);
        }
    }
    for (const auto& target : targets) {
        // A reference that is null when its turn comes is skipped, and the others still change.
        if (!target) continue;
        changeType == ChangeType::Enable ? target->TurnOn() : target->TurnOff();
    }
    return Finish();
}

// ActionRename

ActionRename::ActionRename() : Action(ActionCategory::Hotspot, "Rename", "Changes the name that a hotspot shows.") {}

void ActionRename::Describe(host::Type<ActionRename>& type) {
    PW_FIELDS(type.Base<Action>(), hotspot, constantID, parameterID, newName, lineID);
    type.About("hotspot", "the Hotspot that it renames")
        .About("constantID", "the constant identifier of a hotspot to change instead, or 0")
        .About("parameterID", "the list's parameter that names the hotspot instead, or -1")
        .About("newName", "the name that it shows from now on; empty changes nothing")
        .About("lineID", "the line of that name among the speech manager's lines, for translation; -1 for none");
}

// The name is taken by value and moved into the action, so a caller that passes a temporary avoids
// a copy.
std::shared_ptr<ActionRename> ActionRename::CreateNew(Hotspot* hotspot, std::string newName, int lineID) {
    const auto action = Action::CreateNew<ActionRename>();
    action->hotspot = hotspot;
    action->newName = std::move(newName);
    action->lineID = lineID;
    return action;
}

void ActionRename::AssignValues(const ActionParameters* parameters) {
    runtimeHotspot = AssignFile(parameters, parameterID, constantID, hotspot);
}

// An empty name skips the whole call, so lineID is not applied on its own either.
float ActionRename::Run() {
    if (runtimeHotspot && !newName.empty()) runtimeHotspot->SetName(newName, lineID);
    return Finish();
}

// ActionHighlight

ActionHighlight::ActionHighlight()
    : Action(ActionCategory::Hotspot, "Highlight", "Makes a highlighted object or an inventory item glow.") {}

// highlightObject, constantID and parameterID matter only with SceneObject, invID and
// invParameterID only with InventoryItem.
void ActionHighlight::Describe(host::Type<ActionHighlight>& type) {
    PW_FIELDS(type.Base<Action>(), whatToHighlight, highlightType, isInstant, highlightObject, constantID, parameterID,
              invID, invParameterID);
    type.About("whatToHighlight", "a Highlight in the scene, or an item in the player's inventory")
        .About("highlightType", "PulseOnce flashes it once, PulseContinually pulses it until told otherwise")
        .About("isInstant", "Enable and Disable take effect at once, without fading")
        .About("highlightObject", "the Highlight that glows, with SceneObject")
        .About("constantID", "the constant identifier of a Highlight to use instead, or 0")
        .About("parameterID", "the list's parameter that names the Highlight instead, or -1")
        .About("invID", "the item, by its id in the inventory manager, with InventoryItem")
        .About("invParameterID", "the list's parameter that sets invID instead, or -1");
}

// Leaves whatToHighlight at its default, SceneObject, which is what makes Run use `highlight`.
std::shared_ptr<ActionHighlight> ActionHighlight::CreateNew_SceneObject(Highlight* highlight, HighlightType type,
                                                                        bool isInstant) {
    const auto action = Action::CreateNew<ActionHighlight>();
    action->highlightObject = highlight;
    action->highlightType = type;
    action->isInstant = isInstant;
    return action;
}

// Has to set whatToHighlight, since the default would make Run look for a scene Highlight and
// ignore the item.
std::shared_ptr<ActionHighlight> ActionHighlight::CreateNew_InventoryItem(int itemID, HighlightType type,
                                                                          bool isInstant) {
    const auto action = Action::CreateNew<ActionHighlight>();
    action->whatToHighlight = WhatToHighlight::InventoryItem;
    action->invID = itemID;
    action->highlightType = type;
    action->isInstant = isInstant;
    return action;
}

// Resolves just the kind of target in use; the fields of the other kind are not touched.
void ActionHighlight::AssignValues(const ActionParameters* parameters) {
    if (whatToHighlight == WhatToHighlight::SceneObject) {
        runtimeHighlight = AssignFile(parameters, parameterID, constantID, highlightObject);
    } else {
        // Unlike the scene object, the item has no separate runtime field: the result replaces
        // invID, and a later call starts from that value.
        invID = AssignInvItemID(parameters, invParameterID, invID);
    }
}

// Only the scene branch tests its target here; HighlightItem does its own test, for the inventory.
float ActionHighlight::Run() {
    if (whatToHighlight == WhatToHighlight::InventoryItem) {
        HighlightItem();
    } else if (runtimeHighlight) {
        HighlightObject(*runtimeHighlight);
    }
    return Finish();
}

// isInstant chooses between a fade and an immediate change for Enable and Disable. The two pulses
// have no instant form, so it is ignored for them. Each case returns, so none falls into the next.
void ActionHighlight::HighlightObject(Highlight& highlight) const {
    switch (highlightType) {
        case HighlightType::Enable: return isInstant ? highlight.HighlightOnInstant() : highlight.HighlightOn();
        case HighlightType::Disable: return isInstant ? highlight.HighlightOffInstant() : highlight.HighlightOff();
        case HighlightType::PulseOnce: return highlight.Flash();
        case HighlightType::PulseContinually: return highlight.Pulse();
    }
}

// Handles the two instant cases first and hands the rest to HighlightItem of the inventory, which
// receives the highlight type itself. PulseOnce with isInstant set therefore ends up in the last
// call, just as it would without it.
void ActionHighlight::HighlightItem() const {
    const auto inventory = KickStarter::runtimeInventory();
    // Without a runtime inventory there is nothing to highlight, and Run still finishes.
    if (!inventory) return;
    if (isInstant && highlightType == HighlightType::Enable) return inventory->HighlightItemOnInstant(invID);
    // This call takes no item, so invID plays no part when highlighting is switched off instantly.
    if (isInstant && highlightType == HighlightType::Disable) return inventory->HighlightItemOffInstant();
    inventory->HighlightItem(invID, highlightType);
}

}  // namespace PW
