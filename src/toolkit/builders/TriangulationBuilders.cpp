/*
 * Builds meshes and gizmo outlines from sets of points. The Delaunay components gather points,
 * have them triangulated, turn the triangles towards a view direction and pass them to a
 * BuildMeshFromVVTriangle3D on the same object, if there is one. The hull components do without
 * that builder: one writes an indexed mesh itself, the other only keeps an outline to draw. Most
 * of the work happens once in awake, but the plane and the mesh builder wait for a call of
 * UpdateMesh.
 */
#include "toolkit/builders/TriangulationBuilders.hpp"

#include <limits>
#include <stdexcept>

#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Mathf.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "math/MathfExtensions.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "math/hulls/ConvexHull.hpp"
#include "math/hulls/ConvexHull3D.hpp"
#include "math/hulls/Triangulate.hpp"
#include "math/random/VVRandom.hpp"
#include "toolkit/meshes/MeshData.hpp"
#include "toolkit/meshes/MeshSubdivider.hpp"

ENGINE_REGISTER(Tarnwick::BuildMeshFromVVTriangle3D);
ENGINE_REGISTER(Tarnwick::MakeDelauneyFromRandom);
ENGINE_REGISTER(Tarnwick::MakeDelauneyFromTransforms);
ENGINE_REGISTER(Tarnwick::MakeDelauneyPlaneFromRandom);
ENGINE_REGISTER(Tarnwick::CreateHull3DFromRandomPoints);
ENGINE_REGISTER(Tarnwick::MakeHull);

namespace Tarnwick {

using engine::Vector2;
using engine::Vector3;

namespace {
// Adds a renderer when the object has none, so callers always have a place for their mesh.
engine::MeshRenderer& holderOf(engine::Component& c) {
    auto* holder = c.getComponent<engine::MeshRenderer>();
    return holder ? *holder : c.sceneObject().addComponent<engine::MeshRenderer>();
}

Vector3 viewDirection() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().forward() : Vector3::forward();
}

// The flips change the caller's own list, so its gizmos show the same triangles as the mesh.
// Without a builder on the object the list is still turned and kept for drawing.
void show(engine::Component& c, std::vector<VVTriangle3D>& triangles, Vector3 view) {
    FaceTowards(triangles, view);
    if (auto* builder = c.getComponent<BuildMeshFromVVTriangle3D>()) builder->UpdateMesh(triangles);
}

void drawTriangles(const std::vector<VVTriangle3D>& triangles) {
    if (!GizmoExtensions::Sink()) return;
    for (const VVTriangle3D& t : triangles) t.DrawGizmos();
}
}  // namespace

void BuildMeshFromVVTriangle3D::describe(engine::Type<BuildMeshFromVVTriangle3D>& type) {
    type.field<&BuildMeshFromVVTriangle3D::meshFilter>("meshFilter")
        .field<&BuildMeshFromVVTriangle3D::flattenX>("flattenX")
        .field<&BuildMeshFromVVTriangle3D::flattenY>("flattenY")
        .field<&BuildMeshFromVVTriangle3D::flattenZ>("flattenZ");
}

// Rebuilds the whole mesh on each call. Triangles share no vertices: triangle k owns 3k to 3k + 2,
// so each can have its own normal and texture coordinate.
void BuildMeshFromVVTriangle3D::UpdateMesh(const std::vector<VVTriangle3D>& triangles) {
    if (!meshFilter) {
        meshFilter = &holderOf(*this);
        // A mesh the renderer already holds is taken over and rewritten in place.
        mesh = meshFilter->mesh ? meshFilter->mesh.get() : &NewGeneratedMesh(world());
    }
    // Reached without a mesh when meshFilter was set beforehand; the new mesh then replaces the
    // renderer's at the end.
    if (!mesh) mesh = &NewGeneratedMesh(world());
    std::vector<Vector3> vertices(3 * triangles.size());
    for (std::size_t k = 0; k < triangles.size(); ++k) triangles[k].GetVertexArray(vertices, 3 * k);
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    // The bounds start inside out, so the first vertex sets both. Without triangles they stay so,
    // but then nothing reads them.
    Vector3 max = min * -1.0f;
    for (Vector3& v : vertices) {
        // Flattening comes before the bounds are widened, so a flattened axis has no extent.
        if (flattenX) v.x = 0;
        if (flattenY) v.y = 0;
        if (flattenZ) v.z = 0;
        min = Vector3::min(min, v), max = Vector3::max(max, v);
    }
    std::vector<Vector2> uv(vertices.size());
    for (std::size_t k = 0; k < triangles.size(); ++k) {
        // The centroid is that of the triangle as passed in, before flattening. All three corners
        // share its coordinate, so a triangle samples a single point of the texture: with x from
        // -5 to 5, a centroid at 2.5 gives 0.75.
        const Vector3 c = triangles[k].centroid;
        // An axis of no extent gives every point the middle of the texture.
        auto along = [](float value, float lo, float hi) {
            return hi > lo ? MathfExtensions::Map(value, lo, hi, 0.0f, 1.0f) : 0.5f;
        };
        const Vector2 coordinate{along(c.x, min.x, max.x), along(c.y, min.y, max.y)};
        for (std::size_t i = 0; i < 3; ++i) uv[3 * k + i] = coordinate;
    }
    std::vector<std::uint32_t> indices(vertices.size());
    for (std::uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
    // Cleared first, so that old indices cannot point past the end of a shorter vertex list.
    mesh->clear();
    mesh->setVertices(std::move(vertices));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(indices));
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    // Must follow the normals and texture coordinates, on which tangents depend.
    TangentSolver::Solve(*mesh);
    meshFilter->mesh = mesh;
}

