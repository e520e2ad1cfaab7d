#pragma once

#include <string_view>

#include "host/objects/object.h"

namespace Puzzle_Games {

/// Sits on a puzzle's root, so that an action list can show or hide the puzzle by calling an operation.
class PuzzleMessageRouter : public host::Component {
public:
    static void Describe(host::Type<PuzzleMessageRouter>& type);

    static constexpr std::string_view PuzzleShowMethod = "OnPuzzleShow";
    static constexpr std::string_view PuzzleHideMethod = "OnPuzzleHide";

    /// Broadcasts "OnPuzzleShow" to this object and its active descendants.
    void ShowPuzzle();
    /// Broadcasts "OnPuzzleHide" the same way.
    void HidePuzzle();
};

}  // namespace Puzzle_Games
