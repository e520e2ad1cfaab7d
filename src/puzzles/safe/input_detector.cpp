/*
 * Turns a press on the screen into the index of a safe ring and sends it over the event bus, where
 * SafeController listens. OnPointerDown measures how far the press lies from this object's
 * position and picks the ring by radius. Two flags hold back further presses: one is cleared by
 * the release, the other by OnFrame once the delay has run out.
 */
#include "puzzles/safe/input_detector.h"

#include <fmt/format.h>

#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/physics2d/collider2d.h"
#include "host/render/camera.h"
#include "host/text/log.h"
#include "host/text/strings.h"
#include "host/ui/event_system.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/safe/event_constants.h"

namespace Puzzle_Games::Safe::Scripts {

void InputDetector::Describe(host::Type<InputDetector>& type) {
    type.About("Tells which of the safe's rings a tap fell on, by its distance from the centre.");
    PW_FIELDS(type, _circleList, _restrictInputDelayTime)
        .Operation("Reset", &InputDetector::Reset)
        .Operation("ResetWaitTimer", &InputDetector::ResetWaitTimer);
    type.About("_circleList", "one circle collider a ring, in ring order; a tap hits the last whose radius reaches it")
        .About("_restrictInputDelayTime", "seconds after a tap before the next one is taken");
}

void InputDetector::OnStart() {
    _mainCamera = host::Camera::Main();
    // Pointer events reach 2D colliders only through a raycaster on the camera.
    if (_mainCamera) _mainCamera->GetObject().GetOrAddComponent<host::ui::Raycaster2D>();
    _isInputAllowed = true;
    _isPointerDown = false;
    _waitTime = _restrictInputDelayTime;
}

void InputDetector::OnPointerDown(const host::ui::PointerEventData& event) {
    if (!BasePuzzleController::IsInputAllowed() || !_isInputAllowed || _isPointerDown) return;
    _cachedPosition = GetObject().Position();
    // The lock is set before the camera and the rings are looked at, so a press that hits no ring
    // also costs the delay.
    _isInputAllowed = false;
    _isPointerDown = true;
    if (!_mainCamera) _mainCamera = host::Camera::Main();
    if (!_mainCamera) return;
    host::Vec3 point = _mainCamera->ScreenToWorldPoint(host::Vec3(event.position, 0));
    point.z = 0;
    const float distance = glm::distance(host::Vec2(_cachedPosition), host::Vec2(point));
    host::Log::Info(fmt::format("Center position: {}", host::ToText(_cachedPosition)), this);
    host::Log::Info("OnPointerDown, position " + host::ToText(point), this);
    host::Log::Info(fmt::format("Distance from center: {}", distance), this);

    // Rings are tried from the last to the first, so the inner one wins where they overlap. With
    // radii 3, 2 and 1 and a distance of 1.5, index 2 fails, index 1 matches and the event carries
    // 1.
    for (int ring = static_cast<int>(_circleList.size()) - 1; ring >= 0; --ring) {
        host::Log::Info(fmt::format("Checking circle {}", ring + 1), this);
        const auto& circle = _circleList[static_cast<std::size_t>(ring)];
        if (circle && circle->radius > distance) {
            host::Log::Info(fmt::format("Inside circle: {}", ring + 1), this);
            Assets::Scripts::Events::EventBus::TriggerEvent(EventConstants::CircleClickedEvent, ring);
            return;
        }
    }
}

void InputDetector::OnPointerUp(const host::ui::PointerEventData& /*event*/) { _isPointerDown = false; }

void InputDetector::OnFrame() {
    // The delay counts down only while locked: from 0.5 with frames of 0.2 seconds it goes 0.3,
    // 0.1, -0.1, and the third frame unlocks.
    if (_isInputAllowed) return;
    _waitTime -= host::Time::Delta();
    if (_waitTime <= 0) ResetWaitTimer();
}

void InputDetector::Reset() {
    ResetWaitTimer();
    _isPointerDown = false;
}

// Leaves _isPointerDown alone, so a pointer still held keeps blocking after the delay; Reset
// clears that as well.
void InputDetector::ResetWaitTimer() {
    _isInputAllowed = true;
    _waitTime = _restrictInputDelayTime;
}

}  // namespace Puzzle_Games::Safe::Scripts
