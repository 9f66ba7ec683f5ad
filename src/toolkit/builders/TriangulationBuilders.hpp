#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "math/shapes/VVTriangle3D.hpp"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Tarnwick {

/// Turns a list of triangles into its object's mesh, with texture coordinates from their centroids.
class BuildMeshFromVVTriangle3D : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::Ref<engine::Mesh> mesh;
    bool flattenX = false, flattenY = false, flattenZ = false;

    static void describe(engine::Type<BuildMeshFromVVTriangle3D>& type);
    void UpdateMesh(const std::vector<VVTriangle3D>& triangles);
};

/// Turns every triangle whose normal points along the view over, so that all face the viewer.
void FaceTowards(std::vector<VVTriangle3D>& triangles, engine::Vector3 view);

/// A Delaunay mesh of random points on the half sphere towards -z.
class MakeDelauneyFromRandom : public engine::Component {
public:
    std::vector<engine::Vector3> positions;
    std::vector<VVTriangle3D> triangles;
    static void describe(engine::Type<MakeDelauneyFromRandom>& type);
    void awake() override;
    void onDrawGizmos() override;
};

/// A Delaunay mesh of the positions of the objects below this one.
class MakeDelauneyFromTransforms : public engine::Component {
public:
    std::vector<engine::Vector3> positions;
    std::vector<VVTriangle3D> triangles;
    static void describe(engine::Type<MakeDelauneyFromTransforms>& type);
    void awake() override;
    void onDrawGizmos() override;
};

/// A noisy Delaunay plane of random points over a disc twice a box's size.
class MakeDelauneyPlaneFromRandom : public engine::Component {
public:
    float noiseScale = 1;
    engine::Vector3 scale{1, 1, 1};
    int pointCount = 4000;
    std::vector<engine::Vector3> positions;
    std::vector<VVTriangle3D> triangles;
    static void describe(engine::Type<MakeDelauneyPlaneFromRandom>& type);
    void UpdateMesh(const engine::Bounds& bounds);
};

/// The convex hull of random points in a ball, as a mesh.
class CreateHull3DFromRandomPoints : public engine::Component {
public:
    std::vector<engine::Vector3> points = std::vector<engine::Vector3>(400);
    static void describe(engine::Type<CreateHull3DFromRandomPoints>& type);
    void awake() override;
    void onDrawGizmos() override;
};

/// The outline of random points in a square, drawn as a gizmo.
class MakeHull : public engine::Component {
public:
    std::vector<engine::Vector2> randomPoints;
    std::optional<std::vector<engine::Vector2>> hull;
    static void describe(engine::Type<MakeHull>& type);
    void awake() override;
    void onDrawGizmos() override;
};

}  // namespace Tarnwick
