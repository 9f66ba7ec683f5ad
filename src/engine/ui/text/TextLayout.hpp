#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector2.hpp"

namespace engine::ui {

class Font;
class FontFace;

/// Where a text block sits in its rectangle.
enum class TextAnchor : std::uint8_t {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

inline std::span<const EnumName> enumNames(TextAnchor) {
    static constexpr EnumName names[] = {{"upperLeft", 0},  {"upperCenter", 1},  {"upperRight", 2},
                                         {"middleLeft", 3}, {"middleCenter", 4}, {"middleRight", 5},
                                         {"lowerLeft", 6},  {"lowerCenter", 7},  {"lowerRight", 8}};
    return names;
}

/// What a text is laid out with. Sizes are in the units of the text's rectangle; a font size is
/// the em.
struct TextSettings {
    const Font* font = nullptr;  // the interface font when none
    float fontSize = 32;
    float richSizeScale = 1;  // scales the sizes of `<size=N>`, for best fit
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::upperLeft;
    bool wrap = true;       // break lines at the rectangle's width
    bool truncate = false;  // drop the lines that do not fit its height
    bool richText = true;
    Vector2 extents;  // the rectangle's size
};

/// A glyph in place: its pen position on the baseline, from the rectangle's bottom-left corner.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0;
    float size = 0;
    Vector2 origin;
    std::optional<Color32> colour;  // from markup
    std::uint32_t source = 0;       // byte offset of its character in the text
};

/// A laid-out line: where it begins in the text (a byte offset, markup included), its top from the
/// rectangle's bottom, its height and the width of what it shows.
struct TextLine {
    std::uint32_t start = 0;
    float top = 0;
    float height = 0;
    float width = 0;
};

/// A text laid out: its glyphs in drawing order, its lines, and the size of the block.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size;
    bool wordsBroken = false;  // a word was wider than the rectangle and was cut
};

/// Lays a text out: markup read, Arabic letters joined, lines broken where the script allows
/// (between words, between Japanese characters) within the width, right-to-left runs turned for
/// display, and the block aligned. Needs no window: fonts are measured in ems.
TextLayout layoutText(std::string_view text, const TextSettings& settings);
/// The same into a layout the caller keeps, whose lists keep their room: laying out again
/// allocates nothing once they have enough.
void layoutText(std::string_view text, const TextSettings& settings, TextLayout& out);

/// The largest whole size from `minSize` to `maxSize` at which the text fits its rectangle
/// without cutting a word; `minSize` when none does.
float bestFitSize(std::string_view text, TextSettings settings, int minSize, int maxSize);

}  // namespace engine::ui
