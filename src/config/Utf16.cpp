/*
 * Converts between UTF-8 bytes and UTF-16 code units in two ways that must not be mixed.
 * `fromUtf8` and `toUtf8` treat the input as text: surrogate pairs become four-byte sequences, and
 * invalid bytes travel as lone low surrogates. `encodeUnits` and `decodeUnits` treat each unit as
 * a bare number and know no pairs. `unitSum` builds on the first way, so invalid bytes enter the
 * sum in their escaped form.
 */
#include "config/Utf16.hpp"

namespace zorbly::utf16 {

namespace {
constexpr char16_t escapedByte = 0xDC00;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The code point of the UTF-8 sequence at `at` and its length, or none when it is not valid UTF-8.
std::optional<std::pair<char32_t, std::size_t>> decodeSequence(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    // The high bits of the lead byte give the length; 0 marks a continuation byte or a lead that
    // UTF-8 does not have.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // E2 82 AC the point grows from 0x2 to 0x82 to 0x20AC.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) return std::nullopt;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length, the smallest point that needs that many bytes; C0 80 decodes to 0, below
    // 0x80, and is refused. Overlong forms and encoded surrogates must fail here, or the round
    // trip would not give back the same bytes.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < smallest[length] || point > 0x10FFFF || surrogate) return std::nullopt;
    return std::pair{point, length};
}

void appendPoint(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}  // namespace

std::u16string fromUtf8(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        auto sequence = decodeSequence(text, at);
        if (!sequence) {
            // Bytes below 0x80 are valid by themselves, so the escapes lie between 0xDC80 and
            // 0xDCFF. Only one byte is consumed, and decoding tries again at the next.
            units += static_cast<char16_t>(escapedByte + static_cast<unsigned char>(text[at++]));
            continue;
        }
        auto [point, length] = *sequence;
        if (point >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower
            // ten, 0x200, give 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(point);
        }
        at += length;
    }
    return units;
}

std::string toUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t unit = units[i];
        // Pairs are tested before escapes, because the low half of a real pair can fall in the
        // escape range. `fromUtf8` writes no high surrogate without its low one, so an escaped
        // byte from there is not taken for half a pair.
        if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1])) {
            appendPoint(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (unit >= escapedByte + 0x80 && unit <= escapedByte + 0xFF) {
            out += static_cast<char>(unit - escapedByte);
        } else {
            appendPoint(out, unit);
        }
    }
    return out;
}

std::string encodeUnits(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    // A surrogate pair becomes two sequences of three bytes here, not one of four; only
    // `decodeUnits` reads that back as the pair.
    for (char16_t unit : units) appendPoint(out, unit);
    return out;
}

std::u16string decodeUnits(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        auto lead = static_cast<unsigned char>(bytes[at]);
        // A four-byte lead counts as damage, since a single unit needs three bytes at most.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
        bool whole = length > 0 && at + length <= bytes.size();
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = isContinuation(static_cast<unsigned char>(bytes[at + i]));
        if (!whole) {
            units += u'\uFFFD';  // not text this program wrote: it fails its checksum
            ++at;
            continue;
        }
        char16_t unit = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            unit = static_cast<char16_t>((unit << 6) | (bytes[at + i] & 0x3F));
        units += unit;
        at += length;
    }
    return units;
}

std::int32_t unitSum(std::string_view text) {
    // Summed unsigned because that wraps without undefined behaviour; the cast then keeps the same
    // 32 bits.
    std::uint32_t sum = 0;
    for (char16_t unit : fromUtf8(text)) sum += unit;
    return static_cast<std::int32_t>(sum);
}

}  // namespace zorbly::utf16
