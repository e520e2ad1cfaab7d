#pragma once

#include "puzzles/common/drag_drop_holders.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

/// A dot of the field. It ignores drops: the controller seats a dropped wheel on the nearest free dot.
class DotHolder : public BaseHolder {
public:
    static void Describe(host::Type<DotHolder>& type);

    void OnDrop(const host::ui::PointerEventData& /*event*/) override {}
    void SyncHoldObject() override {}
    void SetHoldObject(DropObject& figure) override { Seat(figure, host::Vec3(0)); }
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
