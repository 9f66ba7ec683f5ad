/*
 * Keeps a copy of the context's blend, depth, cull and scissor state and sends GL calls for the
 * differences. The setters for that state first go through ensureKnown(), which forces a fixed
 * baseline once and again after invalidate(). Callers must therefore set what they need again
 * after invalidate(), since the baseline replaces earlier choices. Frame pacing is separate and
 * rests on a single fence carried from one frame to the next.
 */
#include "engine/render/gles/Device.hpp"

#include <GLES3/gl3.h>

namespace engine::gles {

namespace {
// Long enough for any frame; a driver that never signals must not hang the game.
constexpr GLuint64 frameWaitNanoseconds = 2'000'000'000;
}  // namespace

Device::~Device() {
    if (inFlight_) glDeleteSync(inFlight_);
}

void Device::frameHandedOver() {
    // The new frame's fence goes in before the wait on the old one: handing over frame 5 fences 5,
    // then waits for 4. The first call finds no older fence and returns at once.
    GLsync finished = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (inFlight_) {
        // The flush bit makes sure the fence has reached the GPU; one still sitting in the command
        // queue could not signal. The result is ignored, so after a timeout the game simply goes
        // on.
        glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, frameWaitNanoseconds);
        glDeleteSync(inFlight_);
    }
    inFlight_ = finished;
}

// The depth function and the winding have no cached copy and are set only here. None of these
// calls adds to changes_.
void Device::ensureKnown() {
    if (known_) return;
    known_ = true;
    glDisable(GL_BLEND);
    blend_ = Blend::opaque;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    depthTest_ = depthWrite_ = false;
    glDisable(GL_CULL_FACE);
    cull_ = Cull::none;
    glDisable(GL_SCISSOR_TEST);
    scissor_ = false;
    // Our triangles face along (b - a) x (c - a) in a left-handed world, which after the
    // projection's flip of z is clockwise on the screen.
    glFrontFace(GL_CW);
}

void Device::bindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    changes_ += 2;
}

void Device::setViewport(PixelRect rect) {
    glViewport(rect.x, rect.y, rect.width, rect.height);
    ++changes_;
}

void Device::setScissor(PixelRect rect) {
    ensureKnown();
    // One positive side is enough: 0 x 50 keeps the test on and lets no pixel through, while 0 x 0
    // turns it off.
    const bool on = rect.width > 0 || rect.height > 0;
    if (on != scissor_) {
        on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        ++changes_;
    }
    scissor_ = on;
    if (on) {
        glScissor(rect.x, rect.y, rect.width, rect.height);
        ++changes_;
    }
}

void Device::clear(bool colour, bool depth, const float rgba[4]) {
    ensureKnown();
    GLbitfield mask = 0;
    if (colour) {
        glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
        // values. The mask is put back below, which keeps depthWrite_ true to the context.
        if (!depthWrite_) glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
    if (depth && !depthWrite_) glDepthMask(GL_FALSE);
}

// Alpha 0.5 drawn over a clear target leaves alpha 0.5 + 0 x 0.5 = 0.5. Additive leaves the
// target's alpha as it was.
void Device::setBlend(Blend blend) {
    ensureKnown();
    if (blend == blend_) return;
    blend_ = blend;
    ++changes_;
    if (blend == Blend::opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colour blends by alpha; the alpha channel adds coverage, so a render target over a clear
    // background ends up with the opacity of what was drawn into it.
    if (blend == Blend::alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void Device::setDepth(bool test, bool write) {
    ensureKnown();
    if (test != depthTest_) test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    if (write != depthWrite_) glDepthMask(write ? GL_TRUE : GL_FALSE);
    // Each comparison counts as 0 or 1, so this must run before the fields take their new values.
    changes_ += (test != depthTest_) + (write != depthWrite_);
    depthTest_ = test;
    depthWrite_ = write;
}

void Device::setCull(Cull cull) {
    ensureKnown();
    if (cull == cull_) return;
    ++changes_;
    if (cull == Cull::none) {
        glDisable(GL_CULL_FACE);
    } else {
        // Going from back to front only changes the face, as culling is already on.
        if (cull_ == Cull::none) glEnable(GL_CULL_FACE);
        glCullFace(cull == Cull::back ? GL_BACK : GL_FRONT);
    }
    cull_ = cull;
}

std::vector<std::uint8_t> Device::readPixels(PixelRect rect) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rect.width) * rect.height * 4);
    // With an alignment of 8, a row of 3 pixels (12 bytes) would be padded to 16 and overrun the
    // vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::string Device::rendererName() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer ? renderer : "";
}

std::string Device::describe() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
}

}  // namespace engine::gles
