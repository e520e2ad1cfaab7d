/*
 * Works out how motion spreads through touching gears, and which dots a wheel can reach.
 * TraverseGearTrain makes a GearTrain for a single run; Visit goes from gear to gear, depth first,
 * giving each its speed and direction, and Run then settles the whole result. DotsWithinReach
 * stands apart and returns indices, nearest first.
 */
#include "puzzles/wheels/gear_train.h"

#include <algorithm>

#include "host/text/log.h"
#include "puzzles/common/geometry_utils.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

namespace {

class GearTrain {
public:
    GearTrain(std::span<const Gear> gears, int start, float startSpeed, int startDirection) : gears_(gears) {
        result_.gears.resize(gears.size());
        result_.gears[start] = {true, startSpeed, startDirection};
    }

    GearTrainResult Run(int start) {
        Visit(start, -1);
        for (std::size_t i = 0; i < gears_.size(); ++i) {
            // One jam stops the whole train, and this must come before the target test, so that a
            // stuck train does not count its target as spinning.
            if (result_.stuck) result_.gears[i].rotating = false;
            if (result_.gears[i].rotating && gears_[i].isTarget) result_.targetSpinning = true;
        }
        return result_;
    }

private:
    void Visit(int wheel, int previous) {
        std::vector<int> neighbours;
        for (int other = 0; other < static_cast<int>(gears_.size()); ++other) {
            if (other == previous || !gears_[other].takesPart) continue;
            if (other == wheel) {
                // The mark is set during the scan, before any recursion, so a loop back to this
                // gear is seen as one.
                visited_.push_back(wheel);
            } else if (Meshes(gears_[wheel], gears_[other])) {
                host::Log::Info(gears_[wheel].name + " tangent to wheel " + gears_[other].name);
                neighbours.push_back(other);
            }
        }
        const GearMotion& driver = result_.gears[wheel];
        for (const int neighbour : neighbours) {
            GearMotion& driven = result_.gears[neighbour];
            // Tested here and not in the scan, as an earlier neighbour's visit may already have
            // reached this one.
            if (std::ranges::find(visited_, neighbour) == visited_.end()) {
                const float size = gears_[neighbour].size;
                // Size 60 driving size 30 at speed 10 gives 20, turning the other way; a size of 0
                // gives speed 0 and avoids the division.
                driven = {true, size > 0 ? gears_[wheel].size / size * driver.speed : 0.f, -driver.direction};
                Visit(neighbour, wheel);
            } else if (driven.direction + driver.direction != 0) {
                // Touching gears must turn opposite ways. Three in a ring get 1, -1 and 1, so the
                // last and first add up to 2 and jam; four in a ring do not.
                host::Log::Info("Wheels stuck");
                result_.stuck = true;
                return;
            }
        }
    }

    static bool Meshes(const Gear& a, const Gear& b) {
        return GeometryUtils::IsCircleTangentToCircle(a.radius, b.radius, glm::distance(a.position, b.position));
    }

    std::span<const Gear> gears_;
    std::vector<int> visited_;
    GearTrainResult result_;
};

}  // namespace

GearTrainResult TraverseGearTrain(std::span<const Gear> gears, int start, float startSpeed, int startDirection) {
    if (start < 0 || start >= static_cast<int>(gears.size())) {
        return {std::vector<GearMotion>(gears.size()), false, false};
    }
    return GearTrain(gears, start, startSpeed, startDirection).Run(start);
}

bool CompareByDistance::operator()(int left, int right) const {
    return glm::distance(Holders[left], WheelCenter) < glm::distance(Holders[right], WheelCenter);
}

std::vector<int> DotsWithinReach(std::span<const host::Vec2> dots, host::Vec2 centre) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        const host::Vec2 offset = dots[i] - centre;
        if (glm::dot(offset, offset) <= wheelReach * wheelReach) found.push_back(i);
    }
    // Stable, so dots equally far away keep their index order.
    std::ranges::stable_sort(found, CompareByDistance{dots, centre});
    return found;
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
