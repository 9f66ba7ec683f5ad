#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gles {

enum class Blend : std::uint8_t { opaque, alpha, additive };
enum class Cull : std::uint8_t { back, front, none };

/// A rectangle in framebuffer pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The fixed-function state of the context, set only when it changes.
class Device {
public:
    void bindScreen(int width, int height);
    void setViewport(PixelRect rect);
    /// Limits drawing and clearing to `rect`; an empty rect turns the limit off.
    void setScissor(PixelRect rect);
    void clear(bool colour, bool depth, const float rgba[4]);
    void setBlend(Blend blend);
    void setDepth(bool test, bool write);
    void setCull(Cull cull);
    /// RGBA rows of the bound framebuffer, bottom row first.
    std::vector<std::uint8_t> readPixels(PixelRect rect) const;

    /// "OpenGL ES 3.2 Mesa ..." and the renderer's name, for the log and device facts.
    static std::string describe();
    /// The graphics chip's name as the driver gives it ("llvmpipe (LLVM 15.0.6, 256 bits)").
    static std::string rendererName();
    /// Forgets the cached state, after code that set it behind the device's back.
    void invalidate() { known_ = false; }

private:
    void ensureKnown();
    bool known_ = false;
    Blend blend_ = Blend::opaque;
    bool depthTest_ = false;
    bool depthWrite_ = false;
    Cull cull_ = Cull::none;
    bool scissor_ = false;
};

}  // namespace engine::gles
