/*
 * Checks 3D vector helpers for lengths, snapping, polylines, intersections and rotations, then the
 * line and bounds helpers built around them. Most cases use axis-aligned figures with exact
 * answers, and many aim at input without a proper result, such as empty lists, zero vectors or
 * spheres that do not meet. Only the line and bounds tests need a world, because they work on
 * scene objects.
 */
#include "math/vectors/Vector3Extensions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "math/vectors/BoundsExtensions.hpp"
#include "math/vectors/LineExtensions.hpp"
#include "math/vectors/Vector4Extensions.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;
using V3 = Vector3Extensions;

TEST(Vector3Extensions, LengthShaping) {
    EXPECT_EQ(V3::Limit({3, 4, 0}, 1), (Vector3{0.6f, 0.8f, 0}));
    // A zero vector has no direction to be lengthened in, so it stays zero even below the lower
    // limit.
    EXPECT_EQ(V3::LowerLimit(Vector3::zero(), 2), Vector3::zero());
    EXPECT_EQ(V3::LowerLimit({0, 1, 0}, 2), (Vector3{0, 2, 0}));
    EXPECT_EQ(V3::Clamp({0, 10, 0}, 1, 3), (Vector3{0, 3, 0}));
    EXPECT_EQ(V3::DistanceToMove({0, 0, 0}, {10, 0, 0}, 2), (Vector3{2, 0, 0}));
    // Extents here are the full absolute differences, not half of them: |1 - (-2)| = 3 and |-1 -
    // 3| = 4.
    EXPECT_EQ(V3::GetExtents({1, -1, 0}, {-2, 3, 0}), (Vector3{3, 4, 0}));
}

TEST(Vector3Extensions, StepToNearestMultiple) {
    // The result is the step to the multiple, not the multiple itself: 2.2 needs -0.2 to reach 2,
    // and 5 needs nothing. The halfway value 2.5 below goes up to 3.
    Vector3 delta = V3::GetDeltaToNearest({2.2f, -2.2f, 5}, 1);
    EXPECT_NEAR(delta.x, -0.2f, 1e-5);
    EXPECT_NEAR(delta.y, 0.2f, 1e-5);
    EXPECT_EQ(delta.z, 0);
    EXPECT_FLOAT_EQ(V3::GetDeltaToNearest({2.5f, 0, 0}, 1).x, 0.5f);
}

TEST(Vector3Extensions, Polylines) {
    std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // The length up to each point is 0, 1, 2, 3, and the first index that reaches 1.5 is 2. A
    // length beyond the end gives the last index, and an empty line gives -1.
    EXPECT_EQ(V3::GetIndexToLength(line, 1.5f), 2);
    EXPECT_EQ(V3::GetIndexToLength(line, 0), 0);
    EXPECT_EQ(V3::GetIndexToLength(line, 10), 3);
    EXPECT_EQ(V3::GetIndexToLength(std::vector<Vector3>{}, 1), -1);
    EXPECT_EQ(V3::CalculateTotalLength(line), 3);
    // Squares are summed per segment, 1 + 1 + 1 = 3; this is not the square of the total length,
    // which would be 9.
    EXPECT_EQ(V3::CalculateTotalSqLength(line), 3);
    EXPECT_EQ(V3::GetMin(std::vector<Vector3>{}), V3::MaxValue);
    EXPECT_EQ(
        Vector4Extensions::GetIndexToLength(std::vector<engine::Vector4>{{0, 0, 0, 0}, {0, 0, 0, 2}}, 1), 1);
}

TEST(Vector3Extensions, Snapping) {
    // Builds a vector of length 2, tilted from up towards +x by the given degrees.
    auto fromUp = [](float degrees) {
        float r = degrees * 0.017453292f;
        return Vector3{std::sin(r) * 2, std::cos(r) * 2, 0};
    };
    // The angle from up is rounded to the nearest multiple of 90: 50 becomes 90, 40 becomes 0 and
    // 170 becomes 180. The length of 2 is kept.
    Vector3 snapped = V3::SnapTo(fromUp(50), 90);
    EXPECT_NEAR(Vector3::angle(snapped, Vector3::up()), 90, 1e-3);
    EXPECT_NEAR(snapped.magnitude(), 2, 1e-5);
    EXPECT_EQ(V3::SnapTo(fromUp(40), 90), (Vector3{0, 2, 0}));
    EXPECT_EQ(V3::SnapTo(fromUp(170), 90), (Vector3{0, -2, 0}));
}

