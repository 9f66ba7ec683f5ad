#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gles/Texture.hpp"

namespace engine::gles {

/// A framebuffer to draw into: colour and depth, multisampled or not. A multisampled one is
/// resolved into a plain texture, which widgets and materials then read.
class Framebuffer {
public:
    /// `samples` of 0 or 1 is no antialiasing; more is clamped to what the driver offers.
    Framebuffer(int width, int height, int samples);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    void bind() const;
    /// After drawing: resolves the samples into `texture()`.
    void resolve() const;
    const Texture& texture() const { return *texture_; }
    /// Copies the (resolved) picture into the default framebuffer, scaled to `width` x `height`.
    void blitToScreen(int width, int height) const;
    /// The resolved picture's RGBA rows, bottom row first.
    std::vector<std::uint8_t> read() const;

private:
    int width_;
    int height_;
    int samples_ = 0;
    unsigned drawFramebuffer_ = 0;
    unsigned resolveFramebuffer_ = 0;  // the texture's own, when multisampled
    unsigned colourBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    std::unique_ptr<Texture> texture_;
};

/// The largest sample count the driver offers.
int maxSamples();
/// The samples a framebuffer asked for `samples` has: none for 0 or 1, else at most `maxSamples()`.
int samplesFor(int samples);

}  // namespace engine::gles
