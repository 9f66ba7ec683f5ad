#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {

class TextureSource;
class Renderer;

/// Draws the interface: textured, coloured triangles in the order given, merged into as few draw
/// calls as the texture and clip changes allow. Positions are in the space that `begin` names:
/// screen pixels from the bottom left for screen canvases, world units with a camera's matrix for
/// world-space ones. Used inside the draw phase, after the cameras.
class UIBatch {
public:
    struct Vertex {
        Vector2 position;
        Color32 colour;
        Vector2 uv;
    };

    /// Starts a canvas drawn in screen pixels.
    void beginScreen();
    /// Starts a canvas drawn through a camera's view and projection.
    void begin(const Matrix4x4& viewProjection, float depth = 0);
    /// Clips what follows to a rectangle in screen pixels; none lifts the clip.
    void setClip(std::optional<Rect> screenPixels);
    /// A null texture draws plain colour.
    void add(const TextureSource* texture, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
    /// A rectangle with corners from (x, y) to (x + width, y + height) and the matching UV rectangle.
    void quad(const TextureSource* texture, Rect rect, Rect uv, Color32 colour);
    /// Draws what is pending.
    void flush();

    /// Draw calls since the renderer's frame began.
    int drawCalls() const { return drawCalls_; }

private:
    friend class Renderer;
    explicit UIBatch(Renderer& renderer) : renderer_(&renderer) {}
    Renderer* renderer_;
    Matrix4x4 viewProjection_ = Matrix4x4::identity();
    float depth_ = 0;
    std::optional<Rect> clip_;
    const TextureSource* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
