/*
 * Checks 2D and 3D line segments and planes: the values derived from their ends, their
 * intersections, and their distances to points. Many calls return a flag and write a point or
 * distance through an argument, so the tests preset that argument to see whether a miss leaves it
 * alone. Reversed, overlapping and zero-length segments are covered because they are the cases
 * where the usual formulas break down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/lines/VVLine2D.hpp"
#include "math/lines/VVLine3D.hpp"
#include "math/lines/VVPlane.hpp"

namespace Tarnwick {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(VVLine2D, NormalAndCentreFollowTheEnds) {
    VVLine2D line({0, 0}, {2, 0});
    // The normal is the direction turned a quarter to the right: (1, 0) becomes (0, -1). IsLeft is
    // therefore false for a point reached along it.
    EXPECT_EQ(line.Normal(), (Vector2{0, -1}));
    EXPECT_EQ(line.Center(), (Vector2{1, 0}));
    line.SetB({0, 2});
    EXPECT_EQ(line.Normal(), (Vector2{1, 0}));
    EXPECT_FALSE(line.IsLeft(line.A() + line.Normal()));
}

TEST(VVLine2D, IntersectionsWhateverTheDirections) {
    struct Case {
        Vector2 a, b, c, d;
        bool hit;
        Vector2 at;
    };
    // When collinear segments overlap, the reported point is the first shared one met when walking
    // the first segment from its start. Going from 3 to 1 against 2 to 0, that is (2, 0).
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true, {1, 0}},
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, false, {}},  // collinear vertical, apart
        {{0, 0}, {0, 2}, {0, 3}, {0, 1}, true, {0, 1}},
        {{3, 0}, {1, 0}, {2, 0}, {0, 0}, true, {2, 0}},  // right to left, overlapping
        {{3, 0}, {2, 0}, {4, 0}, {0, 0}, true, {3, 0}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {}},     // parallel
        {{0, 0}, {4, 0}, {1, 0}, {2, 0}, true, {1, 0}},  // the other lies inside this one
    };
    for (const Case& c : cases) {
        // The preset shows that a miss does not write to the output.
        Vector2 at{9, 9};
        EXPECT_EQ(VVLine2D(c.a, c.b).GetIntersection(VVLine2D(c.c, c.d), at), c.hit);
        EXPECT_EQ(at, (c.hit ? c.at : Vector2{9, 9}));
    }
}

TEST(VVLine2D, DistancesToPointsAndSides) {
    VVLine2D line({0, 0}, {2, 0});
    Vector2 closest;
    EXPECT_FLOAT_EQ(line.LineToPointDistance({1, 5}), 5);
    // Past the end, the distance is measured to the end point: 4 - 2 = 2.
    EXPECT_FLOAT_EQ(line.LineToPointDistance({4, 0}), 2);
    EXPECT_FLOAT_EQ(line.LineToPointDistance({4, 0}, closest), 2);
    EXPECT_EQ(closest, (Vector2{2, 0}));
    // The two overloads differ for a zero-length line: the one that reports the closest point
    // measures to it, while the other gives NaN.
    EXPECT_FLOAT_EQ(VVLine2D({1, 1}, {1, 1}).LineToPointDistance({1, 4}, closest), 3);
    EXPECT_TRUE(std::isnan(VVLine2D({1, 1}, {1, 1}).LineToPointDistance(Vector2{1, 1})));
    EXPECT_FALSE(line.SameSide({1, 1}, {1, -1}));
    EXPECT_TRUE(line.SameSide({1, 0}, {1, -1}));
}

TEST(VVLine3D, DerivedValuesFollowEveryChange) {
    VVLine3D line({0, 0, 0}, {0, 0, 2});
    EXPECT_FLOAT_EQ(line.GetLength(), 2);
    EXPECT_EQ(line.GetNormalizedDirection(), (Vector3{0, 0, 1}));
    // The argument is a fraction of the length and is not clamped: 1.5 * 2 = 3. ClosestPointTo
    // does clamp to the ends.
    EXPECT_EQ(line.GetPositionAlongLine(1.5f), (Vector3{0, 0, 3}));
    EXPECT_EQ(line.ClosestPointTo({5, 5, 1}), (Vector3{0, 0, 1}));
    EXPECT_EQ(line.ClosestPointTo({0, 0, -3}), line.A());
    line.Reset();
    EXPECT_EQ(line.GetLength(), 0);
    // A zero-length line has a zero direction, not NaN.
    EXPECT_EQ(line.GetNormalizedDirection(), Vector3{});
}

TEST(VVLine3D, FirstIntersectionIsTheNearest) {
    VVLine3D line({0, 0, 0}, {10, 0, 0});
    // The nearer segment comes second, so returning the first hit in array order would fail. The
    // result points into the caller's array.
    const VVLine3D segments[] = {{{3, -1, 0}, {3, 1, 0}}, {{1, -1, 0}, {1, 1, 0}}};
    Vector3 best{7, 7, 7};
    EXPECT_EQ(VVLine3D::FindFirstIntersection(line, segments, best), &segments[1]);
    EXPECT_EQ(best, (Vector3{1, 0, 0}));
    const VVLine3D misses[] = {{{20, -1, 0}, {20, 1, 0}}};
    best = {7, 7, 7};
    EXPECT_EQ(VVLine3D::FindFirstIntersection(line, misses, best), nullptr);
    EXPECT_EQ(best, (Vector3{7, 7, 7}));
}

TEST(VVPlane, SidesDistancesAndRays) {
    // The arguments are a point and then a normal, which is scaled to unit length. The distance is
    // minus their dot product, so a plane at height 5 gives -5.
    VVPlane plane(Vector3{0, 5, 0}, Vector3{0, 2, 0});
    EXPECT_EQ(plane.Normal(), (Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(plane.Distance(), -5);
    EXPECT_EQ(plane.Position(), (Vector3{0, -5, 0}));
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({0, 7, 0}), 2);
    EXPECT_FALSE(plane.GetSide({}));
    float enter = 0;
    EXPECT_TRUE(plane.Raycast(engine::Ray({}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5);
    // A parallel ray sets enter to 0, and one pointing away sets it to a negative distance. Both
    // return false, so enter means a hit only when the result is true.
    EXPECT_FALSE(plane.Raycast(engine::Ray({}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0);
    EXPECT_FALSE(plane.Raycast(engine::Ray({}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -5);
    EXPECT_TRUE(plane.SameSide(VVLine3D({0, 9, 0}, {1, 6, 0})));
    // The normal is the cross product of the edges from the first point, so the order of the
    // points decides its direction.
    EXPECT_EQ(VVPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).Normal(), (Vector3{0, 0, 1}));
}

}  // namespace
}  // namespace Tarnwick
