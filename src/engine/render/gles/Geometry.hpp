#pragma once
#include <cstdint>
#include <span>

namespace engine::gles {

/// One vertex as the shaders read it: 36 bytes.
struct Vertex {
    float position[3];
    float normal[3];
    std::uint8_t colour[4];
    float uv[2];
};

/// What each instance of a mesh adds: its model matrix (column-major) and a tint.
struct Instance {
    float model[16];
    float tint[4];
};

/// A vertex buffer, an index buffer and the layout that binds them for the shaders. Instances
/// come from a shared stream buffer at draw time.
class Geometry {
public:
    Geometry();
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    /// `dynamic` for what changes every frame (sprites, particles, lines, the UI).
    void upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, bool dynamic);
    std::size_t indexCount() const { return indexCount_; }
    /// Draws `count` indices from `first` as triangles, once per instance in the stream buffer
    /// starting at `firstInstance`.
    void draw(std::size_t first, std::size_t count, unsigned instanceBuffer, std::size_t firstInstance,
              std::size_t instances) const;

private:
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    std::size_t indexCount_ = 0;
};

/// A growing buffer that per-frame instance data is streamed through.
class InstanceStream {
public:
    InstanceStream();
    ~InstanceStream();
    InstanceStream(const InstanceStream&) = delete;
    InstanceStream& operator=(const InstanceStream&) = delete;

    /// Replaces the contents with `instances`.
    void upload(std::span<const Instance> instances);
    unsigned buffer() const { return buffer_; }

private:
    unsigned buffer_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine::gles
