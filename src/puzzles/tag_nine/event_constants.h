#pragma once

#include <string_view>

namespace Puzzle_Games::Tag_Nine::Scripts {

struct EventConstants {
    static constexpr std::string_view OnDragStartedEvent = "TagNineOnDragStartedEvent";    ///< object: the tile
    static constexpr std::string_view OnDragEndedEvent = "TagNineOnDragEndedEvent";        ///< int: its cell
    static constexpr std::string_view OnFigureResetEvent = "TagNineOnFigureResetEvent";    ///< int: its cell
    static constexpr std::string_view OnFigurePlacedEvent = "TagNineOnFigurePlacedEvent";  ///< none
    static constexpr std::string_view OnTestStartedEvent = "TagNineOnTestStartedEvent";    ///< none
    static constexpr std::string_view OnTestFinishedEvent = "TagNineOnTestFinishedEvent";  ///< bool: solved
};

}  // namespace Puzzle_Games::Tag_Nine::Scripts
