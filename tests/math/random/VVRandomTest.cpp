/*
 * Draws random values while a LoggedWorld is alive and checks the range, length or shape of each,
 * because the values themselves are not fixed here. The sequence test builds a new world per run,
 * so equal results mean the generator restarts from the same state with each world.
 */
#include "math/random/VVRandom.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "math/random/RandomExtensions.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

TEST(VVRandom, RangesAndShapes) {
    testing_support::LoggedWorld logged;
    // Equal bounds return that bound, although the upper bound is otherwise exclusive: Range(0, 1)
    // below can give only 0.
    EXPECT_EQ(VVRandom::Range(3, 3), 3);
    EXPECT_THROW(VVRandom::Range(4, 3), std::out_of_range);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(VVRandom::Range(0, 1), 0);
        float f = VVRandom::Next();
        EXPECT_TRUE(f >= 0 && f <= 1);
        float m = VVRandom::RangeClampedMinusOneToOne();
        EXPECT_TRUE(m >= -1 && m <= 1);
        EXPECT_NEAR(VVRandom::OnUnitSphere().magnitude(), 1, 1e-5);
        EXPECT_NEAR(VVRandom::OnUnitCircle().magnitude(), 1, 1e-5);
        EXPECT_LE(VVRandom::InUnitCircle().magnitude(), 1.00001f);
        engine::Vector3 cube = VVRandom::InUnitCube();
        EXPECT_TRUE(std::fabs(cube.x) <= 1 && std::fabs(cube.y) <= 1 && std::fabs(cube.z) <= 1);
    }
    std::string text = VVRandom::String(8, "ab");
    EXPECT_EQ(text.size(), 8u);
    EXPECT_EQ(text.find_first_not_of("ab"), std::string::npos);
}

TEST(VVRandom, TheSameSeedRepeatsInEveryWorld) {
    // The world ends with each call, so the second call cannot continue the first one's sequence.
    auto sequence = [] {
        testing_support::LoggedWorld logged;
        std::vector<int> out;
        for (int i = 0; i < 10; ++i) out.push_back(VVRandom::Range(0, 1000));
        return out;
    };
    EXPECT_EQ(sequence(), sequence());
}

TEST(RandomExtensions, PointsStayInTheBoxAndOnItsPlane) {
    testing_support::LoggedWorld logged;
    // Centre and size: x spans 0 to 2, z spans 0 to 6, and the plane lies at the centre's y, 2.
    engine::Bounds box({1, 2, 3}, {2, 4, 6});
    for (int i = 0; i < 100; ++i) {
        engine::Vector3 p = RandomExtensions::GetXZInBounds(box);
        EXPECT_EQ(p.y, 2);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.z >= 0 && p.z <= 6);
        engine::Color c = RandomExtensions::GetColor(0.2f, 0.4f);
        EXPECT_TRUE(c.r >= 0.2f && c.r <= 0.4f && c.a == 1);
    }
}

}  // namespace
}  // namespace Tarnwick
