/*
 * Keeps a picture's pixels and its GPU copy in step, and lets a framebuffer be used as a texture.
 * A picture with a decoder loses its pixels after each upload, and image() brings them back when
 * they are next read. Changes only mark the GPU copy stale; the next gpuTexture() uploads it. The
 * pixels and the GPU copy are mutable, so const calls can decode, upload and free.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/gles/Framebuffer.hpp"
#include "engine/render/gles/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(Texture);
ENGINE_REGISTER(RenderTarget);

namespace {
Image whitePixel() {
    Image image(1, 1);
    image.rgba = {255, 255, 255, 255};
    return image;
}

constexpr int dotSize = 64;

Image softDotImage() {
    Image image(dotSize, dotSize);
    for (int y = 0; y < dotSize; ++y)
        for (int x = 0; x < dotSize; ++x) {
            // Texel centres are mapped onto -1 to 1: x = 0 gives about -0.98 and x = 63 about
            // 0.98, which keeps the dot symmetric.
            const float dx = (x + 0.5f) / dotSize * 2 - 1, dy = (y + 0.5f) / dotSize * 2 - 1;
            // Solid to half the radius, then a smooth fall to nothing at the rim.
            const float r = std::clamp(std::sqrt(dx * dx + dy * dy) * 2 - 1, 0.0f, 1.0f);
            // A smoothstep, level at both ends: three quarters of the way out r is 0.5, so fade is
            // 0.5 and alpha 128. Corners beyond the rim clamp to r = 1 and alpha 0.
            const float fade = 1 - r * r * (3 - 2 * r);
            std::uint8_t* texel = image.pixel(x, y);
            // Clear texels are white too, so filtering does not darken the rim.
            texel[0] = texel[1] = texel[2] = 255;
            texel[3] = static_cast<std::uint8_t>(std::lround(fade * 255));
        }
    return image;
}

/// The pictures every world makes once, on first use.
struct BuiltInTextures {
    std::unique_ptr<Texture> white;
    std::unique_ptr<Texture> softDot;
};
const PerWorld<BuiltInTextures> builtIn;
}  // namespace

void Texture::describe(Type<Texture>& type) {
    type.field<&Texture::smooth>("smooth").field<&Texture::repeat>("repeat");
}

Texture::Texture() = default;
Texture::Texture(Image image) : image_(std::move(image)) {}
// The size is read from image_, not from the parameter, which has been moved from by then; this
// relies on image_ being declared before width_ and height_.
Texture::Texture(Image image, Decode decode)
    : image_(std::move(image)), decode_(std::move(decode)), width_(image_.width), height_(image_.height) {}
Texture::~Texture() = default;

void Texture::setImage(Image image) {
    image_ = std::move(image);
    // With the old decoder left in place, width() and height() would report the old size and
    // letGo() would drop the new pixels.
    decode_ = nullptr;
    stale_ = true;
}

Image& Texture::pixels() {
    // Decoding must come before the decoder is dropped, or pixels already let go would be lost.
    image();
    decode_ = nullptr;
    return image_;
}

// The reference is to image_ itself, so for a picture with a decoder the pixels behind it vanish
// at the next letGo() or upload.
const Image& Texture::image() const {
    if (!holdsPixels()) {
        image_ = decode_();
        // The size was promised when it was first decoded: a picture decodes the same each time.
        if (image_.width != width_ || image_.height != height_) image_ = Image(width_, height_);
    }
    return image_;
}

void Texture::letGo() const {
    if (decode_) image_ = Image();
}

Color Texture::getPixel(int x, int y) const {
    // Coordinates outside the picture read as transparent black, without decoding anything.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color(0, 0, 0, 0);
    const std::uint8_t* p = image().pixel(x, y);
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

const gles::Texture* Texture::gpuTexture() const {
    const int width = this->width(), height = this->height();
    if (width <= 0 || height <= 0) return nullptr;
    if (!stale_ && gpu_) return gpu_.get();
    // Flipped, as GL's first row is the bottom one: in place when the pixels go after the upload.
    Image kept;
    if (decode_) {
        image();
        // From here image_ is upside down until letGo() empties it below, so nothing may read it
        // in between.
        image_.flipRows();
    } else {
        kept = image_;
        kept.flipRows();
    }
    const Image& upright = decode_ ? image_ : kept;
    // At the same size the GPU texture is reused and pointers handed out earlier stay good; at a
    // new size the old texture is destroyed.
    if (gpu_ && gpu_->width() == width && gpu_->height() == height)
        gpu_->update(0, 0, width, height, upright.rgba);
    else
        gpu_ = std::make_unique<gles::Texture>(width, height, upright.rgba, smooth, repeat);
    // An update passes pixels alone, so changes to smooth or repeat are handed over here.
    gpu_->setFilter(smooth, repeat);
    stale_ = false;
    letGo();
    return gpu_.get();
}

Texture& Texture::white() {
    auto& textures = builtIn.get();
    if (!textures.white) textures.white = std::make_unique<Texture>(whitePixel());
    return *textures.white;
}

Texture& Texture::softDot() {
    auto& textures = builtIn.get();
    if (!textures.softDot) textures.softDot = std::make_unique<Texture>(softDotImage());
    return *textures.softDot;
}

void RenderTarget::describe(Type<RenderTarget>&) {}

RenderTarget::RenderTarget() = default;
RenderTarget::RenderTarget(int width, int height, int antialiasing)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), antialiasing_(antialiasing) {}
RenderTarget::~RenderTarget() = default;

void RenderTarget::resize(int width, int height, int antialiasing) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    antialiasing_ = antialiasing;
    // The drawn contents go even if the size is unchanged, and so does any texture pointer taken
    // before.
    release();
}

void RenderTarget::create() {
    if (framebuffer_) return;
    // A new framebuffer starts transparent, so a target is clear where nothing is drawn.
    framebuffer_ = std::make_unique<gles::Framebuffer>(width_, height_, antialiasing_);
}

void RenderTarget::release() { framebuffer_.reset(); }

const gles::Texture* RenderTarget::gpuTexture() const {
    // Null until create() or framebuffer() has run; asking for the texture does not make one.
    return framebuffer_ ? &framebuffer_->texture() : nullptr;
}

gles::Framebuffer& RenderTarget::framebuffer() {
    create();
    return *framebuffer_;
}

Image RenderTarget::readPixels() {
    Image image(width_, height_);
    // Going through framebuffer() makes a missing target first, so reading one never drawn into
    // gives a transparent picture. Rows arrive bottom first, hence the flip.
    image.rgba = framebuffer().read();
    image.flipRows();
    return image;
}

}  // namespace engine
