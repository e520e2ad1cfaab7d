/*
 * Components that adapt menus and hotspots to the inventory. DisableInGameMenu and
 * AutoDisableSingleHotspots listen to the select and deselect events, and each removes its
 * subscriptions when it is destroyed or disabled. InventoryShowController instead checks the
 * pointer every frame, and InventoryLocker steers it through one shared flag.
 */
#include "services/glue/inventory_glue.h"

#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/objects/world.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "menus/menu.h"
#include "menus/player_menus.h"

namespace {

constexpr int itemSelectedVariable = 57;
constexpr int itemWasSelectedVariable = 56;

// A menu that cannot be found by name is passed over, so the remaining switches still take place.
void SwitchMenu(std::string_view name, bool on) {
    const auto menu = PW::PlayerMenus::GetMenuWithName(name);
    if (!menu) return;
    if (on) {
        menu->TurnOn(true);
    } else {
        menu->TurnOff(true);
    }
}

}  // namespace

void DisableInGameMenu::Describe(host::Type<DisableInGameMenu>& type) {
    type.About("Switches the in-game menus and buttons while an item is selected, and back after.");
    type.Operation("AddInvSelItteraction", &DisableInGameMenu::AddInvSelItteraction);
}

void DisableInGameMenu::AddInvSelItteraction() {
    // The exchange sets the flag and returns its old value, so repeated calls leave a single
    // subscription to each event.
    if (std::exchange(isSubscribed_, true)) return;
    PW::EventManager::OnInventorySelect().Subscribe(this, &DisableInGameMenu::OnSelect);
    PW::EventManager::OnInventoryDeselect().Subscribe(this, &DisableInGameMenu::OnDeselect);
}

void DisableInGameMenu::OnDestroy() {
    // The events were given this component's address, so it has to be withdrawn before the
    // component goes. One that never subscribed has nothing to withdraw.
    if (!std::exchange(isSubscribed_, false)) return;
    PW::EventManager::OnInventorySelect().Unsubscribe(this, &DisableInGameMenu::OnSelect);
    PW::EventManager::OnInventoryDeselect().Unsubscribe(this, &DisableInGameMenu::OnDeselect);
}

void DisableInGameMenu::OnSelect(PW::InvItem* /*invItem*/) {
    PW::GlobalVariables::SetBooleanValue(itemSelectedVariable, true, true);
    SwitchMenu("InGame", true);
    SwitchMenu("CloseInvButton", false);
    PW::GlobalVariables::SetBooleanValue(itemWasSelectedVariable, true, true);
    SwitchMenu("InventoryButton", false);
}

// Not a full reversal of OnSelect: "InGame" stays on, "InventoryButton" stays off and Boolean 56
// stays true.
void DisableInGameMenu::OnDeselect(PW::InvItem* /*invItem*/) {
    PW::GlobalVariables::SetBooleanValue(itemSelectedVariable, false, true);
    SwitchMenu("CloseInvButton", true);
}

void InventoryShowController::Describe(host::Type<InventoryShowController>& type) {
    type.About("Keeps the menu \"Inventory\" on while the pointer is over it in gameplay, and off when it leaves.");
    PW_FIELDS(type, isPointerOnInventory);
    type.About("isPointerOnInventory", "written each frame: whether the pointer is over the menu");
}

// Returns a reference, so InventoryLocker writes the very flag that OnFrame reads. It starts
// unlocked.
bool& InventoryShowController::isLock() {
    struct Lock {
        bool isLocked = false;
    };
    return host::PerRun<Lock>().isLocked;
}

// Looked up once; if the menu is not there at this moment, OnFrame does nothing from then on.
void InventoryShowController::OnStart() { inventory = PW::PlayerMenus::GetMenuWithName("Inventory"); }

void InventoryShowController::OnFrame() {
    const auto playerInput = PW::KickStarter::playerInput();
    if (!inventory || !playerInput) return;
    isPointerOnInventory = inventory->IsPointInside(playerInput->GetInvertedMouse());
    const auto stateHandler = PW::KickStarter::stateHandler();
    // The lock is consulted only on the way to turning off, so a locked menu can still come on. If
    // a cutscene starts while the pointer is over the menu, it goes off unless locked, because
    // gameplay is required as well.
    if (isPointerOnInventory && stateHandler && stateHandler->IsInGameplay()) {
        inventory->TurnOn(true);
    } else if (!isLock()) {
        inventory->TurnOff(true);
    }
}

void AutoDisableSingleHotspots::Describe(host::Type<AutoDisableSingleHotspots>& type) {
    type.About("Turns off the hotspots of its object and below while an item is selected, and back on after.");
    PW_FIELDS(type, _hotspot);
    type.About("_hotspot", "a hotspot to turn off first, from anywhere; none takes the one on this object");
}

void AutoDisableSingleHotspots::OnEnable() {
    // The hotspot found is kept, so later enables do not search again.
    if (!_hotspot) _hotspot = GetComponent<PW::Hotspot>();
    PW::EventManager::OnInventorySelect().Subscribe(this, &AutoDisableSingleHotspots::OnSelect);
    PW::EventManager::OnInventoryDeselect().Subscribe(this, &AutoDisableSingleHotspots::OnDeselect);
}

void AutoDisableSingleHotspots::OnDisable() {
    PW::EventManager::OnInventorySelect().Unsubscribe(this, &AutoDisableSingleHotspots::OnSelect);
    PW::EventManager::OnInventoryDeselect().Unsubscribe(this, &AutoDisableSingleHotspots::OnDeselect);
}

void AutoDisableSingleHotspots::OnSelect(PW::InvItem* /*invItem*/) {
    // The named hotspot may also turn up among the children below; once it is off, the check in
    // TurnOff keeps it from being recorded twice.
    if (_hotspot) TurnOff(*_hotspot);
    for (const auto& hotspot : GetComponentsInChildren<PW::Hotspot>()) {
        if (hotspot) TurnOff(*hotspot);
    }
}

void AutoDisableSingleHotspots::TurnOff(PW::Hotspot& hotspot) {
    // A hotspot that was already off is not recorded, so deselecting does not turn on one that the
    // scene had switched off for its own reasons.
    if (!hotspot.IsOn()) return;
    hotspot.TurnOff();
    _turnedOffHotspots.emplace_back(&hotspot);
}

void AutoDisableSingleHotspots::OnDeselect(PW::InvItem* /*invItem*/) {
    // The list is emptied before any hotspot comes on, so each is restored once, and anything
    // recorded meanwhile goes into a fresh list.
    for (const auto& hotspot : std::exchange(_turnedOffHotspots, {})) {
        // A hotspot may have been destroyed while the item was held, which leaves its reference
        // empty.
        if (hotspot) hotspot->TurnOn();
    }
}

// The lock is a plain flag, not a count: after two calls to Lock, one Release frees the bar,
// whichever locker makes it. Locking does not turn on a bar that is off.
void InventoryLocker::Describe(host::Type<InventoryLocker>& type) {
    type.About("Keeps the inventory bar as it is when the pointer leaves it, while locked.");
    type.Operation("Lock", &InventoryLocker::Lock).Operation("Release", &InventoryLocker::Release);
}
