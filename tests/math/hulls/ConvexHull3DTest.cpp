/*
 * Builds 3D convex hulls from cubes, random clouds, grids and degenerate input, and checks the
 * result as a closed surface rather than against stored faces. One shared helper walks the faces
 * and checks edges, orientation and containment, both before and after triangulation. Several
 * tests keep one hull object across many builds, so state left by an earlier or failed build would
 * show up. Logged lines are captured as well, because bad input is reported by warnings as well as
 * by exceptions.
 */
#include "math/hulls/ConvexHull3D.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/values/Random.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

// The three low bits of i choose x, y and z, so i = 5 (binary 101) gives the corner (1, 0, 1).
std::vector<Vector3> cube() {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) corners.push_back({float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
    return corners;
}

/// Every edge is shared by exactly two faces, once in each direction; every face looks outwards
/// and no point lies above it.
void expectClosedAndContaining(const ConvexHull3D& hull, const std::vector<Vector3>& points,
                               bool merged = true) {
    const std::vector<Vector3> vertices = hull.getVertices();
    std::map<std::pair<int, int>, int> directed;
    Vector3 centre;
    // The mean of the vertices lies strictly inside any hull that has volume, which makes it a
    // reference point for telling inside from outside.
    for (Vector3 v : vertices) centre += v / static_cast<float>(vertices.size());
    for (const std::vector<int>& face : hull.getFaces()) {
        // A failed ASSERT leaves only this helper, not the test that called it. It also guards the
        // indexing below, which needs three valid vertices per face.
        ASSERT_GE(face.size(), 3u);
        for (std::size_t i = 0; i < face.size(); ++i) {
            ASSERT_GE(face[i], 0);
            ASSERT_LT(face[i], hull.getNumVertices());
            // The modulo adds the closing edge from the last vertex back to the first.
            ++directed[{face[i], face[(i + 1) % face.size()]}];
        }
        const Vector3 a = vertices[face[0]], b = vertices[face[1]], c = vertices[face[2]];
        // Faces run counter-clockwise seen from outside, so this cross product points outwards and
        // the centre must lie on its negative side.
        const Vector3 n = Vector3::cross(b - a, c - a).normalized();
        EXPECT_LT(Vector3::dot(n, centre - a), 0);
        for (Vector3 p : points) EXPECT_LE(Vector3::dot(n, p - a), 1e-3f);
    }
    // Neighbouring faces walk their shared edge in opposite directions. A count above 1 means a
    // flipped or doubled face, and a missing reverse edge means a hole.
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u);
    }
    // Triangles split from one face lie in one plane, which the convexity check does not allow.
    if (merged) {
        EXPECT_TRUE(hull.check());
    }
}

TEST(ConvexHull3D, ACubeHasSixSquaresThenTwelveTriangles) {
    testing_support::LoggedWorld logged;
    std::vector<Vector3> points = cube();
    // This point gets index 8 and lies inside the cube, so it must not appear among the point
    // indices of the hull.
    points.push_back({0.5f, 0.5f, 0.5f});
    ConvexHull3D hull(points);
    EXPECT_EQ(hull.getNumVertices(), 8);
    EXPECT_EQ(hull.getNumFaces(), 6);
    for (const auto& face : hull.getFaces()) EXPECT_EQ(face.size(), 4u);
    std::vector<int> indices = hull.getVertexPointIndices();
    EXPECT_EQ(std::count(indices.begin(), indices.end(), 8), 0);
    expectClosedAndContaining(hull, points);
    auto plain = hull.getFaces(),
         flagged = hull.getFaces(ConvexHull3D::INDEXED_FROM_ONE | ConvexHull3D::CLOCKWISE);
    // Indexing from one adds 1 to each entry. Clockwise order keeps the first vertex and reverses
    // the others, so position 1 now holds what was at position 3.
    EXPECT_EQ(flagged[0][0], plain[0][0] + 1);
    EXPECT_EQ(flagged[0][1], plain[0][3] + 1);
    hull.triangulate();
    // Each of the six squares splits into two triangles.
    EXPECT_EQ(hull.getNumFaces(), 12);
    expectClosedAndContaining(hull, points);
    EXPECT_TRUE(logged.texts(engine::LogKind::error).empty());
}

TEST(ConvexHull3D, SeededRandomCloudsGiveClosedHullsAroundEveryPoint) {
    testing_support::LoggedWorld logged;
    engine::Random random(2024);
    // One hull serves all trials, so each build must fully replace the one before.
    ConvexHull3D hull;
    for (int trial = 0; trial < 40; ++trial) {
        std::vector<Vector3> points;
        // Cloud sizes run from 4, the fewest points that can enclose a volume, up to 199.
        const int count = 4 + trial * 5;
        for (int i = 0; i < count; ++i) {
            Vector3 p{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)};
            // Every other cloud lies on a sphere, where many points are hull vertices.
            points.push_back(trial % 2 ? p.normalized() * 3 : p * 5);
        }
        hull.build(points);
        expectClosedAndContaining(hull, points);
        hull.triangulate();
        expectClosedAndContaining(hull, points, false);
    }
    EXPECT_TRUE(logged.texts(engine::LogKind::error).empty());
}

