/*
 * Converts between UTF-8 bytes and code points. toUtf32 steps through text with decodeUtf8, whose
 * returned length is at least 1, so the loop ends even on malformed input.
 */
#include "engine/values/Utf8.hpp"

namespace engine {

namespace {
constexpr char32_t replacement = 0xFFFD;

bool continuation(std::string_view text, std::size_t at) {
    // The bounds test comes first, so a sequence cut off by the end of the text counts as
    // malformed.
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}
}  // namespace

Decoded decodeUtf8(std::string_view text, std::size_t offset) {
    // offset must be less than text.size().
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0) return {replacement, 1};
    // The mask strips the length marker: 0x1F, 0x0F or 0x07 for two, three or four bytes.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // Only the lead byte is consumed, so decoding resumes at the next one: E2 82 41 yields two
        // replacements, then 'A'.
        if (!continuation(text, offset + i)) return {replacement, 1};
        c = (c << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
    }
    return {c, length};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string toUtf32(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decodeUtf8(text, at);
        out += d.character;
        at += d.length;
    }
    return out;
}

}  // namespace engine
