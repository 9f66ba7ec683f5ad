#include "engine/values/Gradient.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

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

}  // namespace
}  // namespace engine
