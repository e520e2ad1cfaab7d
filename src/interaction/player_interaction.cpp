/*
 * Keeps the one selected hotspot up to date and carries what depends on it: head turning, the
 * label, dropping a held item and the position in the interaction cycle. UpdateInteraction passes
 * the frame through the checks that rule out interaction, then to the click handling, which asks
 * CheckForHotspots for a candidate and selects it. Events from the scene, the game state and the
 * inventory come in separately and can cancel a walk or move the cycle on. Most methods share the
 * selected hotspot, which may be null, while lastHotspot outlives a deselection so that open menus
 * still have a target.
 */
#include "interaction/player_interaction.h"

#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/engine_version_handler.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "host/physics3d/physics3d.h"
#include "host/render/screen.h"
#include "host/ui/event_system.h"
#include "interaction/detect_hotspots.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/options.h"

namespace PW {

namespace {

// Null both without a player and for a player that has no detector, so callers have one check to
// make.
host::Ref<DetectHotspots> PlayersDetector() {
    const auto player = KickStarter::player();
    return player ? player->hotspotDetector : nullptr;
}

// With an icon at (480, 810) on a 1920 x 1080 screen, the fractions are (0.25, 0.75), and turning
// y over gives (0.25, 0.25). The result for a null hotspot is also the top left corner, so it
// cannot serve to tell whether there is one.
host::Vec2 ScreenCentreOf(const Hotspot* hotspot) {
    if (!hotspot) return {0, 0};
    // The lower bound of 1 keeps a screen that reports a size of zero from causing a division by
    // zero.
    const host::Vec2 point = hotspot->GetIconScreenPosition() / glm::max(host::Screen::Size(), host::Vec2(1));
    return {point.x, 1 - point.y};
}

/// Where the pointer meets the plane that a 2D scene lies in.
host::Vec2 PointerIn2D(const host::Camera& camera, host::Vec2 pointer) {
    // A perspective camera needs the distance to the plane z = 0: at z = -10 the depth is 10. In
    // an orthographic view depth does not alter x and y, so 0 will do.
    const float depth = camera.orthographic ? 0 : std::abs(camera.GetObject().Position().z);
    return camera.ScreenToWorldPoint({pointer, depth});
}

}  // namespace

void PlayerInteraction::Describe(host::Type<PlayerInteraction>& type) {
    type.About("Turns taps into uses of hotspots, on each scene's engine object.");
    // A member pointer carries no default argument, so DeselectHotspot is registered twice: the
    // lambda for calls without an argument, the pointer for calls that pass isInstant.
    type.Operation("StopMovingToHotspot", &PlayerInteraction::StopMovingToHotspot)
        .Operation("StopInteraction", &PlayerInteraction::StopInteraction)
        .Operation("DeselectHotspot", [](PlayerInteraction& self) { self.DeselectHotspot(); })
        .Operation("DeselectHotspot", &PlayerInteraction::DeselectHotspot)
        .Operation("SetNextInteraction", &PlayerInteraction::SetNextInteraction)
        .Operation("SetPreviousInteraction", &PlayerInteraction::SetPreviousInteraction)
        .Operation("IgnoreInputThisFrame", &PlayerInteraction::IgnoreInputThisFrame);
}

// Each event subscribed to here has to be released in OnDisable, or it would go on calling a
// disabled component.
void PlayerInteraction::OnEnable() {
    EventManager::OnInitialiseScene().Subscribe(this, &PlayerInteraction::OnInitialiseScene);
    EventManager::OnEnterGameState().Subscribe(this, &PlayerInteraction::OnEnterGameState);
    EventManager::OnInventoryInteract().Subscribe(this, &PlayerInteraction::OnInventoryInteract);
    EventManager::OnInventoryCombine().Subscribe(this, &PlayerInteraction::OnInventoryCombine);
}

void PlayerInteraction::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnEnterGameState().UnsubscribeAll(this);
    EventManager::OnInventoryInteract().UnsubscribeAll(this);
    EventManager::OnInventoryCombine().UnsubscribeAll(this);
}

