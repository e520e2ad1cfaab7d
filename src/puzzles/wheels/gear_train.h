#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/math/math.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

/// One wheel of the field as the gear train sees it, without the scene.
struct Gear {
    std::string name;        ///< For the log.
    host::Vec2 position{0};  ///< Its dot's, in the field's space.
    float radius = 0;        ///< Of contact, in canvas units.
    float size = 0;          ///< Its image's width, which sets its speed.
    bool takesPart = false;  ///< On a dot, and not being dragged.
    bool isTarget = false;
};

/// How a wheel turns after a test.
struct GearMotion {
    bool rotating = false;
    float speed = 0;  ///< Degrees per second, for a driven wheel.
    int direction = 0;
};

struct GearTrainResult {
    std::vector<GearMotion> gears;  ///< One for each wheel, in the same order.
    bool stuck = false;             ///< Two meshing wheels are forced to turn the same way.
    bool targetSpinning = false;

    bool IsSolved() const { return !stuck && targetSpinning; }
};

/// Turns the start wheel and lets it drive every wheel that meshes with it, depth first in the
/// order of the wheels: each driven wheel turns the other way, at the driver's size over its own
/// times the driver's speed. `startDirection` is the sign of the start wheel's direction.
GearTrainResult TraverseGearTrain(std::span<const Gear> gears, int start, float startSpeed, int startDirection);

/// How far from a dot a dropped wheel may land and still take it.
inline constexpr float wheelReach = 39.15f;

/// Orders dots by their distance from a wheel's centre, nearer first.
struct CompareByDistance {
    std::span<const host::Vec2> Holders;
    host::Vec2 WheelCenter{0};

    bool operator()(int left, int right) const;
};

/// The dots within `wheelReach` of `centre`, nearest first.
std::vector<int> DotsWithinReach(std::span<const host::Vec2> dots, host::Vec2 centre);

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
