/*
 * Checks how records are drawn by tag, by rule and by weight, with a random source the test
 * controls. Small tagged records stand in a list of pointers, and TagUtils picks from it either by
 * count rules or by plain tags with a list of exclusive ones. Draws are scripted where an exact
 * result matters and seeded where the result must hold for many sequences.
 */
#include "config/TagUtils.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

namespace zorbly {
namespace {

// The lists of candidates and the picks hold plain pointers to these records, so a record must
// outlive both. The default chance of 1 gives records equal weight.
struct Tagged : ITagged {
    std::string id;
    std::vector<std::string> tags;
    float chance = 1;
    Tagged(std::string id, std::vector<std::string> tags, float chance = 1)
        : id(std::move(id)), tags(std::move(tags)), chance(chance) {}
    const std::vector<std::string>& Tags() const override { return tags; }
    float Chance() const override { return chance; }
    const std::string& name() const override { return id; }
};

/// Float draws from a script (as fractions of the range), whole numbers from a small generator.
struct ScriptedRandom {
    std::deque<float> fractions;
    std::uint32_t state = 1;
    float range(float a, float b) {
        // Scripted fractions are used up from the front before the generator takes over. A
        // fraction of 1 returns b itself, so the upper end is included here.
        float f = fractions.empty() ? next() / 4294967296.0f : fractions.front();
        if (!fractions.empty()) fractions.pop_front();
        return a + (b - a) * f;
    }
    int range(int a, int b) {
        // The upper end is excluded: range(2, 5) gives 2, 3 or 4. An empty range returns a without
        // a draw, which also keeps the remainder from dividing by zero.
        return b <= a ? a : a + static_cast<int>(next() % static_cast<std::uint32_t>(b - a));
    }
    // Unsigned arithmetic wraps, so the same starting state repeats the same sequence.
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
};

TEST(TagUtilsTest, StripsDigitsFromNames) { EXPECT_EQ(TagUtils::StripNumbers("objective12b"), "objectiveb"); }

TEST(TagUtilsTest, DrawsAnIndexByWeight) {
    const float weights[] = {1, 0, 3};
    // The weights sum to 4. A draw of exactly 1 must pass over the weightless index 1, and a draw
    // equal to the sum must still land on the last index.
    ScriptedRandom random{{0.25f, 0.125f, 1.0f}};
    EXPECT_EQ(TagUtils::IntForGivenProbabilities(weights, random), 2);  // a draw of 1
    EXPECT_EQ(TagUtils::IntForGivenProbabilities(weights, random), 0);  // 0.5
    EXPECT_EQ(TagUtils::IntForGivenProbabilities(weights, random), 2);  // the whole sum, 4
    EXPECT_EQ(TagUtils::IntForGivenProbabilities({}, random), -1);
}

TEST(TagUtilsTest, RulesPickTheirCountWithoutPickingARecordTwice) {
    Tagged a("a", {"easy"}), b("b", {"easy"}), c("c", {"hard"});
    std::vector<Tagged*> all{&a, &b, &c};
    TagConstraints both{{"easy"}, 2, 2};
    // The first rule already takes both easy records, so this one finds none left. It must neither
    // repeat one nor fall back to c.
    TagConstraints again{{"easy"}, 1, 1};
    ScriptedRandom random;
    const TagConstraints rules[] = {both, again};
    auto picked = TagUtils::RandomTaggedForCriteria(all, rules, {}, random);
    // Picks come in random order, so both lists are sorted by address before they are compared.
    std::ranges::sort(picked);
    std::vector<Tagged*> expected{&a, &b};
    std::ranges::sort(expected);
    EXPECT_EQ(picked, expected);
}

TEST(TagUtilsTest, ANameCountsAsATagOnlyForRules) {
    Tagged a("boss", {"fight"});
    std::vector<Tagged*> all{&a};
    ScriptedRandom random;
    const TagConstraints byName[] = {{{"boss"}, 1, 1}};
    EXPECT_EQ(TagUtils::RandomTaggedForCriteria(all, byName, {}, random).size(), 1u);
    std::vector<std::string> none;
    const std::string tags[] = {"boss"};
    // Plain tags are matched against Tags() alone, so the name boss finds nothing here.
    EXPECT_TRUE(TagUtils::RandomTaggedForCriteria(all, std::span(tags), none, random).empty());
}

TEST(TagUtilsTest, RecordsSharingAnExclusiveTagNeverAppearTogether) {
    Tagged a("a", {"weapon", "common"}), b("b", {"weapon", "common"}), c("c", {"common"});
    std::vector<Tagged*> all{&a, &b, &c};
    const std::string tags[] = {"common"};
    for (std::uint32_t seed = 1; seed < 50; ++seed) {
        ScriptedRandom random;
        random.state = seed;
        // Built anew for each seed, so no pass depends on what an earlier call did with it. Each
        // pass must pick c and just one of a and b.
        std::vector<std::string> exclusive{"weapon"};
        auto picked = TagUtils::RandomTaggedForCriteria(all, std::span(tags), exclusive, random);
        EXPECT_EQ(picked.size(), 2u);
        EXPECT_FALSE(std::ranges::find(picked, &a) != picked.end() &&
                     std::ranges::find(picked, &b) != picked.end());
    }
}

}  // namespace
}  // namespace zorbly
