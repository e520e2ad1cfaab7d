/*
 * Names the messages through which the clock, its key and the key's picture work together without
 * holding references to one another.
 */
#pragma once

#include <string_view>

namespace Puzzle_Games::Alarm::Scripts {

/// None of these carries a payload.
struct AlarmEventConstants {
    static constexpr std::string_view InitializeClock = "InitializeClock";
    static constexpr std::string_view StartRotateFreely = "StartRotateFreely";
    static constexpr std::string_view StopRotateFreely = "StopRotateFreely";
    static constexpr std::string_view RotateStep = "RotateStep";
    static constexpr std::string_view RotateKey = "RotateKey";
    // The text differs from the constant's name, so use the constant, not its name as a string.
    static constexpr std::string_view InputChanged = "ClockInputChanged";
};

}  // namespace Puzzle_Games::Alarm::Scripts
