/*
 * Covers repeatable sequences, the bounds of the ranges, evenness and the random shapes. Range
 * ends that chance would hardly ever hit are reached by setting a state built to yield a chosen
 * raw draw; the other tests use fixed seeds, so their statistical checks give the same outcome on
 * each run.
 */
#include "engine/values/Random.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace engine {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.nextUInt();
        EXPECT_EQ(x, b.nextUInt());
        EXPECT_NE(x, c.nextUInt());
    }
}

TEST(Random, StateCanBeSavedAndRestored) {
    Random r(7);
    r.value();
    Random::State saved = r.state();
    float first = r.value();
    int second = r.range(0, 1000);
    r.setState(saved);
    EXPECT_EQ(r.value(), first);
    EXPECT_EQ(r.range(0, 1000), second);
    r.setSeed(7);
    Random fresh(7);
    EXPECT_EQ(r.state(), fresh.state());
}

/// A state whose next raw draw is `wanted`: xoshiro128** only looks at the second word.
Random::State stateDrawing(uint32_t wanted) {
    // Multiplying by this constant undoes a multiplication by 9 modulo 2^32, because 9 times it is
    // 2^33 + 1. A wanted value of 9 gives 1.
    uint32_t rotated = wanted * 0x38E38E39u;              // divided by 9
    uint32_t product = (rotated >> 7) | (rotated << 25);  // rotated back
    // The 1 in the first word keeps the state from being all zeros when `wanted` is 0; xoshiro
    // cannot leave that state.
    return {{1, product * 0xCCCCCCCDu, 0, 0}};            // divided by 5
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random r;
    r.setState(stateDrawing(0));
    EXPECT_EQ(r.value(), 0.0f);
    r.setState(stateDrawing(0xFFFFFFFFu));
    EXPECT_EQ(r.value(), 1.0f);
    // A draw moves the state on, so it has to be set again before the next one.
    r.setState(stateDrawing(0xFFFFFFFFu));
    EXPECT_EQ(r.range(-2.0f, 3.0f), 3.0f);
    r.setState(stateDrawing(0));
    EXPECT_EQ(r.range(-2.0f, 3.0f), -2.0f);
    r.setSeed(9);
    for (int i = 0; i < 1000; ++i) {
        float v = r.range(3.0f, -2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
    EXPECT_EQ(r.range(5.0f, 5.0f), 5.0f);
}

TEST(Random, IntRangesExcludeTheTopAndGiveTheBottomWhenEmpty) {
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(r.range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(4, 1), 4);
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The width of this range, 4294967295, does not fit in an int.
    for (int i = 0; i < 100; ++i) EXPECT_LT(r.range(lowest, highest), highest);
}

TEST(Random, IntRangesAreUnbiased) {
    Random r(11);
    int counts[3] = {};
    for (int i = 0; i < 30'000; ++i) ++counts[r.range(0, 3)];
    // The standard deviation of a count is about 82, so 400 leaves nearly five of them.
    for (int c : counts) EXPECT_NEAR(c, 10'000, 400);
}

TEST(Random, ShapesStayInsideTheirBounds) {
    Random r(5);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = r.rotation();
        ASSERT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
        Color c = r.colorHSV(0, 1, 1, 1, 1, 1);
        ASSERT_EQ(c.maxColorComponent(), 1.0f);
        ASSERT_EQ(c.a, 1.0f);
    }
}

}  // namespace
}  // namespace engine
