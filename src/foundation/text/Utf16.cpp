/*
 * Converts between UTF-8 and UTF-16 without failing: malformed bytes and unpaired surrogates
 * become the replacement character, so the result can differ from a damaged input.
 */
#include "foundation/text/Utf16.hpp"

#include "engine/values/Utf8.hpp"

namespace Tarnwick::Utf16 {
namespace {

constexpr char32_t replacement = 0xFFFD;

struct Lead {
    int extra;         // continuation bytes that follow
    char32_t bits;     // the value bits of the lead byte
    char32_t minimum;  // the smallest code point this length may encode
};

Lead leadOf(unsigned char b) {
    if (b < 0x80) return {0, b, 0};
    if ((b & 0xE0) == 0xC0) return {1, b & 0x1Fu, 0x80};
    if ((b & 0xF0) == 0xE0) return {2, b & 0x0Fu, 0x800};
    if ((b & 0xF8) == 0xF0) return {3, b & 0x07u, 0x10000};
    return {-1, 0, 0};
}

}  // namespace

// Needs at < text.size(). A malformed sequence moves the position past its first byte only, so the
// next call starts at the byte after it and valid text there is kept.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    Lead lead = leadOf(static_cast<unsigned char>(text[at++]));
    if (lead.extra < 0 || at + lead.extra > text.size()) return replacement;
    char32_t c = lead.bits;
    for (int i = 0; i < lead.extra; ++i) {
        auto b = static_cast<unsigned char>(text[at + i]);
        if ((b & 0xC0) != 0x80) return replacement;
        c = (c << 6) | (b & 0x3Fu);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (c < lead.minimum || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c)) return replacement;
    at += lead.extra;
    return c;
}

void appendUtf8(std::string& out, char32_t c) { engine::appendUtf8(out, c); }

std::u16string fromUtf8(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    forEachUnit(text, [&units](char16_t unit) { units.push_back(unit); });
    return units;
}

std::string toUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (isHighSurrogate(c) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            // The increment consumes the low half too, so a pair is written as one code point.
            c = joinSurrogates(c, units[++i]);
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = replacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace Tarnwick::Utf16
