/*
 * Converts between text and values, and cuts, joins and maps text. Numbers go through the standard
 * character conversions, which ignore the locale, with extra checks for what those accept too
 * freely. Functions that walk a text by character rest on one decoder, `TakeCharacter`, which
 * shortens the view it is given, so its callers just loop until that view is empty or they have
 * enough. The functions share constant tables and keep no state between calls.
 */
#include "host/text/strings.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace host {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

template <class Real>
std::string RealToText(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Never with an exponent, which formulas cannot read.
    std::array<char, 400> buffer{};
    // Minus zero equals 0 and so prints as "0". The buffer holds the longest fixed form of a
    // double, about 330 characters for the tiniest negative values.
    const Real withoutMinusZero = value == 0 ? 0 : value;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), withoutMinusZero, std::chars_format::fixed).ptr};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // The standard parser would also take "inf" and "nan", in any case.
    const bool hasDigit = text.find_first_of("0123456789") != std::string_view::npos;
    // The parenthesis test refuses forms such as "nan(1)", which would pass the digit test.
    if (Contains(text, "(") || (!hasDigit && text != "Infinity" && text != "-Infinity" && text != "NaN"))
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An unread rest fails, as in "12px" or in "1.5" for an int, and so does a number out of
    // range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    // Three or four digits give one per channel, six or eight give two, and other lengths fail.
    // Without a fourth channel, alpha stays 1. In "f00", 15 / 15 makes red 1.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    std::array<float, 4> values{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        values[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color{values[0], values[1], values[2], values[3]};
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return replacementCharacter;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's 5, 4 or 3 payload bits. "é" is C3 A9, so 3 << 6 | 0x29 makes U+00E9.
    char32_t character = lead & (0x3F >> following);
    for (std::size_t i = 0; i < following; ++i) {
        // Only the lead has been removed by now, so the bytes after it are read again as
        // characters of their own.
        if (i >= text.size() || (text[i] & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (text[i] & 0x3F);
    }
    text.remove_prefix(following);
    return character;
}

/// Capitals from `first` to `last`, every `stride`, whose small letters lie `offset` further on.
struct CaseRange {
    char32_t first, last, stride, offset;
};

// The ranges break where the pattern does: "×" lies between "Ö" and "Ø", and in the rows with
// stride 2 the capitals switch between even and odd code points.
constexpr std::array<CaseRange, 11> caseRanges{{{U'A', U'Z', 1, 32},
                                                {U'À', U'Ö', 1, 32},
                                                {U'Ø', U'Þ', 1, 32},
                                                {U'Ā', U'Į', 2, 1},
                                                {U'Ĳ', U'Ķ', 2, 1},
                                                {U'Ĺ', U'Ň', 2, 1},
                                                {U'Ŋ', U'Ŷ', 2, 1},
                                                {U'Ź', U'Ž', 2, 1},
                                                {U'Α', U'Ϋ', 1, 32},
                                                {U'Ѐ', U'Џ', 1, 80},
                                                {U'А', U'Я', 1, 32}}};

bool IsCapitalOf(const CaseRange& range, char32_t character) {
    // `ToUpper` passes a character less the offset; below zero that wraps to a huge value past
    // `last`. The stride keeps "ā" from passing as a capital.
    return character >= range.first && character <= range.last && (character - range.first) % range.stride == 0;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), map);
    return EncodeUtf8(characters);
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(int value) { return std::to_string(value); }

std::string ToText(std::int64_t value) { return std::to_string(value); }

std::string ToText(float value) { return RealToText(value); }

std::string ToText(double value) { return RealToText(value); }

std::string ToText(Vec2 value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }

std::string ToText(Vec3 value) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"black", "000"},     {"blue", "00f"},      {"brown", "a52a2a"}, {"clear", "0000"}, {"cyan", "0ff"},
        {"green", "008000"},  {"grey", "808080"},   {"gray", "808080"},  {"lime", "0f0"},   {"magenta", "f0f"},
        {"orange", "ffa500"}, {"purple", "800080"}, {"red", "f00"},      {"white", "fff"},  {"yellow", "ff0"}};
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    for (const auto& [name, digits] : names) {
        if (name == text) return ParseHexColor(digits);
    }
    return std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it skips the loop and the text stays one
    // piece. "a,,b" split at "," gives "a", "" and "b".
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so "a" can become "aa". An empty `from` is found in any
    // text but splits nothing, which leaves the text as it was.
    return Contains(text, from) ? Join(Split(text, from), to) : std::string(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks alone, the clamp empties the view; `find_last_not_of` then gives npos,
    // and adding 1 wraps it to 0. The result points into the caller's text, which must outlive it.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr std::array<char32_t, 4> leads{0x00, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(leads[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string Substring(std::string_view text, int start, int count) {
    // A negative `start` counts as 0. The result is cut from the original bytes, so malformed ones
    // come through unchanged; "héllo" from 1 for 2 gives "él".
    for (; start > 0 && !text.empty(); --start) TakeCharacter(text);
    std::string_view rest = text;
    // A negative `count` never changes, so only the text's end stops the loop.
    for (; count != 0 && !rest.empty(); count -= count > 0 ? 1 : 0) TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

char32_t ToLower(char32_t character) {
    for (const CaseRange& range : caseRanges) {
        if (IsCapitalOf(range, character)) return character + range.offset;
    }
    return character;
}

char32_t ToUpper(char32_t character) {
    // The final sigma has no capital 32 places before it: that place, U+03A2, is unassigned, yet
    // lies inside the Greek range.
    if (character == U'ς') return U'Σ';
    for (const CaseRange& range : caseRanges) {
        if (IsCapitalOf(range, character - range.offset)) return character - range.offset;
    }
    return character;
}

std::string ToLower(std::string_view text) { return MapCharacters(text, ToLower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }

std::string Reversed(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // The cast matters because plain `char` is signed on some platforms, where bytes from 0x80 up
    // would spread their sign over the upper bits.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return hash;
}

}  // namespace host
