/*
 * Carries a click on a hotspot through to its result. ClickButton picks the matching button, packs
 * it with the hotspot and item into an Errand and starts UseObject, a routine that walks or turns
 * the player before the interaction runs. SetOut copies parts of the errand into members for the
 * time of the approach, and Arrive clears them again. The routine works from its own Errand, so
 * clearing the members does not take the errand away from it. Another click goes through
 * StopInteraction first, which drops the routine still under way.
 */
#include <fmt/format.h>

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "characters/marker.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/inventory_manager.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "interaction/hotspot.h"
#include "interaction/list_parameters.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/options.h"

namespace PW {

namespace {

/// Seconds that a walk is given to get under way.
constexpr float walkGraceTime = 0.6f;

// Skips disabled entries before the test sees them and gives null when none fits. Entries are
// dereferenced unchecked, so the list must hold no null pointers.
template <class Test>
std::shared_ptr<Button> FirstEnabled(const std::vector<std::shared_ptr<Button>>& buttons, Test test) {
    const auto found =
        std::ranges::find_if(buttons, [&](const auto& entry) { return !entry->isDisabled && test(*entry); });
    return found == buttons.end() ? nullptr : *found;
}

// The button is looked at only when isProvided is true, so a hotspot that offers the interaction
// must have its button set.
std::shared_ptr<Button> IfOffered(bool isProvided, const std::shared_ptr<Button>& button) {
    return isProvided && !button->isDisabled ? button : nullptr;
}

std::shared_ptr<Button> UseButtonFor(const Hotspot& hotspot, int iconID) {
    // An ID of -1 stands for no particular icon. The unhandled button below is not considered in
    // that case.
    if (iconID == -1) return hotspot.GetFirstUseButton();
    const auto own = FirstEnabled(hotspot.useButtons, [&](const Button& entry) { return entry.iconID == iconID; });
    return own ? own : IfOffered(hotspot.provideUnhandledUseInteraction, hotspot.unhandledUseButton);
}

// An enabled button for this item wins, and the unhandled button is the fallback. With
// provideInvInteraction off no own button can match, yet the fallback may still be offered.
std::shared_ptr<Button> InvButtonFor(const Hotspot& hotspot, const InvInstance& item) {
    // Use and Give are told apart only where giving is enabled. Otherwise a button set up for one
    // mode also answers an item held in the other.
    const bool modeMatters = Hub::Settings().CanGiveItems();
    const auto own = FirstEnabled(hotspot.invButtons, [&](const Button& entry) {
        return hotspot.provideInvInteraction && entry.invID == item.ItemID() &&
               (!modeMatters || entry.selectItemMode == item.GetSelectItemMode());
    });
    return own ? own : IfOffered(hotspot.provideUnhandledInvInteraction, hotspot.unhandledInvButton);
}

host::Vec3 OnWalkableArea(host::Vec3 point) {
    return SceneSettings::ActInScreenSpace() ? PWGame::GetScreenNavMesh(point) : point;
}

/// Along the ground; in a 2D scene, across the screen.
float GroundDistance(const Player& player, host::Vec3 point) {
    // Going from (0,0,0) to (3,5,4) measures 5 in a 3D scene, since height is left out, and about
    // 5.83 in a 2D one, where x and y count and depth does not.
    const host::Vec3 way = point - player.GetObject().Position();
    return glm::length(SceneSettings::IsEngine2D() ? host::Vec2(way) : host::Vec2(way.x, way.z));
}

host::Vec3 LookDirectionTo(const Player& player, host::Vec3 point) {
    const host::Vec3 from = player.GetObject().Position();
    if (!SceneSettings::ActInScreenSpace()) return Char::LookDirectionAlong(point - from);
    const host::Vec3 onScreen = PWGame::GetScreenDirection(from, point);
    // The vertical part of the screen direction becomes depth, so the player turns on the ground
    // plane and never tilts up or down.
    return {onScreen.x, 0, onScreen.y};
}

// A marker takes precedence whatever the button's action is. Without one, only WalkTo yields a
// destination, and an empty result means that the player stays put.
std::optional<host::Vec3> DestinationFor(const Hotspot& hotspot, const Button& button) {
    if (hotspot.walkToMarker) return OnWalkableArea(hotspot.walkToMarker->Position());
    if (button.playerAction == PlayerAction::WalkTo) return OnWalkableArea(hotspot.GetObject().Position());
    return std::nullopt;
}

void StartWalking(Player& player, host::Vec3 destination, bool run, const std::string& hotspotName) {
    auto route = player.RouteTo(destination);
    if (route.empty()) {
        PWDebug::LogWarning(
            fmt::format("Cannot calculate path to Hotspot {}'s marker.  Moving without pathfinding!", hotspotName));
        // With no route the destination becomes the only point, so the player heads straight for
        // it instead of leaving the errand stuck.
        route = {destination};
    }
    player.MoveAlongPoints(std::move(route), run);
}

// The arguments are taken by value because the routine outlives the call that starts it. The
// player is tested again after each wait, as it may be gone by then.
host::Routine AwaitWalk(host::Ref<Player> player, host::Vec3 destination, std::shared_ptr<Button> button) {
    // With a proximity the distance is checked from the first pass, without the grace time, so a
    // player who starts out close enough stops at once.
    if (!button->setProximity) co_await host::Seconds(walkGraceTime);
    while (player && player->GetPath()) {
        // With a proximity of 2, a player 1.8 away from the destination has arrived, and the rest
        // of the path is dropped.
        if (button->setProximity && GroundDistance(*player, destination) <= button->proximity) {
            player->EndPath();
            break;
        }
        co_await host::PhysicsStep();
    }
}

// The player must be valid on entry, because only the loop checks it. The step is passed as a
// function so that each pass gets a fresh wait.
host::Routine Turn(host::Ref<Player> player, host::Vec3 direction, host::Wait (*step)()) {
    player->SetLookDirection(direction, false);
    while (player && player->IsTurning()) co_await step();
}

host::Routine WalkToHotspot(host::Ref<Player> player, host::Ref<Hotspot> hotspot, std::shared_ptr<Button> button,
                            bool run, bool snap) {
    // A player whose directions are all locked gets no destination, but can still be turned to
    // face below.
    const auto destination = player->AllDirectionsLocked() ? std::nullopt : DestinationFor(*hotspot, *button);
    // The floor of 0.1 keeps a tiny threshold from causing pointless steps: with a setting of
    // 0.02, a player 0.08 away still counts as being there.
    const float nearEnough = std::max(Hub::Settings().GetDestinationThreshold(), 0.1f);
    if (destination && GroundDistance(*player, *destination) > nearEnough) {
        if (snap) {
            player->Teleport(*destination);
        } else {
            StartWalking(*player, *destination, run, hotspot->Name());
            co_await AwaitWalk(player, *destination, button);
        }
    }
    // Both references are tested here because the player or the hotspot may have vanished during
    // the walk.
    if (!button->faceAfter || !player || !hotspot) co_return;

    // On the marker the player takes the marker's own direction. A proximity stops the walk short
    // of it, so there the player looks at the hotspot instead.
    const bool standsOnMarker = hotspot->walkToMarker && !button->setProximity;
    const host::Vec3 direction = standsOnMarker ? hotspot->walkToMarker->ForwardDirection()
                                                : LookDirectionTo(*player, hotspot->GetFacingPosition());
    if (snap) {
        player->SetLookDirection(direction, true);
    } else {
        co_await Turn(player, direction, &host::NextFrame);
    }
}

}  // namespace

void PlayerInteraction::UseHotspot(Hotspot* target, int selectedCursorID) {
    ClickButton(InteractionType::Use, selectedCursorID, nullptr, target);
}

void PlayerInteraction::ExamineHotspot(Hotspot* target) { ClickButton(InteractionType::Examine, -1, nullptr, target); }

void PlayerInteraction::UseInventoryOnHotspot(Hotspot* target, InvInstance* invInstance, bool requireCarry) {
    // An invalid item ends the call here, so it never turns into a click without an item.
    if (!InvInstance::IsValid(invInstance)) return;
    if (requireCarry && !Hub::Inventory().IsCarryingItem(invInstance->ItemID())) {
        PWDebug::Log(
            fmt::format("Cannot use item {} as the player is not carrying it.", invInstance->GetInvItem()->label));
        return;
    }
    ClickButton(InteractionType::Inventory, -1, invInstance, target);
}

// A null clickedHotspot means the hotspot that is already selected. The button is chosen first,
// then the cursor cycle moves on, then the routine starts.
void PlayerInteraction::ClickButton(InteractionType type, int selectedCursorID, InvInstance* selectedInvInstance,
                                    Hotspot* clickedHotspot) {
    if (ignoreInputThisFrame) return;
    // Read before StopInteraction, which clears hotspotMovingTo. Without this copy no click could
    // be recognised as a repeat on the same target.
    const auto wasMovingTo = hotspotMovingTo;
    StopInteraction();
    if (clickedHotspot && clickedHotspot != hotspot) {
        DeselectHotspot();
        hotspot = lastHotspot = clickedHotspot;
    }
    if (!hotspot) return PWDebug::LogWarning("Cannot process Hotspot interaction, because no Hotspot was set!");

    Errand errand{.hotspot = hotspot, .cursorID = selectedCursorID, .isRepeat = wasMovingTo == hotspot};
    if (type == InteractionType::Inventory && InvInstance::IsValid(selectedInvInstance)) {
        errand.item = host::Share(selectedInvInstance);
        errand.button = InvButtonFor(*hotspot, *errand.item);
    } else if (type == InteractionType::Use) {
        errand.button = UseButtonFor(*hotspot, selectedCursorID);
    } else if (type == InteractionType::Examine) {
        errand.button = IfOffered(hotspot->provideLookInteraction, hotspot->lookButton);
    }

    // Comes after the button was chosen, so a changed cursor or icon affects the next click and
    // not this one.
    AdvanceCycleAfterClick();
    if (const auto player = KickStarter::player()) player->EndPath();
    Hub::Input().ResetMouseClick();
    Hub::Input().ResetClick();

    const bool hasFallback = type == InteractionType::Use && Hub::Cursors().GetUnhandledInteraction(selectedCursorID);
    // An item without a matching button still goes ahead, because RunUnhandledItem may find an
    // action list for it.
    if (!errand.button && !errand.item && !hasFallback) return StopLookingAtHotspot();
    EventManager::Call_OnInteractHotspot(errand.hotspot, errand.button.get());
    // Listeners to the event above have run by now, so the hotspot is tested again before the
    // routine relies on it.
    if (errand.hotspot) StartRoutine(UseObject(std::move(errand)));
}

// Needs a hotspot to be set, which ClickButton has checked. With auto-cycling the next interaction
// comes up, and without it a cycling cursor returns to the hotspot's first one.
void PlayerInteraction::AdvanceCycleAfterClick() {
    const auto& settings = Hub::Settings();
    if (settings.SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot) {
        if (settings.autoCycleWhenInteract) return SetNextInteraction();
        interactionIndex = hotspot->FindFirstInteractionIndex();
    } else if (settings.interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
               settings.autoCycleWhenInteract) {
        Hub::Cursor().ResetSelectedCursor();
    }
}

// Takes the errand by value, so it stays alive in the routine across every wait.
host::Routine PlayerInteraction::UseObject(Errand errand) {
    const auto player = KickStarter::player();
    // Without a player or a button there is nothing to approach for, so the errand passes to
    // Arrive without waiting.
    const PlayerAction action = player && errand.button ? errand.button->playerAction : PlayerAction::DoNothing;
    SetOut(errand, action);

    if (action == PlayerAction::DoNothing) {
        const bool glides = Hub::Settings().movementMethod == MovementMethod::PointAndClick;
        if (player && glides && player->charState == CharState::Move) player->StartDecelerating();
    } else if (player && errand.hotspot && action == PlayerAction::TurnToFace) {
        co_await Turn(player, LookDirectionTo(*player, errand.hotspot->GetFacingPosition()), &host::PhysicsStep);
    } else if (player && errand.hotspot) {
        co_await WalkToHotspot(player, errand.hotspot, errand.button, errand.run, errand.snap);
    }

    // Every branch above ends up here, including those that did not move the player.
    Arrive(errand);
    if (errand.hotspot) RunErrand(errand);
}

void PlayerInteraction::SetOut(Errand& errand, PlayerAction action) {
    const auto player = KickStarter::player();
    const auto lock = player ? player->runningLocked : PlayerMoveLock::Free;
    const auto onDoubleClick = errand.hotspot->doubleClickingHotspot;
    const bool isHurried = errand.isRepeat && Hub::Input().LastClickWasDouble();
    // AlwaysRun applies to any click. A double click makes the player run only if the hotspot says
    // so and the lock is not AlwaysWalk.
    errand.run =
        lock == PlayerMoveLock::AlwaysRun ||
        (isHurried && onDoubleClick == DoubleClickingHotspot::MakesPlayerRun && lock != PlayerMoveLock::AlwaysWalk);
    // A snapped errand teleports and turns the player in one go, so WalkToHotspot never waits.
    errand.snap = isHurried && onDoubleClick == DoubleClickingHotspot::TriggersInteractionInstantly;

    button = errand.button;
    hotspotMovingTo = errand.hotspot;
    movingToHotspotLabel =
        button ? button->GetFullLabel(errand.hotspot, errand.item.get(), Options::GetLanguage()) : "";
    // Turning always counts as a cutscene, walking only if the button blocks. The button is safe
    // to read because an action other than DoNothing implies one.
    inPreInteractionCutscene =
        action != PlayerAction::DoNothing && (action == PlayerAction::TurnToFace || button->isBlocking);

    if (isHurried) EventManager::Call_OnDoubleClickHotspot(errand.hotspot);
    // During a walk that does not block, the hotspot is left selected until Arrive.
    if (action == PlayerAction::DoNothing || inPreInteractionCutscene) DeselectHotspot();
}

void PlayerInteraction::Arrive(const Errand& errand) {
    // Clears the members before the event below, so a listener that calls StopMovingToHotspot
    // finds no walk to cancel.
    ForgetErrand();
    if (const auto player = KickStarter::player()) player->EndPath();
    DeselectHotspot();
    if (Hub::Settings().alwaysCloseInteractionMenus) Hub::Menus().CloseInteractionMenus();
    StopLookingAtHotspot();
    EventManager::Call_OnHotspotReach(errand.hotspot, errand.button.get());
}

// Tries the button, then the item's unhandled list, then the cursor's, and runs just the first
// that applies.
void PlayerInteraction::RunErrand(const Errand& errand) {
    const auto& settings = Hub::Settings();
    if (errand.item && !settings.InventoryDragDrop()) {
        const auto kind = errand.hotspot->GetButtonInteractionType(errand.button.get());
        const bool isPutAway = kind == HotspotInteractionType::Inventory ? settings.inventoryDisableDefined
                                                                         : settings.inventoryDisableUnhandled;
        // Clears the selection only. The errand holds its own handle to the item, which the steps
        // below still use.
        if (isPutAway) Hub::Inventory().SetNull();
    }
    if (!errand.hotspot) return;

    if (errand.button) return RunButton(errand);
    if (errand.item) return RunUnhandledItem(errand);
    const auto& cursors = Hub::Cursors();
    RunUnhandledHotspotInteraction(cursors.GetUnhandledInteraction(errand.cursorID).get(), errand.hotspot,
                                   cursors.passUnhandledHotspotAsParameter);
}

// The item's own list comes first. An item being given then uses the manager's give list if there
// is one, and everything else falls to the general hotspot list.
void PlayerInteraction::RunUnhandledItem(const Errand& errand) {
    const auto& manager = *KickStarter::inventoryManager();
    const bool isGiven = errand.item->GetSelectItemMode() == SelectItemMode::Give;
    auto list = errand.item->GetInvItem()->unhandledActionList;
    if (!list) list = isGiven && manager.unhandledGive ? manager.unhandledGive : manager.unhandledHotspot;
    RunUnhandledHotspotInteraction(list.get(), errand.hotspot, manager.passUnhandledHotspotAsParameter);
}

void PlayerInteraction::RunUnhandledHotspotInteraction(ActionListAsset* list, Hotspot* target, bool passHotspot) {
    // Callers pass on whatever list they found, so null is an ordinary case here and nothing runs.
    if (!list) return;
    if (passHotspot && target) {
        PWGame::RunActionListAsset(host::Share(list), &target->GetObject());
    } else {
        PWGame::RunActionListAsset(host::Share(list));
    }
}

void PlayerInteraction::RunButton(const Errand& errand) {
    const Button& chosen = *errand.button;
    host::Object& object = errand.hotspot->GetObject();
    const InteractionSource source = errand.hotspot->interactionSource;

    if (source == InteractionSource::InScene && chosen.interaction) {
        // Parameters are filled in before the list starts, because its actions may read them from
        // the first step.
        PassObject(*chosen.interaction, chosen.parameterID, object);
        if (errand.item) PassItem(chosen.interaction->GetParameters(), chosen.invParameterID, errand.item->ItemID());
        chosen.interaction->Interact();
    } else if (source == InteractionSource::AssetFile && chosen.assetFile) {
        PassObject(*chosen.assetFile, chosen.parameterID, object);
        if (errand.item) PassItem(chosen.assetFile->GetParameters(), chosen.invParameterID, errand.item->ItemID());
        PWGame::RunActionListAsset(chosen.assetFile);
    } else if (source == InteractionSource::CustomScript && chosen.customScriptObject &&
               !chosen.customScriptFunction.empty()) {
        // The script receives the item's ID, or an empty argument when the click carried no item.
        const auto argument = errand.item ? host::Argument(errand.item->ItemID()) : host::Argument();
        chosen.customScriptObject->SendMessage(chosen.customScriptFunction, argument);
    } else if (source == InteractionSource::CustomScript) {
        // Nothing has run that would bring the selection up to date.
        IgnoreInputThisFrame();
        UpdateInteraction();
    }
}

// Only walks to the marker and starts no errand, so no arrival event or interaction follows. The
// player runs only under AlwaysRun, since double clicks are not looked at.
void PlayerInteraction::ClickHotspotToWalk(Marker* marker) {
    const auto player = KickStarter::player();
    if (!marker || !player || player->AllDirectionsLocked()) return;
    StopInteraction();
    Hub::Input().ResetMouseClick();
    Hub::Input().ResetClick();
    StopLookingAtHotspot();
    player->MoveToPoint(OnWalkableArea(marker->Position()), player->runningLocked == PlayerMoveLock::AlwaysRun, true);
}

void PlayerInteraction::ForgetErrand() {
    inPreInteractionCutscene = false;
    hotspotMovingTo = nullptr;
    button = nullptr;
    movingToHotspotLabel.clear();
}

// Leaves the player's current path alone. A caller that wants the player to stand still must end
// the path as well, as HaltPlayer does.
void PlayerInteraction::StopInteraction() {
    StopAllRoutines();
    ForgetErrand();
}

void PlayerInteraction::StopMovingToHotspot() {
    // Copied because StopInteraction clears the member, while the event below still has to name
    // the hotspot.
    const auto target = hotspotMovingTo;
    if (!target) return;
    StopInteraction();
    StopLookingAtHotspot();
    EventManager::Call_OnHotspotStopMovingTo(target);
}

void PlayerInteraction::HaltPlayer() {
    StopMovingToHotspot();
    if (const auto player = KickStarter::player()) player->EndPath();
}

}  // namespace PW
