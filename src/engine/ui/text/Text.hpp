#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine::ui {

class Font;

/// How a text treats the edges of its rectangle.
enum class HorizontalWrapMode : std::uint8_t { wrap, overflow };
enum class VerticalWrapMode : std::uint8_t { truncate, overflow };

inline std::span<const EnumName> enumNames(HorizontalWrapMode) {
    static constexpr EnumName names[] = {{"wrap", 0}, {"overflow", 1}};
    return names;
}
inline std::span<const EnumName> enumNames(VerticalWrapMode) {
    static constexpr EnumName names[] = {{"truncate", 0}, {"overflow", 1}};
    return names;
}

/// Text in its rectangle, in any language the fonts cover: wrapped, aligned, optionally sized to
/// fit, with `<color=#RRGGBBAA>` and `<size=N>` markup. Glyphs are drawn at the size they are
/// seen on the screen, so the text is sharp at any scale. Layout needs no window.
class Text : public Graphic, public LayoutInput {
public:
    std::string text;
    Ref<Font> font;  // the interface font when none
    int fontSize = 32;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::upperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::overflow;
    bool richText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void setText(std::string value) { text = std::move(value); }

    /// The layout for the rectangle as it is now, made again only when something it depends on
    /// changed.
    const TextLayout& layout() const;
    /// The size it is drawn at: `fontSize`, or the best fit's choice.
    float fontSizeUsed() const;
    int lineCount() const { return static_cast<int>(layout().lines.size()); }
    /// The byte offset in `text` at which each line begins.
    std::vector<std::uint32_t> lineStarts() const;
    /// The width it needs on one line per paragraph, and the height it needs at its width.
    float preferredWidth() const;
    float preferredHeight() const;

    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    void populate(UIMesh& mesh) const override;
    void prepare() const override;

    static void describe(Type<Text>& type);

private:
    TextSettings settings(Vector2 extents) const;
    struct Cache {
        std::string text;
        TextSettings settings;
        int best[2] = {0, 0};
        bool bestFit = false;
        float size = 0;
        TextLayout layout;
        bool valid = false;
    };
    const TextLayout& cached(Cache& cache, const TextSettings& wanted) const;
    mutable Cache drawn_, unwrapped_, measured_;
};

}  // namespace engine::ui