void PlayerInteraction::OnInitialiseScene() {
    StopInteraction();
    DeselectHotspot(true);
    // DeselectHotspot leaves lastHotspot alone, so it is cleared by hand; otherwise
    // GetLastOrActiveHotspot would still offer a hotspot chosen before the scene was initialised.
    lastHotspot = manualHotspot = nullptr;
}

void PlayerInteraction::OnEnterGameState(GameState /*state*/) {
    // A blocking walk is itself what has left gameplay.
    if (!inPreInteractionCutscene && !Hub::State().IsInGameplay()) StopMovingToHotspot();
}

void PlayerInteraction::OnInventoryInteract(InvItem* /*item*/, int /*iconID*/) { OnUseInventory(); }

void PlayerInteraction::OnInventoryCombine(InvItem* /*item*/, InvItem* /*other*/) { OnUseInventory(); }

void PlayerInteraction::OnUseInventory() {
    // The exchange clears the request as it is read, so one PreAutoCycle moves the cycle on by one
    // step at most, even if several inventory events follow.
    if (std::exchange(autoCyclePending_, false)) SetNextInteraction();
    if (Hub::Settings().inventoryInteractionsHaltPlayer) {
        // With the setting on, any walk is halted; with it off, only a walk towards a hotspot is
        // given up, and the player's other movement goes on.
        HaltPlayer();
    } else if (hotspotMovingTo) {
        StopInteraction();
    }
}

void PlayerInteraction::UpdateInteraction() {
    const auto& settings = Hub::Settings();
    if (Hub::State().IsInGameplay()) {
        // Outside gameplay one case still needs input: an interaction menu that itself pauses the
        // game. Without the second branch, its clicks would not be handled here.
        UpdateGameplayInteraction();
    } else if (Hub::State().IsPaused() &&
               settings.interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
               settings.SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot &&
               Hub::Menus().IsPausingInteractionMenuOn()) {
        HandleInteractionMenu();
    }
    // Both flags hold for one update only. A cycle request that no inventory event has taken up by
    // now is dropped, so it cannot move the cycle on after some later, unrelated use.
    ignoreInputThisFrame = autoCyclePending_ = false;
}

void PlayerInteraction::UpdateGameplayInteraction() {
    const auto& settings = Hub::Settings();
    const auto& input = Hub::Input();
    if (input.GetDragState() == DragState::Moveable) return DeselectHotspot(true);

    // This comes before the checks below, so a right click can put the item away even while the
    // cursor is unreadable or engine UI blocks the click.
    HandleRightClickWithItem();
    const bool isAiming =
        settings.onlyInteractWhenCursorUnlocked && input.IsCursorLocked() && settings.IsInFirstPerson();
    if (isAiming || EngineUIBlocksClick()) return DeselectHotspot(true);

    if (input.IsCursorReadable()) {
        HandleInteractionMenu();
        UpdateHeadTurning();
    } else if (settings.hotspotDetection == HotspotDetection::PlayerVicinity) {
        // With an unreadable cursor the selection is left as it was; only the detector's
        // highlighting goes on.
        if (const auto detector = PlayersDetector()) detector->HighlightAll();
    }
}

// Applies only while an item is selected, and outside menus. At most one effect runs, and
// deselecting is tested first: with cycled item cursors in ChooseInteractionThenHotspot, the item
// is put away whatever the right click setting says.
void PlayerInteraction::HandleRightClickWithItem() {
    const auto& settings = Hub::Settings();
    auto& inventory = Hub::Inventory();
    const auto method = settings.interactionMethod;
    if (Hub::Input().GetMouseState() != MouseState::RightClick || !inventory.HasSelection()) return;
    if (Hub::Menus().IsMouseOverMenu() || method == PW_InteractionMethod::CustomScript) return;

    const bool cyclesItems = settings.cycleInventoryCursors;
    if (cyclesItems && settings.SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot)
        return;
    const auto effect = settings.GetRightClickInventory();
    const bool isContextSensitive = method == PW_InteractionMethod::ContextSensitive;
    if (effect == RightClickInventory::DeselectsItem ||
        (cyclesItems && method == PW_InteractionMethod::ChooseInteractionThenHotspot)) {
        // HandleInteractionMenu runs later in the same update. If it still saw this right click,
        // with the item now gone, HandleContextSensitive would go on to examine the hotspot.
        Hub::Input().ResetMouseClick();
        inventory.SetNull();
    } else if (effect == RightClickInventory::ExaminesItem && isContextSensitive &&
               Hub::Cursors().lookUseCursorAction != LookUseCursorAction::RightClickCyclesModes) {
        Hub::Input().ResetMouseClick();
        inventory.SelectedInstance()->Examine();
    } else if (effect == RightClickInventory::ExaminesHotspot && isContextSensitive && hotspot) {
        // The click is not reset here. As long as the item stays selected, HandleContextSensitive
        // ignores a right click, so the hotspot is not examined a second time.
        hotspot->RunExamineInteraction();
    }
}

