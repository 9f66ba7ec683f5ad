/*
 * Lays out and draws text at a fixed size in screen pixels. unscaledSettings turns the font size
 * from pixels into canvas units, and measuring, glyph preparation and drawing all build on it, so
 * the three agree. populate then shifts the finished layout onto the pixel grid.
 */
#include "ui/labels/NonScalingText.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIMesh.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"

namespace zorbly {

ENGINE_REGISTER(NonScalingText);

namespace {

// Anchors count along rows of three from the upper left, so 8 is both right (8 % 3 = 2) and low (8
// / 3 = 2).
bool anchoredRight(engine::ui::TextAnchor anchor) { return static_cast<int>(anchor) % 3 == 2; }
bool anchoredLow(engine::ui::TextAnchor anchor) { return static_cast<int>(anchor) / 3 == 2; }

// At 2 pixels per unit, 10.3 units are 20.6 pixels, rounded to 21, which gives 10.5 units. The
// scale must not be 0.
float toWholePixel(float units, float pixelsPerUnit) {
    return std::round(units * pixelsPerUnit) / pixelsPerUnit;
}

}  // namespace

void NonScalingText::describe(engine::Type<NonScalingText>&) {}

engine::ui::TextSettings NonScalingText::unscaledSettings(engine::Vector2 extents) const {
    engine::ui::TextSettings s;
    s.font = font.get();
    // Size 24 at 2 pixels per unit is 12 units, again 24 pixels on screen. The lower bound keeps a
    // scale of 0 out of the division.
    s.fontSize = static_cast<float>(fontSize) / std::max(pixelsPerUnit(), 1e-3f);
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == engine::ui::HorizontalWrapMode::wrap;
    s.truncate = verticalOverflow == engine::ui::VerticalWrapMode::truncate;
    s.richText = richText;
    s.extents = extents;
    return s;
}

float NonScalingText::preferredSize(int axis) const {
    // Width is measured with wrapping off; height depends on the current width, so the width must
    // be settled first.
    engine::ui::TextSettings s =
        unscaledSettings(axis == 0 ? engine::Vector2{} : engine::Vector2{rectTransform().rect().width, 0});
    // The height passed in is 0, so the limit on height has to be off for the full text to count.
    s.truncate = false;
    if (axis == 0) s.wrap = false;
    const engine::Vector2 size = engine::ui::layoutText(text, s).size;
    return axis == 0 ? size.x : size.y;
}

void NonScalingText::prepare() const {
    engine::ui::GlyphAtlas::current().prepare(
        engine::ui::layoutText(text, unscaledSettings(rectTransform().rect().size())), pixelsPerUnit());
}

// The corner the text hangs from is put on a whole pixel, so every glyph lands on one.
void NonScalingText::populate(engine::ui::UIMesh& mesh) const {
    const engine::Rect box = rectTransform().rect();
    const engine::ui::TextLayout laid = engine::ui::layoutText(text, unscaledSettings(box.size()));
    if (laid.glyphs.empty()) return;
    const float ppu = std::max(pixelsPerUnit(), 1e-3f);
    const engine::Vector2 corner = box.min();
    // Centred texts take the left edge and middle rows the top edge as their reference.
    const engine::Vector2 reference{anchoredRight(alignment) ? box.max().x : corner.x,
                                    anchoredLow(alignment) ? corner.y : box.max().y};
    // Only the difference is added, so the block moves as a whole, by half a pixel at most on each
    // axis.
    const engine::Vector2 rounding{toWholePixel(reference.x, ppu) - reference.x,
                                   toWholePixel(reference.y, ppu) - reference.y};
    engine::ui::GlyphAtlas::current().addGlyphs(mesh, laid, corner + rounding, ppu, drawnColour(),
                                                tint() * engine::Color(1, 1, 1, color.a));
}

}  // namespace zorbly
