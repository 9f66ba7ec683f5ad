#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The code point at `offset` of UTF-8 text and its length in bytes; a malformed byte reads as
/// U+FFFD of length 1.
struct Decoded {
    char32_t character;
    std::size_t length;
};
Decoded decodeUtf8(std::string_view text, std::size_t offset);
void appendUtf8(std::string& out, char32_t character);
std::u32string toUtf32(std::string_view text);

}  // namespace engine
