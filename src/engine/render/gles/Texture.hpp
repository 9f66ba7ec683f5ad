#pragma once
#include <cstdint>
#include <span>

namespace engine::gles {

/// An RGBA texture of 8 bits a channel, filtered linearly or to the nearest texel.
class Texture {
public:
    Texture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth = true,
            bool repeat = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return id_; }
    /// Replaces a rectangle of texels (glyph atlases, run-time pictures).
    void update(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
    void setFilter(bool smooth, bool repeat);
    void bind(int unit) const;

private:
    friend class Framebuffer;
    Texture(int width, int height);  // storage only, for render targets
    unsigned id_ = 0;
    int width_;
    int height_;
};

}  // namespace engine::gles
