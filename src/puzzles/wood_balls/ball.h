#pragma once

#include "puzzles/common/drag_drop_physics.h"
#include "puzzles/wood_balls/ball_rules.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

/// A wooden ball that the player pulls about the field.
class Ball : public PhysicsDraggable {
public:
    static void Describe(host::Type<Ball>& type);

    BallType Type = BallType::Red;

    void OnBeginDrag(const host::ui::PointerEventData& event) override;
    void OnDrag(const host::ui::PointerEventData& event) override;
    void OnEndDrag(const host::ui::PointerEventData& event) override;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
