#pragma once

#include <vector>

#include "host/objects/entity.h"

namespace Puzzle_Games {
class DropObject;
}

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

class Wheel;

/// Sets the wheels on the field turning from the start wheel, and tells whether the target turns
/// without a jam. It reads the controller's figure list as it grows.
class PathTraverser {
public:
    PathTraverser(host::Ref<Wheel> startNode, const std::vector<host::Ref<DropObject>>& figureObjects);

    /// Tests the arrangement as it is now, and leaves the wheels turning as it found them.
    bool IsPathCompleted();
    /// Room for one more wheel's flag, for an extra wheel.
    void AddRotatingFlag() { _rotatingWheelIndexes.push_back(false); }

    const std::vector<bool>& RotatingFlags() const { return _rotatingWheelIndexes; }
    bool AreWheelsStuck() const { return _areWheelsStuck; }

private:
    host::Ref<Wheel> _startNode;
    const std::vector<host::Ref<DropObject>>& _figureObjects;
    std::vector<bool> _rotatingWheelIndexes;
    bool _targetWheelSpinning = false;
    bool _areWheelsStuck = false;
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
