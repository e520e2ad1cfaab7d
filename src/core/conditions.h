#pragma once

#include "core/enums.h"

namespace PW {

/// Whether `left condition right` holds. Floats are equal when they are approximately so.
bool Holds(int left, IntCondition condition, int right);
bool Holds(float left, IntCondition condition, float right);
inline bool Holds(BoolCondition condition, bool areEqual) { return areEqual == (condition == BoolCondition::EqualTo); }

}  // namespace PW