void PlayerInteraction::UpdateHeadTurning() {
    const auto& settings = Hub::Settings();
    if (!settings.playerFacesHotspots) return;
    if (settings.interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
        settings.onlyFaceHotspotOnSelect) {
        // In this mode the look starts in ClickChosenHotspot, so only its end is decided here: no
        // button, no hotspot and no open interaction menu. While button is set, the head stays
        // turned in the other mode too.
        if (!button && !hotspot && !Hub::Menus().IsInteractionMenuOn()) StopLookingAtHotspot();
    } else if (hotspot && hotspot->playerTurnsHead) {
        LookAtHotspot();
    } else if (!button) {
        StopLookingAtHotspot();
    }
}

// Needs a selected hotspot, which is used without a test. UpdateHeadTurning and ClickChosenHotspot
// call it only when there is one.
void PlayerInteraction::LookAtHotspot() const {
    if (const auto player = KickStarter::player()) {
        player->SetHeadTurnTarget(&hotspot->GetObject(), hotspot->GetFacingPosition(true), false, HeadFacing::Hotspot);
    }
}

void PlayerInteraction::StopLookingAtHotspot() {
    if (const auto player = KickStarter::player()) player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
}

// A mouse blocks for as long as it is over a canvas, but a touch only in the frame in which the
// first finger lands. The count is tested first, so that touch 0 is not read when no finger is
// down.
bool PlayerInteraction::EngineUIBlocksClick() const {
    const auto& settings = Hub::Settings();
    if (!settings.engineUIClicksAlwaysBlocks || settings.hotspotDetection != HotspotDetection::MouseOver) return false;
    if (!Hub::IsTouchInput()) return host::ui::EventSystem::IsPointerOverCanvas();
    const auto& input = Hub::Input();
    return input.InputTouchCount() > 0 && input.InputTouchPhase(0) == host::TouchPhase::Began &&
           host::ui::EventSystem::IsFingerOverCanvas(host::Input::GetTouch(0).fingerId);
}

host::LayerMask PlayerInteraction::HotspotLayerMask() const {
    return host::LayerMask::Named(Hub::Settings().hotspotLayer);
}

host::Ref<Hotspot> PlayerInteraction::GetHotspotUnderPointer() const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return nullptr;
    const host::Vec2 pointer = Hub::Input().GetMousePosition();
    const float length = Hub::Settings().hotspotRaycastLength;
    if (SceneSettings::IsEngine2D()) {
        // The direction is zero, so the cast tests the single point under the pointer rather than
        // a line through the scene.
        const auto hit =
            EngineVersionHandler::Perform2DRaycast(PointerIn2D(*camera, pointer), {0, 0}, length, HotspotLayerMask());
        return hit ? hit.collider->GetComponent<Hotspot>() : nullptr;
    }
    const auto hit = host::Physics3D::Raycast(camera->ScreenPointToRay(pointer), length, HotspotLayerMask());
    return hit ? hit.collider->GetComponent<Hotspot>() : nullptr;
}

bool PlayerInteraction::IsMouseOverHotspot() const { return GetHotspotUnderPointer() != nullptr; }

