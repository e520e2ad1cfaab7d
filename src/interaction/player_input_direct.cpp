/*
 * Turns keys, axes and drags into dialogue choices, arrow prompt answers, player movement and menu
 * navigation. UpdateDirectInput leads the movement side: outside gameplay or during an arrow
 * prompt it zeroes moveKeys, otherwise the frame's direction goes through ReadMovement, the
 * player's direction locks and CreateMoveKeys. Movement by dragging relies on dragVector and
 * dragSpeed, which the pointer update of the same class fills in. moveKeys is both the result and
 * the starting point of the next frame's smoothing.
 */
#include <fmt/format.h>

#include "characters/player.h"
#include "core/hub.h"
#include "core/menu_manager.h"
#include "interaction/arrow_prompt.h"
#include "interaction/conversation.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "menus/menu.h"
#include "menus/menu_dialog_list.h"

namespace PW {

namespace {

constexpr int numberKeys = 9;

/// 0 for the key "1" of either row, and so on; nothing for any other key.
std::optional<int> NumberKeyIndex(host::Control key) {
    for (const host::Control one : {host::Control::Alpha1, host::Control::Keypad1}) {
        // Relies on the digit keys of a row having consecutive codes, so the third key gives 2. A
        // key that comes before "1" gives a negative index and is refused.
        const int index = static_cast<int>(key) - static_cast<int>(one);
        if (index >= 0 && index < numberKeys) return index;
    }
    return std::nullopt;
}

// When this is true, ReadMovement takes the direction from the drag alone and reads neither the
// movement axes nor the run buttons.
bool MovesByDragging(const SettingsManager& settings) {
    switch (settings.movementMethod) {
        case MovementMethod::Drag: return true;
        case MovementMethod::Direct:
            return Hub::IsTouchInput() && settings.directTouchScreen == DirectTouchScreen::DragBased;
        case MovementMethod::FirstPerson:
            return settings.IsFirstPersonDragMovement() || settings.IsFirstPersonDragComplex();
        default: return false;
    }
}

host::Vec2 SnapToSectors(host::Vec2 direction, int sectors) {
    // The angle goes to the nearest multiple of the sector and the length is kept: with 4 sectors,
    // (0.9, 0.3) lies at about 0.32 radians, rounds to 0 and comes out as about (0.95, 0). A zero
    // direction stays zero, because its length is multiplied back in.
    const float sector = 2 * host::pi / static_cast<float>(sectors);
    const float angle = std::round(std::atan2(direction.y, direction.x) / sector) * sector;
    // Rounded, so that an axis that is not in use reads as exactly 0.
    return host::Normalized(glm::round(host::Vec2(std::cos(angle), std::sin(angle)))) * glm::length(direction);
}

}  // namespace

int PlayerInput::ConversationKeyOffset() const {
    const auto list = activeConversation->LinkedDialogList();
    // If the list is scrolled to offset 3, key 1 runs option 3, counted from 0. With GlobalOrder
    // prefixes, another slot mapping or no linked list, key 1 stays option 0.
    const bool followsScrolling = list && list->elementSlotMapping == ElementSlotMapping::List &&
                                  list->indexPrefixDisplay != IndexPrefixDisplay::GlobalOrder;
    return followsScrolling ? list->GetOffset() : 0;
}

void PlayerInput::DetectConversationInputs() {
    if (!activeConversation || !Hub::Settings().runConversationsWithKeys) return;
    for (int i = 0; i < numberKeys; ++i) {
        if (InputGetButtonDown(fmt::format("DialogueOption{}", i + 1))) {
            // Button names count from 1 and options from 0. Returning here means that one frame
            // runs at most one option, even if several buttons go down together.
            return activeConversation->RunOption(ConversationKeyOffset() + i);
        }
    }
}

void PlayerInput::DetectConversationNumerics() {
    if (!activeConversation || !Hub::Settings().runConversationsWithKeys) return;
    for (const host::KeyPress& press : host::Input::KeyPresses()) {
        if (const auto i = NumberKeyIndex(press.key))
            return activeConversation->RunOption(ConversationKeyOffset() + *i);
    }
}

void PlayerInput::UpdateDirectInput(bool isInGameplay) {
    if (!isInGameplay || activeArrows) {
        moveKeys = {0, 0};
        // In this branch, gameplay implies that activeArrows is set, so the dereference cannot
        // meet a null.
        if (isInGameplay) UpdateArrowInput(*activeArrows);
        return;
    }
    if (InputGetButtonDown("FlashHotspots")) FlashHotspots();
    UpdateMoveKeys();
}

void PlayerInput::UpdateArrowInput(ArrowPrompt& prompt) {
    if (prompt.arrowPromptType != ArrowPromptType::ClickOnly) {
        const auto& settings = Hub::Settings();
        host::Vec2 push(InputGetAxis("Horizontal"), InputGetAxis("Vertical"));
        if (dragState == DragState::ScreenArrows) {
            // The lower bound of 1 keeps tiny thresholds from dividing by zero or magnifying the
            // swipe.
            const float fullSwipe = std::max(settings.dragRunThreshold * settings.dragWalkThreshold, 1.f);
            push = host::Vec2(dragVector.x, -dragVector.y) / fullSwipe;
        }
        const float deadZone = settings.inputMethod == InputMethod::MouseAndKeyboard ? 0.05f : 0.95f;
        // Horizontal is tested first, so a diagonal push answers right or left. Each answer
        // returns at once, so a click in the same frame does not reach the prompt as well.
        if (push.x > deadZone) return prompt.DoRight();
        if (push.x < -deadZone) return prompt.DoLeft();
        if (push.y > deadZone) return prompt.DoUp();
        if (push.y < -deadZone) return prompt.DoDown();
    }
    if (prompt.arrowPromptType != ArrowPromptType::KeyOnly && mouseState == MouseState::SingleClick) {
        prompt.ClickAt(GetInvertedMouse());
        // The prompt is gone, so nothing else would keep this click from the scene.
        if (!activeArrows) ResetMouseClick();
    }
}

std::pair<host::Vec2, bool> PlayerInput::ReadMovement(Player& player) const {
    const auto& settings = Hub::Settings();
    if (MovesByDragging(settings)) {
        const bool isSteering = dragState == DragState::Player && IsDragMoveSpeedOverWalkThreshold();
        if (!isSteering) return {host::Vec2(0), false};
        // dragSpeed is a distance, not a rate: with dragRunThreshold at 5, the player runs once
        // the pointer is more than 50 from the start of the drag. The direction is normalized, so
        // distance decides nothing but walking or running.
        return {host::Normalized(host::Vec2(dragVector.x, -dragVector.y)), dragSpeed > 10 * settings.dragRunThreshold};
    }
    if (InputGetButtonDown("ToggleRun")) player.toggleRun = !player.toggleRun;
    const bool holdsRun = InputGetButton("Run") || InputGetAxis("Run") > 0.1f;
    // The held button inverts the toggle: with toggleRun on, holding Run makes the player walk.
    return {host::Vec2(InputGetAxisRaw("Horizontal"), InputGetAxisRaw("Vertical")), holdsRun != player.toggleRun};
}

void PlayerInput::UpdateMoveKeys() {
    const auto player = KickStarter::player();
    if (!player) {
        moveKeys = {0, 0};
        return;
    }
    auto [direction, runs] = ReadMovement(*player);
    // A zero component takes the left or down lock, which does no harm, as it can only become zero
    // again. Locks come before the snapping in CreateMoveKeys, so a locked axis cannot pull the
    // snapped angle: up and right with right locked becomes straight up.
    if (direction.x > 0 ? player->rightMovementLocked : player->leftMovementLocked) direction.x = 0;
    if (direction.y > 0 ? player->upMovementLocked : player->downMovementLocked) direction.y = 0;
    if (direction == host::Vec2(0)) cameraLockSnap = false;

    playerIsControlledRunning = player->runningLocked == PlayerMoveLock::AlwaysRun ||
                                (runs && player->runningLocked != PlayerMoveLock::AlwaysWalk);
    moveKeys = CreateMoveKeys(direction.x, direction.y);
}

host::Vec2 PlayerInput::CreateMoveKeys(float horizontal, float vertical) {
    const auto& settings = Hub::Settings();
    host::Vec2 target(horizontal, vertical);
    if (settings.movementMethod == MovementMethod::Direct &&
        settings.limitDirectMovement != LimitDirectMovement::NoLimit) {
        target = SnapToSectors(target, settings.limitDirectMovement == LimitDirectMovement::FourDirections ? 4 : 8);
    }
    if (directMovementResponsiveness <= 0) return target;
    // Moves from last frame's moveKeys towards the target. Since UpdateDirectInput zeroes moveKeys
    // when control is taken away, movement builds up from rest afterwards.
    return directMoveLerp.Update(moveKeys, target, directMovementResponsiveness);
}

bool PlayerInput::CanDirectControlPlayer() const {
    const auto player = KickStarter::player();
    return player && !player->AllDirectionsLocked();
}

void PlayerInput::FlashHotspots() {
    const auto selected = Hub::Interactions().GetActiveHotspot();
    for (Hotspot* hotspot : Hub::State().Hotspots()) {
        if (hotspot != selected && hotspot->IsOn() && hotspot->PlayerIsWithinBoundary()) hotspot->Flash();
    }
}

void PlayerInput::InputControlMenu(Menu* menu) {
    // The event system navigates a canvas by itself.
    if (!menu || menu->IsEngineUI() || !menu->IsOn()) return;
    if (!menu->CanCurrentlyKeyboardControl(Hub::State().gameState())) return;

    menu->AutoSelect();
    const auto& manager = *KickStarter::menuManager();
    host::Vec2 direction(InputGetAxisRaw(manager.horizontalInputAxis), InputGetAxisRaw(manager.verticalInputAxis));
    if (std::abs(direction.x) <= directMenuThreshold) direction.x = 0;
    if (std::abs(direction.y) <= directMenuThreshold) direction.y = 0;
    // The lock is handed to GetNextSlot and replaced by its answer, so it carries over while the
    // direction is held. Once both axes are back within the threshold, it is released.
    scrollingLocked = direction != host::Vec2(0) && menu->GetNextSlot(direction, scrollingLocked);
}

}  // namespace PW
