/*
 * Holds indexed meshes and draws them instanced, joining two sources of attributes in one vertex
 * array. The per-vertex layout is fixed once at construction, while the per-instance layout is
 * pointed at the stream buffer anew for each draw. Both vertex and instance data must be uploaded
 * before the draw that reads them. Buffers keep their names when they grow, so layouts and ids
 * already handed out stay valid.
 */
#include "engine/render/gles/Geometry.hpp"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine::gles {

namespace {
// Shader inputs must use these locations. A matrix takes one location per column, so model0 covers
// 4 to 7 and tint is 8.
enum Attribute : GLuint { position, normal, colour, uv, model0, tint = model0 + 4 };

const void* offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
// buffer must be bound first.
void describeVertex() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(normal);
    glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(colour);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(uv);
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, uv)));
}

void describeInstances(unsigned buffer, std::size_t first) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    // The first instance is chosen by shifting the pointers, as the draw call takes no base
    // instance. An Instance is 80 bytes, so first = 3 gives base 240, with column 2 at 272 and
    // tint at 304.
    const std::size_t base = first * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(model0 + column);
        glVertexAttribPointer(model0 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              offset(base + offsetof(Instance, model) + column * 4 * sizeof(float)));
        // A divisor of 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(model0 + column, 1);
    }
    glEnableVertexAttribArray(tint);
    glVertexAttribPointer(tint, 4, GL_FLOAT, GL_FALSE, stride, offset(base + offsetof(Instance, tint)));
    glVertexAttribDivisor(tint, 1);
}

/// Uploads into a buffer, growing it only when the data no longer fits.
void fill(GLenum target, std::size_t bytes, const void* data, std::size_t& capacity, bool dynamic) {
    // Dynamic data gets half as much again: 1000 bytes reserve 1500, a later 1400 fits, and 1600
    // grows it to 2400. Static data is reallocated at its exact size on every upload.
    if (bytes > capacity || !dynamic) {
        capacity = dynamic ? bytes * 3 / 2 : bytes;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr,
                     dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    }
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}
}  // namespace

Geometry::Geometry() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeVertex();
    // The index buffer binding is part of the vertex array, so it must be made while the array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Geometry::upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      bool dynamic) {
    // Binding the vertex array also brings back its index buffer, which the second fill writes to.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    fill(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), vertexCapacity_, dynamic);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), indexCapacity_, dynamic);
    indexCount_ = indices.size();
    glBindVertexArray(0);
}

void Geometry::draw(std::size_t first, std::size_t count, unsigned instanceBuffer, std::size_t firstInstance,
                    std::size_t instances) const {
    // The range is not checked against indexCount(); staying within it is up to the caller.
    if (count == 0 || instances == 0) return;
    glBindVertexArray(vertexArray_);
    describeInstances(instanceBuffer, firstInstance);
    // The start is a byte offset: index 6 begins at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            offset(first * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    glBindVertexArray(0);
}

InstanceStream::InstanceStream() { glGenBuffers(1, &buffer_); }

InstanceStream::~InstanceStream() { glDeleteBuffers(1, &buffer_); }

// Leaves the buffer bound to GL_ARRAY_BUFFER. Data from the previous upload is overwritten, so
// draws that need it must be issued first.
void InstanceStream::upload(std::span<const Instance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    fill(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), capacity_, true);
}

}  // namespace engine::gles
