#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Image.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Rect.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

class FontFace;
struct TextLayout;
struct UIMesh;

/// One picture holding every glyph the world's texts show, each drawn at the pixel size it is
/// seen at, so text stays sharp at any scale. Glyphs are added as texts need them; the picture
/// grows, and when it is full it starts again empty.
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
    /// The atlas's texture, brought up to date with the glyphs added since.
    const Texture& texture();
    /// How many glyphs it holds now.
    std::size_t glyphCount() const { return entries_.size(); }
    /// How many times it has started again empty.
    int resets() const { return resets_; }

private:
    void reset(int width, int height);
    bool reserve(int width, int height, Entry& entry);
    void grow();
    // The pixels are the texture's own, drawn into in place.
    Image& pixels();
    const Image& pixels() const;

    std::unique_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool dirty_ = true;
    int resets_ = 0;
};

}  // namespace engine::ui
