/*
 * Turns marked-up UTF-8 into a list of characters, each carrying the innermost open colour and
 * size and its byte offset in the text as written. The parser makes one pass: at a `<` it offers
 * the text up to the next `>` to `Styles::apply`, skips the tag if accepted, and otherwise keeps
 * the `<` as a character. `plainText` runs the same parser and encodes the characters again.
 */
#include "engine/ui/text/RichText.hpp"

#include <charconv>
#include <string>

#include "engine/values/Utf8.hpp"

namespace engine::ui {

namespace {
std::optional<Color32> hexColour(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const char* first = hex.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        // The parse stops at the first character that is not a hex digit, so "1G" would pass as 1
        // without the check on `end`.
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> sizeValue(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses "12px", zero, negative numbers and values too large for an int, which leaves the tag
    // in the text.
    if (error != std::errc() || end != digits.data() + digits.size() || value <= 0) return std::nullopt;
    return static_cast<float>(value);
}

/// The styles open at a point of the text.
struct Styles {
    std::vector<Color32> colours;
    std::vector<float> sizes;

    /// Applies a tag; false when it is not one of ours, or closes what is not open.
    bool apply(std::string_view tag) {
        if (tag == "/color") return pop(colours);
        if (tag == "/size") return pop(sizes);
        if (tag.starts_with("color=")) return push(colours, hexColour(tag.substr(6)));
        if (tag.starts_with("size=")) return push(sizes, sizeValue(tag.substr(5)));
        return false;
    }
    template <class T>
    static bool pop(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }
    template <class T>
    static bool push(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }
};
}  // namespace

std::vector<StyledCharacter> parseRichText(std::string_view text, bool rich) {
    std::vector<StyledCharacter> out;
    parseRichText(text, rich, out);
    return out;
}

void parseRichText(std::string_view text, bool rich, std::vector<StyledCharacter>& out) {
    out.clear();
    thread_local Styles styles;  // its lists keep their room between texts
    // Tags left open by the previous text on this thread would otherwise style this one.
    styles.colours.clear();
    styles.sizes.clear();
    for (std::size_t at = 0; at < text.size();) {
        if (rich && text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos && styles.apply(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        const Decoded d = decodeUtf8(text, at);
        StyledCharacter& c = out.emplace_back();
        c.character = d.character;
        // The offset counts the markup: in "<size=20>A" the A has source 9.
        c.source = static_cast<std::uint32_t>(at);
        if (!styles.colours.empty()) c.colour = styles.colours.back();
        if (!styles.sizes.empty()) c.size = styles.sizes.back();
        at += d.length;
    }
}

std::string plainText(std::string_view text) {
    std::string out;
    for (const StyledCharacter& c : parseRichText(text)) appendUtf8(out, c.character);
    return out;
}

}  // namespace engine::ui
