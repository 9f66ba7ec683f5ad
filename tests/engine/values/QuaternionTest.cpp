/*
 * Pins down the rotation conventions and the edge cases of the quaternion operations. Most checks
 * turn a known axis and compare the resulting vector within a tolerance, because one rotation can
 * be written as different quaternions or angles. Where the input has no unique answer, such as a
 * zero direction or opposite vectors, the tests ask for a finite or otherwise usable result.
 */
#include "engine/values/Quaternion.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool isFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(Quaternion, PositiveYawTurnsForwardTowardsRight) {
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::right(), Vector3::back());
    // Positive pitch tips forward down; positive roll tips up towards the left.
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::up(), Vector3::left());
}

TEST(Quaternion, EulerAnglesApplyZThenXThenY) {
    Vector3 degrees{30, 40, 50};
    // The rightmost factor acts on a vector first, so this product turns 50 degrees about z, then
    // 30 about x, then 40 about y.
    Quaternion combined = Quaternion::angleAxis(40, Vector3::up()) *
                          Quaternion::angleAxis(30, Vector3::right()) *
                          Quaternion::angleAxis(50, Vector3::forward());
    EXPECT_EQ(Quaternion::euler(degrees), combined);
    // A different order gives a different rotation.
    Quaternion xyz = Quaternion::angleAxis(50, Vector3::forward()) *
                     Quaternion::angleAxis(40, Vector3::up()) * Quaternion::angleAxis(30, Vector3::right());
    EXPECT_FALSE(Quaternion::euler(degrees) == xyz);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles may come back changed by whole turns: -10 returns as 350 and 450 as 90.
    for (Case c : {Case{{30, 40, 50}, {30, 40, 50}},
                   {{-10, -20, -30}, {350, 340, 330}},
                   {{0, 450, 0}, {0, 90, 0}},
                   {{89, 10, 0}, {89, 10, 0}}}) {
        expectNear(Quaternion::euler(c.in).eulerAngles(), c.out, 2e-2f);
    }
}

TEST(Quaternion, EulerAnglesSurviveLookingStraightDown) {
    // At a pitch of 90 the yaw and roll axes line up, so many yaw and roll pairs describe this
    // same rotation. The test therefore compares the rebuilt rotation and, of the angles, pins the
    // pitch alone.
    Quaternion q = Quaternion::euler(90, 30, 0);
    Vector3 back = q.eulerAngles();
    EXPECT_EQ(Quaternion::euler(back), q);
    EXPECT_NEAR(back.x, 90, 0.1f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUp) {
    Quaternion q = Quaternion::lookRotation(Vector3(1, 0, 1));
    expectNear(q * Vector3::forward(), Vector3(1, 0, 1).normalized());
    expectNear(q * Vector3::up(), Vector3::up());
    expectNear(q.eulerAngles(), Vector3(0, 45, 0));
}

TEST(Quaternion, LookRotationStaysFiniteForDegenerateDirections) {
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
    // These directions are parallel to the up axis, so their cross product with it is zero and
    // gives no sideways axis to build the rotation from.
    for (Vector3 along : {Vector3::up(), Vector3::down(), Vector3(0, 5, 0)}) {
        Quaternion q = Quaternion::lookRotation(along);
        ASSERT_TRUE(isFinite(q));
        expectNear(q * Vector3::forward(), along.normalized());
    }
    // Positive pitch tips forward down, so looking up is a pitch of -90, reported as 270.
    expectNear(Quaternion::lookRotation(Vector3::up()).eulerAngles(), Vector3(270, 0, 0));
    EXPECT_TRUE(isFinite(Quaternion::lookRotation(Vector3::forward(), Vector3::zero())));
}

TEST(Quaternion, FromToRotationHandlesOppositeVectors) {
    expectNear(Quaternion::fromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(),
               Vector3::right());
    // The cross product of opposite vectors is zero and names no turning axis. Many half turns are
    // correct here, so the check looks at where the vector lands and not at the quaternion.
    expectNear(Quaternion::fromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(),
               Vector3::left());
    expectNear(Quaternion::fromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InterpolationTakesTheShorterArcAndClamps) {
    Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(Quaternion::slerp(a, b, 0.5f), Quaternion::euler(0, 45, 0)), 0, 1e-2f);
    // Factors outside 0 to 1 are clamped: 3 gives the end b and -1 gives the start a.
    EXPECT_EQ(Quaternion::slerp(a, b, 3), b);
    EXPECT_EQ(Quaternion::lerp(a, b, -1), a);
    // Negating the four components leaves the rotation the same but puts it on the far side of the
    // blend. Without a sign flip, halfway to it would be 135 degrees the other way round instead
    // of 45.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::angle(Quaternion::slerp(a, negated, 0.5f), Quaternion::euler(0, 45, 0)), 0,
                1e-2f);
    EXPECT_NEAR(Quaternion::angle(a, b), 90, 1e-3f);
}

TEST(Quaternion, RotateTowardsStopsAtTheTarget) {
    Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(Quaternion::rotateTowards(a, b, 30), Quaternion::euler(0, 30, 0)), 0,
                1e-2f);
    EXPECT_EQ(Quaternion::rotateTowards(a, b, 200), b);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::euler(10, 20, 30);
    expectNear(Quaternion::inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    float degrees;
    Vector3 axis;
    // The axis has length 2 but comes back with length 1, and the angle is still 70.
    Quaternion::angleAxis(70, Vector3(0, 2, 0)).toAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 70, 1e-3f);
    expectNear(axis, Vector3::up());
}

}  // namespace
}  // namespace engine
