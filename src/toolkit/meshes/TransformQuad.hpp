#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tarnwick {

class InjectUvs;

/// One four-cornered face whose corners are scene objects: builds its vertex, normal, texture,
/// colour and index arrays from them and notices when they moved.
class TransformQuad {
public:
    std::vector<engine::Ref<engine::SceneObject>> verts =
        std::vector<engine::Ref<engine::SceneObject>>(4);  // the corners, in winding order
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> triangles;
    bool rebuild = true;
    bool gizmo = false;
    bool gizmoNormals = false;
    float rotateUvs = 0;  // degrees about the texture's centre
    float rotateUvsCache = 0;
    bool createRenderer = true;
    Tarnwick::InjectUvs* uvSource = nullptr;

    static void describe(engine::Type<TransformQuad>& type);

    const std::vector<engine::Vector3>& Vertices() const { return vertices; }
    const std::vector<engine::Vector3>& Normals() const { return normals; }
    const std::vector<engine::Vector2>& Uv() const { return uv; }
    const std::vector<engine::Color>& Colors() const { return colors; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    bool Rebuild() const { return rebuild; }
    /// True when the triangles count from this quad's own first vertex rather than from its place
    /// among four-vertex quads: a subdivided face has more than four vertices.
    bool IndicesAreLocal() const { return indicesAreLocal_; }

    void InjectUvs(Tarnwick::InjectUvs* source);
    void Check(const engine::Transform& transform);
    void BuildMeshQuad(const engine::Transform& transform, int offsetQuadCount, bool flipWindingOrder,
                       int subdivAmount);
    void DrawGizmos(bool flipWindingOrder) const;

private:
    std::vector<engine::Vector2> DefaultUvs() const;
    bool indicesAreLocal_ = false;
};

}  // namespace Tarnwick
