/*
 * Turns a choice of facings into a table of angular sectors, and an angle into the name suffix of
 * the sector it falls in. The preset and the eight flags are the stored state, and the table is
 * derived from them by `CalcDirections`, which the constructor, `SetDirections` and the after-load
 * hook all run. Lookups read only the table, so a flag changed directly has no effect on them
 * until it is rebuilt. The text form holds just the flags, and loading it works the preset out
 * again.
 */
#include "characters/sprite_direction_data.h"
#include "host/objects/fields.h"

#include <array>

namespace PW {

namespace {

struct FixedDirection {
    std::string_view suffix;
    float angle;
};

// Position is meaningful: entry i belongs to bit `1 << i` of the flags, and the angles must ascend
// for the limits to be worked out. The suffixes carry no underscore.
constexpr std::array<FixedDirection, 8> fixedDirections{{
    {"D", 0},
    {"DL", 45},
    {"L", 90},
    {"UL", 135},
    {"U", 180},
    {"UR", 225},
    {"R", 270},
    {"DR", 315},
}};

// The bits of the flags, in the order of the fixed table.
constexpr unsigned downBit = 1, downLeftBit = 2, leftBit = 4, upLeftBit = 8, upBit = 16, upRightBit = 32, rightBit = 64,
                   downRightBit = 128;
constexpr unsigned straightBits = downBit | leftBit | upBit | rightBit;
constexpr unsigned allBits = 255;

}  // namespace

void SpriteDirectionData::Describe(host::Type<SpriteDirectionData>& type) {
    type.Structure();
    PW_FIELDS(type, directions, down, left, right, up, downLeft, upLeft, upRight, downRight);
    type.About("The directions for which a sprite character has frames, each with its name suffix.")
        .About("directions", "the set used: none, the four straight ones, all eight, or the flags that follow")
        .About("down", "with Custom, it has frames facing down (suffix _D)")
        .About("left", "with Custom, it has frames facing left (suffix _L)")
        .About("right", "with Custom, it has frames facing right (suffix _R)")
        .About("up", "with Custom, it has frames facing up (suffix _U)")
        .About("downLeft", "with Custom, it has frames facing down and left (suffix _DL)")
        .About("upLeft", "with Custom, it has frames facing up and left (suffix _UL)")
        .About("upRight", "with Custom, it has frames facing up and right (suffix _UR)")
        .About("downRight", "with Custom, it has frames facing down and right (suffix _DR)");
    // The table is not among the fields described above, so it has to be rebuilt from the loaded
    // ones.
    type.AfterLoad([](SpriteDirectionData& data) { data.CalcDirections(); });
}

// `doDiagonals` counts only when `doDirections` is true.
SpriteDirectionData::SpriteDirectionData(bool doDirections, bool doDiagonals)
    : directions(!doDirections ? Directions::None
                 : doDiagonals ? Directions::Eight
                               : Directions::Four) {
    CalcDirections();
}

unsigned SpriteDirectionData::Flags() const {
    return (down ? downBit : 0) | (downLeft ? downLeftBit : 0) | (left ? leftBit : 0) | (upLeft ? upLeftBit : 0) |
           (up ? upBit : 0) | (upRight ? upRightBit : 0) | (right ? rightBit : 0) | (downRight ? downRightBit : 0);
}

void SpriteDirectionData::CalcDirections() {
    // A preset overwrites all eight flags, so flags set by hand survive only under Custom.
    switch (directions) {
        case Directions::Eight: down = left = right = up = downLeft = upLeft = upRight = downRight = true; break;
        case Directions::Four:
            down = left = right = up = true;
            downLeft = upLeft = upRight = downRight = false;
            break;
        case Directions::None: down = left = right = up = downLeft = upLeft = upRight = downRight = false; break;
        case Directions::Custom: break;
    }
    table_.clear();
    const unsigned flags = Flags();
    for (std::size_t i = 0; i < fixedDirections.size(); ++i) {
        if (flags & (1U << i)) table_.push_back({fixedDirections[i].suffix, fixedDirections[i].angle, 0});
    }
    // A lone direction has no neighbour to share a limit with; its `maxAngle` stays 0 and the
    // lookup answers before reading it.
    if (table_.size() <= 1) return;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        const SpriteDirection& next = table_[(i + 1) % table_.size()];
        float nextAngle = next.angle;
        // Only the last entry meets a smaller angle, that of the first. With four directions, R at
        // 270 takes D as 360, which gives a limit of 315.
        if (nextAngle < table_[i].angle) nextAngle += 360;
        float limit = (table_[i].angle + nextAngle) / 2;
        // With only U (180) and DR (315), the last limit is (315 + 540) / 2 = 427.5, stored as
        // 67.5, so a last limit can be smaller than the one before it.
        if (limit > 360) limit -= 360;
        table_[i].maxAngle = limit;
    }
}

void SpriteDirectionData::SetDirections(bool _down, bool _left, bool _right, bool _up, bool _downLeft, bool _upLeft,
                                        bool _upRight, bool _downRight) {
    down = _down, left = _left, right = _right, up = _up;
    downLeft = _downLeft, upLeft = _upLeft, upRight = _upRight, downRight = _downRight;
    const unsigned flags = Flags();
    // The preset must be settled before the rebuild, which would otherwise overwrite the new flags
    // with those of the old preset.
    directions = flags == allBits        ? Directions::Eight
                 : flags == straightBits ? Directions::Four
                 : flags == 0            ? Directions::None
                                         : Directions::Custom;
    CalcDirections();
}

const std::vector<SpriteDirection>& SpriteDirectionData::SpriteDirections() const { return table_; }

std::string_view SpriteDirectionData::GetDirectionalSuffix(float angle) const {
    if (table_.empty()) return {};
    // Each correction takes off or adds a single turn, so angles from -360 to 720 end up within 0
    // to 360.
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    if (table_.size() == 1) return table_.front().suffix;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        const SpriteDirection& direction = table_[i];
        if (i == table_.size() - 1) {
            const SpriteDirection& first = table_.front();
            if (angle > direction.maxAngle && angle > first.maxAngle + 180) return first.suffix;
            return direction.suffix;
        }
        const SpriteDirection& next = table_[i + 1];
        // The next sector wraps past 360.
        if (angle < next.maxAngle && next.maxAngle < direction.maxAngle) return next.suffix;
        // A limit belongs to the sector it closes: with four directions, 45 still gives D and 46
        // gives L.
        if (angle <= direction.maxAngle) return direction.suffix;
    }
    return table_.back().suffix;
}

std::string SpriteDirectionData::SaveData() const {
    std::string data;
    // This order, which `LoadData` relies on, is not that of the bits in `Flags`: left comes
    // second here, down-left there.
    for (const bool flag : {down, left, right, up, downLeft, upLeft, upRight, downRight}) data += flag ? '1' : '0';
    return data;
}

void SpriteDirectionData::LoadData(std::string_view data) {
    if (data.size() != 8) return;
    // Any character other than '1' counts as off.
    const auto on = [&](std::size_t index) { return data[index] == '1'; };
    SetDirections(on(0), on(1), on(2), on(3), on(4), on(5), on(6), on(7));
}

}  // namespace PW
