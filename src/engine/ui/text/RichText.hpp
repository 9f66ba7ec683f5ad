#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/values/Color.hpp"

namespace engine::ui {

/// One character of a text with the styles its markup gives it.
struct StyledCharacter {
    char32_t character = 0;
    std::uint32_t source = 0;       // its byte offset in the text as written
    std::optional<Color32> colour;  // none: the text's own colour
    std::optional<float> size;      // none: the text's own size
};

/// Reads the markup `<color=#RRGGBB>` or `<color=#RRGGBBAA>` ... `</color>` and `<size=N>` ...
/// `</size>`, which nest; anything else that looks like a tag, a closing tag with nothing open
/// among them, is text. Without `rich` every character is text.
std::vector<StyledCharacter> parseRichText(std::string_view text, bool rich = true);
/// The same into a list the caller keeps, replacing what it held.
void parseRichText(std::string_view text, bool rich, std::vector<StyledCharacter>& out);

/// The text with its markup taken out.
std::string plainText(std::string_view text);

}  // namespace engine::ui
