/*
 * Three components that wait for an event announcing that a list is about to run, and fill in that
 * list's parameters if it is the one they watch. Each subscribes in OnEnable and drops its
 * subscriptions in OnDisable, so a disabled component does nothing. Since the events are global,
 * the handlers filter them: by hotspot and button, by the trigger's object, or by item and cursor
 * icon. What passes goes to AssignParameterValues in the shared base, which the components call
 * with the list or the trigger concerned.
 */
#include "actionlists/parameter_setters.h"

#include "actionlists/action_list_asset.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "interaction/button.h"
#include "interaction/hotspot.h"
#include "interaction/pw_trigger.h"
#include "inventory/inv_instance.h"
#include "inventory/inv_item.h"

namespace PW {

void SetInteractionParameters::Describe(host::Type<SetInteractionParameters>& type) {
    type.About("Fills the parameters of a hotspot's list just before one of its interactions runs it.");
    PW_FIELDS(type.Base<SetParametersBase>(), hotspot, interactionType, buttonIndex);
    type.About("hotspot", "the hotspot whose interaction it watches")
        .About("interactionType",
               "which interaction: a use, the look, an item's, or the one for items it does not handle")
        .About("buttonIndex", "with Use or Inventory: the interaction's place in useButtons or invButtons, from 0");
}

void SetInteractionParameters::OnEnable() {
    EventManager::OnHotspotInteract().Subscribe(this, &SetInteractionParameters::OnHotspotInteract);
}

void SetInteractionParameters::OnDisable() { EventManager::OnHotspotInteract().UnsubscribeAll(this); }

void SetInteractionParameters::OnHotspotInteract(Hotspot* interacted, Button* button) {
    // The hotspot is compared first, so IsWatched searches only the lists of the hotspot that was
    // interacted with.
    if (interacted != hotspot.Get() || !button || !IsWatched(button)) return;
    // Only the source in use is filled: the interaction in the scene or the asset file. With
    // another source neither call is made.
    if (hotspot->interactionSource == InteractionSource::InScene) AssignParameterValues(button->interaction.Get());
    if (hotspot->interactionSource == InteractionSource::AssetFile) AssignParameterValues(button->assetFile);
}

// The matching provide flag must be on as well, so a button left over from a switched-off kind of
// interaction does not count.
bool SetInteractionParameters::IsWatched(const Button* button) const {
    const auto isListedIn = [&](const auto& buttons) {
        // The place must match exactly: with buttonIndex 1, only the second button in the list
        // passes. A negative buttonIndex matches nothing, whatever IndexOfRecord returns.
        return buttonIndex >= 0 && IndexOfRecord(buttons, button) == buttonIndex;
    };
    switch (interactionType) {
        case InteractionType::Use: return hotspot->provideUseInteraction && isListedIn(hotspot->useButtons);
        case InteractionType::Examine: return hotspot->provideLookInteraction && hotspot->lookButton.get() == button;
        case InteractionType::Inventory: return hotspot->provideInvInteraction && isListedIn(hotspot->invButtons);
        case InteractionType::UnhandledInventory:
            return hotspot->provideUnhandledInvInteraction && hotspot->unhandledInvButton.get() == button;
    }
    return false;
}

void SetTriggerParameters::Describe(host::Type<SetTriggerParameters>& type) {
    type.About("Fills the parameters of the list file that a trigger on the same object runs.");
    PW_FIELDS(type.Base<SetParametersBase>(), ownTrigger);
    type.About("ownTrigger",
               "the trigger whose list file says how many parameters the others' need; none: this object's");
}

void SetTriggerParameters::OnEnable() {
    // A trigger set by hand is kept. The lookup may find none, and OnRunTrigger allows for that.
    if (!ownTrigger) ownTrigger = GetComponent<PW_Trigger>();
    EventManager::OnRunTrigger().Subscribe(this, &SetTriggerParameters::OnRunTrigger);
}

void SetTriggerParameters::OnDisable() { EventManager::OnRunTrigger().UnsubscribeAll(this); }

void SetTriggerParameters::OnRunTrigger(PW_Trigger* trigger, host::Object* /*collidingObject*/) {
    // Compares objects, not triggers, so any trigger on this object passes, not just ownTrigger.
    // It must run an asset file that is actually set.
    if (&trigger->GetObject() != &GetObject() || trigger->source != ActionListSource::AssetFile || !trigger->assetFile)
        return;

    const int count = trigger->assetFile->NumParameters();
    // The stored values are laid out for ownTrigger's list. If that has 3 parameters, another
    // trigger's list with 2 is left alone, as the counts differ. With no ownTrigger, or one
    // without an asset, there is nothing to compare and any count fits.
    const bool fitsValues = !ownTrigger || !ownTrigger->assetFile || ownTrigger->assetFile->NumParameters() == count;
    // The trigger itself is passed, not its asset file.
    if (count > 0 && fitsValues) AssignParameterValues(trigger);
}

void SetInventoryInteractionParameters::Describe(host::Type<SetInventoryInteractionParameters>& type) {
    type.About("Fills the parameters of an item's list just before one of its interactions runs it.");
    PW_FIELDS(type.Base<SetParametersBase>(), itemID, interactionType, cursorIndex);
    type.About("itemID", "the item whose interaction it watches, by its id in the inventory manager")
        .About("interactionType", "with a single inventory interaction: its use or its look")
        .About("cursorIndex", "with several inventory interactions: the interaction's place among the item's, from 0");
}

void SetInventoryInteractionParameters::OnEnable() {
    EventManager::OnInventoryInteract_Alt().Subscribe(this, &SetInventoryInteractionParameters::OnInventoryInteract);
}

void SetInventoryInteractionParameters::OnDisable() { EventManager::OnInventoryInteract_Alt().UnsubscribeAll(this); }

void SetInventoryInteractionParameters::OnInventoryInteract(InvInstance* instance, int iconID) {
    if (instance->ItemID() == itemID) AssignParameterValues(WatchedList(*instance, iconID));
}

// Gives the list that this event is about to run, or null if the icon is not the watched one or no
// list is set for it.
std::shared_ptr<ActionListAsset> SetInventoryInteractionParameters::WatchedList(const InvInstance& instance,
                                                                                int iconID) const {
    const auto settings = KickStarter::settingsManager();
    // Missing settings are treated like the single-interaction mode, where interactionType decides
    // and cursorIndex is ignored.
    if (!settings || settings->GetInventoryInteractions() == InventoryInteractions::Single) {
        const InvItem& item = *instance.GetInvItem();
        // Icon 0 stands for use in this mode. Anything else the component watches is the look,
        // which needs the cursor manager to know its icon id.
        if (interactionType == InteractionType::Use) return iconID == 0 ? item.useActionList : nullptr;
        const auto cursors = KickStarter::cursorManager();
        return cursors && iconID == cursors->lookCursor_ID ? item.lookActionList : nullptr;
    }

    const auto& interactions = instance.Interactions();
    if (cursorIndex < 0 || cursorIndex >= std::ssize(interactions)) return nullptr;
    // Place and icon must both agree: with icons 4 and 6 and cursorIndex 1, only icon 6 gives a
    // list, the second one's.
    return interactions[cursorIndex]->icon.id == iconID ? interactions[cursorIndex]->actionList : nullptr;
}

}  // namespace PW
