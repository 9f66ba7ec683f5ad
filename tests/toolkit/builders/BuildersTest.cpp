/*
 * Runs the mesh builders in a test world and checks the geometry they leave behind: winding,
 * texture coordinates, spread of random points and closed hulls. The triangulating components hand
 * their triangles to a `BuildMeshFromVVTriangle3D` on the same object, which owns the mesh the
 * tests read. The random cases check only properties that hold for every draw, such as ranges and
 * edge counts, not exact points.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/RecordingGizmoSink.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/builders/TriangulationBuilders.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

class BuildersTest : public testing_support::WorldFixture {};

TEST_F(BuildersTest, ThreeChildrenMakeOneTriangleFacingTheCamera) {
    auto& eye = world().createObject("Eye");
    eye.addComponent<engine::Camera>();
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    auto& root = world().createObject("Points");
    // The root stays inactive until its points and both components are in place, so that nothing
    // is built from a half-made set.
    root.setActive(false);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}})
        world().createObject("P", &root.transform()).transform().setPosition(p);
    auto& builder = root.addComponent<BuildMeshFromVVTriangle3D>();
    root.addComponent<MakeDelauneyFromTransforms>();
    root.setActive(true);
    const engine::Mesh& m = *builder.mesh;
    EXPECT_EQ(m.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    const auto& v = m.vertices();
    // Front faces look along (b - a) x (c - a): towards the camera, along -z.
    EXPECT_LT(Vector3::cross(v[1] - v[0], v[2] - v[0]).z, 0);
    // All three corners share one texture coordinate, so the triangle takes a single colour from a
    // texture.
    EXPECT_EQ(m.uv()[0], m.uv()[1]);
    EXPECT_EQ(m.uv()[1], m.uv()[2]);
}

TEST_F(BuildersTest, FlatteningKeepsCoordinatesFromTheCentroids) {
    auto& object = world().createObject("Flat");
    auto& builder = object.addComponent<BuildMeshFromVVTriangle3D>();
    builder.flattenZ = true;
    builder.UpdateMesh(
        {VVTriangle3D({0, 0, 3}, {2, 0, 3}, {0, 2, 3}), VVTriangle3D({2, 2, 1}, {4, 2, 1}, {2, 4, 1})});
    for (const Vector3& v : builder.mesh->vertices()) EXPECT_EQ(v.z, 0);
    // The first centroid has x = (0 + 2 + 0) / 3 = 2/3 and the second y = (2 + 2 + 4) / 3 = 8/3.
    // The vertices span 0 to 4 on both axes, hence the division by 4.
    EXPECT_NEAR(builder.mesh->uv()[0].x, (2.0f / 3) / 4, 1e-6);
    EXPECT_NEAR(builder.mesh->uv()[3].y, (8.0f / 3) / 4, 1e-6);
}

TEST_F(BuildersTest, ThePlaneSpreadsOverTwiceTheBox) {
    auto& object = world().createObject("Plane");
    object.addComponent<BuildMeshFromVVTriangle3D>();
    auto& plane = object.addComponent<MakeDelauneyPlaneFromRandom>();
    plane.pointCount = 200;
    plane.scale.z = 3;
    plane.UpdateMesh(engine::Bounds({0, 0, 0}, {10, 2, 4}));
    // x and y are overwritten with 10 and 4, while the 3 set by hand for z stays. Points then lie
    // within 10 and 4 either side of the centre, and in z up to half a unit outside 0 to 3.
    EXPECT_EQ(plane.scale, (Vector3{10, 4, 3}));
    for (const Vector3& p : plane.positions) {
        EXPECT_LT(std::abs(p.x), 10);
        EXPECT_LT(std::abs(p.y), 4);
        EXPECT_GE(p.z, -0.5f);
        EXPECT_LE(p.z, 3.5f);
    }
    EXPECT_FALSE(plane.triangles.empty());
    for (const VVTriangle3D& t : plane.triangles) EXPECT_LE(t.normal.z, 0);
}

TEST_F(BuildersTest, HullsOfRandomPointsAreClosedMeshes) {
    auto& object = world().createObject("Hull");
    object.addComponent<CreateHull3DFromRandomPoints>();
    const engine::Mesh& m = *object.getComponent<engine::MeshRenderer>()->mesh;
    // Four corners are the fewest that can enclose a volume.
    ASSERT_GE(m.vertices().size(), 4u);
    for (std::uint32_t i : m.triangles()) ASSERT_LT(i, m.vertices().size());
    // Closed: every edge is used once in each direction.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    const auto& t = m.triangles();
    // Each triangle adds its three edges in winding order: 0, 1, 2 gives (0, 1), (1, 2) and (2,
    // 0). A neighbour wound the same way runs along the shared edge backwards.
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{t[i + k], t[i + (k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1);
        const auto back = edges.find(std::pair{edge.second, edge.first});
        EXPECT_TRUE(back != edges.end() && back->second == 1);
    }

    testing_support::RecordingGizmoSink sink;
    world().setPlaying(false);
    auto& outline = world().createObject("Outline").addComponent<MakeHull>();
    ASSERT_TRUE(outline.hull);
    EXPECT_EQ(outline.hull->front(), outline.hull->back());
    sink.clear();
    outline.onDrawGizmos();
    // A closed outline repeats its first point at the end, so 9 entries take 8 lines. With the
    // other 50 * 3 lines that makes 158.
    EXPECT_EQ(sink.lines().size(), 50u * 3 + outline.hull->size() - 1);
}

}  // namespace
}  // namespace Tarnwick
