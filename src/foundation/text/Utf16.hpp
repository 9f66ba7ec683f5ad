#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Tarnwick {

/// The game's texts are UTF-8; checksums, scrambling, escapes and byte forms count UTF-16 code
/// units, as the save files and peers expect. A malformed UTF-8 sequence reads as U+FFFD.
namespace Utf16 {

/// The code point starting at `at`, moving `at` past it.
char32_t decodeUtf8(std::string_view text, std::size_t& at);
void appendUtf8(std::string& out, char32_t codePoint);

/// Calls `unit(char16_t)` for each UTF-16 code unit of the UTF-8 text, in order.
template <class F>
void forEachUnit(std::string_view text, F&& unit) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = decodeUtf8(text, at);
        if (c < 0x10000) {
            unit(static_cast<char16_t>(c));
        } else {
            unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
}

std::u16string fromUtf8(std::string_view text);
/// A lone surrogate half becomes U+FFFD.
std::string toUtf8(std::u16string_view units);

inline bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
inline char32_t joinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace Utf16
}  // namespace Tarnwick