TEST(ConvexHull3D, GridsWithManyCoplanarAndRepeatedPoints) {
    testing_support::LoggedWorld logged;
    std::vector<Vector3> points;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) points.push_back({float(x), float(y), float(z)});
    // The 64 grid points get 20 repeats. Only the 8 corners may remain, so points on edges or
    // faces and the copies must all be dropped.
    points.insert(points.end(), points.begin(), points.begin() + 20);
    ConvexHull3D hull(points);
    EXPECT_EQ(hull.getNumVertices(), 8);
    expectClosedAndContaining(hull, points);
}

TEST(ConvexHull3D, NearlyDegenerateCloudsBuildOrRaiseButNeverFail) {
    testing_support::LoggedWorld logged;
    engine::Random random(5);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    ConvexHull3D hull;
    for (int trial = 0; trial < 60; ++trial) {
        std::vector<Vector3> points;
        // Every third cloud is exactly flat. The others are squeezed in z by a power of ten: trial
        // 10 gives 10^-2, so z stays within 0.01 of the plane.
        const float flatness = trial % 3 == 0 ? 0 : std::pow(10.f, -float(trial % 8));
        for (int i = 0; i < 30; ++i) {
            Vector3 p{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f) * flatness};
            // Rounding leaves x and y at -1, 0 or 1, which stacks the 30 points in at most nine
            // columns.
            points.push_back(trial % 4 == 1 ? Vector3{std::round(p.x), std::round(p.y), p.z} : p);
        }
        if (trial % 5 == 2) points[3] = {nan, 0, 0};
        if (trial % 7 == 3) points[4] = {inf, 1, 1};
        // Either outcome is allowed, but only std::invalid_argument counts as a refusal. Any other
        // exception escapes and fails the test.
        try {
            hull.build(points);
        } catch (const std::invalid_argument&) {
            continue;
        }
        // Only the index range is checked here, since closure and convexity are not demanded of
        // nearly flat input.
        for (const auto& face : hull.getFaces())
            for (int index : face) EXPECT_TRUE(index >= 0 && index < hull.getNumVertices());
    }
}

TEST(ConvexHull3D, BadInputRaisesAfterItsWarnings) {
    testing_support::LoggedWorld logged;
    ConvexHull3D hull;
    // Turns the outcome into a string: the exception text, or "built" when nothing was thrown. The
    // count is passed separately so that it can disagree with the array.
    auto message = [&](std::vector<Vector3> points, int nump) {
        try {
            hull.build(points, nump);
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("built");
    };
    EXPECT_EQ(message({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 3), "Less than four input points specified");
    EXPECT_EQ(message(std::vector<Vector3>(5), 6), "Point array too small for specified number of points");
    EXPECT_EQ(message({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 4), "Input points appear to be coplanar");
    EXPECT_TRUE(logged.texts(engine::LogKind::warning).empty());
    // Only the refusal is pinned here, not its wording; the warning that comes with it is compared
    // exactly.
    EXPECT_NE(message({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, 5), "built");
    EXPECT_EQ(logged.texts(engine::LogKind::warning),
              std::vector<std::string>{"Input points appear to be colinear"});
    // Without this the next comparison would also see the colinear warning from the call above.
    logged.clearLines();
    EXPECT_NE(message(std::vector<Vector3>(6, Vector3{2, 2, 2}), 6), "built");
    EXPECT_EQ(logged.texts(engine::LogKind::warning),
              (std::vector<std::string>{"Input points appear to be coincident",
                                        "Input points appear to be colinear"}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NE(message(std::vector<Vector3>(6, Vector3{nan, 0, 1}), 6), "built");
    // The builder is usable again after a failure.
    std::vector<Vector3> points = cube();
    hull.build(points);
    EXPECT_EQ(hull.getNumVertices(), 8);
}

TEST(ConvexHull3D, DebugLinesTellTheBuild) {
    testing_support::LoggedWorld logged;
    ConvexHull3D hull;
    hull.setDebug(true);
    hull.findIndex = 4;
    // Four points form the starting tetrahedron and one is left over. All five are corners of the
    // final hull, so whichever is left lies outside and needs exactly one iteration.
    std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}};
    hull.build(points);
    auto lines = logged.texts(engine::LogKind::information);
    EXPECT_EQ(lines.front(), "initial vertices:");
    EXPECT_EQ(lines.back(), "hull done");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "iteration 1 done"), lines.end());
}

}  // namespace
}  // namespace Tarnwick
