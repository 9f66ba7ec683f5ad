#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/Asset.hpp"
#include "engine/render/Image.hpp"
#include "engine/values/Color.hpp"

namespace engine {

template <class T>
class Type;

namespace gles {
class Texture;
class Framebuffer;
}  // namespace gles

/// Anything a material, sprite or widget can show: a picture or a render target.
class TextureSource : public Asset {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// The picture on the GPU, made or refreshed on demand; null with no GL context.
    virtual const gles::Texture* gpuTexture() const = 0;
};

/// A picture: loaded from a PNG or JPEG of the content, or made at run time. A picture that can
/// be decoded again lets go of its pixels once the GPU holds them (a picture of the content, as
/// soon as it is loaded), and decodes them again when they are read or must be uploaded anew.
class Texture : public TextureSource {
public:
    using Decode = std::function<Image()>;

    /// The largest side of a picture the engine will make from outside data: every GPU it draws on
    /// holds it, and a square of it stays within 64 MiB.
    static constexpr int largestSide = 4096;

    Texture();
    explicit Texture(Image image);
    /// `image`, which `decode` makes again on demand.
    Texture(Image image, Decode decode);
    ~Texture() override;

    int width() const override { return decode_ ? width_ : image_.width; }
    int height() const override { return decode_ ? height_ : image_.height; }
    /// The pixels, decoded again if they were let go.
    const Image& image() const;
    /// Whether the pixels are in memory now.
    bool holdsPixels() const { return !decode_ || image_.width > 0; }
    /// Frees the pixels if they can be decoded again.
    void letGo() const;
    /// Replaces the picture, which is then kept; the GPU copy follows on its next use.
    void setImage(Image image);
    /// The pixels to change in place, kept from now on; `changed` then brings the GPU copy up to date.
    Image& pixels();
    void changed() { stale_ = true; }
    Color getPixel(int x, int y) const;  // y from the top
    bool smooth = true;
    bool repeat = false;

    const gles::Texture* gpuTexture() const override;

    /// A 1x1 white picture, for drawing untextured.
    static Texture& white();
    /// A soft round white dot fading to nothing at its rim: shadows tint it dark, particles take it
    /// when they have no picture of their own.
    static Texture& softDot();

    static void describe(Type<Texture>& type);

private:
    mutable Image image_;
    Decode decode_;
    int width_ = 0;
    int height_ = 0;
    mutable std::unique_ptr<gles::Texture> gpu_;
    mutable bool stale_ = true;
};

/// A picture the cameras draw into, made at run time: transparent where nothing is drawn,
/// rendered on demand, shown by widgets and materials, and read back.
class RenderTarget : public TextureSource {
public:
    RenderTarget();
    /// `antialiasing` is 0, 2, 4 or 8 samples a pixel.
    RenderTarget(int width, int height, int antialiasing = 0);
    ~RenderTarget() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    int antialiasing() const { return antialiasing_; }
    /// Changes the size; the GPU side is made again on next use.
    void resize(int width, int height, int antialiasing);
    /// Whether the GPU side exists; `create` makes it now (it is made on first use otherwise).
    bool isCreated() const { return framebuffer_ != nullptr; }
    void create();
    void release();

    const gles::Texture* gpuTexture() const override;
    gles::Framebuffer& framebuffer();
    /// What was drawn into it, top row first.
    Image readPixels();

    static void describe(Type<RenderTarget>& type);

private:
    int width_ = 256;
    int height_ = 256;
    int antialiasing_ = 0;
    std::unique_ptr<gles::Framebuffer> framebuffer_;
};

}  // namespace engine
