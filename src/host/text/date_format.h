#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace host {

constexpr std::string_view shortDatePattern = "MM/dd/yyyy";
constexpr std::string_view shortTimePattern = "HH:mm";

/// A moment in local time, in English. In the pattern, runs of y, M, d, H, h, m, s and t stand for
/// the year, month, day, hour of 24, hour of 12, minute, second and "AM" or "PM"; "MMM" and "ddd"
/// are short names and "MMMM" and "dddd" full ones. Quotes and backslashes protect other letters.
std::string FormatDate(std::time_t time, std::string_view pattern);

}  // namespace host
