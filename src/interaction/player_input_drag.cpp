/*
 * Decides what a held press is dragging, and grabs, moves and releases draggable objects in the
 * scene. SetDragState picks one DragState by priority: a held thing first, then the camera, then
 * the player. UpdateDrag, run once the pointer position is known, turns movement into a rate and
 * tries a grab when nothing has claimed the press; _FixedUpdate then passes that rate to the held
 * objects. heldObjectDatas is the shared record of what is held, and RefreshHeldObjects must
 * follow each change to it, because it derives pickUpIsHeld and draggableIsHeld.
 */
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/draw_straight_line.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "host/physics3d/physics3d.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu_drag.h"
#include "menus/player_menus.h"
#include "scene_objects/held_object_data.h"
#include "scene_objects/moveable_drag.h"
#include "scene_objects/moveable_pick_up.h"

namespace PW {

namespace {

bool IsInPlay() { return Hub::State().IsInGameplay() || Hub::State().IsPaused(); }

// Paused counts too, so that an item can be dragged while the game is paused.
bool CanDragItem() { return Hub::Inventory().HasSelection() && Hub::Settings().InventoryDragDrop() && IsInPlay(); }

bool CameraIsDragControlled() {
    const auto main = KickStarter::mainCamera();
    return main && main->attachedCamera() && main->attachedCamera()->isDragControlled;
}

/// Whether a press on this object is a use of its hotspot rather than a grab.
bool PressBelongsToHotspot(const host::Object& object) {
    const auto hotspot = object.GetComponent<Hotspot>();
    const auto button = hotspot ? hotspot->GetFirstUseButton() : nullptr;
    if (!button) return false;
    return (hotspot->interactionSource == InteractionSource::InScene && button->interaction) ||
           (hotspot->interactionSource == InteractionSource::AssetFile && button->assetFile);
}

}  // namespace

void PlayerInput::SetDragState() {
    // ChooseDragState is evaluated before the exchange takes place, so it still sees the old
    // state, which several of its branches keep or test.
    const DragState before = std::exchange(dragState, ChooseDragState());
    if (before != DragState::None || dragState == DragState::None) return;
    // A drag that has just begun must not inherit the pointer's earlier travel. The flag makes
    // FinishPointerUpdate set the last position once more, after the new one is known, so the
    // first measured movement is zero.
    resetMouseDelta = true;
    lastMousePosition = unconstrainedMousePosition;
}

void PlayerInput::SetDragStateTouchScreen() {
    // While something is held or the camera is drag controlled, the state is left as it was; only
    // a player drag can be chosen here.
    if (!ChooseDragOfHeldThing() && !CameraIsDragControlled()) dragState = ChoosePlayerDrag();
}

DragState PlayerInput::ChooseDragState() const {
    if (const auto state = ChooseDragOfHeldThing()) return *state;
    return CameraIsDragControlled() && !Hub::State().AreCamerasDisabled() ? ChooseCameraDrag() : ChoosePlayerDrag();
}

std::optional<DragState> PlayerInput::ChooseDragOfHeldThing() const {
    if (CanDragItem()) {
        // dragVector still holds the previous frame's value, as it is recomputed after the buttons
        // are read. With a threshold of 20, the item stays in PreInventory up to 19 and becomes
        // Inventory at 20. From then on it stays Inventory, even if the pointer comes back.
        const bool hasMoved = glm::length(dragVector) >= Hub::Settings().dragDropThreshold;
        return hasMoved || dragState == DragState::Inventory ? DragState::Inventory : DragState::PreInventory;
    }
    if (activeDragElement && IsInPlay()) return DragState::Menu;
    if (activeArrows && Hub::IsTouchInput()) return DragState::ScreenArrows;
    if (IsDragObjectHeld()) return DragState::Moveable;
    return std::nullopt;
}

DragState PlayerInput::ChooseCameraDrag() const {
    // A held object was dealt with earlier, so Moveable here means that it was dropped while the
    // button stayed down. Keeping the state stops the rest of the press from swinging the camera.
    if (dragState == DragState::Moveable) return dragState;
    if (const auto hotspot = Hub::Interactions().GetHotspotUnderPointer()) {
        const auto method = Hub::Settings().interactionMethod;
        const bool actsOnPress =
            method == PW_InteractionMethod::ContextSensitive ||
            (method == PW_InteractionMethod::ChooseHotspotThenInteraction && hotspot->IsSingleInteraction());
        // Keeps a camera drag going when it passes over such a hotspot, while a press that started
        // on one stays None and can still count as a click.
        if (!actsOnPress) return dragState;
    }
    // deltaDragMouse is per second, so multiplying by the frame time gives back the movement of
    // one frame. A pointer 12 away from the start is no longer still and turns the camera; with a
    // locked cursor the test is ignored.
    const bool isStill =
        glm::length(deltaDragMouse) * GetDeltaTime() <= 1 && glm::distance(GetInvertedMouse(), dragStartPosition) < 10;
    return isStill && !cursorIsLocked ? DragState::None : DragState::_Camera;
}

DragState PlayerInput::ChoosePlayerDrag() const {
    const auto method = Hub::Settings().movementMethod;
    const bool dragsPlayer = method == MovementMethod::Drag || method == MovementMethod::StraightToCursor ||
                             (method != MovementMethod::PointAndClick && Hub::IsTouchInput());
    if (!dragsPlayer || method == MovementMethod::None || !Hub::State().IsInGameplay()) return DragState::None;
    const bool isOverSomething = Hub::Menus().IsMouseOverMenu() || Hub::Menus().IsInteractionMenuOn() ||
                                 Hub::Interactions().IsMouseOverHotspot();
    // Menus and hotspots cannot start a player drag, but one that started elsewhere survives
    // passing over them.
    return isOverSomething ? dragState : DragState::Player;
}

void PlayerInput::EnforcePreInventoryDragState() {
    // With a threshold of 0 the item counts as moved from the start, so there would be no waiting
    // stage to enter.
    if (!CanDragItem() || Hub::Settings().dragDropThreshold <= 0) return;
    dragState = DragState::PreInventory;
    dragStartPosition = GetInvertedMouse();
    dragVector = {0, 0};
}

void PlayerInput::UpdateDrag() {
    // The frame time is the divisor below, so a frame of zero length keeps the previous rate.
    if (dragState != DragState::None && GetDeltaTime() > 0) {
        const host::Vec2 moved =
            freeAim != host::Vec2(0) ? freeAim * 500.f : unconstrainedMousePosition - lastMousePosition;
        deltaDragMouse = moved / GetDeltaTime();
    }

    const auto& state = Hub::State();
    // Grabbing is left until the drag state has been chosen: None means that no menu element,
    // item, camera or player drag has taken this press.
    if (mouseState == MouseState::HeldDown && dragState == DragState::None && state.CanInteractWithDraggables() &&
        !Hub::Menus().IsMouseOverMenu() && state.IsInGameplay()) {
        return AttemptGrab();
    }
    if (heldObjectDatas.empty()) return;
    for (const auto& held : GetHeldObjectData()) held->AttemptRelease(!state.IsInGameplay());
    RefreshHeldObjects();
}

void PlayerInput::AttemptGrab() {
    if (IsDragObjectHeld()) return LetGo();
    // Allows one attempt per press, whether or not it finds anything; FinishPointerUpdate allows
    // the next once the button is up. Without this, sweeping a held pointer across the scene would
    // pick up whatever it met.
    if (!std::exchange(canDragMoveable, false)) return;
    const auto [target, point] = FindGrabbable();
    if (!target) return;

    // What the last drag ended on must not push this object.
    deltaDragMouse = {0, 0};
    // Starts the camera's movement from here, or the first _FixedUpdate would push the object by
    // all the distance covered since the position was last stored.
    lastCameraPosition = KickStarter::CameraMain()->GetObject().Position();
    target->Grab(point);
}

std::pair<host::Ref<DragBase>, host::Vec3> PlayerInput::FindGrabbable() const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return {};
    const auto hit =
        host::Physics3D::Raycast(camera->ScreenPointToRay(mousePosition), Hub::Settings().moveableRaycastLength,
                                 Hub::Interactions().HotspotLayerMask());
    if (!hit || PressBelongsToHotspot(hit.collider->GetObject())) return {};

