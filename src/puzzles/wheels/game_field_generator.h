#pragma once

#include "host/objects/object.h"

namespace host::ui {
class RectTransform;
}

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

/// Lays out the staggered grid of dots for an author: rows `a` apart, each other row shifted by
/// half a dot spacing, so that neighbouring dots in adjacent rows lie `_preciseInterval` apart.
/// Not used while playing.
class GameFieldGenerator : public host::Component {
public:
    static void Describe(host::Type<GameFieldGenerator>& type);

    host::Ref<host::ui::RectTransform> _gameField;
    host::Ref<host::Object> _holderObject;  ///< The dot to copy.
    float _interval = 0;                    ///< From the field's left edge to the first dot.
    float _preciseInterval = 0;             ///< Between neighbouring dots of adjacent rows.
    float _canvasHeight = 0;
    int _horizontalLineWidth = 0;  ///< Dots a row.
    int _verticalLineWidth = 0;    ///< Rows.

    void CreateField();
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
