#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zorbly::base64 {

/// Standard Base64 with "+", "/" and "=" padding.
std::string encode(std::string_view bytes);
/// None for text that is not Base64: a foreign character, or a length or padding that does not fit.
std::optional<std::string> decode(std::string_view text);

}  // namespace zorbly::base64
