#pragma once
#include "engine/render/DynamicRenderer.hpp"
#include "engine/values/Rect.hpp"

namespace engine {

/// A picture on a quad in the object's x-y plane, or turned to face the camera.
class SpriteRenderer : public DynamicRenderer {
public:
    Ref<TextureSource> sprite;
    Rect uvRect{0, 0, 1, 1};
    Vector2 size{1, 1};         // in the object's units
    Vector2 pivot{0.5f, 0.5f};  // the point of the quad at the object's origin
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;

    void build(TriangleList& out, const Camera& camera) override;
    const TextureSource* texture() const override { return sprite.get(); }
    Bounds bounds() const override;

    static void describe(Type<SpriteRenderer>& type);
};

/// A polyline drawn as a ribbon that faces the camera, its width and colour running from start to end.
class LineRenderer : public DynamicRenderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Ref<TextureSource> lineTexture;

    void setPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void build(TriangleList& out, const Camera& camera) override;
    const TextureSource* texture() const override { return lineTexture.get(); }
    Bounds bounds() const override;

    static void describe(Type<LineRenderer>& type);

private:
    Vector3 worldPoint(std::size_t index) const;
};

}  // namespace engine