    auto target = hit.collider->GetComponent<DragBase>();
    // The collider's own component is preferred; the owner is asked only if that one is missing or
    // cannot be grabbed.
    if (!target || !target->CanGrab()) target = hit.Owner()->GetComponent<DragBase>();
    if (!target || !target->CanGrab()) return {};
    return {target, hit.point};
}

bool PlayerInput::IsPointerOverGrabbable() const {
    const auto& state = Hub::State();
    // Uses the same search as AttemptGrab, so both agree on what can be grabbed, but changes
    // nothing.
    return state.CanInteractWithDraggables() && state.IsInGameplay() && FindGrabbable().first;
}

void PlayerInput::_FixedUpdate() {
    const auto camera = KickStarter::CameraMainTransform();
    if (!camera) return;
    const host::Vec3 deltaCamera = camera->Position() - std::exchange(lastCameraPosition, camera->Position());
    for (const auto& held : GetHeldObjectData()) {
        // deltaDragMouse is a rate, so its value holds however many fixed steps fall within one
        // frame.
        if (!held->ignoreBuiltInDragInput) held->Drag(deltaCamera, deltaDragMouse, unconstrainedMousePosition);
    }
}

void PlayerInput::LetGo() {
    for (const auto& held : GetHeldObjectData()) held->AttemptRelease(true);
    RefreshHeldObjects();
}

