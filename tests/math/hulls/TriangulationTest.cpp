/*
 * Exercises the planar triangulation, the 2D hull outline with its spiral ordering, and a
 * component that turns an object over time. Fixed shapes pin exact results, while seeded random
 * clouds are judged by geometric properties: empty circumcircles for triangles, and all points on
 * one side of each edge for outlines. Degenerate input is mostly run just to show that it neither
 * crashes nor throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Random.hpp"
#include "math/hulls/ConvexHull.hpp"
#include "math/hulls/Rotater.hpp"
#include "math/hulls/Triangulate.hpp"
#include "support/LoggedWorld.hpp"
#include "support/WorldFixture.hpp"

namespace Tarnwick {
namespace {

using engine::Vector2;
using engine::Vector3;

float area(const VVTriangle3D& t) { return Vector3::cross(t.b - t.a, t.c - t.a).magnitude() / 2; }

TEST(Triangulate, OneTriangleRunsClockwiseAndTheInputComesBackSorted) {
    std::vector<Vector3> points{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
    auto triangles = Triangulate::triangulate(points);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0].normal, (Vector3{0, 0, 1}));
    // The argument is sorted in place, so the point with the largest x ends up last.
    EXPECT_EQ(points.back(), (Vector3{1, 0, 0}));
    // The four corners lie on one circle, so either diagonal is a valid split. The total area is
    // checked instead of the corners of each triangle.
    std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    auto two = Triangulate::triangulate(square);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(area(two[0]) + area(two[1]), 1);
}

TEST(Triangulate, NoCircumcircleHoldsAnotherPointOfASeededCloud) {
    engine::Random random(7);
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<Vector3> points;
        for (int i = 0; i < 5 + trial * 4; ++i)
            points.push_back({random.range(0.f, 10.f), random.range(0.f, 10.f), 0});
        // Copied first because triangulate reorders its argument.
        const std::vector<Vector3> input = points;
        auto triangles = Triangulate::triangulate(points);
        EXPECT_FALSE(triangles.empty());
        for (VVTriangle3D& t : triangles) {
            EXPECT_EQ(t.normal, (Vector3{0, 0, 1}));
            Vector3 circle;
            // The result packs the circle into one vector: centre in x and y, radius in z.
            Triangulate::circumCircle(t.a, t, circle);
            for (Vector3 p : input) {
                // The triangle's own corners lie on the circle and would fail a strict outside
                // test.
                if (p == t.a || p == t.b || p == t.c) continue;
                float d = Vector2::distance({p.x, p.y}, {circle.x, circle.y});
                // The slack is relative to the radius, because thin triangles have very large
                // circles whose rounding error grows with them.
                EXPECT_GT(d, circle.z * (1 - 1e-4f));
            }
        }
    }
}

TEST(Triangulate, DegenerateInputNeverFails) {
    testing_support::LoggedWorld logged;
    std::vector<std::vector<Vector3>> inputs{
        {},
        {{1, 1, 0}},
        {{1, 1, 0}, {2, 2, 0}},
        std::vector<Vector3>(8, Vector3{3, 3, 0}),
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
        {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 0, 0}, {0, 1, 0}},
    };
    // The triangles are discarded; these inputs only have to come back without a fatal failure.
    for (auto& input : inputs) EXPECT_NO_FATAL_FAILURE(Triangulate::triangulate(input));
    // Three points at the same height have no common circle. The call returns false, leaves the
    // output at its preset 9s and logs a line, which is read as the latest one.
    std::vector<Vector3> level{{0, 2, 0}, {1, 2, 0}, {3, 2, 0}};
    Vector3 circle{9, 9, 9};
    EXPECT_FALSE(Triangulate::circumCircle({1, 2, 0}, VVTriangle3D(level[0], level[1], level[2]), circle));
    EXPECT_EQ(circle, (Vector3{9, 9, 9}));
    EXPECT_EQ(logged.texts(engine::LogKind::information).back(), "CircumCircle: Points are coincident.");
}

// The cross product is the edge length times the signed distance of p from the edge, positive on
// the left. With a = (0, 0), b = (1, 0) and p = (0, 1) it is 1.
bool leftOrOn(Vector2 a, Vector2 b, Vector2 p) { return Vector2::cross(b - a, p - a) >= -1e-4f; }

TEST(ConvexHull, OutlinesCloseCounterClockwiseAroundEveryPoint) {
    const std::vector<Vector2> five{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
    // The first point is repeated at the end, so four corners give five entries, and the inner
    // point is dropped.
    EXPECT_EQ(*ConvexHull::ComputeHull(five), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    const std::vector<Vector2> topFirst{{0, 1}, {1, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}};
    // These are the same five points in another order, yet the outline starts elsewhere: the start
    // depends on the input order.
    EXPECT_EQ(ConvexHull::ComputeHull(topFirst)->front(), (Vector2{0, 1}));
    // Unlike the outline, the spiral keeps inner points and does not repeat its first.
    EXPECT_EQ(ConvexHull::ComputeSpiral(five)->size(), 5u);
    engine::Random random(11);
    for (int trial = 0; trial < 50; ++trial) {
        std::vector<Vector2> points;
        for (int i = 0; i < 3 + trial; ++i)
            points.push_back({random.range(-5.f, 5.f), random.range(-5.f, 5.f)});
        std::vector<Vector2> hull = *ConvexHull::ComputeHull(points);
        // The smallest outline is a triangle plus its repeated first point.
        ASSERT_GE(hull.size(), 4u);
        EXPECT_EQ(hull.front(), hull.back());
        for (std::size_t i = 0; i + 1 < hull.size(); ++i)
            for (Vector2 p : points) EXPECT_TRUE(leftOrOn(hull[i], hull[i + 1], p));
        EXPECT_EQ(ConvexHull::ComputeSpiral(points)->size(), points.size());
    }
}

TEST(ConvexHull, DegenerateInput) {
    EXPECT_FALSE(ConvexHull::ComputeHull({}).has_value());
    // Coincident points collapse to one entry, with no closing copy added.
    EXPECT_EQ(ConvexHull::ComputeHull(std::vector<Vector2>(4, Vector2{2, 2}))->size(), 1u);
    const std::vector<Vector2> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    std::vector<Vector2> hull = *ConvexHull::ComputeHull(line);
    EXPECT_EQ(hull.back(), (Vector2{0, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NO_FATAL_FAILURE(
        ConvexHull::ComputeSpiral(std::vector<Vector2>{{nan, 0}, {1, 1}, {nan, nan}, {0, 2}}));
    // Angles start at the positive y axis and grow clockwise up to a full turn, so (-1, 0) gives 3
    // pi / 2 and not a negative value.
    EXPECT_DOUBLE_EQ(ConvexHull::ComputeAngle({0, 1}), 0);
    EXPECT_DOUBLE_EQ(ConvexHull::ComputeAngle({1, 0}), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ConvexHull::ComputeAngle({0, -1}), std::numbers::pi);
    EXPECT_DOUBLE_EQ(ConvexHull::ComputeAngle({-1, 0}), 3 * std::numbers::pi / 2);
}

class RotaterTest : public testing_support::WorldFixture {};

TEST_F(RotaterTest, TurnsAboutItsOwnAxis) {
    engine::SceneObject& spinner = world().createObject("Spinner");
    spinner.transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    auto& rotater = spinner.addComponent<Rotater>();
    rotater.rotSpeed = 60;
    step(61);
    // After a second at 60 degrees a second about its local y.
    Vector3 expected = engine::Quaternion::euler(90, 0, 0) * engine::Quaternion::angleAxis(60, {0, 1, 0}) *
                       Vector3::forward();
    // A turn of one degree moves a unit vector by about 0.017, so this tolerance forgives an error
    // of roughly one degree.
    EXPECT_LT(Vector3::distance(spinner.transform().forward(), expected), 0.02f);
}

}  // namespace
}  // namespace Tarnwick
