#pragma once

namespace host {
class Object;
}

namespace Puzzle_Games {

/// The object's local z angle as the engine reports it, in [0, 360), rounded to a whole degree with
/// halves to the even one; so 359.6 gives 360.
int IntegerAngleZ(const host::Object& object);
/// Whether two whole angles point the same way: a dial at 360 stands at 0.
bool IsSameAngle(int angle, int target);

}  // namespace Puzzle_Games
