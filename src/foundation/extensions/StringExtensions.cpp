/*
 * Converts text to and from other forms: vectors, escaped XML and UTF-16 bytes. Each function
 * works on its arguments alone and returns a new value, so they share no state and may be called
 * in any order.
 */
#include "foundation/extensions/StringExtensions.hpp"

#include <utility>

#include "engine/platform/PlainText.hpp"
#include "foundation/text/NumberReader.hpp"
#include "foundation/text/Utf16.hpp"

namespace Tarnwick {
namespace {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is never itself replaced in
    // the same pass. The text searched for must not be empty, as that would match at every
    // position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string_view trimmed(std::string_view text) {
    return engine::plain_text::trimmed(text, engine::plain_text::whiteSpace);
}

}  // namespace

engine::Vector3 StringExtensions::ToVector3(std::string_view text) {
    std::string commas(trimmed(text));
    // "(1.5, 2, -3)" becomes ",1.5, 2, -3,", whose parts are "", "1.5", " 2", " -3" and "". The
    // numbers thus sit at indexes 1 to 3.
    for (char& c : commas)
        if (c == '(' || c == ')') c = ',';
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t comma = commas.find(',', start);
        // The parts are views into commas, which must not change from here on. For the last part
        // the length wraps to a huge number, which substr cuts to the end of the text.
        parts.push_back(std::string_view(commas).substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    auto part = [&parts](std::size_t i) {
        return i < parts.size() ? NumberReader::readFloat(parts[i], NumberStyles::any()).value_or(0) : 0.0f;
    };
    return {part(1), part(2), part(3)};
}

std::string StringExtensions::EscapeXML(std::string_view s) {
    if (s.find_first_of("<>") == std::string_view::npos) return std::string(s);
    std::string out;
    for (char c : s) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string StringExtensions::UnEscapeXML(std::string_view s) {
    static constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}};
    std::string out(s);
    for (auto [entity, character] : entities) out = replaceAll(std::move(out), entity, character);
    return out;
}

std::vector<std::uint8_t> StringExtensions::StringToBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    Utf16::forEachUnit(text, [&bytes](char16_t unit) {
        // The letter A, 0x0041, gives the bytes 0x41 and 0x00.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    });
    return bytes;
}

std::string StringExtensions::BytesToString(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    // Testing i + 1 keeps the read of the high byte in range: three bytes give one unit, and none
    // or one give an empty text.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return Utf16::toUtf8(units);
}

}  // namespace Tarnwick
