/*
 * Carries a drawn frame from opening to hand-over. `draw` opens the frame, reads the lights once
 * for all cameras, draws the cameras and leaves the frame bound for the interface. `endFrame` then
 * flushes the interface, serves the waiting captures, copies an off-screen picture to the window
 * and publishes the counts. `frameOpen_` is true between those two calls, and `frameReady_` from
 * `endFrame` until `framePresented`.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RendererGpu.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
constexpr int largestCaptureMultiplier = 8;

// Rounds the two edges rather than the width, so rectangles that touch still touch in pixels: one
// from 0 to 100.5 ends at 101, and its neighbour from 100.5 starts at 101. A negative size becomes
// 0, which `drawCamera` skips.
gles::PixelRect pixels(const Rect& rect, int scale) {
    const auto x0 = static_cast<int>(std::lround(rect.x * scale)),
               y0 = static_cast<int>(std::lround(rect.y * scale));
    const auto x1 = static_cast<int>(std::lround((rect.x + rect.width) * scale));
    const auto y1 = static_cast<int>(std::lround((rect.y + rect.height) * scale));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

Vector4 direction(Vector3 v) { return Vector4{v.x, v.y, v.z, 0}; }
Vector4 colour(Color c) { return Vector4{c.r, c.g, c.b, c.a}; }

/// The scene's key and fill lights, where it has them.
void readLights(LightRig& rig, std::vector<Light*>& lights) {
    lights.clear();
    World::current().findObjectsOfType(lights);
    bool keySeen = false, fillSeen = false;
    for (Light* light : lights) {
        // The first active light of each role wins, and a role without one leaves its part of the
        // rig as it was.
        if (!light->isActiveAndEnabled()) continue;
        if (light->role == LightRole::key && !keySeen) {
            rig.key = direction(light->towardsLight());
            rig.keyColour = colour(light->effectiveColor());
            keySeen = true;
        } else if (light->role == LightRole::fill && !fillSeen) {
            rig.fill = direction(light->towardsLight());
            rig.fillColour = colour(light->effectiveColor());
            fillSeen = true;
        }
    }
}
}  // namespace

Renderer::Renderer() : gpu_(std::make_unique<Gpu>()) {}
Renderer::~Renderer() = default;

void Renderer::captureScreenshot(std::function<void(Image)> done, int multiplier) {
    captures_.push_back({std::move(done), std::clamp(multiplier, 1, largestCaptureMultiplier)});
    // Captures are served at the end of a drawn frame, so one has to be drawn even if nothing else
    // asks for it.
    World::current().requestDraw();
}

void Renderer::openFrame() {
    const Screen& screen = Screen::current();
    gpu_->device.takeChanges();  // those of cameras drawn between frames are not this frame's
    // With both forgotten, the frame's first program and first texture count as changes.
    gpu_->usedProgram = nullptr;
    gpu_->usedTexture = nullptr;
    frameScale_ = 1;
    // One frame serves all waiting captures at the largest multiplier: for 1 and 3 it is drawn at
    // 3, and `endFrame` shrinks the picture for the first.
    for (const Capture& capture : captures_) frameScale_ = std::max(frameScale_, capture.multiplier);
    // Copying the picture to the window costs a software renderer about as much as clearing it,
    // so only the frames that need the picture draw into it.
    auto& frame = gpu_->frame;
    if (!captures_.empty() || gles::samplesFor(screen.antialiasing) > 0) {
        const int width = screen.width * frameScale_, height = screen.height * frameScale_;
        if (!frame || frame->width() != width || frame->height() != height ||
            frame->samples() != gles::samplesFor(screen.antialiasing))
            frame = std::make_unique<gles::Framebuffer>(width, height, screen.antialiasing);
    } else {
        frame.reset();
    }
    bindFrame();
    Camera::allCameras(gpu_->cameras);
    if (!firstCameraCoversFrame()) {
        const float black[4] = {0, 0, 0, 1};
        gpu_->device.setScissor({});
        gpu_->device.clear(true, true, black);
    }
    current_ = {};
    ui_.drawCalls_ = 0;
    frameOpen_ = true;
}

void Renderer::bindFrame() {
    if (gpu_->frame) {
        gpu_->frame->bind();
        gpu_->device.countChange();
        return;
    }
    const Screen& screen = Screen::current();
    gpu_->device.bindScreen(screen.width, screen.height);
}

// The frame starts black, unless the first camera to draw into it clears all of it anyway.
bool Renderer::firstCameraCoversFrame() const {
    // Cameras with a target of their own leave the frame alone, so the first one without a target
    // decides.
    const auto first = std::find_if(gpu_->cameras.begin(), gpu_->cameras.end(),
                                    [](const Camera* camera) { return !camera->targetTexture; });
    if (first == gpu_->cameras.end() || (*first)->clearMode != ClearMode::colour) return false;
    const Screen& screen = Screen::current();
    const gles::PixelRect viewport = pixels((*first)->pixelRect(), frameScale_);
    // The viewport is in frame pixels: for a 1280 by 720 screen at scale 2 it must reach 2560 by
    // 1440.
    return viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= screen.width * frameScale_ &&
           viewport.y + viewport.height >= screen.height * frameScale_;
}

void Renderer::draw() {
    openFrame();
    readLights(gpu_->lights, gpu_->sceneLights);
    for (Camera* camera : gpu_->cameras) drawCamera(*camera, true);
    // The last camera may have left its own target bound, and the interface still has to go into
    // the frame.
    bindFrame();
}

void Renderer::renderCamera(Camera& camera) {
    readLights(gpu_->lights, gpu_->sceneLights);
    drawCamera(camera, frameOpen_);
    if (frameOpen_) bindFrame();
}

void Renderer::drawCamera(Camera& camera, bool intoFrame) {
    RenderTarget* target = camera.targetTexture.get();
    // Outside an open frame, a camera without a target has nowhere to draw.
    if (!target && !intoFrame) return;
    if (target) {
        target->framebuffer().bind();
        gpu_->device.countChange();
    } else
        bindFrame();
    // The capture multiplier enlarges the frame alone; a camera's own target keeps its size.
    const gles::PixelRect viewport = pixels(camera.pixelRect(), target ? 1 : frameScale_);
    if (viewport.width == 0 || viewport.height == 0) return;
    gpu_->device.setViewport(viewport);
    // OpenGL clears are bounded by the scissor, not the viewport, so without this a camera
    // covering half the screen would wipe the other half.
    gpu_->device.setScissor(viewport);
    const Color c = camera.backgroundColor;
    const float background[4] = {c.r, c.g, c.b, c.a};
    gpu_->device.clear(camera.clearMode == ClearMode::colour, camera.clearMode != ClearMode::nothing,
                       background);
    drawScene(camera);
    gpu_->device.setScissor({});
    if (target) target->framebuffer().resolve();
}

void Renderer::endFrame() {
    if (!frameOpen_) return;
    frameOpen_ = false;
    // Goes before the resolve and the read, so the interface is part of the window's picture and
    // of the captures.
    ui_.flush();
    const Screen& screen = Screen::current();
    if (gpu_->frame) gpu_->frame->resolve();
    if (!captures_.empty()) {
        Image full(screen.width * frameScale_, screen.height * frameScale_);
        if (gpu_->frame) {
            full.rgba = gpu_->frame->read();
        } else {  // asked for while this frame was drawn into the window
            // With no off-screen picture the scale is 1, so a capture with a larger multiplier is
            // stretched from the screen's size.
            bindFrame();
            full.rgba = gpu_->device.readPixels({0, 0, full.width, full.height});
        }
        // OpenGL hands rows over from the bottom up.
        full.flipRows();
        // The list is emptied before the callbacks run, so a callback may ask for another capture:
        // it joins a fresh list and waits for the next frame.
        for (Capture& capture : std::exchange(captures_, {})) {
            const int w = screen.width * capture.multiplier, h = screen.height * capture.multiplier;
            capture.done(w == full.width && h == full.height ? full : full.resized(w, h));
        }
    }
    if (gpu_->frame) gpu_->frame->blitToScreen(screen.width, screen.height);
    gpu_->device.bindScreen(screen.width, screen.height);
    gpu_->forgetDeadMeshes();
    last_ = current_;
    last_.drawCalls += ui_.drawCalls_;
    last_.stateChanges = gpu_->device.takeChanges();
    frameReady_ = true;
}

void Renderer::framePresented() {
    if (!frameReady_) return;
    frameReady_ = false;
    gpu_->device.frameHandedOver();
}

}  // namespace engine