host::Ref<Hotspot> PlayerInteraction::CheckForHotspots() {
    const auto& settings = Hub::Settings();
    if (settings.hotspotDetection != HotspotDetection::PlayerVicinity) {
        // A manual hotspot takes the place of the pointer until it is set to null. Under
        // CustomScript the pointer is not consulted at all, so a null manual hotspot means none.
        // Detection by vicinity takes no notice of it.
        const bool isManual = manualHotspot || settings.hotspotDetection == HotspotDetection::CustomScript;
        return CheckHotspotValid(isManual ? manualHotspot : GetHotspotUnderPointer());
    }

    const auto detector = PlayersDetector();
    if (!detector) {
        PWDebug::LogWarning(
            "Both a Player and a Hotspot Detector on that Player are required for Hotspots to be detected by 'Player "
            "Vicinity'");
        return nullptr;
    }
    if (settings.hotspotsInVicinity != HotspotsInVicinity::ShowAll) return CheckHotspotValid(detector->GetSelected());
    const auto pointedAt = GetHotspotUnderPointer();
    // With ShowAll, being near is not enough: the pointer has to be on a hotspot that is also
    // inside the detector's trigger.
    return detector->IsHotspotInTrigger(pointedAt) ? CheckHotspotValid(pointedAt) : nullptr;
}

host::Ref<Hotspot> PlayerInteraction::CheckHotspotValid(Hotspot* candidate) const {
    if (!candidate || !candidate->PlayerIsWithinBoundary()) return nullptr;
    // The item stays null when the setting is off, which skips the test below. With it on and a
    // key selected, a door that has no interaction for the key counts as no hotspot, and so does
    // not get selected.
    const auto item = Hub::Settings().AutoDisableUnhandledHotspots() ? Hub::Inventory().SelectedItem() : nullptr;
    return item && !candidate->HasInventoryInteraction(item.get()) ? nullptr : candidate;
}

void PlayerInteraction::SetActiveHotspot(Hotspot* newHotspot) {
    // Stored even if the hotspot is selected already, because CheckForHotspots reads it on later
    // updates; without it the pointer would take the selection back.
    manualHotspot = newHotspot;
    if (hotspot != newHotspot) {
        DeselectHotspot();
        if (newHotspot) SelectHotspot(*newHotspot);
    }
    // The warning does not undo anything: the hotspot has been selected by this point.
    if (Hub::Settings().hotspotDetection != HotspotDetection::CustomScript) {
        PWDebug::LogWarning(
            "The 'Hotspot detection method' setting must be set to 'Custom Script' in order for Hotspots to be set "
            "active manually.");
    }
}

// Does not deselect the hotspot before it, so call DeselectHotspot first, as the callers here do;
// otherwise the old one would never be told.
void PlayerInteraction::SelectHotspot(Hotspot& newHotspot) {
    hotspot = lastHotspot = &newHotspot;
    newHotspot.Select();
    if (Hub::Settings().SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot) {
        newHotspot.RestoreInteraction();
    }
}

void PlayerInteraction::DeselectHotspot(bool isInstant) {
    // The member is cleared before the hotspot is told, so code that runs from Deselect sees
    // nothing selected, and a nested call returns at once.
    const auto old = std::exchange(hotspot, nullptr);
    if (!old) return;
    if (isInstant) {
        old->DeselectInstant();
    } else {
        old->Deselect();
    }
}

host::Vec2 PlayerInteraction::GetHotspotScreenCentre() const { return ScreenCentreOf(hotspot); }

host::Vec2 PlayerInteraction::GetLastHotspotScreenCentre() const { return ScreenCentreOf(GetLastOrActiveHotspot()); }

void PlayerInteraction::UpdateInteractionLabel() { interactionLabel = GetInteractionLabel(Options::GetLanguage()); }

// The first source that applies wins: hotspot, held item, chosen cursor icon, then the walk
// prefix.
std::string PlayerInteraction::GetInteractionLabel(int language) const {
    const auto& settings = Hub::Settings();
    const auto& cursors = Hub::Cursors();
    const GameState state = Hub::State().gameState();
    // A conversation blanks the label only if it allows neither inventory interactions nor
    // gameplay; a cutscene always does.
    const bool talksOnly =
        !settings.allowInventoryInteractionsDuringConversations && !settings.allowGameplayDuringConversations;
    if (state == GameState::Cutscene || (state == GameState::DialogOptions && talksOnly)) return {};

    if (hotspot) return hotspot->GetFullLabel(language, -1);
    if (Hub::Inventory().HasSelection()) {
        // An item whose label is limited to hotspots gives an empty string here, and does not fall
        // through to the icon or walk label.
        return cursors.onlyShowInventoryLabelOverHotspots ? std::string() : Hotspot::SelectedItemPrefix(language);
    }
    const int iconID = Hub::Cursor().GetSelectedCursorID();
    if (settings.interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot && iconID >= 0 &&
        !cursors.onlyShowCursorLabelOverHotspots) {
        return cursors.GetLabelFromID(iconID, language);
    }
    return cursors.addWalkPrefix && Hub::Cursor().IsInWalkMode() ? cursors.walkPrefix.GetLabel(language)
                                                                 : std::string();
}

