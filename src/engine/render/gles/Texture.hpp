#pragma once
#include <cstdint>
#include <span>

namespace engine::gles {

/// What a texel holds: four channels of 8 bits, or one byte of coverage that reads as white of
/// that opacity (glyphs), a quarter of the memory.
enum class Texels : std::uint8_t { rgba, coverage };

/// A texture of 8 bits a channel, filtered linearly or to the nearest texel.
class Texture {
public:
    Texture(int width, int height, std::span<const std::uint8_t> texels, bool smooth = true,
            bool repeat = false, Texels kind = Texels::rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return id_; }
    /// Replaces a rectangle of texels (glyph atlases, run-time pictures), rows of `width` texels.
    void update(int x, int y, int width, int height, std::span<const std::uint8_t> texels);
    void setFilter(bool smooth, bool repeat);
    void bind(int unit) const;

private:
    friend class Framebuffer;
    Texture(int width, int height, Texels kind = Texels::rgba);  // storage only, for render targets
    unsigned id_ = 0;
    int width_;
    int height_;
    Texels kind_;
};

}  // namespace engine::gles
