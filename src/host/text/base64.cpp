/*
 * Turns bytes into padded Base64 and back by streaming bits through a small accumulator: both
 * loops shift new bits in at the bottom and take a whole group off once `count` says that enough
 * are waiting.
 */
#include "host/text/base64.h"

#include <array>
#include <cstdint>

namespace host {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t invalid = -1;
constexpr std::int8_t blank = -2;

constexpr auto digitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(invalid);
    for (const char space : {' ', '\t', '\r', '\n'}) values[space] = blank;
    for (std::size_t i = 0; i < alphabet.size(); ++i) values[alphabet[i]] = static_cast<std::int8_t>(i);
    return values;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6) *out++ = alphabet[(bits >> (count - 6)) & 63];
    }
    // One leftover byte leaves 2 bits and two leave 4, which are shifted up to fill a digit; "M"
    // becomes "TQ==", where the "=" are the fill from the start.
    if (count > 0) *out = alphabet[(bits << (6 - count)) & 63];
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Leaves room for unpadded digits: three of them write two bytes before the padding check
    // refuses them, though 3 / 4 is 0.
    std::string bytes(text.size() / 4 * 3 + 2, '\0');
    char* out = bytes.data();
    std::uint32_t bits = 0;
    int count = 0;
    int padding = 0;
    for (const char character : text) {
        const std::int8_t value = digitValues[static_cast<unsigned char>(character)];
        if (value >= 0 && padding == 0) {
            bits = bits << 6 | static_cast<std::uint32_t>(value);
            count += 6;
            if (count >= 8) *out++ = static_cast<char>(bits >> (count -= 8));
        } else if (value != blank && (character != '=' || ++padding > 2)) {
            return std::nullopt;
        }
    }
    // Each "=" stands for two bits that were left over.
    if (count != 2 * padding) return std::nullopt;
    bytes.resize(out - bytes.data());
    return bytes;
}

}  // namespace host