void PlayerInput::OnGrabMoveable(DragBase* dragBase) {
    // Refusing an object that is already held keeps one entry per object, on which lookup and
    // removal by object rely.
    if (!dragBase || IsDragObjectHeld(dragBase)) return;
    heldObjectDatas.push_back(std::make_shared<HeldObjectData>(dragBase));
    RefreshHeldObjects();
}

void PlayerInput::OnDropMoveable(DragBase* dragBase) {
    // For an object that is not held the lookup gives null, which matches no entry, so nothing is
    // removed.
    std::erase(heldObjectDatas, GetHeldObjectData(dragBase));
    RefreshHeldObjects();
}

void PlayerInput::RefreshHeldObjects() {
    // Entries whose object is gone are dropped first, since the loop below uses the object without
    // checking it.
    std::erase_if(heldObjectDatas, [](const auto& held) { return !held->DragObject(); });
    pickUpIsHeld = draggableIsHeld = false;
    for (const auto& held : heldObjectDatas) {
        if (held->DragObject().As<Moveable_PickUp>()) pickUpIsHeld = true;
        if (held->DragObject().As<Moveable_Drag>()) draggableIsHeld = true;
    }
}

bool PlayerInput::IsDragObjectHeld(const DragBase* dragBase) const { return GetHeldObjectData(dragBase) != nullptr; }

std::shared_ptr<HeldObjectData> PlayerInput::GetHeldObjectData(const DragBase* dragBase) const {
    for (const auto& held : heldObjectDatas) {
        if (dragBase && held->DragObject() == dragBase) return held;
    }
    return nullptr;
}

host::Vec3 PlayerInput::GetDragForce(const DragBase* dragBase) const {
    const auto held = GetHeldObjectData(dragBase);
    return held ? held->DragForce() : host::Vec3(0);
}

float PlayerInput::GetDragMovementSlowDown() const {
    const auto first = heldObjectDatas.empty() ? nullptr : heldObjectDatas.front()->DragObject();
    // Only the object held longest counts: a factor of 0.3 leaves 0.7 of the movement, and empty
    // hands leave all of it.
    return first ? 1 - first->playerMovementReductionFactor : 1;
}

// A camera drag gets the rate of movement per second, other drags the offset from where they
// began.
host::Vec2 PlayerInput::GetDragVector() const { return dragState == DragState::_Camera ? deltaDragMouse : dragVector; }

bool PlayerInput::IsDragMoveSpeedOverWalkThreshold() const {
    return dragSpeed > 10 * Hub::Settings().dragWalkThreshold;
}

void PlayerInput::SetActiveDragElement(MenuDrag* element) { activeDragElement = element; }

void PlayerInput::UpdateDragLine() {
    const bool hasLine =
        dragState == DragState::Player && Hub::Settings().movementMethod != MovementMethod::StraightToCursor;
    // A zero end position means "no line" to DrawDragLine, and listeners of the event get two zero
    // points.
    dragEndPosition = hasLine ? GetInvertedMouse() : host::Vec2(0);
    EventManager::Call_OnUpdateDragLine(hasLine ? dragStartPosition : host::Vec2(0), dragEndPosition);

    if (!activeDragElement) return;
    // A released button lets the element decide whether to stop, while a held one feeds it the
    // drag until DoDrag returns false. Other mouse states leave it active.
    const bool ends = (mouseState == MouseState::Normal && activeDragElement->CheckStop(GetInvertedMouse())) ||
                      (mouseState == MouseState::HeldDown && !activeDragElement->DoDrag(GetDragVector()));
    if (ends) activeDragElement = nullptr;
}

void PlayerInput::DrawDragLine() const {
    const auto& settings = Hub::Settings();
    if (!settings.drawDragLine || dragEndPosition == host::Vec2(0)) return;
    DrawStraightLine::Draw(dragStartPosition, dragEndPosition, settings.dragLineColor, settings.dragLineWidth, true);
}

}  // namespace PW
