#include "engine/ui/text/GlyphAtlas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/ui/UIMesh.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine::ui {

namespace {
constexpr int firstSize = 512;
constexpr int largestSize = 2048;
constexpr int padding = 1;

struct AtlasHolder {
    std::unique_ptr<GlyphAtlas> atlas;
};
const PerWorld<AtlasHolder> atlases;

// Drawn at the pixel size it is seen at, within what an atlas can hold.
int pixelSizeOf(const PlacedGlyph& glyph, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(glyph.size * pixelsPerUnit)), 1, 256);
}

std::uint64_t keyOf(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(face.id()) << 44) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           glyph;
}
}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_unique<Texture>()) { reset(firstSize, firstSize); }
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::current() {
    AtlasHolder& holder = atlases.get();
    if (!holder.atlas) holder.atlas = std::make_unique<GlyphAtlas>();
    return *holder.atlas;
}

Image& GlyphAtlas::pixels() { return texture_->pixels(); }
const Image& GlyphAtlas::pixels() const { return texture_->image(); }

void GlyphAtlas::reset(int width, int height) {
    Image& image = pixels() = Image(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirty_ = true;
}

/// Room on the current shelf, or on a new one below it.
bool GlyphAtlas::reserve(int width, int height, Entry& entry) {
    if (shelfX_ + width + padding > pixels().width) {
        shelfY_ += shelfHeight_ + padding;
        shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + height + padding > pixels().height || width + padding > pixels().width) return false;
    entry.x = shelfX_ + padding;
    entry.y = shelfY_ + padding;
    shelfX_ += width + padding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

// Twice as high, the glyphs kept where they are; past the largest size, empty again.
void GlyphAtlas::grow() {
    if (pixels().height >= largestSize) {
        reset(pixels().width, pixels().height);
        ++resets_;
        return;
    }
    Image taller(pixels().width, pixels().height * 2);
    for (std::size_t i = 0; i < taller.rgba.size(); i += 4)
        taller.rgba[i] = taller.rgba[i + 1] = taller.rgba[i + 2] = 255;
    std::copy(pixels().rgba.begin(), pixels().rgba.end(), taller.rgba.begin());
    pixels() = std::move(taller);
    dirty_ = true;
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    const std::uint64_t key = keyOf(face, glyph, pixelSize);
    if (auto known = entries_.find(key); known != entries_.end()) return known->second;
    const GlyphBitmap bitmap = face.render(glyph, pixelSize);
    Entry entry{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    if (bitmap.width + 2 * padding > pixels().width || bitmap.height + 2 * padding > largestSize)
        return entries_.emplace(key, Entry{}).first->second;  // never fits: drawn as nothing
    while (!reserve(bitmap.width, bitmap.height, entry)) grow();
    Image& image = pixels();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.pixel(entry.x + x, entry.y + y)[3] =
                bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x];
    dirty_ = true;
    return entries_.emplace(key, entry).first->second;
}

Rect GlyphAtlas::uv(const Entry& entry) const {
    const auto w = static_cast<float>(pixels().width), h = static_cast<float>(pixels().height);
    return Rect::minMaxRect(
        static_cast<float>(entry.x) / w, 1 - static_cast<float>(entry.y + entry.height) / h,
        static_cast<float>(entry.x + entry.width) / w, 1 - static_cast<float>(entry.y) / h);
}

void GlyphAtlas::prepare(const TextLayout& layout, float pixelsPerUnit) {
    pixelsPerUnit = std::max(pixelsPerUnit, 1e-3f);
    for (const PlacedGlyph& g : layout.glyphs) glyph(*g.face, g.glyph, pixelSizeOf(g, pixelsPerUnit));
}

void GlyphAtlas::addGlyphs(UIMesh& mesh, const TextLayout& layout, Vector2 corner, float pixelsPerUnit,
                           Color32 colour, Color markupTint) {
    // Every glyph first: one added part-way would move those already placed in the mesh.
    prepare(layout, pixelsPerUnit);
    pixelsPerUnit = std::max(pixelsPerUnit, 1e-3f);
    for (const PlacedGlyph& g : layout.glyphs) {
        const int pixels = pixelSizeOf(g, pixelsPerUnit);
        const Entry& entry = glyph(*g.face, g.glyph, pixels);
        if (entry.width == 0 || entry.height == 0) continue;
        const float unit = g.size / static_cast<float>(pixels);
        const Vector2 size =
            Vector2(static_cast<float>(entry.width), static_cast<float>(entry.height)) * unit;
        const float left = corner.x + g.origin.x + static_cast<float>(entry.left) * unit;
        const float top = corner.y + g.origin.y + static_cast<float>(entry.top) * unit;
        mesh.quad(Rect(left, top - size.y, size.x, size.y), uv(entry),
                  g.colour ? Color32(Color(*g.colour) * markupTint) : colour);
    }
    mesh.texture = &texture();
}

const Texture& GlyphAtlas::texture() {
    if (dirty_) {
        texture_->changed();
        dirty_ = false;
    }
    return *texture_;
}

}  // namespace engine::ui
