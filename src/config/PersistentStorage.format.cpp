// The text of a save file: entries, checksum, escapes and scrambling.
#include <cctype>
#include <charconv>

#include "config/Base64.hpp"
#include "config/PersistentStorage.hpp"
#include "config/TextHelpers.hpp"
#include "foundation/text/Utf16.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
/// Where in the key scrambling starts, for every file and both versions.
constexpr std::size_t scrambleStart = 37;
/// Marks an escaped text; text that needs no escape is stored as it is.
constexpr char escapeMarker = '\x01';
constexpr std::string_view hexDigits = "0123456789ABCDEF";

void shiftInPlace(std::u16string& units, std::u16string_view key, int direction) {
    if (key.empty()) return;
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(units[i] + direction * key[(scrambleStart + i) % key.size()]);
}

std::u16string shifted(std::u16string units, std::u16string_view key, int direction) {
    shiftInPlace(units, key, direction);
    return units;
}

/// `text`'s UTF-16 units written over `units`.
void unitsInto(std::u16string& units, std::string_view text) {
    units.clear();
    Tarnwick::Utf16::forEachUnit(text, [&units](char16_t unit) { units.push_back(unit); });
}

/// The length of the checksum that starts a version-2 text: an optional "-" and digits before the
/// first line break; 0 when the text does not start so.
std::size_t checksumLength(std::string_view plain) {
    std::size_t digits = plain.starts_with('-') ? 1 : 0;
    std::size_t first = digits;
    while (digits < plain.size() && std::isdigit(static_cast<unsigned char>(plain[digits]))) ++digits;
    bool valid = digits > first && plain.substr(digits).starts_with(PersistentStorage::lineBreak);
    return valid ? digits : 0;
}

/// Each code unit in one to three bytes, the UTF-8 way, lone surrogates included: scrambled text
/// can hold any unit, which plain UTF-8 cannot carry.
void encodeUnitsInto(std::string& bytes, std::u16string_view units) {
    bytes.clear();
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        if (unit < 0x80) {
            bytes += static_cast<char>(unit);
        } else if (unit < 0x800) {
            bytes += static_cast<char>(0xC0 | (unit >> 6));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (unit >> 12));
            bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
}

/// The length of the sequence that starts at `at`, or 0 when there is no whole one.
std::size_t sequenceLength(std::string_view bytes, std::size_t at) {
    auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

std::u16string decodeUnits(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            units += u'\uFFFD';  // not text that this store wrote: it fails its checksum
            ++at;
            continue;
        }
        auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) &
                                          (0x7F >> (length == 1 ? 0 : length)));
        for (std::size_t i = 1; i < length; ++i)
            unit = static_cast<char16_t>((unit << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F));
        units += unit;
        at += length;
    }
    return units;
}

int hexValue(char c) {
    std::size_t at = hexDigits.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}
}  // namespace

std::int32_t PersistentStorage::checksumForString(std::string_view source) {
    std::uint32_t sum = 0;
    Tarnwick::Utf16::forEachUnit(source, [&sum](char16_t unit) { sum += unit; });
    return static_cast<std::int32_t>(sum);
}

// Most texts need no escape: they are summed and written as they stand, with no copy made.
std::int32_t PersistentStorage::checksum() const {
    const auto sumOf = [](std::string_view text) {
        return static_cast<std::uint32_t>(checksumForString(needsEscape(text) ? escape(text) : text));
    };
    std::uint32_t sum = 0;
    for (const auto& [key, value] : prefMap_) sum += sumOf(key) + sumOf(value ? *value : std::string_view());
    return static_cast<std::int32_t>(sum);
}

std::string PersistentStorage::storeAsString(bool includeChecksum) const {
    std::string plain;
    storeAsStringInto(plain, includeChecksum);
    return plain;
}

void PersistentStorage::storeAsStringInto(std::string& plain, bool includeChecksum) const {
    plain.clear();
    if (includeChecksum) {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, checksum());
        plain.append(digits, written.ptr).append(lineBreak);
    }
    const auto append = [&plain](std::string_view text) {
        if (needsEscape(text))
            plain.append(escape(text));
        else
            plain.append(text);
    };
    for (const auto& [key, value] : prefMap_) {
        append(key);
        plain.append(tab);
        append(value ? *value : std::string_view());
        plain.append(lineBreak);
    }
}

std::optional<PersistentStorage::Entries> PersistentStorage::verifiedEntries(std::string_view plain) const {
    std::size_t length = checksumLength(plain);
    if (length == 0) return std::nullopt;
    Entries entries;
    std::uint32_t sum = readEntries(plain, 1, entries);
    if (static_cast<std::int32_t>(sum) != Tarnwick::MathfExtensions::parseInt(plain.substr(0, length)))
        return std::nullopt;
    return entries;
}

std::uint32_t PersistentStorage::readEntries(std::string_view plain, std::size_t firstPiece,
                                             Entries& entries) {
    std::string lines = text::replaceAll(text::replaceAll(plain, lineBreak, "\n"), tab, "\t");
    std::vector<std::string> pieces = text::split(lines, "\n");
    std::uint32_t sum = 0;
    for (std::size_t i = firstPiece; i < pieces.size(); ++i) {
        std::vector<std::string> fields = text::split(pieces[i], "\t");
        if (fields.size() < 2) continue;  // the empty piece after the last line break
        entries.insert_or_assign(unescape(fields[0]), unescape(fields[1]));
        sum += static_cast<std::uint32_t>(checksumForString(fields[0])) +
               static_cast<std::uint32_t>(checksumForString(fields[1]));
    }
    return sum;
}

std::string PersistentStorage::obfuscate(std::string_view source, std::string_view sig) {
    std::string out;
    obfuscateInto(out, source, sig);
    return out;
}

void PersistentStorage::obfuscateInto(std::string& out, std::string_view source, std::string_view sig) {
    thread_local std::u16string units, key;  // kept from save to save
    unitsInto(units, source);
    unitsInto(key, sig);
    shiftInPlace(units, key, 1);
    encodeUnitsInto(out, units);
}

std::string PersistentStorage::unobfuscate(std::string_view source, std::string_view sig) {
    return Tarnwick::Utf16::toUtf8(shifted(decodeUnits(source), Tarnwick::Utf16::fromUtf8(sig), -1));
}

bool PersistentStorage::needsEscape(std::string_view text) {
    // A text that ends in "%$" or "!%#%" would join the separator after it into a false one.
    return text::contains(text, "\t") || text::contains(text, "\n") || text::contains(text, lineBreak) ||
           text::contains(text, tab) || text.ends_with("%$") || text.ends_with("!%#%") ||
           text.starts_with(escapeMarker);
}

std::string PersistentStorage::escape(std::string_view text) {
    if (!needsEscape(text)) return std::string(text);
    std::string escaped(1, escapeMarker);
    for (char c : text) {
        if (c == '%' || c == '\t' || c == '\n') {
            escaped += '%';
            escaped += hexDigits[static_cast<unsigned char>(c) >> 4];
            escaped += hexDigits[static_cast<unsigned char>(c) & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string PersistentStorage::unescape(std::string_view text) {
    if (!text.starts_with(escapeMarker)) return std::string(text);
    std::string plain;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string PersistentStorage::stateToString() const {
    std::string dump = std::to_string(checksum()) + "\n";
    for (const auto& [key, value] : prefMap_)
        dump.append(key).append("\t").append(value.value_or("")).append("\n");
    return dump;
}

std::string PersistentStorage::exportSaveToDiskVersion2() const {
    return base64::encode(obfuscate(storeAsString(true), version2Sig_));
}

}  // namespace zorbly
