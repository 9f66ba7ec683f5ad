/*
 * Checks how a curve of time-ordered keys is evaluated and edited. The evaluation tests cover
 * segments between keys, times outside the keyed span under each wrap mode used here, steps and
 * weighted tangents. The editing tests add, move, remove and smooth keys, and check that times
 * stay sorted and unique, since the index of a key is its place in that order. Where a result is
 * not exact in float arithmetic, the comparison has a tolerance.
 */
#include "engine/values/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, EmptyGivesZeroAndOneKeyGivesItsValue) {
    EXPECT_EQ(AnimationCurve().evaluate(3), 0);
    AnimationCurve single({Keyframe(1, 7)});
    EXPECT_EQ(single.evaluate(-10), 7);
    EXPECT_EQ(single.evaluate(10), 7);
}

TEST(AnimationCurve, SegmentsAreCubicHermite) {
    // The key arguments are time, value, in tangent and out tangent. Tangents are slopes per
    // second, so each is multiplied by the 2-second span; the terms 0.5625, 0.15625 and 0.09375
    // add up to 0.8125.
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    // s = 0.25 of a 2-second span: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875.
    float expected = 0.140625f * 2 * 2 + 0.15625f * 1 + -0.046875f * -1 * 2;
    EXPECT_NEAR(c.evaluate(0.5f), expected, 1e-6f);
    EXPECT_EQ(c.evaluate(0), 0);
    EXPECT_EQ(c.evaluate(2), 1);
}

TEST(AnimationCurve, FactoryCurves) {
    AnimationCurve line = AnimationCurve::linear(0, 0, 2, 10);
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(line.evaluate(t), t * 5, 1e-5f) << t;
    AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the blend is 3s² - 2s³, so s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(AnimationCurve::constant(0, 1, 4).evaluate(0.4f), 4);
    // Equal start and end times leave a single key, because two keys can't share a time.
    EXPECT_EQ(AnimationCurve::linear(1, 2, 1, 5).length(), 1);
}

TEST(AnimationCurve, HoldsEndValuesByDefault) {
    AnimationCurve c = AnimationCurve::linear(1, 10, 3, 30);
    EXPECT_EQ(c.evaluate(-5), 10);
    EXPECT_EQ(c.evaluate(100), 30);
}

