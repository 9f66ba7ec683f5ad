/*
 * Keeps a text's settings and hands out layouts of it, made again only when an input differs.
 * `settings` gathers the fields, and `cached` compares them with those of the last layout in the
 * given cache. There are three caches, so asking for the drawn layout, the unwrapped width or the
 * wrapped height does not push out the others. Setting a field marks nothing as changed; the
 * comparison at the next request finds it.
 */
#include "engine/ui/text/Text.hpp"

#include <algorithm>

#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIMesh.hpp"
#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"

namespace engine::ui {

ENGINE_REGISTER(Text);

void Text::describe(Type<Text>& type) {
    type.field<&Text::text>("text")
        .field<&Text::font>("font")
        .field<&Text::fontSize>("fontSize")
        .field<&Text::lineSpacing>("lineSpacing")
        .field<&Text::alignment>("alignment")
        .field<&Text::horizontalOverflow>("horizontalOverflow")
        .field<&Text::verticalOverflow>("verticalOverflow")
        .field<&Text::richText>("richText")
        .field<&Text::resizeTextForBestFit>("resizeTextForBestFit")
        .field<&Text::resizeTextMinSize>("resizeTextMinSize")
        .field<&Text::resizeTextMaxSize>("resizeTextMaxSize")
        .operation<&Text::setText>("setText");
}

TextSettings Text::settings(Vector2 extents) const {
    TextSettings s;
    s.font = font.get();
    s.fontSize = static_cast<float>(fontSize);
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::truncate;
    s.richText = richText;
    s.extents = extents;
    return s;
}

namespace {
// `richSizeScale` is left out because `settings` does not set it and `cached` changes it only on a
// copy. A new setting filled in by `settings` must be compared here, or old layouts would be
// returned.
bool same(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.truncate == b.truncate &&
           a.richText == b.richText && a.extents.x == b.extents.x && a.extents.y == b.extents.y;
}
}  // namespace

const TextLayout& Text::cached(Cache& cache, const TextSettings& wanted) const {
    // Only the drawn layout is fitted; preferred sizes are measured at `fontSize`.
    const bool bestFit = resizeTextForBestFit && &cache == &drawn_;
    if (cache.valid && cache.text == text && same(cache.settings, wanted) && cache.bestFit == bestFit &&
        (!bestFit || (cache.best[0] == resizeTextMinSize && cache.best[1] == resizeTextMaxSize)))
        return cache.layout;
    // Field by field, so that the cached text and layout keep their room.
    cache.text = text;
    // Stores the settings asked for, not the fitted ones, since the next request is compared with
    // the former.
    cache.settings = wanted;
    cache.best[0] = resizeTextMinSize;
    cache.best[1] = resizeTextMaxSize;
    cache.bestFit = bestFit;
    cache.size = wanted.fontSize;
    cache.valid = true;
    TextSettings used = wanted;
    if (bestFit) {
        cache.size = bestFitSize(text, wanted, resizeTextMinSize, resizeTextMaxSize);
        // Sizes from markup shrink or grow with the fit: with `fontSize` 32 fitted to 16 the scale
        // is 0.5, and `<size=40>` is laid out at 20.
        used.richSizeScale = cache.size / std::max(used.fontSize, 1.0f);
        used.fontSize = cache.size;
    }
    layoutText(text, used, cache.layout);
    return cache.layout;
}

const TextLayout& Text::layout() const { return cached(drawn_, settings(rectTransform().rect().size())); }

float Text::fontSizeUsed() const {
    // Called to bring `drawn_.size` up to date.
    layout();
    return drawn_.size;
}

std::vector<std::uint32_t> Text::lineStarts() const {
    std::vector<std::uint32_t> starts;
    for (const TextLine& line : layout().lines) starts.push_back(line.start);
    return starts;
}

float Text::preferredWidth() const {
    TextSettings s = settings({});
    s.wrap = s.truncate = false;
    return cached(unwrapped_, s).size.x;
}

float Text::preferredHeight() const {
    TextSettings s = settings({rectTransform().rect().width, 0});
    // With a height of 0, truncation would drop the lines being measured.
    s.truncate = false;
    return cached(measured_, s).size.y;
}

void Text::prepare() const { GlyphAtlas::current().prepare(layout(), pixelsPerUnit()); }

void Text::populate(UIMesh& mesh) const {
    const TextLayout& laid = layout();
    if (laid.glyphs.empty()) return;
    GlyphAtlas::current().addGlyphs(mesh, laid, rectTransform().rect().min(), pixelsPerUnit(), drawnColour(),
                                    tint() * Color(1, 1, 1, color.a));
}

}  // namespace engine::ui
