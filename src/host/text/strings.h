#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace host {

// Numbers as text, whatever the locale. Parsing takes the whole text, less surrounding blanks, or fails.

/// "True" or "False".
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
/// The shortest text that reads back the same: "2", "0.25", "Infinity", "NaN".
std::string ToText(float value);
std::string ToText(double value);
/// "(1.00, 2.00)".
std::string ToText(Vec2 value);
std::string ToText(Vec3 value);
std::string ToText(const char*) = delete;

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "#rgb", "#rrggbb", "#rrggbbaa" or a common English name.
std::optional<Color> ParseColor(std::string_view text);

// Pieces

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence, in one pass.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Characters. Texts are UTF-8; a malformed byte reads as U+FFFD.

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// By character, and clamped to the text; a negative `count` means the rest.
std::string Substring(std::string_view text, int start, int count = -1);
/// For the Latin, Greek and Cyrillic alphabets.
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Reversed(std::string_view text);

/// FNV-1a: the same in every run and on every machine, so it may be stored.
std::uint32_t StableHash(std::string_view text);

}  // namespace host