TEST(AnimationCurve, WrapModesRepeatTheKeyedSpan) {
    AnimationCurve c = AnimationCurve::linear(0, 0, 2, 10);
    c.preWrapMode = c.postWrapMode = WrapMode::loop;
    // The line rises by 5 per second over a span of 2. Time 2.5 wraps to 0.5 and gives 2.5; time
    // -0.5 wraps to 1.5 and gives 7.5.
    EXPECT_NEAR(c.evaluate(2.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(c.evaluate(-0.5f), 7.5f, 1e-5f);
    c.preWrapMode = c.postWrapMode = WrapMode::pingPong;
    // Ping-pong runs every second pass backwards: 2.5 folds to 1.5, 4.5 is past a full
    // there-and-back of 4 and lands on 0.5, and -0.5 mirrors to 0.5.
    EXPECT_NEAR(c.evaluate(2.5f), 7.5f, 1e-5f);
    EXPECT_NEAR(c.evaluate(4.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(c.evaluate(-0.5f), 2.5f, 1e-5f);
    c.postWrapMode = WrapMode::clampForever;
    EXPECT_EQ(c.evaluate(9), 10);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent holds the left key's value for the whole segment; the new value appears
    // exactly at the right key's time.
    AnimationCurve c({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(c.evaluate(0.99f), 1);
    EXPECT_EQ(c.evaluate(1), 5);
}

TEST(AnimationCurve, AddKeyRefusesATimeAlreadyKeyed) {
    AnimationCurve c;
    EXPECT_EQ(c.addKey(1, 10), 0);
    // The returned index is the sorted position, so a key at time 0 goes in front of the one at
    // time 1 and also gets 0.
    EXPECT_EQ(c.addKey(0, 0), 0);
    EXPECT_EQ(c.addKey(2, 0), 2);
    EXPECT_EQ(c.addKey(1, 99), -1);
    EXPECT_EQ(c.addKey(Keyframe(2, 99)), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 10);
    // NaN has no place in an ordering by time, so it is refused like a duplicate.
    EXPECT_EQ(c.addKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
}

TEST(AnimationCurve, AddKeyByValueSmoothsTheNewKey) {
    AnimationCurve c = AnimationCurve::linear(0, 0, 2, 4);
    int index = c.addKey(1, 3);
    // Slopes in 3, out 1: their mean.
    EXPECT_EQ(c[index].inTangent, 2);
    EXPECT_EQ(c[index].outTangent, 2);
}

TEST(AnimationCurve, SmoothTangentsWeighsTheNeighbouringSlopes) {
    AnimationCurve c({Keyframe(0, 0, 5, 5), Keyframe(1, 2, 9, 9), Keyframe(3, 0, 5, 5)});
    struct Case {
        float weight, tangent;
    };
    // The slope into the middle key is 2 and the slope out is (0 - 2) / 2 = -1. Weight 0 takes
    // their mean, 0.5; weight 1 takes the incoming slope alone and weight -1 the outgoing one.
    for (Case k : {Case{0, 0.5f}, {1, 2}, {-1, -1}}) {
        c.smoothTangents(1, k.weight);
        EXPECT_EQ(c[1].inTangent, k.tangent) << k.weight;
        EXPECT_EQ(c[1].outTangent, k.tangent) << k.weight;
    }
    // The first key has no slope coming in; its out tangent becomes flat even though the next
    // segment rises by 2.
    c.smoothTangents(0, 0);
    EXPECT_EQ(c[0].outTangent, 0);
    c.smoothTangents(7, 0);  // out of range: nothing
}

TEST(AnimationCurve, MoveKeyReordersAndKeepsTimesUnique) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
    // Moving the first key to time 5 puts it last, so its index changes to 2 and the key at time 1
    // becomes the first. Callers must go on with the returned index.
    EXPECT_EQ(c.moveKey(0, Keyframe(5, 50)), 2);
    EXPECT_EQ(c[2].time, 5);
    EXPECT_EQ(c[0].time, 1);
    // A clash with another key keeps the moved key's old time but takes its new value.
    int index = c.moveKey(0, Keyframe(2, 77));
    EXPECT_EQ(c[index].time, 1);
    EXPECT_EQ(c[index].value, 77);
    EXPECT_EQ(c.moveKey(9, Keyframe(0, 0)), -1);
    c.removeKey(0);
    // An index out of range is ignored, so only one of the three keys is gone.
    c.removeKey(-3);
    EXPECT_EQ(c.length(), 2);
}

TEST(AnimationCurve, SetKeysOrdersAndDropsDuplicates) {
    AnimationCurve c({Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 99), Keyframe(1, 10)});
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].time, 0);
    EXPECT_EQ(c[2].value, 20) << "the first of a duplicated time wins";
}

TEST(AnimationCurve, WeightedKeysBendTheSegment) {
    Keyframe a(0, 0, 0, 0), b(1, 1, 0, 0);
    float plain = AnimationCurve({a, b}).evaluate(0.25f);
    a.weightedMode = Keyframe::Weighted::out;
    EXPECT_NEAR(AnimationCurve({a, b}).evaluate(0.25f), plain, 1e-4f) << "default weights match Hermite";
    a.outWeight = 0.9f;
    float heavy = AnimationCurve({a, b}).evaluate(0.25f);
    // A heavier weight on a flat out tangent keeps the curve near its starting value for longer,
    // so it is lower at a quarter of the way. The end value is still reached.
    EXPECT_LT(heavy, plain);
    EXPECT_NEAR(AnimationCurve({a, b}).evaluate(1), 1, 1e-5f);
}

}  // namespace
}  // namespace engine
