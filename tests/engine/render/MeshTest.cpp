/*
 * Checks mesh data without drawing: normals, bounds, index checks, combining and the shapes a
 * ModelBaker makes. A small right triangle with known numbers serves the first tests, and the
 * baked shapes are judged by geometry instead of by stored lists.
 */
#include "engine/render/Mesh.hpp"

#include <gtest/gtest.h>

#include "engine/render/ModelBaker.hpp"
#include "engine/render/RenderFixture.hpp"

using namespace engine;

namespace {
class MeshTest : public rendertest::WorldFixture {};

// Wound so that its edges (0, 1, 0) x (1, 0, 0) give (0, 0, -1). The vertices go in first because
// setTriangles checks its indices against them.
Mesh& triangle(Mesh& mesh) {
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.setTriangles({0, 1, 2});
    return mesh;
}
}  // namespace

TEST_F(MeshTest, ATriangleFacesAlongTheCrossOfItsEdges) {
    Mesh mesh;
    triangle(mesh).recalculateNormals();
    for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST_F(MeshTest, BoundsFollowTheVerticesAndIndicesMustNameThem) {
    Mesh mesh;
    triangle(mesh);
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(1, 1, 0));
    // Three vertices allow indices 0 to 2, so 3 is the first that names none.
    EXPECT_THROW(mesh.setTriangles({0, 1, 3}), std::out_of_range);
    EXPECT_EQ(mesh.triangles().size(), 3u);
}

TEST_F(MeshTest, CombiningMovesEachPartAndKeepsItsIndicesApart) {
    Mesh a, b, combined;
    triangle(a).recalculateNormals();
    triangle(b);
    b.setColors({Color::red(), Color::red(), Color::red()});
    const Mesh::Part parts[] = {{&a, Matrix4x4::identity()}, {&b, Matrix4x4::translate({10, 0, 0})}};
    combined.combine(parts);
    ASSERT_EQ(combined.vertices().size(), 6u);
    EXPECT_EQ(combined.vertices()[3], Vector3(10, 0, 0));
    // The second part's 0, 1, 2 are raised by the three vertices that the first part put before
    // them.
    EXPECT_EQ(combined.triangles(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(combined.colors()[0], Color::white());  // a had none
    EXPECT_EQ(combined.colors()[3], Color::red());
    EXPECT_EQ(combined.bounds().max(), Vector3(11, 1, 0));
}

// Mirroring a triangle reverses its winding, so a mirrored copy faces inwards unless its corner
// order is turned round as well. At x = 2 the part reaches about 1.15 from its centre at most, so
// the two copies never cross x = 0 and the sign of x tells them apart.
TEST_F(MeshTest, EveryBakedFaceLooksOutwardsMirroredOrNot) {
    for (Primitive shape :
         {Primitive::box, Primitive::wedge, Primitive::cylinder, Primitive::cone, Primitive::sphere}) {
        ModelBaker baker;
        ModelPart part;
        part.shape = shape;
        part.position = {2, 0, 0};
        part.size = {1, 2, 0.5f};
        part.rotation = Quaternion::euler(10, 30, 0);
        part.mirrorX = true;
        baker.add(part);
        Mesh mesh;
        baker.bakeInto(mesh);
        const auto& v = mesh.vertices();
        const auto& t = mesh.triangles();
        ASSERT_FALSE(t.empty());
        // The centre of mass of each copy (x > 0 and its mirror image): every face looks away from it.
        Vector3 centres[2];
        float counts[2] = {};
        for (const Vector3& p : v) {
            centres[p.x > 0] += p;
            ++counts[p.x > 0];
        }
        for (int side = 0; side < 2; ++side) centres[side] /= counts[side];
        // The shapes are convex, so the mean of their vertices lies inside, and an outward face
        // has a positive dot product with the way from that mean to the face's own centre.
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vector3 facing = Vector3::cross(b - a, c - a);
            const Vector3 centre = centres[(a + b + c).x > 0];
            EXPECT_GT(Vector3::dot(facing, (a + b + c) / 3 - centre), 1e-4f) << static_cast<int>(shape);
            EXPECT_GT(Vector3::dot(mesh.normals()[t[i]], facing),
                      0);  // flat: the corner's normal is the face's
        }
    }
}

TEST_F(MeshTest, ModelsStayWithinTheTriangleBudgetOfAToy) {
    ModelBaker baker;
    ModelPart sphere;
    sphere.shape = Primitive::sphere;
    baker.add(sphere);
    // 16 triangles in the fans and 32 in the bands make 48.
    EXPECT_EQ(baker.triangleCount(), 8u * 2 + 8u * 2 * 2);  // two polar fans and two bands of quads
}
