/*
 * Checks 2D segment, line and circle helpers on figures with simple coordinates. Many of them
 * answer through output parameters, so the tests fix what those hold after a miss as well as after
 * a hit: segment intersection leaves them alone, while the circle search fills unused ones with
 * NaN.
 */
#include "math/vectors/Vector2Extensions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tarnwick {
namespace {

using engine::Vector2;
using V2 = Vector2Extensions;

TEST(Vector2Extensions, SegmentsIntersectIncludingEndpoints) {
    Vector2 hit{9, 9};
    EXPECT_TRUE(V2::LineIntersection({1, 0}, {1, 2}, {0, 1}, {2, 1}, hit));
    EXPECT_EQ(hit, (Vector2{1, 1}));
    EXPECT_TRUE(V2::LineIntersection({1, 0}, {1, 2}, {2, 1}, {0, 1}, hit));
    // The segments share only the end point (1, 1), which still counts as a crossing.
    EXPECT_TRUE(V2::LineIntersection({0, 0}, {1, 1}, {1, 1}, {2, 0}, hit));
    EXPECT_EQ(hit, (Vector2{1, 1}));
}

TEST(Vector2Extensions, MissesLeaveTheOutputAlone) {
    struct Case {
        Vector2 p1, p2, p3, p4;
    } misses[] = {
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}},     // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}},     // collinear and overlapping
        {{0, 0}, {1, 1}, {3, 0}, {2.5f, 3}},  // the lines cross outside both segments
    };
    // The output starts at a value no case would produce, so that any write shows. The last pair
    // meets near (2.57, 2.57), past the end of the first segment, which is enough for a miss.
    for (const Case& c : misses) {
        Vector2 hit{7, 7};
        EXPECT_FALSE(V2::LineIntersection(c.p1, c.p2, c.p3, c.p4, hit));
        EXPECT_EQ(hit, (Vector2{7, 7}));
    }
}

TEST(Vector2Extensions, ProjectedFormsWriteOnlyTheirComponents) {
    // y keeps its 5, although the inputs have heights 0 and 3; only x and z are written.
    engine::Vector3 hit{5, 5, 5};
    EXPECT_TRUE(V2::LineIntersectionXZ({1, 0, 0}, {1, 0, 2}, {0, 3, 1}, {2, 3, 1}, hit));
    EXPECT_EQ(hit, (engine::Vector3{1, 5, 1}));
}

TEST(Vector2Extensions, LineAndCircle) {
    Vector2 a, b;
    // Circle centre and radius come first, then two points on the line. The crossing further along
    // the line's direction is returned first.
    EXPECT_EQ(V2::FindLineCircleIntersections(0, 0, 1, {-2, 0}, {2, 0}, a, b), 2);
    EXPECT_EQ(a, (Vector2{1, 0}));
    EXPECT_EQ(b, (Vector2{-1, 0}));
    EXPECT_EQ(V2::FindLineCircleIntersections(0, 0, 1, {-2, 1}, {2, 1}, a, b), 1);
    EXPECT_EQ(a, (Vector2{0, 1}));
    EXPECT_TRUE(std::isnan(b.x));
    // Points this close together do not define a line, so nothing is found, even though they lie
    // inside the circle.
    EXPECT_EQ(V2::FindLineCircleIntersections(0, 0, 1, {0, 0}, {0.0002f, 0}, a, b), 0);
    EXPECT_TRUE(std::isnan(a.x) && std::isnan(b.y));
    EXPECT_FALSE(V2::TestLineAgainstCircle({-2, 3}, {2, 3}, {0, 0}, 1));
}

TEST(Vector2Extensions, Distances) {
    Vector2 closest;
    // Both line points coincide, so there is no direction to project on and that point is the
    // answer.
    EXPECT_EQ(V2::ClosestPointOnLineToPoint({5, 5}, {1, 1}, {1, 1}), (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(V2::PointToLineDistance({1, 3}, {0, 0}, {2, 0}, closest), 3);
    EXPECT_EQ(closest, (Vector2{1, 0}));

    Vector2 aClose, bClose;
    EXPECT_EQ(V2::LineToLineDistance({0, 0}, {2, 2}, {0, 2}, {2, 0}, aClose, bClose), 0);
    EXPECT_EQ(aClose, (Vector2{1, 1}));
    EXPECT_EQ(bClose, (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(V2::LineToLineDistance({0, 0}, {2, 0}, {0, 1}, {2, 1}, aClose, bClose), 1);
    EXPECT_EQ(aClose, (Vector2{0, 0}));  // the first candidate wins the tie
    EXPECT_EQ(bClose, (Vector2{0, 1}));
}

TEST(Vector2Extensions, SidesAndCollections) {
    EXPECT_TRUE(V2::IsLeft(Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}));
    EXPECT_FALSE(V2::IsLeft(Vector2{0, 0}, Vector2{1, 0}, Vector2{2, 0}));
    std::vector<Vector2> none;
    // An empty list gives the largest float as minimum and the lowest as maximum, so taking the
    // min or max with any further value yields that value.
    EXPECT_EQ(V2::GetMin(none).x, 3.4028235e38f);
    EXPECT_EQ(V2::GetMax(none).y, -3.4028235e38f);
    EXPECT_EQ(V2::Limit({3, 4}, 1), (Vector2{0.6f, 0.8f}));
    // A length equal to the limit, here 5, is left unchanged.
    EXPECT_EQ(V2::Limit({3, 4}, 5), (Vector2{3, 4}));
}

}  // namespace
}  // namespace Tarnwick
