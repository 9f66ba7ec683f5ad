/*
 * Owns a single-level 2D texture, from allocation through partial updates to binding for a draw.
 * The channel layout chosen at construction decides how later updates read their bytes. Creating,
 * updating or filtering a texture binds it to the active unit and leaves it there, so a draw's
 * bindings should be made afterwards.
 */
#include "engine/render/gles/Texture.hpp"

#include <GLES3/gl3.h>

namespace engine::gles {

namespace {
GLenum formatOf(Texels kind) { return kind == Texels::coverage ? GL_RED : GL_RGBA; }
}  // namespace

Texture::Texture(int width, int height, Texels kind) : width_(width), height_(height), kind_(kind) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint stored = kind == Texels::coverage ? GL_R8 : GL_RGBA8;
    // A null pointer reserves storage with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, formatOf(kind), GL_UNSIGNED_BYTE, nullptr);
    if (kind == Texels::coverage) {
        // A coverage byte of 128 reads as (1, 1, 1, 0.5), so glyphs can use the same shader as
        // RGBA pictures.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    // GL's default minifying filter expects mipmaps; with only level 0 the texture would be
    // incomplete.
    setFilter(true, false);
}

Texture::Texture(int width, int height, std::span<const std::uint8_t> texels, bool smooth, bool repeat,
                 Texels kind)
    : Texture(width, height, kind) {
    if (!texels.empty()) update(0, 0, width, height, texels);
    setFilter(smooth, repeat);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

// The span's size is not checked: it must hold width x height texels, of 1 byte for coverage and 4
// for RGBA.
void Texture::update(int x, int y, int width, int height, std::span<const std::uint8_t> texels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. With GL's default alignment of 4, a coverage row of 5 bytes would
    // be read as 8 and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, formatOf(kind_), GL_UNSIGNED_BYTE, texels.data());
}

void Texture::setFilter(bool smooth, bool repeat) {
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::bind(int unit) const {
    // The unit stays active, so a later update of another texture replaces this binding.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine::gles
