/*
 * Converts between bytes and Base64 text by packing 3 bytes into a 24-bit group and cutting it
 * into 4 letters of 6 bits, or the reverse.
 */
#include "config/Base64.hpp"

#include <cstdint>

namespace zorbly::base64 {

namespace {
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    std::size_t at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        // Missing bytes count as zero bits, and the cast to unsigned char keeps bytes from 0x80 up
        // from spreading sign bits over the group.
        for (std::size_t i = 0; i < 3; ++i)
            group = (group << 8) | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // n bytes fill n + 1 letters: the single byte "M" gives "TQ" and then "==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? alphabet[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        bool last = at + 4 == text.size();
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Only the counted "=" at the very end pass as zero; anywhere else sextet returns -1
            // and decoding fails. Empty text gives empty bytes, not none.
            bool padded = last && i >= 4 - padding;
            int value = padded ? 0 : sextet(text[at + i]);
            if (value < 0) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        std::size_t count = last ? 3 - padding : 3;
        for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>((group >> (16 - 8 * i)) & 0xFF);
    }
    return bytes;
}

}  // namespace zorbly::base64
