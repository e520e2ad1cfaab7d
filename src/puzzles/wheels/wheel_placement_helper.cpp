/*
 * Decides which dot can take a wheel, for two cases: a wheel dropped by the player and an extra
 * wheel tried on a given dot. The first gathers the dots in reach and strikes out the unfit ones,
 * while the second tests a single index. Both share the overlap test, which compares contact radii
 * at the dots' places. The holder and figure lists are held by reference, so they must outlive the
 * helper, and wheels added later are seen.
 */
#include "puzzles/wheels/wheel_placement_helper.h"

#include <algorithm>

#include "host/ui/rect_transform.h"
#include "puzzles/common/drag_drop_canvas_utils.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/geometry_utils.h"
#include "puzzles/wheels/gear_train.h"
#include "puzzles/wheels/wheel.h"
#include "puzzles/wheels/wheel_rotator.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

namespace {

// The anchored position if there is a rectangle, otherwise the local one. Either is relative to
// the parent, so two places compare properly only when the objects share a parent space.
host::Vec2 PlaceOf(const host::Object& object) {
    const auto rect = object.GetComponent<host::ui::RectTransform>();
    return rect ? rect->AnchoredPosition() : host::Vec2(object.LocalPosition());
}

}  // namespace

WheelPlacementHelper::WheelPlacementHelper(const std::vector<host::Ref<BaseHolder>>& holders,
                                           const std::vector<host::Ref<DropObject>>& figureObjects,
                                           host::Ref<host::ui::RectTransform> puzzleRectTransform)
    : _holders(holders), _figureObjects(figureObjects), _puzzleRectTransform(std::move(puzzleRectTransform)) {}

int WheelPlacementHelper::FindWheelHolderIndex(const Wheel& wheel, float radius) {
    std::vector<host::Vec2> dots;
    // A missing holder still takes a slot, far beyond any reach, so that an index into the dots is
    // also an index into the holders.
    for (const auto& holder : _holders) dots.push_back(holder ? PlaceOf(holder->GetObject()) : host::Vec2(1e30f));
    _contactPoints = DotsWithinReach(dots, PlaceOf(wheel.GetObject()));
    // Erasing keeps the order of the rest, so the front is still the nearest dot that passes. If
    // the nearest of three dots is blocked, the second is returned.
    std::erase_if(_contactPoints, [&](int holder) {
        return !_holders[holder] || !IsInsidePuzzle(holder) || OverlapsOtherWheel(wheel, radius, holder);
    });
    return _contactPoints.empty() ? InvalidHolderIndex : _contactPoints.front();
}

// Stricter than the search above when parts are absent: with no puzzle rectangle or no wheel
// rectangle the answer is no. The bounds test uses the wheel's own rectangle, not the dot's.
bool WheelPlacementHelper::CanPlaceWheelAtIndex(const Wheel& wheel, int holderIndex) const {
    if (holderIndex < 0 || holderIndex >= static_cast<int>(_holders.size()) || !_holders[holderIndex]) return false;
    if (!_puzzleRectTransform || !wheel.RectTransform) return false;
    const auto rotator = wheel.Rotator();
    return CanvasUtils::IsInBounds(*wheel.RectTransform, PlaceOf(_holders[holderIndex]->GetObject()),
                                   _puzzleRectTransform->LocalRect()) &&
           !OverlapsOtherWheel(wheel, rotator ? rotator->_initialRadius : 0, holderIndex);
}

bool WheelPlacementHelper::IsInsidePuzzle(int holderIndex) const {
    if (!_puzzleRectTransform) return true;
    const host::Object& dot = _holders[holderIndex]->GetObject();
    const auto dotRect = dot.GetComponent<host::ui::RectTransform>();
    if (!dotRect) return true;
    // The dot's own place, seen from the puzzle rectangle.
    const host::Vec3 inPuzzle = _puzzleRectTransform->GetObject().InverseTransformPoint(dot.Position());
    return CanvasUtils::IsInBounds(*dotRect, host::Vec2(inPuzzle), _puzzleRectTransform->LocalRect());
}

// The wheel is measured as if it already stood on the dot, and it never blocks itself, so it can
// go back to the dot it came from. Wheels not on a holder, such as extras still waiting, do not
// count.
bool WheelPlacementHelper::OverlapsOtherWheel(const Wheel& wheel, float radius, int holderIndex) const {
    const host::Vec2 centre = PlaceOf(_holders[holderIndex]->GetObject());
    return std::ranges::any_of(_figureObjects, [&](const auto& figure) {
        const auto other = figure.template As<Wheel>();
        if (!other || other.Get() == &wheel) return false;
        const auto parent = other->GetObject().Parent();
        const auto rotator = other->Rotator();
        if (!parent || !parent->template GetComponent<BaseHolder>() || !rotator) return false;
        return GeometryUtils::IsCircleIntersectCircle(radius, rotator->_initialRadius,
                                                      glm::distance(centre, PlaceOf(*parent)));
    });
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
