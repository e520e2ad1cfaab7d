/*
 * Evaluates integer and float comparisons in one switch, with equality worked out by the caller so
 * that floats can have a tolerance.
 */
#include "core/conditions.h"

#include "host/math/math.h"

namespace PW {
namespace {

template <class Number>
bool Compare(Number left, IntCondition condition, Number right, bool areEqual) {
    switch (condition) {
        case IntCondition::EqualTo: return areEqual;
        case IntCondition::NotEqualTo: return !areEqual;
        // The ordering tests are exact, so two nearly equal floats can satisfy both EqualTo and
        // LessThan.
        case IntCondition::LessThan: return left < right;
        case IntCondition::MoreThan: return left > right;
    }
    return false;
}

}  // namespace

bool Holds(int left, IntCondition condition, int right) { return Compare(left, condition, right, left == right); }

bool Holds(float left, IntCondition condition, float right) {
    return Compare(left, condition, right, host::Approximately(left, right));
}

}  // namespace PW
