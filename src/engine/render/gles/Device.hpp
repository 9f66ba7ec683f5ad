#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The GL headers' own name for a fence, declared here so that this header needs none of them.
struct __GLsync;  // NOLINT(bugprone-reserved-identifier)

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
    Device() = default;
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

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
    /// After a frame is handed to the window: waits until the GPU has finished the frame before
    /// it. A driver queues whatever it is given, and each frame it holds keeps its commands and
    /// binned triangles in memory; one frame in flight keeps the GPU busy while the next is made.
    void frameHandedOver();

    /// How many changes of the state above were sent since the last call.
    int takeChanges() { return std::exchange(changes_, 0); }
    /// Counts a change made elsewhere (the program, a texture).
    void countChange() { ++changes_; }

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
    int changes_ = 0;
    __GLsync* inFlight_ = nullptr;  // the last frame handed over, until it is finished
};

}  // namespace engine::gles
