/*
 * Fixes the arithmetic and the edge cases of the two-, three- and four-component vectors.
 * Comparing vectors with EXPECT_EQ is approximate, which is why computed results can be checked
 * against rounded literals such as 0.6 and 0.8. Checks that need an exact number compare a single
 * float instead.
 */
#include <gtest/gtest.h>

#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {
namespace {

TEST(Vector, EqualityToleratesLessThanOneHundredThousandth) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    EXPECT_EQ(Vector2(0, 0), Vector2(7e-6f, 0));
    EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 2e-5f));
}

TEST(Vector, NormalisingATinyVectorGivesZero) {
    // The squared length is compared because vector equality would also accept a tiny leftover:
    // (7e-6, 0) already counts as equal to zero.
    EXPECT_EQ(Vector3(0, 0, 1e-5f).normalized().sqrMagnitude(), 0);
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().sqrMagnitude(), 0);
    EXPECT_EQ(Vector4().normalized().sqrMagnitude(), 0);
    EXPECT_NEAR(Vector3(0, 0, 2e-5f).normalized().z, 1, 1e-6f);
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
}

TEST(Vector, CrossProductFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector2::cross(Vector2::right(), Vector2::up()), 1);
}

TEST(Vector, AnglesInDegrees) {
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), Vector3::right()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
    // The sign comes from the axis passed last: turning from forward to right about up is
    // positive, to left negative.
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
    // A zero vector has no direction, and the angle is then defined as 0 and not NaN.
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::right()), 0);
    EXPECT_NEAR(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::angle(Vector2(1, 0), Vector2(-1, 0)), 180, 1e-4f);
}

TEST(Vector, InterpolationAndSteps) {
    EXPECT_EQ(Vector3::lerp(Vector3::zero(), Vector3(10, 0, 0), 2), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::lerpUnclamped(Vector3::zero(), Vector3(10, 0, 0), 2), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), Vector3(0, 0, 10), 4), Vector3(0, 0, 4));
    EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), Vector3(0, 0, 10), 40), Vector3(0, 0, 10));
    // Start and target coincide, so there is no direction to step in and the target itself must
    // come back.
    EXPECT_EQ(Vector2::moveTowards(Vector2::one(), Vector2::one(), 1), Vector2::one());
    // The length is 10, so clamping to 5 halves the components; a vector already shorter, as in
    // the next check, is left alone.
    EXPECT_EQ(Vector3::clampMagnitude(Vector3(0, 6, 8), 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::clampMagnitude(Vector3(0, 1, 0), 5), Vector3(0, 1, 0));
}

TEST(Vector, ProjectionAndReflection) {
    EXPECT_EQ(Vector3::project(Vector3(3, 4, 0), Vector3(2, 0, 0)), Vector3(3, 0, 0));
    // Projecting onto a zero vector would divide by its squared length of 0, so zero is the
    // expected answer.
    EXPECT_EQ(Vector3::project(Vector3(3, 4, 0), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::projectOnPlane(Vector3(3, 4, 0), Vector3::up()), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
}

TEST(Vector, ComponentWiseHelpers) {
    EXPECT_EQ(Vector3::scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4).xyz(), Vector3(1, 2, 3));
}

TEST(Vector, SmoothDampReachesTheTarget) {
    Vector3 position, velocity;
    for (int frame = 0; frame < 600; ++frame) {
        // The call updates the velocity as well as returning the position, so the same variable
        // must be handed in frame after frame. The 600 steps of 1/60 add up to 10 seconds, fifty
        // times the 0.2 smoothing time.
        position = Vector3::smoothDamp(position, Vector3(3, 0, 4), velocity, 0.2f, 1.0f / 60);
    }
    EXPECT_EQ(position, Vector3(3, 0, 4));
    EXPECT_EQ(velocity, Vector3::zero());
}

}  // namespace
}  // namespace engine
