/*
 * Reads and compares rotations in whole degrees.
 */
#include "puzzles/common/rotation_angles.h"

#include "host/objects/object.h"

namespace Puzzle_Games {

int IntegerAngleZ(const host::Object& object) { return host::RoundToInt(object.LocalEulerAngles().z); }

// The remainder's sign does not matter against 0: -90 and 270 differ by -360 and so match.
bool IsSameAngle(int angle, int target) { return (angle - target) % 360 == 0; }

}  // namespace Puzzle_Games
