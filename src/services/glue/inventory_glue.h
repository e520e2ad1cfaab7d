#pragma once

#include <memory>
#include <vector>

#include "host/objects/object.h"

namespace PW {
class Hotspot;
class InvItem;
class Menu;
}  // namespace PW

/// Switches the in-game menus while an item is selected: on selection "InGame" comes on, and
/// "CloseInvButton" and "InventoryButton" go off; on deselection "CloseInvButton" comes back. It
/// mirrors the selection in global Booleans 57 (selected) and 56 (selected since the scene began).
class DisableInGameMenu : public host::Component {
public:
    static void Describe(host::Type<DisableInGameMenu>& type);

    /// Starts listening to the inventory; again is harmless.
    void AddInvSelItteraction();
    void OnSelect(PW::InvItem* invItem);
    void OnDeselect(PW::InvItem* invItem);

protected:
    void OnDestroy() override;

private:
    bool isSubscribed_ = false;
};

/// Keeps the menu "Inventory" on while the pointer is over it during gameplay, and turns it off
/// when the pointer leaves, unless `InventoryLocker` holds it.
class InventoryShowController : public host::Component {
public:
    static void Describe(host::Type<InventoryShowController>& type);

    bool isPointerOnInventory = false;
    std::shared_ptr<PW::Menu> inventory;

    /// Shared by every controller, for the whole run.
    static bool& isLock();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
};

/// Holds the inventory bar as it is when the pointer leaves it.
class InventoryLocker : public host::Component {
public:
    static void Describe(host::Type<InventoryLocker>& type);

    void Lock() { InventoryShowController::isLock() = true; }
    void Release() { InventoryShowController::isLock() = false; }
};

/// Turns off the hotspots of its object and below while an item is held, and turns back on those
/// that it turned off.
class AutoDisableSingleHotspots : public host::Component {
public:
    static void Describe(host::Type<AutoDisableSingleHotspots>& type);

    host::Ref<PW::Hotspot> _hotspot;  ///< The one on the same object when empty.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelect(PW::InvItem* invItem);
    void OnDeselect(PW::InvItem* invItem);
    void TurnOff(PW::Hotspot& hotspot);

    std::vector<host::Ref<PW::Hotspot>> _turnedOffHotspots;  ///< In the order they were turned off.
};
