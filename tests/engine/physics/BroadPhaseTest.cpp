#include "engine/physics/BroadPhase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace engine {
namespace {

using Pairs = std::set<std::pair<std::uint32_t, std::uint32_t>>;
using Meets = std::array<std::uint32_t, 32>;

Pairs ordered(const std::vector<BroadPhase::Pair>& found) {
    Pairs pairs;
    for (auto [a, b] : found) {
        const auto inserted = pairs.insert({std::min(a, b), std::max(a, b)}).second;
        EXPECT_TRUE(inserted) << "pair " << a << "-" << b << " found twice";
    }
    return pairs;
}

Pairs bruteForce(const std::vector<BroadPhase::Box>& boxes, const Meets& meets) {
    Pairs pairs;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j) {
            const auto &a = boxes[i], &b = boxes[j];
            const bool finite =
                std::isfinite(a.minX + a.maxX + a.minZ + a.maxZ + b.minX + b.maxX + b.minZ + b.maxZ);
            if (finite && ((meets[a.layer] >> b.layer) & 1u) && a.minX <= b.maxX && b.minX <= a.maxX &&
                a.minZ <= b.maxZ && b.minZ <= a.maxZ)
                pairs.insert({i, j});
        }
    return pairs;
}

Meets bulletsAndTargets() {
    Meets meets{};
    meets[0] = 1u << 1 | 1u << 2;  // bullets meet targets and walls, not each other
    meets[1] = 1u << 0 | 1u << 1;  // targets meet bullets and each other
    meets[2] = 1u << 0;
    return meets;
}

// Mixed sizes, a huge wall, a layer that meets itself and one that does not: the grid finds
// exactly the pairs a test of every pair finds, each once, pass after pass, while the crowd drifts
// out of where it stood when the grid was last measured.
TEST(BroadPhase, FindsWhatEveryPairTestFinds) {
    std::mt19937 random(7);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    BroadPhase grid;
    for (int round = 0; round < 20; ++round) {
        std::vector<BroadPhase::Box> boxes;
        for (int i = 0; i < 300; ++i) {
            const float x = uniform(-20, 20) + static_cast<float>(round) * 15, z = uniform(-30, 30),
                        size = i % 7 == 0 ? uniform(1, 6) : uniform(0, 0.4f);
            boxes.push_back({x, z, x + size, z + size * uniform(0.5f, 2), i % 3 == 2 ? 1 : 0});
        }
        boxes.push_back({-100, -1, 100, 1, 2});
        std::vector<BroadPhase::Pair> found;
        grid.findPairs(boxes, bulletsAndTargets(), found);
        EXPECT_EQ(ordered(found), bruteForce(boxes, bulletsAndTargets())) << "round " << round;
    }
}

TEST(BroadPhase, SkipsBoxesThatAreNotFinite) {
    std::vector<BroadPhase::Box> boxes = {{0, 0, 1, 1, 0},
                                          {NAN, 0, 1, 1, 0},
                                          {0, 0, INFINITY, 1, 0},
                                          {0.5f, 0.5f, 2, 2, 0},
                                          {-1e30f, 0, 1e30f, 1, 0}};
    Meets all;
    all.fill(~0u);
    BroadPhase grid;
    std::vector<BroadPhase::Pair> found;
    grid.findPairs(boxes, all, found);
    EXPECT_EQ(ordered(found), bruteForce(boxes, all));
    EXPECT_EQ(ordered(found), (Pairs{{0, 3}, {0, 4}, {3, 4}}));
}

}  // namespace
}  // namespace engine
