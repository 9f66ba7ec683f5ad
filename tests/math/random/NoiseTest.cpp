/*
 * Checks two noise sources: a seedable field object and a stateless function over a fixed table.
 * The tests cover repeatability, range, lattice behaviour and very large coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/random/ImprovedNoise.hpp"
#include "math/random/PerlinNoise.hpp"

namespace Tarnwick {
namespace {

TEST(PerlinNoise, NewFieldsAgreeUntilSeeded) {
    PerlinNoise a, b;
    EXPECT_EQ(a.Noise(1.3f, 2.7f, 0.4f), b.Noise(1.3f, 2.7f, 0.4f));
    a.NoiseSeed(7);
    EXPECT_NE(a.Noise(1.3f, 2.7f, 0.4f), b.Noise(1.3f, 2.7f, 0.4f));
}

TEST(PerlinNoise, MirrorsNegativeCoordinatesAndStaysInRange) {
    PerlinNoise noise;
    EXPECT_EQ(noise.Noise(-1.5f, -2.25f, -3.1f), noise.Noise(1.5f, 2.25f, 3.1f));
    EXPECT_EQ(noise.Noise(4.2f), noise.Noise(4.2f, 0, 0));
    for (float x = 0; x < 50; x += 0.37f) {
        // The large z tests that a huge coordinate still maps into the table. Near 1e9 a float
        // moves in steps of 64, so adding x barely changes it.
        float v = noise.Noise(x, x * 0.5f, 1e9f + x);
        EXPECT_GE(v, 0);
        // The bound is 0.5 + 0.25 + 0.125 + 0.0625.
        EXPECT_LT(v, 0.9375f);
    }
}

TEST(PerlinNoise, DetailChangesOnlyWhatIsPositive) {
    PerlinNoise plain, tuned;
    tuned.NoiseDetail(0);
    EXPECT_EQ(tuned.Noise(3.3f, 1.1f), plain.Noise(3.3f, 1.1f));
    // Three replaces the octave count, while -1 is ignored and leaves the falloff at its default,
    // matching an explicit 0.5.
    tuned.NoiseDetail(3, -1);
    PerlinNoise three;
    three.NoiseDetail(3, 0.5f);
    EXPECT_EQ(tuned.Noise(3.3f, 1.1f), three.Noise(3.3f, 1.1f));
    EXPECT_NE(tuned.Noise(3.3f, 1.1f), plain.Noise(3.3f, 1.1f));
}

TEST(ImprovedNoise, ZeroOnTheLatticeAndContinuousAcrossIt) {
    EXPECT_EQ(ImprovedNoise::Noise(3, -4, 7), 0);
    engine::Vector3 direction = ImprovedNoise::NoiseAngle({2, 5, -1});
    EXPECT_NEAR(direction.x, 0, 1e-6);
    EXPECT_NEAR(direction.z, -1, 1e-6);
    // Cells must be found by rounding down, not towards zero, or negative coordinates would jump
    // here.
    EXPECT_NEAR(ImprovedNoise::Noise(-1.0001f, 0.3f, 0.6f), ImprovedNoise::Noise(-0.9999f, 0.3f, 0.6f), 1e-3);
    float v = ImprovedNoise::Noise(1e20f, -1e20f, 0.5f);
    EXPECT_TRUE(std::isfinite(v));
}

TEST(ImprovedNoise, PermutationIsFixed) {
    const auto& p = ImprovedNoise::p();
    EXPECT_EQ(p[0], 151);
    EXPECT_EQ(p[5], 15);
    EXPECT_EQ(p[255], 180);
    // The table repeats after 256 entries, so p[256] equals p[0].
    EXPECT_EQ(p[256], 151);
    std::array<bool, 256> seen{};
    // Seeing 256 distinct values in 256 entries proves that each occurs exactly once.
    for (int i = 0; i < 256; ++i) seen[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
}

}  // namespace
}  // namespace Tarnwick
