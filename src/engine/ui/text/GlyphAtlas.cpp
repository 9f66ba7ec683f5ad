/*
 * Packs rendered glyphs into one coverage picture and builds text quads that sample it. glyph()
 * looks a glyph up by face, glyph index and pixel size, and on a miss renders it, finds room on a
 * shelf and marks the rows written as stale. Picture sends those rows to the GPU when its texture
 * is next asked for. Growth changes texture coordinates and a reset drops all entries, so
 * addGlyphs() prepares the whole text before it computes any coordinates.
 */
#include "engine/ui/text/GlyphAtlas.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/Texture.hpp"
#include "engine/render/gles/Texture.hpp"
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
    // Rounds to whole pixels: size 10 at 2.5 pixels per unit gives 25. Larger glyphs stop at 256
    // and are stretched by their quad.
    return std::clamp(static_cast<int>(std::lround(glyph.size * pixelsPerUnit)), 1, 256);
}

std::uint64_t keyOf(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    // The glyph index fills the low 32 bits, the pixel size the 12 above them and the face id the
    // rest. Sizes up to 256 fit without reaching the id.
    return (static_cast<std::uint64_t>(face.id()) << 44) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           glyph;
}
}  // namespace

/// The atlas as the GPU holds it, its stale rows sent when it is drawn.
class GlyphAtlas::Picture final : public TextureSource {
public:
    explicit Picture(GlyphAtlas& atlas) : atlas_(&atlas) {}
    int width() const override { return atlas_->width_; }
    int height() const override { return atlas_->height_; }

    const gles::Texture* gpuTexture() const override {
        GlyphAtlas& a = *atlas_;
        // A first use or a grown atlas needs a new texture holding everything; otherwise the stale
        // rows are enough.
        if (!gpu_ || gpu_->width() != a.width_ || gpu_->height() != a.height_) {
            gpu_ = std::make_unique<gles::Texture>(a.width_, a.height_, a.coverage_, true, false,
                                                   gles::Texels::coverage);
        } else if (a.staleFrom_ < a.staleTo_) {
            const std::span<const std::uint8_t> rows(
                &a.coverage_[static_cast<std::size_t>(a.staleFrom_) * a.width_],
                static_cast<std::size_t>(a.staleTo_ - a.staleFrom_) * a.width_);
            gpu_->update(0, a.staleFrom_, a.width_, a.staleTo_ - a.staleFrom_, rows);
        }
        // Both paths leave the GPU copy up to date, so the stale range becomes empty.
        a.staleFrom_ = a.staleTo_ = 0;
        return gpu_.get();
    }

private:
    GlyphAtlas* atlas_;
    mutable std::unique_ptr<gles::Texture> gpu_;
};

// The picture keeps a pointer to this atlas, so the atlas must stay at its address.
GlyphAtlas::GlyphAtlas() : picture_(std::make_unique<Picture>(*this)) { reset(firstSize, firstSize); }
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::current() {
    AtlasHolder& holder = atlases.get();
    if (!holder.atlas) holder.atlas = std::make_unique<GlyphAtlas>();
    return *holder.atlas;
}

void GlyphAtlas::touch(int from, int to) {
    // An empty range is replaced, any other is widened to cover both: rows 490 to 510 and then 300
    // to 320 give 300 to 510, with the rows between sent as well.
    if (staleFrom_ >= staleTo_) {
        staleFrom_ = from;
        staleTo_ = to;
    } else {
        staleFrom_ = std::min(staleFrom_, from);
        staleTo_ = std::max(staleTo_, to);
    }
}

std::uint8_t GlyphAtlas::coverage(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return coverage_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
}

