#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

std::string EncodeBase64(std::string_view bytes);
/// Nothing for malformed text. White space is ignored.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace host