// Answers whether this frame's mouse state would let go of the held item; it changes nothing
// itself. UpdateInventory uses it to put the item away, the click handling to use it on a hotspot.
bool PlayerInteraction::IsDroppingInventory() const {
    const auto& settings = Hub::Settings();
    if (!Hub::Inventory().HasSelection() || !settings.CanSelectItems()) return false;
    const GameState state = Hub::State().gameState();
    if (state == GameState::Cutscene || state == GameState::DialogOptions) return false;

    const auto& input = Hub::Input();
    switch (input.GetMouseState(false)) {
        case MouseState::Normal:
            // An item that an action selects while nothing is held waits for the player's own press.
            return settings.InventoryDragDrop() && input.HasPressedSinceSelection() &&
                   (input.GetDragState() == DragState::Inventory ||
                    (input.CanClick() && input.GetDragState() == DragState::None));
        case MouseState::RightClick:
            return (settings.GetRightClickInventory() == RightClickInventory::DeselectsItem &&
                    settings.GetInventoryInteractions() == InventoryInteractions::Single) ||
                   (settings.interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
                    settings.cycleInventoryCursors);
        case MouseState::SingleClick: return settings.inventoryDisableLeft;
        default: return false;
    }
}

// Limited to drag and drop, where letting go over a hotspot means using the item on it. Otherwise
// the right click that puts an item away would count as a use.
bool PlayerInteraction::IsDroppingDraggedItem() const {
    return Hub::Settings().InventoryDragDrop() && IsDroppingInventory();
}

void PlayerInteraction::UpdateInventory() {
    // A selected hotspot has first claim on a dropped item, and a set button keeps it too, so the
    // item is put away only over empty space.
    if (hotspot || button || !IsDroppingInventory()) return;
    if (!Hub::Settings().InventoryDragDrop() && host::ui::EventSystem::IsPointerOverCanvas()) return;
    Hub::Inventory().SetNull();
}

// While an interaction menu is open the pointer may have left its hotspot, so the last one stands
// in and the cycle keeps its target.
host::Ref<Hotspot> PlayerInteraction::CycledHotspot() const {
    return Hub::Menus().IsInteractionMenuOn() ? GetLastOrActiveHotspot() : hotspot;
}

// A selected hotspot comes before an item under the pointer, so the two are not cycled at once.
std::shared_ptr<InvInstance> PlayerInteraction::CycledItem() const {
    const auto hovered = Hub::Inventory().HoverInstance();
    return !hotspot && InvInstance::IsValid(hovered) ? hovered : nullptr;
}

void PlayerInteraction::OffsetInteraction(bool goForward) {
    if (const auto item = CycledItem()) {
        interactionIndex =
            goForward ? item->GetNextInteraction(interactionIndex) : item->GetPreviousInteraction(interactionIndex);
    } else if (const auto target = CycledHotspot()) {
        // The cycle of a hotspot runs over inventory items as well as icons, so their number is
        // needed to find where it wraps. With neither an item nor a hotspot, the index stays as it
        // is.
        const int items = target->NumCycledItems();
        interactionIndex = goForward ? target->GetNextInteraction(interactionIndex, items)
                                     : target->GetPreviousInteraction(interactionIndex, items);
    }
}

// Looks for its target in the same order as OffsetInteraction, so that the index is read against
// the cycle it was moved in.
int PlayerInteraction::GetActiveUseButtonIconID() const {
    if (const auto item = CycledItem()) return item->GetIconIDAt(interactionIndex);
    const auto target = CycledHotspot();
    return target ? target->GetIconIDAt(interactionIndex) : -1;
}

}  // namespace PW
