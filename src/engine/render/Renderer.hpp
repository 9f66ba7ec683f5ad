#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Image.hpp"
#include "engine/render/UIBatch.hpp"
#include "engine/scene/WorldSystem.hpp"

namespace engine {

class Camera;
class Material;
class Mesh;
class Window;
class World;

/// The soft drop shadows: a dark blob on the ground, cast by the key light, from every renderer that
/// casts one.
struct ShadowSettings {
    bool enabled = true;
    float groundHeight = 0;  // world y of the ground
    float opacity = 0.32f;
    float spread = 1.2f;  // the blob's radius over the object's half width
    // A blob pales as its object rises: full below `fadeFrom` above the ground, gone from `fadeTo`,
    // so a thing held high (the plane over the hangar) leaves no dark spot far from itself.
    float fadeFrom = 2;
    float fadeTo = 4;

    /// The blob's opacity under an object whose middle stands `height` above the ground.
    float opacityAt(float height) const;
};

/// Counts of the last drawn frame, for tests and the developer overlay.
struct RenderStatistics {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    int culled = 0;
    /// Changes of what the next draw uses: the program, the texture, blending, depth, culling,
    /// the clip, the target and its viewport.
    int stateChanges = 0;
};

/// Draws the scene in the draw phase: every enabled camera in order of depth, into the screen or
/// its render target, then the interface through `ui()`. Needs a current OpenGL ES 3.0 context.
/// A frame with antialiasing or a capture is drawn into an off-screen picture of the screen's size
/// times the capture multiplier and copied to the screen at the end of the frame; any other frame
/// is drawn straight into the window.
class Renderer : public WorldSystem {
public:
    Renderer();
    ~Renderer() override;

    void draw() override;
    void endFrame() override;

    /// Draws one camera now, into its target (or the frame).
    void renderCamera(Camera& camera);
    UIBatch& ui() { return ui_; }

    /// Asks for a picture of the next drawn frame, `multiplier` times the screen's size, handed over
    /// at the end of that frame.
    void captureScreenshot(std::function<void(Image)> done, int multiplier = 1);
    /// Whether the last frame was drawn and waits to be shown.
    bool hasFrameToPresent() const { return frameReady_; }
    /// After the window has shown the frame: waits for the GPU to finish the one before it, so
    /// that the driver never holds more than one frame besides the one being drawn.
    void framePresented();

    ShadowSettings shadows;
    const RenderStatistics& statistics() const { return last_; }

    // Internal to the renderer's parts.
    struct Gpu;
    Gpu& gpu() { return *gpu_; }
    /// The frame's size over the screen's: above 1 while a larger capture is drawn.
    int frameScale() const { return frameScale_; }

private:
    // Not `beginFrame`: that is every system's hook at the start of each step, drawn or not.
    void openFrame();
    /// Binds what this frame draws into: the off-screen picture, or the window.
    void bindFrame();
    bool firstCameraCoversFrame() const;
    void drawCamera(Camera& camera, bool intoFrame);
    void drawScene(const Camera& camera);
    void collect(const Camera& camera, std::size_t& shadowFirst, std::size_t& shadowCount);
    void drawOpaque(const float* viewProjection);
    void drawTransparent(const Camera& camera, const float* viewProjection);
    std::unique_ptr<Gpu> gpu_;
    UIBatch ui_{*this};
    struct Capture {
        std::function<void(Image)> done;
        int multiplier;
    };
    std::vector<Capture> captures_;
    int frameScale_ = 1;
    bool frameOpen_ = false;
    bool frameReady_ = false;
    RenderStatistics current_;
    RenderStatistics last_;
};

}  // namespace engine
