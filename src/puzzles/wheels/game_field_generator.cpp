/*
 * Fills a field with copies of one dot, in rows staggered so that neighbours in adjacent rows keep
 * a set distance. CreateField works out the spacings first, puts down a red marker at the grid's
 * origin, then places the rows in turn with decreasing y. Each call adds new copies and removes
 * none.
 */
#include "puzzles/wheels/game_field_generator.h"

#include <fmt/format.h>

#include <cmath>

#include "host/objects/type.h"
#include "host/text/log.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

void GameFieldGenerator::Describe(host::Type<GameFieldGenerator>& type) {
    type.About("Lays out the staggered grid of Wheels dots for an author; not used in play.");
    type.Field("_gameField", &GameFieldGenerator::_gameField)
        .Field("_holderObject", &GameFieldGenerator::_holderObject)
        .Field("_interval", &GameFieldGenerator::_interval)
        .Field("_preciseInterval", &GameFieldGenerator::_preciseInterval)
        .Field("_canvasHeight", &GameFieldGenerator::_canvasHeight)
        .Field("_horizontalLineWidth", &GameFieldGenerator::_horizontalLineWidth)
        .Field("_verticalLineWidth", &GameFieldGenerator::_verticalLineWidth)
        .Operation("CreateField", &GameFieldGenerator::CreateField);
    type.About("_gameField", "the rectangle in which CreateField makes the dots")
        .About("_holderObject", "the dot that is copied for each place")
        .About("_interval", "how far in from the field's left edge the dots begin, in canvas units")
        .About("_preciseInterval",
               "the distance from a dot to its neighbours in the rows above and below, in canvas units")
        .About("_canvasHeight", "the height over which the rows are spread, in canvas units")
        .About("_horizontalLineWidth",
               "dots a row; rows 1, 3, 5 and so on are shifted half a step and have one dot fewer")
        .About("_verticalLineWidth", "the number of rows, at least 2");
}

void GameFieldGenerator::CreateField() {
    // Two rows are the least, since the row spacing divides by the row count less one.
    if (!_gameField || !_holderObject || _verticalLineWidth < 2) {
        host::Log::Warning("The field needs a field, a dot and at least two rows.", this);
        return;
    }
    const float rowSpacing = _canvasHeight / static_cast<float>(_verticalLineWidth - 1);
    // Pythagoras: half a dot spacing and the row spacing are the short sides, `_preciseInterval`
    // the long one. A height of 120 over 5 rows gives 30; with an interval of 50 the stagger is 40
    // and the dot spacing 80. Rows further apart than the interval give 0 rather than the root of
    // a negative number.
    const float stagger = std::sqrt(std::max(0.f, _preciseInterval * _preciseInterval - rowSpacing * rowSpacing));
    const float dotSpacing = host::Round(2 * stagger);
    const host::Rect field = _gameField->LocalRect();
    const float left = field.x + _interval;
    const float top = field.y + field.height - rowSpacing;

    const auto place = [&](host::Vec2 position) {
        const auto dot = _holderObject->Instantiate(&_gameField->GetObject());
        if (const auto rect = dot->GetComponent<host::ui::RectTransform>()) {
            rect->SetAnchoredPosition(position);
        } else {
            dot->SetLocalPosition(host::Vec3(position, 0));
        }
        return dot;
    };
    // Sits half a step left of the first dot, as row 0 is shifted.
    const auto marker = place({left, top});
    marker->SetName("dotObject_marker");
    if (const auto image = marker->GetComponent<host::ui::Image>()) image->color = host::Color(1, 0, 0, 1);

    for (int row = 0; row < _verticalLineWidth; ++row) {
        const bool even = row % 2 == 0;
        const float shift = even ? dotSpacing / 2 : 0;
        // With a width of 5, rows 0, 2 and 4 hold 4 dots and the others 5, so the shifted rows
        // stay within the ends of the full ones.
        const int dots = even ? _horizontalLineWidth - 1 : _horizontalLineWidth;
        for (int column = 0; column < dots; ++column) {
            const auto dot = place(
                {left + shift + dotSpacing * static_cast<float>(column), top - rowSpacing * static_cast<float>(row)});
            dot->SetName(fmt::format("dotObject_row_{0}_col_{1}", row + 1, column + 1));
        }
    }
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