void GlyphAtlas::reset(int width, int height) {
    coverage_.assign(static_cast<std::size_t>(width) * height, 0);
    width_ = width;
    height_ = height;
    touch(0, height);
    // Entry references handed out earlier by glyph() end here.
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

/// Room on the current shelf, or on a new one below it.
bool GlyphAtlas::reserve(int width, int height, Entry& entry) {
    // With a width of 512 and the shelf filled to 500, a glyph 20 wide needs 521 and opens a new
    // shelf. If the old one was 30 high, the new one starts 31 lower.
    if (shelfX_ + width + padding > width_) {
        shelfY_ += shelfHeight_ + padding;
        shelfX_ = shelfHeight_ = 0;
    }
    // On failure the shelf position stays, so after grow() the same request goes on from there.
    if (shelfY_ + height + padding > height_ || width + padding > width_) return false;
    entry.x = shelfX_ + padding;
    entry.y = shelfY_ + padding;
    shelfX_ += width + padding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

// Twice as high, the glyphs kept where they are from the top; past the largest size, empty again.
void GlyphAtlas::grow() {
    if (height_ >= largestSize) {
        reset(width_, height_);
        ++resets_;
        return;
    }
    // Kept bottom first, the rows held move up by the height added below them.
    coverage_.insert(coverage_.begin(), coverage_.size(), 0);
    // A glyph row 1 from the top was stored at row 510 of 512 and is now at 1022 of 1024, so its
    // entry still holds. Its v coordinates do not, as they depend on the height.
    height_ *= 2;
    touch(0, height_);
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    const std::uint64_t key = keyOf(face, glyph, pixelSize);
    if (auto known = entries_.find(key); known != entries_.end()) return known->second;
    const GlyphBitmap bitmap = face.render(glyph, pixelSize);
    Entry entry{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    // The width is fixed while the height can grow, so each is tested against its own limit.
    // Without this test the loop below would not end for an oversized glyph.
    if (bitmap.width + 2 * padding > width_ || bitmap.height + 2 * padding > largestSize)
        return entries_.emplace(key, Entry{}).first->second;  // never fits: drawn as nothing
    while (!reserve(bitmap.width, bitmap.height, entry)) grow();
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width], bitmap.width,
                    row(entry.y + y) + entry.x);
    // Turns rows counted from the top into stored rows: in a height of 512, a glyph at y 1 and 20
    // high covers 491 up to, but not including, 511.
    touch(height_ - entry.y - bitmap.height, height_ - entry.y);
    return entries_.emplace(key, entry).first->second;
}

Rect GlyphAtlas::uv(const Entry& entry) const {
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Entries count y downwards and v runs upwards, so the glyph's lower edge gives the smaller v.
    return Rect::minMaxRect(
        static_cast<float>(entry.x) / w, 1 - static_cast<float>(entry.y + entry.height) / h,
        static_cast<float>(entry.x + entry.width) / w, 1 - static_cast<float>(entry.y) / h);
}

void GlyphAtlas::prepare(const TextLayout& layout, float pixelsPerUnit) {
    // addGlyphs() applies the same lower bound, so both arrive at the same pixel sizes and keys.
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
        // Spaces, failed renders and oversized glyphs have empty entries and get no quad.
        if (entry.width == 0 || entry.height == 0) continue;
        // Layout units per bitmap pixel, from the rounded size: 10 units drawn at 25 pixels give
        // 0.4. It undoes the rounding and the 256 limit, so quads keep the size the layout
        // planned.
        const float unit = g.size / static_cast<float>(pixels);
        const Vector2 size =
            Vector2(static_cast<float>(entry.width), static_cast<float>(entry.height)) * unit;
        const float left = corner.x + g.origin.x + static_cast<float>(entry.left) * unit;
        const float top = corner.y + g.origin.y + static_cast<float>(entry.top) * unit;
        // `top` is the upper edge with y up, while the rectangle starts at its lower edge. The
        // tint reaches glyphs with a markup colour only; the others take `colour` unchanged.
        mesh.quad(Rect(left, top - size.y, size.x, size.y), uv(entry),
                  g.colour ? Color32(Color(*g.colour) * markupTint) : colour);
    }
    mesh.texture = &texture();
}

const TextureSource& GlyphAtlas::texture() const { return *picture_; }

}  // namespace engine::ui
