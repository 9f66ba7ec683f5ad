/*
 * Turns sprites and polylines into coloured, textured triangles in world space, appended to a list
 * that other renderers may already have filled. Corners are worked out on the CPU for the camera
 * passed in, so a line or a billboard has to be built again for another view. The bounds methods
 * take no camera and use the transform, sizes and points alone.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(SpriteRenderer);
ENGINE_REGISTER(LineRenderer);

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.field<&SpriteRenderer::sprite>("sprite")
        .field<&SpriteRenderer::uvRect>("uvRect")
        .field<&SpriteRenderer::size>("size")
        .field<&SpriteRenderer::pivot>("pivot")
        .field<&SpriteRenderer::color>("color")
        .field<&SpriteRenderer::flipX>("flipX")
        .field<&SpriteRenderer::flipY>("flipY")
        .field<&SpriteRenderer::billboard>("billboard");
}

void SpriteRenderer::build(TriangleList& out, const Camera& camera) {
    // The pivot is a fraction of the size: a size of 2 by 1 with pivot (0.5, 0) gives left -1,
    // right 1, bottom 0 and top 1.
    const float left = -pivot.x * size.x, right = left + size.x;
    const float bottom = -pivot.y * size.y, top = bottom + size.y;
    Vector3 origin = transform().position(), across, upwards;
    if (billboard) {
        // A billboard keeps its position and scale but ignores its own rotation, as the camera's
        // axes replace it.
        const Vector3 scale = transform().lossyScale();
        across = camera.transform().right() * scale.x;
        upwards = camera.transform().up() * scale.y;
    } else {
        across = transform().transformVector(Vector3::right());
        upwards = transform().transformVector(Vector3::up());
    }
    auto at = [&](float x, float y) { return origin + across * x + upwards * y; };
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width, v0 = uvRect.y, v1 = uvRect.y + uvRect.height;
    // Flipping swaps texture coordinates and leaves the corners alone, so the quad stays in place
    // and keeps its winding even with an off-centre pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Color32 c(color);
    out.quad({at(left, bottom), c, {u0, v0}}, {at(left, top), c, {u0, v1}}, {at(right, top), c, {u1, v1}},
             {at(right, bottom), c, {u1, v0}});
}

Bounds SpriteRenderer::bounds() const {
    const Vector3 scale = transform().lossyScale();
    const float reach = std::max(size.x * std::abs(scale.x), size.y * std::abs(scale.y));
    return Bounds(transform().position(), Vector3(reach, reach, reach) * 2.0f);
}

void LineRenderer::describe(Type<LineRenderer>& type) {
    // The member lineTexture is registered as "texture"; the class already has a method of that
    // name.
    type.field<&LineRenderer::positions>("positions")
        .field<&LineRenderer::useWorldSpace>("useWorldSpace")
        .field<&LineRenderer::loop>("loop")
        .field<&LineRenderer::startWidth>("startWidth")
        .field<&LineRenderer::endWidth>("endWidth")
        .field<&LineRenderer::startColor>("startColor")
        .field<&LineRenderer::endColor>("endColor")
        .field<&LineRenderer::lineTexture>("texture");
}

Vector3 LineRenderer::worldPoint(std::size_t index) const {
    // The wrap lets a loop ask for one point past the end and get the first again. The list must
    // not be empty, which both callers check.
    const Vector3 p = positions[index % positions.size()];
    return useWorldSpace ? p : transform().transformPoint(p);
}

void LineRenderer::build(TriangleList& out, const Camera& camera) {
    // Closing a loop repeats the first point: 4 points give a count of 5 and so 4 segments. Two
    // points are not closed, as that would only retrace the line.
    const std::size_t count = positions.size() + (loop && positions.size() > 2 ? 1 : 0);
    if (count < 2) return;
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    const Vector3 eye = camera.transform().position();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 p = worldPoint(i);
        // The direction at a point runs between its neighbours, which shares the bend between both
        // segments; at either end the point stands in for the missing neighbour.
        const Vector3 before = i > 0 ? worldPoint(i - 1) : p, after = i + 1 < count ? worldPoint(i + 1) : p;
        Vector3 side =
            Vector3::cross(after - before, camera.orthographic ? camera.transform().forward() : p - eye);
        side = side.normalized();
        // Width and colour advance by point, not by length: the middle of 5 points has t = 0.5
        // however they are spaced, so widths 0.2 and 0.4 give a half width of 0.15 there.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float half = (startWidth + (endWidth - startWidth) * t) / 2;
        const Color32 c(Color::lerp(startColor, endColor, t));
        out.vertices.push_back({p - side * half, c, {t, 0}});
        out.vertices.push_back({p + side * half, c, {t, 1}});
    }
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        // Each point left two vertices, so with base 10 the first segment uses 10, 11, 13 and 10,
        // 13, 12.
        const std::uint32_t a = base + i * 2;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform().position(), Vector3{});
    Bounds box(worldPoint(0), Vector3{});
    for (std::size_t i = 1; i < positions.size(); ++i) box.encapsulate(worldPoint(i));
    // The box so far holds the centre line only; the wider end covers every width in between.
    box.expand(std::max(startWidth, endWidth));
    return box;
}

}  // namespace engine
