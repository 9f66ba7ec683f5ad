/*
 * Checks the scalar helpers: comparison, rounding, conversion to integers, interpolation, angles,
 * damping and noise. Many cases pin down inputs that plain C++ leaves undefined or awkward, such
 * as NaN, infinity, integer overflow and empty ranges. The damping tests run a loop of frames,
 * since the function carries its velocity from one call to the next.
 */
#include "engine/values/Mathf.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine::mathf {
namespace {

TEST(Mathf, ApproximatelyIsRelativeWithATinyFloor) {
    EXPECT_TRUE(approximately(1.0f, 1.0000005f));
    // The tolerance grows with the size of the operands: a gap of 0.5 is accepted at a million,
    // while 0.00001 is too much at 1.
    EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(approximately(1.0f, 1.00001f));
    EXPECT_FALSE(approximately(0.0f, 1e-7f));
    EXPECT_FALSE(approximately(0.0f, 1e-30f));
    EXPECT_TRUE(approximately(0.0f, 1e-44f));
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(approximately(nan, nan));
    // Infinity minus infinity is NaN, and comparisons with NaN are false, so a test on the
    // difference can't find two infinities alike.
    EXPECT_FALSE(approximately(infinity, infinity));
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The standard library's std::round
    // would send 2.5 to 3.
    for (Case c : {Case{0.5f, 0},
                   {1.5f, 2},
                   {2.5f, 2},
                   {3.5f, 4},
                   {-0.5f, 0},
                   {-1.5f, -2},
                   {-2.5f, -2},
                   {2.4f, 2},
                   {2.6f, 3}}) {
        EXPECT_EQ(roundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(ceilToInt(-0.5f), 0);
}

TEST(Mathf, FloatToIntIsDefinedForEveryInput) {
    EXPECT_EQ(toInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(toInt(infinity), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt(-infinity), std::numeric_limits<int32_t>::min());
    // A plain cast of an out-of-range float is undefined in C++; here 3e9 stops at the largest
    // 32-bit value and NaN becomes 0.
    EXPECT_EQ(toInt(3e9f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt(-2.9f), -2);
    EXPECT_EQ(roundToInt(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt64(1e30), std::numeric_limits<int64_t>::max());
}

TEST(Mathf, WrappingArithmeticWrapsInsteadOfOverflowing) {
    constexpr int32_t big = std::numeric_limits<int32_t>::max();
    static_assert(wrappingAdd(big, 1) == std::numeric_limits<int32_t>::min());
    static_assert(wrappingSub(std::numeric_limits<int32_t>::min(), 1) == big);
    // 65536 × 65536 is 2³², whose low 32 bits are 0. Being static assertions, these also require
    // the functions to work at compile time.
    static_assert(wrappingMul(65536, 65536) == 0);
    static_assert(wrappingMul(big, 2) == -2);
    static_assert(wrappingNeg(std::numeric_limits<int32_t>::min()) == std::numeric_limits<int32_t>::min());
}

TEST(Mathf, InterpolationClampsUnlessAskedNotTo) {
    EXPECT_EQ(lerp(10, 20, 1.5f), 20);
    EXPECT_EQ(lerp(10, 20, -1), 10);
    EXPECT_EQ(lerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_EQ(inverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(inverseLerp(10, 20, 30), 1);
    // An empty range would divide zero by zero, so it gives 0.
    EXPECT_EQ(inverseLerp(5, 5, 5), 0);
    EXPECT_EQ(smoothStep(0, 10, 0.5f), 5);
    EXPECT_EQ(smoothStep(0, 10, 2), 10);
    EXPECT_NEAR(smoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    EXPECT_EQ(deltaAngle(10, 350), -20);
    EXPECT_EQ(deltaAngle(350, 10), 20);
    // 540 degrees is the same as 180, and a half turn is reported as positive.
    EXPECT_EQ(deltaAngle(0, 540), 180);
    // The result is not wrapped: half of the 20-degree way from 350 gives 360, not 0.
    EXPECT_EQ(lerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(moveTowardsAngle(350, 10, 5), 355);
    // The remaining 20 degrees are less than the step of 50, so the target is returned as it was
    // given, 10 and not 370.
    EXPECT_EQ(moveTowardsAngle(350, 10, 50), 10);
    EXPECT_EQ(moveTowards(0, 10, 3), 3);
    EXPECT_EQ(moveTowards(0, -10, 30), -10);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_EQ(repeat(7, 3), 1);
    EXPECT_EQ(repeat(-1, 3), 2);
    // With length 3 a full there-and-back is 6, so 4 is on the way back at 6 - 4 = 2 and 7 has
    // started again at 1.
    EXPECT_EQ(pingPong(4, 3), 2);
    EXPECT_EQ(pingPong(7, 3), 1);
    EXPECT_EQ(sign(0), 1);
    EXPECT_EQ(sign(-0.1f), -1);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_EQ(nextPowerOfTwo(0), 0);
    EXPECT_EQ(nextPowerOfTwo(1), 1);
    EXPECT_EQ(nextPowerOfTwo(5), 8);
    EXPECT_EQ(nextPowerOfTwo(64), 64);
    EXPECT_EQ(closestPowerOfTwo(5), 4);
    EXPECT_EQ(closestPowerOfTwo(7), 8);
    EXPECT_TRUE(isPowerOfTwo(1024));
    EXPECT_FALSE(isPowerOfTwo(0));
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    // The velocity is updated by each call and must be kept between frames; resetting it would
    // restart the motion every time.
    float value = 0, velocity = 0;
    float highest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        value = smoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        highest = std::fmax(highest, value);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(highest, 10);
    EXPECT_EQ(smoothDamp(3, 10, velocity, 0.3f, 0), 3) << "no time passes, nothing moves";
}

TEST(Mathf, SmoothDampHonoursTheSpeedLimit) {
    float value = 0, velocity = 0;
    // Sixty frames make one second, so a limit of 5 per second allows about 5 units; the bound
    // leaves a little room.
    for (int frame = 0; frame < 60; ++frame) value = smoothDamp(value, 100, velocity, 0.1f, 1.0f / 60, 5);
    EXPECT_LT(value, 5.5f);
}

TEST(Mathf, PerlinNoiseIsSmoothBoundedAndRepeatable) {
    // The two start at the opposite ends so that the samples pull them to the real range. Later
    // checks need that range to be wide as well as bounded, which a constant would fail.
    float low = 1, high = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.173f, y = i * 0.071f;
        float n = perlinNoise(x, y);
        low = std::fmin(low, n), high = std::fmax(high, n);
        EXPECT_NEAR(n, perlinNoise(x + 0.001f, y), 0.01f);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1);
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    // Gradient noise is zero at whole-number coordinates, which is the middle, 0.5, once mapped to
    // 0 to 1.
    EXPECT_EQ(perlinNoise(3, 7), 0.5f);
    EXPECT_EQ(perlinNoise(1.3f, 2.7f), perlinNoise(1.3f, 2.7f));
    EXPECT_EQ(perlinNoise(infinity, 0), 0.5f);
}

}  // namespace
}  // namespace engine::mathf
