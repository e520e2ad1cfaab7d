/*
 * Writes a moment as local time by walking the pattern from the front: each step takes a quoted
 * piece, an escaped character or a run of one repeated character, appends its text and removes it.
 */
#include "host/text/date_format.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

namespace host {

namespace {

constexpr std::array<std::string_view, 12> months = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

std::string FormatRun(const std::tm& date, char letter, std::size_t count) {
    // Pads to at most two digits, so nine o'clock is "9" for "H" and "09" for "HH".
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, std::min<std::size_t>(count, 2)); };
    const auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    const int year = date.tm_year + 1900;
    switch (letter) {
        case 'y': return count <= 2 ? number(year % 100) : fmt::format("{:0{}}", year, count);
        case 'M': return count <= 2 ? number(date.tm_mon + 1) : name(months.at(static_cast<std::size_t>(date.tm_mon)));
        case 'd': return count <= 2 ? number(date.tm_mday) : name(days.at(static_cast<std::size_t>(date.tm_wday)));
        case 'H': return number(date.tm_hour);
        // Hour 0 gives 12, hour 12 stays 12 and hour 13 gives 1.
        case 'h': return number((date.tm_hour + 11) % 12 + 1);
        case 'm': return number(date.tm_min);
        case 's': return number(date.tm_sec);
        case 't': return std::string(date.tm_hour < 12 ? "AM" : "PM").substr(0, count);
        // Characters with no meaning, such as "/" and ":", come out as often as they stood in the
        // run.
        default: return std::string(count, letter);
    }
}

}  // namespace

std::string FormatDate(std::time_t time, std::string_view pattern) {
    std::tm date{};
    if (!localtime_r(&time, &date)) return {};

    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t length = 0;
        if (first == '\'' || first == '"') {
            // Without a closing quote, `find` gives npos and the piece runs to the pattern's end;
            // the length then overshoots and is cut back when the prefix is removed.
            const auto quoted = pattern.substr(1, pattern.find(first, 1) - 1);
            text += quoted;
            length = quoted.size() + 2;
        } else if (first == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            text += FormatRun(date, first, length);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

}  // namespace host
