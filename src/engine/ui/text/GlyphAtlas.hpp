#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Rect.hpp"

namespace engine {
class TextureSource;
}

namespace engine::ui {

class FontFace;
struct TextLayout;
struct UIMesh;

/// One picture holding every glyph the world's texts show, each drawn at the pixel size it is
/// seen at, so text stays sharp at any scale. Glyphs are added as texts need them; the picture
/// grows, and when it is full it starts again empty. It holds one byte of coverage a pixel, and
/// the GPU reads it as white of that opacity.
class GlyphAtlas {
public:
    /// A glyph in the atlas: its place in pixels (top row first) and its offsets from the pen.
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    /// The current world's atlas.
    static GlyphAtlas& current();

    /// The glyph at that pixel size, drawn into the atlas when it is not there yet.
    const Entry& glyph(const FontFace& face, std::uint32_t glyph, int pixelSize);
    /// Its texture coordinates now (v from the bottom).
    Rect uv(const Entry& entry) const;
    /// Draws the glyphs of a laid-out text into the atlas ahead of a frame's drawing, so that no
    /// glyph added while the frame draws moves the glyphs of texts drawn before it.
    void prepare(const TextLayout& layout, float pixelsPerUnit);
    /// The quads of a laid-out text, its rectangle's bottom-left corner at `corner`, glyphs drawn
    /// at `pixelsPerUnit`; markup colours are multiplied by `markupTint`. Sets the mesh's texture.
    void addGlyphs(UIMesh& mesh, const TextLayout& layout, Vector2 corner, float pixelsPerUnit,
                   Color32 colour, Color markupTint);
    /// The atlas's texture; it takes the glyphs added since when it is next drawn.
    const TextureSource& texture() const;
    /// Its size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    /// The coverage of a pixel (y from the top), 0 to 255.
    std::uint8_t coverage(int x, int y) const;
    /// How many glyphs it holds now.
    std::size_t glyphCount() const { return entries_.size(); }
    /// How many times it has started again empty.
    int resets() const { return resets_; }

private:
    class Picture;
    void reset(int width, int height);
    bool reserve(int width, int height, Entry& entry);
    void grow();
    /// The first byte of a row counted from the top; rows are kept bottom first, as GL takes them.
    std::uint8_t* row(int y) { return &coverage_[static_cast<std::size_t>(height_ - 1 - y) * width_]; }
    /// Rows (bottom first) the GPU copy lacks.
    void touch(int from, int to);

    std::vector<std::uint8_t> coverage_;
    int width_ = 0, height_ = 0;
    int staleFrom_ = 0, staleTo_ = 0;
    std::unique_ptr<Picture> picture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int resets_ = 0;
};

}  // namespace engine::ui
