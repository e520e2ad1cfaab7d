#pragma once

#include <string_view>

namespace Puzzle_Games::Code_Locker::Scripts {

struct CodeLockerEventConstants {
    /// No payload: every reel shows its stored number and reports.
    static constexpr std::string_view InitializeLockerReels = "InitializeLockerReels";
    /// int: the reporting reel's number minus 1.
    static constexpr std::string_view HasWonRotation = "HasWonRotation";
    static constexpr std::string_view HasLoseRotation = "HasLoseRotation";
};

}  // namespace Puzzle_Games::Code_Locker::Scripts
