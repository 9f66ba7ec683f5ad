/*
 * Turns four scene objects into the arrays of one mesh face and tracks when they are out of date.
 * Checking only raises the rebuild flag; the build reads the corners, fills the arrays and lowers
 * it again, so a caller checks first and builds when the flag is up. Texture coordinates come from
 * an injected source if there is one, otherwise from the unit square with overrides per corner. A
 * subdivided face passes through a temporary mesh and comes back with more vertices and with
 * indices of its own.
 */
#include "toolkit/meshes/TransformQuad.hpp"

#include <cmath>

#include "engine/render/Mesh.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Mathf.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "toolkit/meshes/MeshSubdivider.hpp"
#include "toolkit/meshes/UVTools.hpp"

namespace Tarnwick {

using engine::Vector2;
using engine::Vector3;

void TransformQuad::describe(engine::Type<TransformQuad>& type) {
    type.field<&TransformQuad::verts>("verts")
        .field<&TransformQuad::gizmoNormals>("gizmoNormals")
        .field<&TransformQuad::rotateUvs>("rotateUvs")
        .field<&TransformQuad::createRenderer>("createRenderer");
}

// The pointer is kept without ownership, so the source must outlive every build that uses it. A
// null source sends later builds back to DefaultUvs. The source's change is latched in rebuild,
// because its own flag may be gone by the time of the build.
void TransformQuad::InjectUvs(Tarnwick::InjectUvs* source) {
    uvSource = source;
    if (source && source->dirty()) rebuild = true;
}

// Raises rebuild but never clears it. Once the arrays exist, all four corners must be set, as they
// are dereferenced here.
void TransformQuad::Check(const engine::Transform& transform) {
    if (vertices.empty() || verts.size() < 4) {
        rebuild = true;
        return;
    }
    if (rotateUvs != rotateUvsCache) {
        rebuild = true;
        // Remembered at once, so that one change of angle asks for one rebuild. Leaving before the
        // position test loses nothing, since a rebuild reads the corners anyway.
        rotateUvsCache = rotateUvs;
        return;
    }
    // Comparing in local space also notices when the transform moves relative to its corners. The
    // first four vertices are still the corners after a subdivision, because a split appends its
    // new ones.
    for (std::size_t i = 0; i < 4 && i < vertices.size(); ++i)
        if (vertices[i] != transform.inverseTransformPoint(verts[i]->transform().position())) {
            rebuild = true;
            return;
        }
}

std::vector<Vector2> TransformQuad::DefaultUvs() const {
    std::vector<Vector2> result{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The component's presence is enough to replace the default, even when its lookup found
    // nothing and it returns (0, 0).
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* copy = verts[i]->getComponent<TransfromCopyUV>()) result[i] = copy->GetUv();
    // Turns all four about (0.5, 0.5), copied ones included: at 90 degrees (0, 0) becomes (1, 0)
    // and (0, 1) becomes (0, 0). Injected coordinates do not pass through here.
    const float a = rotateUvs * engine::mathf::deg2Rad, c = std::cos(a), s = std::sin(a);
    for (Vector2& uv : result) {
        const Vector2 d{uv.x - 0.5f, uv.y - 0.5f};
        uv = {d.x * c - d.y * s + 0.5f, d.x * s + d.y * c + 0.5f};
    }
    return result;
}

void TransformQuad::BuildMeshQuad(const engine::Transform& transform, int offsetQuadCount,
                                  bool flipWindingOrder, int subdivAmount) {
    constexpr std::size_t n = 4;
    // Leaves the old arrays and the rebuild flag as they were.
    if (verts.size() < n) return;
    vertices.assign(n, {}), normals.assign(n, {});
    colors.assign(n, engine::Color::white());
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 c = verts[i]->transform().position();
        const Vector3 next = verts[(i + 1) % n]->transform().position();
        const Vector3 previous = verts[(i + n - 1) % n]->transform().position();
        vertices[i] = transform.inverseTransformPoint(c);
        const Vector3 cross =
            Vector3::cross((next - c).normalized(), (c - previous).normalized()).normalized();
        // The sign follows the index order chosen below. Corners (0,0,0), (0,1,0), (1,1,0),
        // (1,0,0) give a cross of (0,0,1) at the first corner; the unflipped triangle 0, 1, 3
        // faces (0,0,-1), so the cross is negated.
        normals[i] = flipWindingOrder ? cross : cross * -1.0f;
    }
    if (uvSource) {
        uv.clear();
        for (const auto& corner : verts) uv.push_back(uvSource->GetUvForTransform(corner->transform()));
    } else {
        uv = DefaultUvs();
    }
    // A face to be subdivided counts from its own first vertex: the split adds vertices of its own,
    // so four a quad no longer holds. The mesh builder moves such indices to their place.
    indicesAreLocal_ = subdivAmount > 0;
    // With two quads in front the first index is 8, and the unflipped list is 8, 9, 11, 11, 9, 10.
    const auto a = static_cast<std::uint32_t>(indicesAreLocal_ ? 0 : 4 * offsetQuadCount);
    triangles = flipWindingOrder ? std::vector<std::uint32_t>{a, a + 3, a + 1, a + 1, a + 3, a + 2}
                                 : std::vector<std::uint32_t>{a, a + 1, a + 3, a + 3, a + 1, a + 2};
    // The subdivider works on a mesh, so the arrays take a detour through one. An amount of 2
    // turns 4 vertices and 2 triangles into 9 and 8, the diagonal's midpoint being shared; an
    // amount of 1 changes nothing, yet the indices still count as local.
    if (subdivAmount > 0) {
        engine::Mesh temporary;
        temporary.setVertices(vertices);
        temporary.setNormals(normals);
        temporary.setUv(uv);
        temporary.setColors(colors);
        temporary.setTriangles(triangles);
        MeshSubdivider::Subdivide(temporary, subdivAmount);
        vertices = temporary.vertices(), normals = temporary.normals(), uv = temporary.uv();
        colors = temporary.colors(), triangles = temporary.triangles();
    }
    rebuild = false;
    gizmo = true;
}

// Draws from the current corner positions, so the outline follows them before any rebuild. One
// missing corner suppresses the whole drawing.
void TransformQuad::DrawGizmos(bool flipWindingOrder) const {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    Vector3 p[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (i >= verts.size() || !verts[i]) return;
        p[i] = verts[i]->transform().position();
    }
    sink->setColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
    for (std::size_t i = 0; i < 4; ++i) sink->drawLine(p[i], p[(i + 1) % 4]);
    sink->drawLine(p[1], p[3]);
    const Vector3 c = (p[0] + p[1] + p[2] + p[3]) / 4;
    // Points the same way as the built normals: the cross of these two half diagonals matches the
    // unflipped winding.
    Vector3 m = Vector3::cross((c - p[0]).normalized(), (c - p[1]).normalized()).normalized() * 0.3f;
    if (flipWindingOrder) m = m * -1.0f;
    sink->drawLine(c, c + m);
    // Corner normals exist only after a first build, and show the state of the latest one.
    if (!gizmo || !gizmoNormals) return;
    sink->setColor(engine::Color{0, 0, 1, 1});
    for (std::size_t i = 0; i < 4 && i < normals.size(); ++i) sink->drawLine(p[i], p[i] + normals[i] * 0.5f);
}

}  // namespace Tarnwick
