/*
 * Builds an offscreen target whose picture always ends up in a texture. Without multisampling,
 * drawing goes straight into that texture; with it, drawing goes into renderbuffers and resolve()
 * copies the result across through a second framebuffer. After drawing to a multisampled target,
 * resolve() must run before the texture or blitToScreen() is used, while read() does it itself.
 * Apart from bind(), the methods leave the draw framebuffer that was bound before them bound
 * again.
 */
#include "engine/render/gles/Framebuffer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gles/GlesError.hpp"

namespace engine::gles {

namespace {
// A sample count of 0 gives ordinary single-sampled storage, so both kinds of target share this
// path. The new renderbuffer stays bound.
unsigned makeRenderbuffer(GLenum format, int width, int height, int samples) {
    unsigned id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return id;
}

/// Clears the bound framebuffer to transparent and far, whatever state the renderer left, and
/// puts that state back.
void clearFresh() {
    // The state is read back from GL because this code has no access to the renderer's cached
    // copy. A scissor or a closed depth mask left on would keep part of the new storage uncleared.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    GLfloat colour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glDepthMask(depthMask);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
}

/// Blits obey the scissor; these are whole-picture copies, so it is lifted for their span, and the
/// framebuffer bound before is bound again after.
class BlitScope {
public:
    // The scissor flag is read in the initialiser, before the body turns the test off.
    BlitScope() : scissor_(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glDisable(GL_SCISSOR_TEST);
    }
    ~BlitScope() {
        if (scissor_) glEnable(GL_SCISSOR_TEST);
        // GL_FRAMEBUFFER sets both the read and the draw binding, so both return to what was the
        // draw binding.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    }
    BlitScope(const BlitScope&) = delete;
    BlitScope& operator=(const BlitScope&) = delete;

private:
    GLboolean scissor_;
    GLint previous_ = 0;
};

// Checks whichever framebuffer is bound, so it must follow the attachments and come before any
// drawing.
void checkComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GlesError("framebuffer is incomplete");
}
}  // namespace

int maxSamples() {
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

// With a driver limit of 4, a request for 8 gives 4, and a request for 1 gives 0. The limit is
// asked of GL, so a current context is needed.
int samplesFor(int samples) { return samples > 1 ? std::min(samples, maxSamples()) : 0; }

// A size of 0 or less becomes 1, as an empty attachment would make the framebuffer incomplete.
// Members initialise in declaration order, so texture_ is made from sizes already clamped.
Framebuffer::Framebuffer(int width, int height, int samples)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), texture_(new Texture(width_, height_)) {
    samples_ = samplesFor(samples);
    GLint previous = 0;  // made in the middle of a frame, it must leave the frame's target bound
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    if (samples_ > 1) {
        colourBuffer_ = makeRenderbuffer(GL_RGBA8, width_, height_, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    }
    // Depth takes the same sample count as colour; differing counts would make the framebuffer
    // incomplete.
    depthBuffer_ = makeRenderbuffer(GL_DEPTH_COMPONENT24, width_, height_, samples_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    checkComplete();
    // New storage has undefined contents, so a target shown before its first drawing would
    // otherwise show garbage.
    clearFresh();
    if (samples_ > 1) {
        // This one has colour only: depth is never resolved, and the depth part of its clear has
        // no effect.
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
        checkComplete();
        clearFresh();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

Framebuffer::~Framebuffer() {
    // Deleting the framebuffers first leaves the attachments unused; texture_ goes last, after
    // this body.
    glDeleteFramebuffers(1, &drawFramebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    if (colourBuffer_) glDeleteRenderbuffers(1, &colourBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glViewport(0, 0, width_, height_);
}

void Framebuffer::resolve() const {
    // Without multisampling the drawing is already in the texture.
    if (!resolveFramebuffer_) return;
    const BlitScope scope;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // GL ES requires equal source and destination rectangles when the source is multisampled, so
    // no scaling can happen here.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::blitToScreen(int width, int height) const {
    const BlitScope scope;
    // Reading the resolved copy is what allows scaling, and it shows the picture as of the last
    // resolve().
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_ ? resolveFramebuffer_ : drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At equal size, nearest copies pixel for pixel; linear smooths only when the size differs.
    const GLenum filter = width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
}

std::vector<std::uint8_t> Framebuffer::read() const {
    GLint previous = 0;
    // Saved here as well as in resolve(), because the read below binds a framebuffer of its own.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_ ? resolveFramebuffer_ : drawFramebuffer_);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

}  // namespace engine::gles
