#include "engine/render/Texture.hpp"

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

struct WhiteTexture {
    std::unique_ptr<Texture> texture;
};
const PerWorld<WhiteTexture> whiteTextures;
}  // namespace

void Texture::describe(Type<Texture>& type) {
    type.field<&Texture::smooth>("smooth").field<&Texture::repeat>("repeat");
}

Texture::Texture() = default;
Texture::Texture(Image image) : image_(std::move(image)) {}
Texture::~Texture() = default;

void Texture::setImage(Image image) {
    image_ = std::move(image);
    stale_ = true;
}

Color Texture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return Color(0, 0, 0, 0);
    const std::uint8_t* p = image_.pixel(x, y);
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

const gles::Texture* Texture::gpuTexture() const {
    if (image_.width <= 0 || image_.height <= 0) return nullptr;
    if (!stale_ && gpu_) return gpu_.get();
    // A flipped copy: GL's first row is the bottom one.
    Image upright = image_;
    upright.flipRows();
    if (gpu_ && gpu_->width() == image_.width && gpu_->height() == image_.height)
        gpu_->update(0, 0, image_.width, image_.height, upright.rgba);
    else
        gpu_ = std::make_unique<gles::Texture>(image_.width, image_.height, upright.rgba, smooth, repeat);
    gpu_->setFilter(smooth, repeat);
    stale_ = false;
    return gpu_.get();
}

Texture& Texture::white() {
    auto& holder = whiteTextures.get();
    if (!holder.texture) holder.texture = std::make_unique<Texture>(whitePixel());
    return *holder.texture;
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
    release();
}

void RenderTarget::create() {
    if (framebuffer_) return;
    // A new framebuffer starts transparent, so a target is clear where nothing is drawn.
    framebuffer_ = std::make_unique<gles::Framebuffer>(width_, height_, antialiasing_);
}

void RenderTarget::release() { framebuffer_.reset(); }

const gles::Texture* RenderTarget::gpuTexture() const {
    return framebuffer_ ? &framebuffer_->texture() : nullptr;
}

gles::Framebuffer& RenderTarget::framebuffer() {
    create();
    return *framebuffer_;
}

Image RenderTarget::readPixels() {
    Image image(width_, height_);
    image.rgba = framebuffer().read();
    image.flipRows();
    return image;
}

}  // namespace engine