TEST(Vector3Extensions, SegmentsAndLines) {
    EXPECT_TRUE(V3::IsPointBetweenTwoPoints({1, 0, 5}, {0, 0, 0}, {2, 0, 0}, 0.01f));  // z is ignored
    EXPECT_FALSE(V3::IsPointBetweenTwoPoints({3, 0, 0}, {0, 0, 0}, {2, 0, 0}, 0.01f));
    EXPECT_FLOAT_EQ(V3::DistLineSegment({0, 0, 0}, {2, 0, 0}, {1, 3, 0}), 3);
    EXPECT_EQ(V3::ClosestPointOnLineSegment({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), (Vector3{2, 0, 0}));

    Vector3 hit;
    // Each line is given as a start and a direction, not as two points: the second runs from (1,
    // -1, 0) to (1, 1, 0) and crosses the first halfway.
    EXPECT_TRUE(V3::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {0, 2, 0}, 0.01f, true));
    EXPECT_EQ(hit, (Vector3{1, 0, 0}));
    // The crossing now falls on the first line's start, which does not count when the flag is
    // false.
    EXPECT_FALSE(V3::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {0, -1, 0}, {0, 2, 0}, 0.01f, false));
    EXPECT_FALSE(V3::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 0, 0}, 0.01f, true));
}

TEST(Vector3Extensions, TrilaterationFindsMirroredPointsOrNone) {
    Vector3 s1, s2;
    float r = std::sqrt(2.0f);
    // The common points are (0, 0, 1) and (0, 0, -1): each is 1 from the origin and sqrt(2) from
    // the other two centres. They mirror each other in the plane through the centres, hence the
    // exact comparison of z.
    ASSERT_EQ(V3::Trilateration({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, r, r, 1, s1, s2), 2);
    EXPECT_EQ(s1.z, -s2.z);
    EXPECT_NEAR(std::fabs(s1.z), 1, 1e-5);
    EXPECT_NEAR(s1.x, 0, 1e-5);

    // The first two spheres meet but the third lies apart: no common point, no NaN.
    EXPECT_EQ(V3::Trilateration({0, 0, 0}, {2, 0, 0}, {0, 10, 0}, 1.5f, 1.5f, 1, s1, s2), 0);
    EXPECT_EQ(s1, Vector3::zero());
    EXPECT_EQ(s2, Vector3::zero());
    // Here even the first two spheres do not meet: their centres are 10 apart and the radii add up
    // to only 2.
    EXPECT_EQ(V3::Trilateration({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, 1, 1, 1, s1, s2), 0);
}

TEST(Vector3Extensions, SignedAnglesAndRotations) {
    // Angles come back in degrees, positive when turning from +x towards +y, whereas RotateZ below
    // takes radians.
    EXPECT_FLOAT_EQ(V3::AngleBetterZ({1, 0, 0}, {0, 1, 0}), 90);
    EXPECT_FLOAT_EQ(V3::AngleBetterZ({0, 1, 0}, {1, 0, 0}), -90);
    Vector3 turned = V3::RotateZ({1, 0, 0}, 1.5707964f);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    EXPECT_TRUE(V3::IsNAN({0, NAN, 0}));
    EXPECT_EQ(V3::ToStringBetter({1.5f, -2, 0}), "(1.5,-2,0)");
    EXPECT_EQ(V3::ToStringSimple({1.5f, -2, 0}), "1.5,-2,0");
}

TEST(LineExtensions, ShortArraysClearAndShortListsKeep) {
    testing_support::LoggedWorld logged;
    auto& line = logged.world().createObject("Line").addComponent<engine::LineRenderer>();
    std::vector<Vector3> two{{0, 0, 0}, {1, 0, 0}}, one{{5, 5, 5}};
    LineExtensions::SetPositions(line, std::span<const Vector3>(two));
    EXPECT_EQ(line.positions.size(), 2u);
    // Through a pointer, a list with fewer than two points, or none at all, leaves the line as it
    // was. The span overload further down clears the line instead.
    LineExtensions::SetPositions(line, &one);
    LineExtensions::SetPositions(line, nullptr);
    EXPECT_EQ(line.positions.size(), 2u);
    LineExtensions::SetPositions(line, std::span<const Vector3>(one));
    EXPECT_TRUE(line.positions.empty());
}

TEST(BoundsExtensions, UnionAndTheBoxOfNoMeshes) {
    testing_support::LoggedWorld logged;
    // Each box is a centre and a size, so in x they cover -1 to 1 and 2 to 4; the union also spans
    // the gap between them.
    engine::Bounds joined = BoundsExtensions::Union({{0, 0, 0}, {2, 2, 2}}, {{3, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(joined.min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(joined.max(), (Vector3{4, 1, 1}));
    engine::SceneObject& empty = logged.world().createObject("Empty");
    // The object is moved off the origin so the test can tell that, without meshes, the result is
    // a zero box at the origin and not one at the object's position.
    empty.transform().setPosition({3, 3, 3});
    engine::Bounds none = BoundsExtensions::BoundsForTransform(empty.transform());
    EXPECT_EQ(none.center, Vector3::zero());
    EXPECT_EQ(none.extents, Vector3::zero());
}

}  // namespace
}  // namespace Tarnwick
