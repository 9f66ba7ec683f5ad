/*
 * Checks curve evaluation at ends and midpoints, where the result is known, and velocities against
 * numerical differences. The same helpers are then run with too few points, coinciding points, a
 * stopped clock and unusable factors, which must still give a defined result or at least return.
 * Only movement along a path needs a world, since it depends on the frame time.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "math/splines/Beziers.hpp"
#include "math/splines/CatmulRomSpline.hpp"
#include "math/splines/Spline.hpp"
#include "math/splines/VVSpline3D.hpp"
#include "support/WorldFixture.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

const std::vector<Vector3> five{{0, 0, 0}, {1, 2, 0}, {2, 0, 1}, {3, 3, 0}, {4, 0, 0}};

TEST(Spline, PicksTheCurveByThePointCount) {
    const std::vector<Vector3> two{{0, 0, 0}, {2, 4, 6}};
    EXPECT_EQ(Spline::Interp(two, 0.5f), (Vector3{1, 2, 3}));
    EXPECT_EQ(Spline::Interp(two, 0.5f, {EasingType::Step, true, false}), two[1]);
    // The path starts at the origin, so its constant velocity, end minus start, equals the end
    // point.
    EXPECT_EQ(Spline::Velocity(two, 0.9f), two[1]);
    EXPECT_EQ(Spline::Interp(five, 0), five.front());
    EXPECT_EQ(Spline::Interp(five, 1), five.back());
    EXPECT_EQ(Spline::InterpConstantSpeed(five, 1), five.back());
    EXPECT_EQ(Spline::Interp({}, 0.5f), Vector3{});
    // Time is held at 1, so 1.5 does not run past the end.
    EXPECT_FLOAT_EQ(Spline::Ease(1.5f, EasingType::Linear, false, false), 1);
    // Both end points come before the control points. Here 0.25 * (0, 0) + 0.5 * (1, 2) + 0.25 *
    // (2, 0) = (1, 1).
    EXPECT_EQ(QuadBez::Interp({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 0.5f), (Vector3{1, 1, 0}));
    EXPECT_EQ(CubicBez::Interp({0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0.5f), (Vector3{1.5f, 0, 0}));
}

TEST(Spline, VelocitiesMatchDifferences) {
    // Step of the central difference: small enough to follow the curve, yet large enough that
    // float rounding, divided by 2 * h, stays well under the tolerance.
    const float h = 1e-3f;
    for (float t : {0.2f, 0.5f, 0.8f}) {
        Vector3 q = QuadBez::Velocity({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, t);
        Vector3 dq = (QuadBez::Interp({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, t + h) -
                      QuadBez::Interp({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, t - h)) /
                     (2 * h);
        EXPECT_NEAR((q - dq).magnitude(), 0, 1e-2);
        Vector3 c = CubicBez::Velocity({0, 0, 0}, {3, 1, 0}, {1, 4, 0}, {2, -2, 0}, t);
        Vector3 dc = (CubicBez::Interp({0, 0, 0}, {3, 1, 0}, {1, 4, 0}, {2, -2, 0}, t + h) -
                      CubicBez::Interp({0, 0, 0}, {3, 1, 0}, {1, 4, 0}, {2, -2, 0}, t - h)) /
                     (2 * h);
        EXPECT_NEAR((c - dc).magnitude(), 0, 1e-2);
    }
}

TEST(CatmulRomSpline, RunsFromTheSecondPointToTheSecondLast) {
    // The outer points only shape the curve, so four points give a single segment, from index 1 to
    // index 2.
    const std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}};
    EXPECT_EQ(CatmulRomSpline::Interp(four, 0), four[1]);
    EXPECT_EQ(CatmulRomSpline::Interp(four, 1), four[2]);
    // Evenly spaced points on a line already give constant speed, so both ways of sampling must
    // agree.
    std::vector<Vector3> even =
        Spline::Wrap(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    for (float t : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(CatmulRomSpline::InterpConstantSpeed(even, t), CatmulRomSpline::Interp(even, t));
    EXPECT_EQ(CatmulRomSpline::Interp(std::vector<Vector3>{{1, 1, 1}}, 0.5f), Vector3{});
    // All points coincide, so the path has no length to measure speed by; the call only has to
    // return.
    std::vector<Vector3> still(6, Vector3{1, 1, 1});
    EXPECT_NO_FATAL_FAILURE(CatmulRomSpline::InterpConstantSpeed(still, 0.5f));
}

TEST(VVSpline3D, SamplesThroughItsEnds) {
    VVSpline3D spline(std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    std::vector<Vector3> strip = spline.ToLineStrip3D(4);
    // Two segments of 4 steps plus the starting point make 9 samples, which puts the middle point
    // at index 4.
    ASSERT_EQ(strip.size(), 9u);
    EXPECT_EQ(strip.front(), (Vector3{0, 0, 0}));
    EXPECT_EQ(strip[4], (Vector3{1, 1, 0}));
    EXPECT_EQ(strip.back(), (Vector3{2, 0, 0}));
    for (int n : {0, 1, 2}) {
        VVSpline3D shortOne(std::vector<Vector3>(n, Vector3{1, 2, 3}));
        // The expected sizes are 0, 1 and 2: with fewer than three points and no steps, the strip
        // is as long as the input.
        EXPECT_EQ(shortOne.ToLineStrip3D(0).size(), static_cast<std::size_t>(std::max(n, 1) - (n == 0)));
    }
}

class MoveOnPathTest : public testing_support::WorldFixture {};

TEST_F(MoveOnPathTest, AZeroFrameTimeStaysAndEveryFactorEnds) {
    step();
    // The scale takes effect with the next step, which then has a frame time of zero. The object
    // stays where it is, yet the position on the path is still limited to 1.
    world().setTimeScale(0);
    step();
    float position = 1.5f;
    Vector3 at = Spline::MoveOnPath(five, {9, 9, 9}, position, 10, 4);
    EXPECT_EQ(at, (Vector3{9, 9, 9}));
    EXPECT_EQ(position, 1);
    world().setTimeScale(1);
    step();
    // There is no result to compare: a factor that kept the movement from finishing would show up
    // as a call that never returns.
    for (float factor : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f}) {
        position = 0;
        engine::Quaternion rotation;
        Spline::MoveOnPath(five, five[0], position, rotation, 1e6f, factor);
    }
}

}  // namespace
}  // namespace Tarnwick
