/*
 * Checks the mesh tools on small shapes whose results can be counted by hand. Subdivision and
 * tangent solving change an engine mesh in place, while MeshData holds its own arrays, built from
 * quads or from a mesh, and writes them to an engine mesh through GetMesh. Merging gives one
 * vertex to each distinct set of attributes, and the work on colours from a texture depends on it
 * having run. Seeded random meshes add cases with degenerate triangles.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/meshes/MeshData.hpp"
#include "toolkit/meshes/MeshSubdivider.hpp"

namespace Tarnwick {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

class MeshesTest : public testing_support::WorldFixture {
protected:
    engine::Mesh& mesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles) {
        engine::Mesh& m = NewGeneratedMesh(world());
        m.setVertices(std::move(vertices));
        m.setTriangles(std::move(triangles));
        return m;
    }
    engine::Mesh& triangle() { return mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}); }
    engine::Mesh& square() { return mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}); }
};

// A failing ASSERT_LT leaves just this helper; the calling test goes on.
void expectIndicesInRange(const engine::Mesh& m) {
    for (std::uint32_t i : m.triangles()) ASSERT_LT(i, m.vertices().size());
    EXPECT_EQ(m.triangles().size() % 3, 0u);
}

TEST_F(MeshesTest, SplitsShareEdgePointsAndCountAsExpected) {
    struct Case {
        bool twoTriangles;
        int level;
        std::size_t vertices, triangles;
    };
    // 4-way: 3 + 3 midpoints; a shared edge makes its midpoint once (9, not 10). 9-way: 3 + 6 + 1.
    // Level 5 rounds up to 6: a 9-way then a 4-way split, 36 triangles of one.
    for (const Case& c : {Case{false, 2, 6, 4}, Case{true, 2, 9, 8}, Case{false, 3, 10, 9},
                          Case{true, 3, 16, 18}, Case{false, 5, 0, 36}, Case{false, 4, 15, 16}}) {
        engine::Mesh& m = c.twoTriangles ? square() : triangle();
        MeshSubdivider::Subdivide(m, c.level);
        // A 0 in the table means that the vertex count is not checked. The square has 4 corners
        // and 5 edges: one new point an edge gives 9, and two an edge with a centre per triangle
        // give 4 + 10 + 2 = 16.
        if (c.vertices) {
            EXPECT_EQ(m.vertices().size(), c.vertices) << c.level;
        }
        EXPECT_EQ(m.triangles().size(), 3 * c.triangles) << c.level;
        expectIndicesInRange(m);
    }
    engine::Mesh& one = triangle();
    const engine::Mesh& untouched = MeshSubdivider::DuplicateMesh(world(), one);
    MeshSubdivider::Subdivide4(one);
    EXPECT_EQ(untouched.vertices().size(), 3u);
    const auto& t = one.triangles();
    // The middle triangle is written last, from the three midpoints, and vertex 3 is the midpoint
    // of edge 0-1. The duplicate still has 3 vertices, so it does not follow the split.
    EXPECT_EQ((std::vector<std::uint32_t>(t.end() - 3, t.end())), (std::vector<std::uint32_t>{3, 4, 5}));
    EXPECT_EQ(one.vertices()[3], (Vector3{0.5f, 0, 0}));
}

TEST_F(MeshesTest, LowLevelsLeaveTheMeshAndAttributesFollowTheSplit) {
    engine::Mesh& m = triangle();
    for (int level : {1, 0, -3}) MeshSubdivider::Subdivide(m, level);
    EXPECT_EQ(m.vertices().size(), 3u);

    MeshSubdivider::Subdivide4(m);
    EXPECT_TRUE(m.colors().empty());
    EXPECT_TRUE(m.normals().empty());

    engine::Mesh& coloured = triangle();
    coloured.setColors({Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{0, 1, 0, 1}});
    coloured.setNormals({{0, 0, 1}, {0, 0, 1}, {1, 0, 0}});
    MeshSubdivider::Subdivide4(coloured);
    EXPECT_EQ(coloured.colors()[3], (Color{0.5f, 0, 0.5f, 1}));
    // The mean of (0, 0, 1) and (1, 0, 0) is about 0.71 long, so a split normal has to be brought
    // back to length 1.
    EXPECT_NEAR(coloured.normals()[4].magnitude(), 1, 1e-6);
}

TEST_F(MeshesTest, SeededRandomMeshesStayIndexedInRangeAfterSplitting) {
    // A fixed seed repeats the same 20 rounds on each run, with 3 to 12 vertices, 1 to 8 triangles
    // and levels 2 to 7, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    for (int round = 0; round < 20; ++round) {
        std::vector<Vector3> vertices(3 + random() % 10);
        for (Vector3& v : vertices) v = {coordinate(random), coordinate(random), coordinate(random)};
        std::vector<std::uint32_t> triangles(3 * (1 + random() % 8));
        for (std::uint32_t& i : triangles) i = random() % vertices.size();  // degenerate ones too
        engine::Mesh& m = mesh(vertices, triangles);
        MeshSubdivider::Subdivide(m, 2 + static_cast<int>(random() % 6));
        expectIndicesInRange(m);
        for (const Vector3& v : m.vertices()) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
}

TEST_F(MeshesTest, TangentsFollowTheTextureAxesWithHandedness) {
    engine::Mesh& m = square();
    m.setNormals(std::vector<Vector3>(4, Vector3{0, 0, -1}));
    m.setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    TangentSolver::Solve(m);
    // Texture u grows along x, hence the tangent. Normal cross tangent, (0, 0, -1) with (1, 0, 0),
    // gives (0, -1, 0), while v grows along +y, so w is -1.
    for (const engine::Vector4& t : m.tangents()) EXPECT_EQ(t, (engine::Vector4{1, 0, 0, -1}));

    // Texture coordinates with no area give no direction, never NaN.
    engine::Mesh& flat = triangle();
    flat.setNormals(std::vector<Vector3>(3, Vector3{0, 0, 1}));
    flat.setUv(std::vector<Vector2>(3, Vector2{0.5f, 0.5f}));
    TangentSolver::Solve(flat);
    for (const engine::Vector4& t : flat.tangents()) EXPECT_FALSE(std::isnan(t.x));
}

TEST_F(MeshesTest, OneQuadMergesInOrderOfFirstUse) {
    const VVQuad quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, Color{1, 0, 0, 1});
    EXPECT_EQ(quad.Normal(), (Vector3{0, 0, 1}));
    const VVQuad quads[] = {quad};
    const MeshData data(quads);
    EXPECT_EQ(data.vertices, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    // The quad is cut into corners 0, 1, 3 and 3, 1, 2. Numbering vertices at first use puts
    // corner 3 at index 2 and corner 2, at (1, 1, 0), last.
    EXPECT_EQ(data.triangles, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data.normals[i], quad.Normal());
        EXPECT_EQ(data.colors[i], quad.col);
        EXPECT_EQ(data.uv[i], (Vector2{0, 0}));
    }
}

TEST_F(MeshesTest, MergingJoinsOnlyVerticesThatMatchInEveryAttribute) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto pair = [](Color left, Color right) {
        return std::vector<VVQuad>{VVQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, left),
                                   VVQuad({1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, right)};
    };
    // The quads meet at x = 1. Equal colours join the two vertex pairs there, 8 - 2 = 6; a
    // different colour keeps them apart although place and normal agree.
    EXPECT_EQ(MeshData(pair(red, red)).vertices.size(), 6u);
    EXPECT_EQ(MeshData(pair(red, blue)).vertices.size(), 8u);

    // Every index names vertex 0, so the merge also drops vertices 1 and 2, which no triangle
    // uses.
    engine::Mesh& m = mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0, 0, 0, 0});
    MeshData collapsed(m);
    collapsed.OptimiseArrays();
    EXPECT_EQ(collapsed.vertices.size(), 1u);

    engine::Mesh& out = collapsed.GetMesh(world(), false, false, false);
    EXPECT_EQ(out.vertices().size(), 1u);
    EXPECT_TRUE(out.normals().empty() && out.colors().empty() && out.uv().empty());
}

TEST_F(MeshesTest, FacesAlongADirectionGoAndNormalsSmoothOrFlip) {
    // A cube of 24 separate vertices, two triangles a face.
    std::vector<VVQuad> faces;
    const Vector3 c[] = {{0.5f, 0.5f, 0.5f},    {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                         {-0.5f, 0.5f, 0.5f},   {0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f},
                         {-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}};
    for (auto [a, b, cc, d] :
         {std::array{7, 3, 2, 6}, {0, 4, 5, 1}, {0, 1, 2, 3}, {7, 6, 5, 4}, {1, 5, 6, 2}, {4, 0, 3, 7}})
        faces.emplace_back(c[a], c[b], c[cc], c[d], Color{1, 1, 1, 1});
    MeshData cube(faces);
    ASSERT_EQ(cube.vertices.size(), 24u);
    // The direction need not have length 1: (0, 2, 0) takes out just the top face, which leaves 36
    // - 6 = 30 indices.
    cube.RemoveFacesAlongNormal({0, 2, 0});
    EXPECT_EQ(cube.triangles.size(), 30u);
    for (std::uint32_t i : cube.triangles) EXPECT_LT(cube.normals[i].y, 0.99f);

    cube.SmoothNormals();
    EXPECT_NEAR(cube.normals[0].magnitude(), 1, 1e-5);
    // Vertex 0 is c[7], a bottom corner where the -x, -y and +z faces meet, so the removed top has
    // no part in its mean and the components are equal in size.
    EXPECT_NEAR(std::abs(cube.normals[0].x), std::abs(cube.normals[0].y), 1e-5);  // a corner's mean
    const Vector3 before = cube.normals[0];
    cube.FlipNormals();
    EXPECT_EQ(cube.normals[0], before * -1.0f);
}

TEST_F(MeshesTest, MergedVerticesTakeTheirColourFromTheTextureUnderThem) {
    engine::Mesh& m = square();
    m.setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    MeshData data(m);
    engine::Texture notYet;
    data.SetVertexColorsFromTexture(notYet);  // before a merge: nothing to colour
    EXPECT_TRUE(data.colors.empty());
    data.OptimiseArrays();
    engine::Image image(2, 2);
    // Image rows count from the top while v counts from the bottom, so the texture coordinate (1,
    // 1) reads pixel (1, 0).
    image.pixel(1, 0)[0] = 255, image.pixel(1, 0)[3] = 255;  // top right red, the rest clear
    engine::Texture texture(image);
    data.SetVertexColorsFromTexture(texture);
    ASSERT_EQ(data.colors.size(), 4u);
    EXPECT_EQ(data.colors[2], (Color{1, 0, 0, 1}));  // (1, 1) is the top right corner
    EXPECT_EQ(data.colors[0], (Color{0, 0, 0, 0}));
}

TEST_F(MeshesTest, EdgesFacesAndIndexTriples) {
    auto record = [](float x) {
        return std::make_shared<VertexData>(Vector3{x, 0, 0}, Vector3{0, 1, 0}, Vector2{}, Color{1, 1, 1, 1});
    };
    auto a = record(0), b = record(1), c = record(2);
    // An edge counts as the same in both directions, but one common vertex is not enough.
    EXPECT_TRUE(VVEdge(a, b).Shared(VVEdge(b, a)));
    EXPECT_FALSE(VVEdge(a, b).Shared(VVEdge(a, c)));
    const VVFace face(a, b, c);
    // The third edge closes the face, so it starts at c.
    EXPECT_EQ(face.edges[2].a, c);
    const VVTriIndexes t(1, 2, 3);
    const int others[] = {7, 3};
    // One match in the list is enough: 7 is absent, 3 is there.
    EXPECT_TRUE(t.Contains(others));
    EXPECT_FALSE(t.Contains(4));
}

}  // namespace
}  // namespace Tarnwick
