/*
 * Takes a snapshot of the field, has the gear train worked out from it, and writes the outcome
 * back to the scene. Each figure becomes a plain record at the same index, so the results can be
 * matched to the wheels by position. A test also acts: it starts, re-speeds or stops rotators, and
 * these send sound events of their own.
 */
#include "puzzles/wheels/path_traverser.h"

#include "host/text/log.h"
#include "host/ui/rect_transform.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wheels/event_constants.h"
#include "puzzles/wheels/gear_train.h"
#include "puzzles/wheels/wheel.h"
#include "puzzles/wheels/wheel_rotator.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

namespace {

/// A wheel's place is that of the dot that holds it.
std::optional<host::Vec2> DotPosition(const Wheel& wheel) {
    const auto parent = wheel.GetObject().Parent();
    if (!parent || !parent->GetComponent<BaseHolder>()) return std::nullopt;
    const auto rect = parent->GetComponent<host::ui::RectTransform>();
    return rect ? rect->AnchoredPosition() : host::Vec2(parent->LocalPosition());
}

// A wheel takes part only with a rotator, a holder as its parent and no drag under way. A wheel in
// the player's hand still gets a record, but is marked as out of the train.
Gear GearOf(const Wheel& wheel) {
    Gear gear;
    gear.name = wheel.GetObject().Name();
    const auto rotator = wheel.Rotator();
    const auto position = DotPosition(wheel);
    gear.takesPart = rotator && position && !wheel.IsDragged();
    if (position) gear.position = *position;
    if (rotator) {
        gear.radius = rotator->_initialRadius;
        gear.size = rotator->Size();
        gear.isTarget = rotator->IsTargetWheel;
    }
    return gear;
}

}  // namespace

PathTraverser::PathTraverser(host::Ref<Wheel> startNode, const std::vector<host::Ref<DropObject>>& figureObjects)
    : _startNode(std::move(startNode)), _figureObjects(figureObjects), _rotatingWheelIndexes(figureObjects.size()) {}

bool PathTraverser::IsPathCompleted() {
    host::Log::Info("Starting traverse");
    std::vector<host::Ref<Wheel>> wheels;
    std::vector<Gear> gears;
    int start = -1;
    for (const auto& figure : _figureObjects) {
        wheels.push_back(figure.As<Wheel>());
        // A figure that is no wheel gets a blank record, which keeps later indexes in step.
        gears.push_back(wheels.back() ? GearOf(*wheels.back()) : Gear{});
        if (_startNode && wheels.back() == _startNode) start = static_cast<int>(wheels.size()) - 1;
    }
    const auto startRotator = _startNode ? _startNode->Rotator() : nullptr;
    if (startRotator) startRotator->StartRotation();
    const GearTrainResult result = TraverseGearTrain(gears, start, startRotator ? startRotator->Speed() : 0,
                                                     startRotator ? startRotator->Direction() : 0);
    host::Log::Info("End traverse");

    _areWheelsStuck = result.stuck;
    _targetWheelSpinning = result.targetSpinning;
    _rotatingWheelIndexes.assign(wheels.size(), false);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const auto rotator = wheels[i] ? wheels[i]->Rotator() : nullptr;
        if (!rotator) continue;
        const GearMotion& motion = result.gears[i];
        _rotatingWheelIndexes[i] = motion.rotating;
        if (!motion.rotating) {
            rotator->StopRotation();
        } else if (static_cast<int>(i) != start) {
            // The speed is already final, so the wheel's own size is passed as the driver's and
            // the ratio is 1: size 80 and speed 160 give 80 / 80 * 160 = 160. The start wheel is
            // left out because it keeps its own step.
            rotator->ApplyRotationInfo({rotator->Size(), motion.speed, 0}, motion.direction);
        }
    }
    // Sent after the loop, because rotators that start above send update events that can set the
    // sound going again.
    if (_areWheelsStuck) Assets::Scripts::Events::EventBus::TriggerEvent(EventConstants::WheelsStopSoundEvent);
    return result.IsSolved();
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
