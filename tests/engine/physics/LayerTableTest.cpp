/*
 * Checks LayerTable from the outside: a table is asked for names, indices and meetings before any
 * load, after a good load and after loads that throw. Text reaches load only through parsed, so
 * the table sees a Document and never raw text. A test makes its own table, so no state passes
 * between them.
 */
#include "engine/physics/LayerTable.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Node.hpp"

namespace engine {
namespace {

// The path given here is what comes back at the front of the placed error messages below.
Document parsed(std::string_view text) { return parseContent(text, "physics/layers.jsonc"); }

TEST(LayerTable, EveryLayerMeetsEveryOtherUntilATableIsLoaded) {
    LayerTable table;
    EXPECT_EQ(table.index("Default"), 0);
    EXPECT_TRUE(table.meet(0, 31));
    // Layers run from 0 to 31, one bit each in a 32-bit mask, so 32 is the first number out of
    // range and meets nothing.
    EXPECT_FALSE(table.meet(0, 32));
    EXPECT_EQ(table.name(40), "");
}

TEST(LayerTable, LoadsNamesAndMeetingsBothWays) {
    LayerTable table;
    table.load(parsed(R"({
        "layers": ["Default", "", "player", "enemyBullet", "playerBullet"],
        // Bullets never meet bullets.
        "meet": { "player": ["enemyBullet"], "playerBullet": ["Default"], "Default": ["Default"] },
    })"));
    EXPECT_EQ(table.index("enemyBullet"), 3);
    EXPECT_EQ(table.index(""), -1);
    EXPECT_EQ(table.name(4), "playerBullet");
    EXPECT_TRUE(table.meet(2, 3));
    EXPECT_TRUE(table.meet(3, 2));
    EXPECT_TRUE(table.meet(0, 4));
    EXPECT_TRUE(table.meet(0, 0));
    EXPECT_FALSE(table.meet(3, 4));
    EXPECT_FALSE(table.meet(2, 2));
    // Player is entry 2 and meets only enemyBullet, entry 3, so its whole mask is 8.
    EXPECT_EQ(table.meetMasks()[2], 1u << 3);
}

TEST(LayerTable, RefusesABadTableAtItsPlaceAndKeepsTheOldOne) {
    // Line and column count from 1 and point at the offending value: column 34 of the first text
    // is the opening quote of "b".
    const std::pair<const char*, const char*> bad[] = {
        {R"({"layers": ["a"], "meet": {"a": ["b"]}})", "physics/layers.jsonc:1:34: unknown layer \"b\""},
        {R"({"layers": ["a", "a"], "meet": {}})", "physics/layers.jsonc:1:18: the layer is named twice"},
        {R"({"layers": ["a"]})", "the layer table needs \"meet\""},
        {R"({"layers": [1], "meet": {}})", "a layer name must be text"},
        {R"({"layers": ["a"], "meet": {"a": "a"}})", "must be a list"},
    };
    for (auto [text, message] : bad) {
        LayerTable table;
        EXPECT_THAT([&] { table.load(parsed(text)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << text;
        // Default is still found after the throw, so a refused load must leave the earlier names
        // untouched.
        EXPECT_EQ(table.index("Default"), 0) << text;
    }
}

}  // namespace
}  // namespace engine
