#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"

namespace PW {

/// One facing of a sprite character. Angles are degrees: 0 down, 90 left, 180 up, 270 right.
struct SpriteDirection {
    std::string_view suffix;
    float angle = 0;
    float maxAngle = 0;  ///< Where the next direction takes over.
};

/// The directions for which a sprite character has frames.
class SpriteDirectionData {
public:
    enum class Directions { None, Four, Eight, Custom };

    static void Describe(host::Type<SpriteDirectionData>& type);

    SpriteDirectionData() : SpriteDirectionData(true, false) {}
    SpriteDirectionData(bool doDirections, bool doDiagonals);

    /// Call `CalcDirections` after changing any of these.
    Directions directions = Directions::Four;
    bool down = false, left = false, right = false, up = false;
    bool downLeft = false, upLeft = false, upRight = false, downRight = false;

    void CalcDirections();
    void SetDirections(bool _down, bool _left, bool _right, bool _up, bool _downLeft, bool _upLeft, bool _upRight,
                       bool _downRight);
    bool HasDirections() const { return directions != Directions::None && Flags() != 0; }
    const std::vector<SpriteDirection>& SpriteDirections() const;
    /// Empty without directions.
    std::string_view GetDirectionalSuffix(float angle) const;

    /// Eight flags, such as "11110000".
    std::string SaveData() const;
    /// Any other text is ignored.
    void LoadData(std::string_view data);

private:
    /// The directions in use, one bit each, in the order of the table: down, down-left, left and round.
    unsigned Flags() const;

    std::vector<SpriteDirection> table_;
};

}  // namespace PW