void FaceTowards(std::vector<VVTriangle3D>& triangles, Vector3 view) {
    for (VVTriangle3D& t : triangles)
        if (Vector3::dot(t.normal, view) > 0) t.FlipVertexOrder();
}

void MakeDelauneyFromRandom::describe(engine::Type<MakeDelauneyFromRandom>&) {}

void MakeDelauneyFromRandom::awake() {
    positions.clear();
    for (int i = 0; i < 100; ++i) {
        Vector3 p = VVRandom::OnUnitSphere() * 5.0f;
        // Folds the far half over: a point at z = 3 moves to z = -3, still at distance 5 from the
        // centre.
        p.z = -std::abs(p.z);
        positions.push_back(p);
    }
    triangles = Triangulate::triangulate(positions);
    show(*this, triangles, viewDirection());
}

void MakeDelauneyFromRandom::onDrawGizmos() { drawTriangles(triangles); }

void MakeDelauneyFromTransforms::describe(engine::Type<MakeDelauneyFromTransforms>&) {}

void MakeDelauneyFromTransforms::awake() {
    positions.clear();
    // Positions are read once, so moving the children later does not change the mesh.
    for (engine::Transform* t : TransformExtensions::GetChildTransforms(transform()))
        positions.push_back(t->position());
    triangles = Triangulate::triangulate(positions);
    show(*this, triangles, viewDirection());
}

void MakeDelauneyFromTransforms::onDrawGizmos() { drawTriangles(triangles); }

void MakeDelauneyPlaneFromRandom::describe(engine::Type<MakeDelauneyPlaneFromRandom>& type) {
    type.field<&MakeDelauneyPlaneFromRandom::noiseScale>("noiseScale")
        .field<&MakeDelauneyPlaneFromRandom::scale>("scale")
        .field<&MakeDelauneyPlaneFromRandom::pointCount>("pointCount");
}

void MakeDelauneyPlaneFromRandom::UpdateMesh(const engine::Bounds& bounds) {
    // Extents are half sizes: a box 10 wide has an extent of 5 and gives a scale of 10, and q.x
    // from -1 to 1 then spreads the points from -10 to 10. The box's z becomes the plane's y,
    // because height is laid along z. Only scale.z keeps its configured value.
    scale.x = 2 * bounds.extents.x;
    scale.y = 2 * bounds.extents.z;
    positions.clear();
    for (int i = 0; i < pointCount; ++i) {
        const Vector2 q = VVRandom::InUnitCircle();
        // Adding 1 moves the disc's -1 to 1 to 0 to 2, so a positive noiseScale never samples at
        // negative coordinates.
        const float h = engine::mathf::perlinNoise(noiseScale * (q.x + 1), noiseScale * (q.y + 1));
        positions.push_back({q.x * scale.x, q.y * scale.y, h * scale.z});
    }
    triangles = Triangulate::triangulate(positions);
    show(*this, triangles, Vector3::forward());
}

void CreateHull3DFromRandomPoints::describe(engine::Type<CreateHull3DFromRandomPoints>&) {}

void CreateHull3DFromRandomPoints::awake() {
    for (Vector3& p : points) p = VVRandom::InUnitSphere() * 5.0f;
    ConvexHull3D hull;
    try {
        hull.build(points);
    } catch (const std::invalid_argument&) {
        // Leaves before the renderer is looked up, so a mesh already there stays untouched.
        return;  // too few points, or all in one plane: no hull to show
    }
    // The index list needs three corners per face, so faces with more must be split before they
    // are read.
    hull.triangulate();
    std::vector<std::uint32_t> indices;
    for (const std::vector<int>& face : hull.getFaces())
        for (int i : face) indices.push_back(static_cast<std::uint32_t>(i));
    engine::MeshRenderer& holder = holderOf(*this);
    engine::Mesh& mesh = holder.mesh ? *holder.mesh : NewGeneratedMesh(world());
    mesh.clear();
    mesh.setVertices(hull.getVertices());
    mesh.setTriangles(std::move(indices));
    mesh.recalculateNormals();
    mesh.recalculateBounds();
    holder.mesh = &mesh;
}

void CreateHull3DFromRandomPoints::onDrawGizmos() {
    if (GizmoExtensions::Sink()) GizmoExtensions::DrawCross(std::span<const Vector3>(points), 0.1f);
}

void MakeHull::describe(engine::Type<MakeHull>&) {}

void MakeHull::awake() {
    randomPoints.clear();
    for (int i = 0; i < 50; ++i)
        randomPoints.push_back({VVRandom::Range(-5.0f, 5.0f), VVRandom::Range(-5.0f, 5.0f)});
    hull = ConvexHull::ComputeHull(randomPoints);
}

void MakeHull::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    // hull holds no value until awake has run.
    if (!sink || !hull || hull->empty()) return;
    for (Vector2 p : randomPoints) GizmoExtensions::DrawCross(Vector3{p.x, p.y, 0}, 0.1f);
    // The outline already ends on its first point, so consecutive pairs close it.
    for (std::size_t i = 1; i < hull->size(); ++i)
        sink->drawLine({(*hull)[i - 1].x, (*hull)[i - 1].y, 0}, {(*hull)[i].x, (*hull)[i].y, 0});
}

}  // namespace Tarnwick
