#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

template <class T>
class Type;

class Camera;
class Material;
class TextureSource;

/// A corner of a triangle built at draw time, in world space.
struct DrawVertex {
    Vector3 position;
    Color32 colour;
    Vector2 uv;
};

/// Triangles built at draw time, three indices each.
struct TriangleList {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    /// Four corners in order around the quad (bottom left, top left, top right, bottom right
    /// as seen from its front).
    void quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
};

/// Base of what is drawn from triangles built each drawn frame, after the opaque meshes and far to
/// near: sprites, lines, particles and world text. Unlit, alpha-blended and seen from both sides
/// unless its material says otherwise.
class DynamicRenderer : public Component {
public:
    Ref<Material> sharedMaterial;
    int sortingOrder = 0;  // higher draws later, over the rest

    /// Adds this frame's triangles, in world space, for the camera that draws them.
    virtual void build(TriangleList& out, const Camera& camera) = 0;
    virtual const TextureSource* texture() const { return nullptr; }
    /// The box around what it draws, for culling and ordering.
    virtual Bounds bounds() const = 0;

    static void describe(Type<DynamicRenderer>& type);
};

}  // namespace engine
