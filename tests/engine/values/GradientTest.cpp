/*
 * Checks a gradient that takes colour and opacity from two separate lists of timed keys. Each list
 * is blended on its own, and times before the first key or after the last hold the end values.
 * Copies share their keys until one of them is given new ones.
 */
#include "engine/values/Gradient.hpp"

#include <gtest/gtest.h>

#include "support/AllocationCounter.hpp"

namespace engine {
namespace {

// Colour blends from 0.2 to 0.8 while alpha falls across the whole of 0 to 1. At 0.5 both are
// halfway, giving (0.5, 0, 0.5, 0.5).
const Gradient redToBlue({{Color::red(), 0.2f}, {Color::blue(), 0.8f}}, {{1, 0}, {0, 1}});

TEST(Gradient, WithoutKeysItIsOpaqueWhite) { EXPECT_EQ(Gradient().evaluate(0.3f), Color::white()); }

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
    EXPECT_EQ(redToBlue.evaluate(0), Color::red());
    EXPECT_EQ(redToBlue.evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(redToBlue.evaluate(1), Color(0, 0, 1, 0));
    EXPECT_EQ(redToBlue.evaluate(7), Color(0, 0, 1, 0)) << "time clamps to 0..1";
}

TEST(Gradient, FixedModeTakesTheNextKeysColour) {
    Gradient g({{Color::red(), 0.2f}, {Color::green(), 0.5f}, {Color::blue(), 0.8f}}, {},
               Gradient::Mode::fixed);
    EXPECT_EQ(g.evaluate(0.1f), Color::red());
    // A key's colour applies up to and including its own time: 0.5 is still green, 0.51 is already
    // blue.
    EXPECT_EQ(g.evaluate(0.3f), Color::green());
    EXPECT_EQ(g.evaluate(0.5f), Color::green());
    EXPECT_EQ(g.evaluate(0.51f), Color::blue());
    EXPECT_EQ(g.evaluate(0.9f), Color::blue());
}

TEST(Gradient, KeysAreOrderedByTime) {
    Gradient g({{Color::blue(), 1}, {Color::red(), 0}}, {});
    EXPECT_EQ(g.evaluate(0), Color::red());
    EXPECT_EQ(g.colorKeys().front().time, 0);
}

TEST(Gradient, ACopySharesTheKeysUntilEitherIsGivenNewOnes) {
    Gradient copy;
    {
        // The count is read inside this block, so it covers the copy alone and not the allocations
        // of later calls.
        const testing_support::AllocationCounter allocations;
        copy = redToBlue;
        EXPECT_EQ(allocations.count(), 0U);
    }
    EXPECT_EQ(copy, redToBlue);
    copy.setKeys({{Color::green(), 0}}, {});
    EXPECT_EQ(copy.evaluate(0.5f), Color::green());
    EXPECT_EQ(redToBlue.evaluate(0), Color::red()) << "the original keeps its keys";
    EXPECT_NE(copy, redToBlue);
    copy.setKeys({}, {});
    EXPECT_EQ(copy, Gradient());
    EXPECT_EQ(copy.evaluate(0.3f), Color::white());
}

}  // namespace
}  // namespace engine
