/*
 * Fills loot tables through tab-separated command lines and checks what the controller draws from
 * them: weighted draws, bags, chunked tables, multipliers and stored boosts. The fixture sets up a
 * logged world, the random streams and a player store, then registers the commands, which has to
 * happen before a test can run a line. Results come back by three routes: the key a draw returns,
 * the text in the log and the values left in the player store. Where a test needs exact draws it
 * seeds a named stream; where it counts outcomes it leaves a wide margin.
 */
#include "economy/loot/LootDropTableController.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "support/AllocationCounter.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

class LootDropTableControllerTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the world, the streams and the player
    // store exist by now. The store has to be installed before an adjustWeighting line runs,
    // because the boosts are read from and written to it.
    LootDropTableControllerTest() {
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        PlayerStore::install(player);
        LootDropTableController::registerCommands(CommandDispatch::dispatcher());
    }

    void script(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) CommandDispatch::execute(line);
    }
    // Counts log texts that contain the part, so a text that holds it twice still counts once.
    int logged(std::string_view part) const {
        int count = 0;
        for (const std::string& line : logged_.texts())
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
    // The release version is part of the key, so a boost stored under one major release is not
    // found under the next.
    std::string lastMultiplierKey(const std::string& id) const {
        return id + "_lastMultiplier" + ConfigurationController::majorReleaseVersion();
    }

    // Declared first because the streams component is created inside this world, and members are
    // built in order of declaration.
    testing_support::LoggedWorld logged_;
    DeterministicController& streams =
        logged_.world().createObject("Deterministic").addComponent<DeterministicController>();
    std::shared_ptr<MapPlayerStore> player = std::make_shared<MapPlayerStore>();
    LootDropTableController& loot = LootDropTableController::instance();
};

TEST_F(LootDropTableControllerTest, APlainDrawRepeatsAKeyOnlyWhenBothItsPicksHitIt) {
    script({"lootEntry\tcoins\ta\t3", "lootEntry\tcoins\tb\t1"});
    // Replays the draw on a copy of the stream: a pick is A when r <= 3/4.
    PRNG& stream = streams.InitializeRandomForKeyWithFixedSeed("Test");
    // Copied before the first draw, so the replay and the controller read the same numbers from
    // the same position. The loop takes two values per draw even when the second is not needed;
    // the controller has to use two as well, or the sequences would drift apart.
    PRNG replay = stream;
    std::string last;
    int aAfterA = 0;
    int afterA = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string first = replay.value() <= 0.75f ? "a" : "b";
        const std::string second = replay.value() <= 0.75f ? "a" : "b";
        // With no last key the first pick stands. After an "a", a first pick of "a" is replaced by
        // the second pick, which may be "a" again.
        const std::string expected = first == last ? second : first;
        const std::string drawn(loot.dropLoot("COINS", "Test"));
        ASSERT_EQ(drawn, expected) << "draw " << i;
        if (last == "a") {
            ++afterA;
            aAfterA += drawn == "a";
        }
        last = drawn;
    }
    // Each pick is "a" with chance 3/4, and a repeat needs both picks, so 3/4 * 3/4 = 9/16, about
    // 0.56 instead of 0.75.
    EXPECT_NEAR(static_cast<double>(aAfterA) / afterA, 9.0 / 16.0, 0.03);
}

TEST_F(LootDropTableControllerTest, ABagAnswersEveryRowOncePerPass) {
    script({"lootEntry\tbag\ta\t3", "lootEntry\tbag\tb\t1", "lootEntry\tbag\tc\t1"});
    // The rows weigh 3, 1 and 1, yet three draws give each key once: weight does not add copies to
    // a bag. Thirty passes also check that an emptied bag fills again.
    for (int pass = 0; pass < 30; ++pass) {
        std::vector<std::string> drawn;
        for (int i = 0; i < 3; ++i) drawn.emplace_back(loot.dropLootFromBag("bag"));
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));
    }
    // One draw leaves two keys in the bag. Without the reset, the third draw below would come from
    // a new pass and could repeat one of the first two.
    loot.dropLootFromBag("bag");
    loot.resetBag("bag");
    std::map<std::string, int> seen;
    for (int i = 0; i < 3; ++i) ++seen[std::string(loot.dropLootFromBag("bag"))];
    EXPECT_EQ(seen.size(), 3u);
}

// A wave draws its spawn point and enemies this way many times a run: the key is a view of the row.
TEST_F(LootDropTableControllerTest, DrawsOfLongKeysAllocateNothingOnceWarm) {
    script({"lootEntry\tSpawn_Table\tspawn_point_far_west_side\t1",
            "lootEntry\tSpawn_Table\tspawn_point_far_east_side\t1",
            "chunkedLootEntry\tspawn_chunks\t10\tspawn_point_in_the_middle\t1"});
    // Each round makes four draws and the names vary in case, so the lookups that ignore case are
    // measured too. All three keys have 25 characters, which makes the total 20 * 4 * 25 = 2000
    // whichever rows are drawn.
    const auto drawAll = [this] {
        std::size_t length = 0;
        for (int i = 0; i < 20; ++i) {
            length += loot.dropLoot("spawn_table", "SpawnKey").size();
            length += loot.dropLootFromBag("SPAWN_TABLE").size();
            length += loot.dropChunkedLoot("Spawn_Chunks", 3, "SpawnKey").size();
            length += loot.dropChunkedLootFromBag("spawn_chunks", 3).size();
        }
        return length;
    };
    const std::size_t warm = drawAll();
    std::size_t allocations = 0, again = 0;  // every key drawn is as long
    {
        // The counter lives in its own scope, so the checks that follow, which may allocate, are
        // not counted.
        const testing_support::AllocationCounter counter;
        again = drawAll();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(again, warm);
    EXPECT_EQ(loot.dropChunkedLoot("spawn_chunks", 3), "spawn_point_in_the_middle");
    const std::string_view drawn = loot.dropLoot("spawn_table");
    EXPECT_TRUE(drawn == "spawn_point_far_west_side" || drawn == "spawn_point_far_east_side") << drawn;
}

TEST_F(LootDropTableControllerTest, ChunkedTablesUseTheSmallestThresholdAtOrAboveTheValue) {
    // The larger threshold is added first, so taking the first chunk in script order would fail
    // for 0 and 4. A value of 5 is past 4 and goes up to 1000; 5000 is above both thresholds and
    // falls back to the largest.
    script({"chunkedLootEntry\tgift\t1000\tbig\t1", "chunkedLootEntry\tgift\t4\tsmall\t1"});
    for (auto [value, expected] : std::vector<std::pair<int, std::string>>{
             {0, "small"}, {4, "small"}, {5, "big"}, {1000, "big"}, {5000, "big"}}) {
        EXPECT_EQ(loot.dropChunkedLoot("gift", value), expected) << value;
        EXPECT_EQ(loot.dropChunkedLootFromBag("gift", value), expected) << value;
    }
    EXPECT_EQ(*loot.allLootEntriesInChunkedTables("gift"), (std::vector<std::string>{"big", "small"}));
    EXPECT_EQ(loot.dropChunkedLoot("nothing", 3), "none");
    EXPECT_EQ(logged("There is no chunked table for nothing"), 1);
}

TEST_F(LootDropTableControllerTest, MultipliersSilenceARowUntilTheTableIsReset) {
    script({"lootEntry\tpowerups\ta\t1", "lootEntry\tpowerups\tb\t1", "lootEntry\tpowerups\tc\t1"});
    // The last argument says whether the multiplier is kept through a table reset: false here, so
    // the reset below brings "b" back, and true further down.
    loot.AdjustLootMultiplier("powerups", "b", 0, false);
    for (int i = 0; i < 200; ++i) ASSERT_NE(loot.dropLoot("powerups"), "b");
    loot.ResetTableMultipliers("powerups");
    bool sawB = false;
    for (int i = 0; i < 200 && !sawB; ++i) sawB = loot.dropLoot("powerups") == "b";
    EXPECT_TRUE(sawB);

    for (const char* key : {"a", "b", "c"}) loot.AdjustLootMultiplier("powerups", key, 0, true);
    loot.ResetTableMultipliers("powerups");  // kept multipliers survive
    // With all three rows at zero there is no weight left to pick from, and the draw falls to the
    // last row. The rule against repeats does not change that.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(loot.dropLoot("powerups"), "c");
}

TEST_F(LootDropTableControllerTest, MissingTablesAndBadLinesAreLoggedAndChangeNothing) {
    EXPECT_EQ(loot.dropLoot("absent"), "none");
    EXPECT_EQ(loot.dropLootFromBag("absent"), "none");
    EXPECT_EQ(loot.allLootInTable("absent"), nullptr);
    // Three lookups leave two lines: both draws answer "none", while asking for the whole table
    // gives a null pointer that callers have to check.
    EXPECT_EQ(logged("syntax error. no table entries for table: absent"), 2);

    // The first line has a chance of zero, the second lacks its chance and the third its variable
    // name. None of them may create the table.
    script({"lootEntry\tzero\tkey\t0", "lootEntry\tzero\tkey", "lootDrop\tzero"});
    EXPECT_EQ(logged("Low Loot Entry: zero : key : 0"), 1);
    EXPECT_FALSE(loot.tableExists("zero"));
    EXPECT_GE(logged("syntax error. lootEntry <tableName> <lootKey> <chancePoints>"), 1);
    EXPECT_GE(logged("syntax error. lootDrop <tableName> <variableName>"), 1);
}

TEST_F(LootDropTableControllerTest, LootDropStoresItsDrawAndNamedStreamsRepeatAfterAReseed) {
    script({"lootEntry\twaves\tw1\t1", "lootEntry\twaves\tw2\t2", "lootEntry\twaves\tw3\t4",
            "lootDrop\twaves\tnext"});
    EXPECT_TRUE(EnvironmentController::stringForKey("next").has_value());
    EXPECT_NE(*EnvironmentController::stringForKey("next"), "none");

    const engine::DateTime day = *engine::DateTime::make(2024, 6, 3);
    auto run = [&] {
        streams.InitializeRandomForKeyWithDate("WaveSelection", day, true);
        // The last pick decides whether a draw uses its second value, so reseeding alone is not
        // enough: the unnamed draw between the two runs could otherwise change how the second run
        // starts.
        loot.ResetAllLastPicks();
        std::vector<std::string> drawn;
        for (int i = 0; i < 12; ++i) drawn.emplace_back(loot.dropLoot("waves", "WaveSelection"));
        return drawn;
    };
    const std::vector<std::string> first = run();
    loot.dropLoot("waves");  // the default stream leaves the named one alone
    EXPECT_EQ(run(), first);
    // Compares addresses: the controller hands out the stream itself, so drawing through prng()
    // moves the named stream on.
    EXPECT_EQ(loot.prng(), &streams.RandomForKey("WaveSelection"));
}

TEST_F(LootDropTableControllerTest, NewContentKeepsItsBoostForTheReleaseAndBossesGetItBack) {
    script({"lootEntry\tboss_spawn_table\tbossa\t10", "lootEntry\tboss_spawn_table\tbossb\t10",
            "adjustWeighting\tbossa\tboss_a\tboss_spawn_table\t-\t-\t3"});
    EXPECT_EQ(player->floatForKey(lastMultiplierKey("boss_a")), 3.0f);
    EXPECT_EQ(loot.allLootInTable("boss_spawn_table")->size(), 2u);

    // The boss shows up: the boss controller silences its row and lowers the stored boost.
    loot.AdjustLootMultiplierWithAltKey("boss_spawn_table", "boss_a", 0, true);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(loot.dropLoot("boss_spawn_table"), "bossb");
    player->setFloatForKey(lastMultiplierKey("boss_a"), 2.9f);
    player->setStringForKey("bossesSeen", "boss_a|");
    loot.resetBossesSeen();
    EXPECT_EQ(player->stringForKey("bossesSeen"), "");
    int bossA = 0;
    for (int i = 0; i < 400; ++i) bossA += loot.dropLoot("boss_spawn_table") == "bossa";
    // The weights are 29 and 10. With a second pick after a repeat, "bossa" settles at about 68
    // percent, some 270 of 400 draws; a row still silenced would give 0.
    EXPECT_GT(bossA, 150);  // 2.9 against 1, with the rule against repeats

    // A later launch keeps the lowered boost; one that fell below 1 comes back as 1.
    script({"adjustWeighting\tbossb\tboss_b\tboss_spawn_table\t-\t-\t1"});
    // A boost of 1 changes no weight and is not stored. Once a value is stored it wins over the
    // number in the line, so 0.5 is raised to 1 and the 4 is ignored.
    EXPECT_FALSE(player->stringForKey(lastMultiplierKey("boss_b")));
    player->setFloatForKey(lastMultiplierKey("boss_b"), 0.5f);
    script({"adjustWeighting\tbossb\tboss_b\tboss_spawn_table\t-\t-\t4"});
    EXPECT_EQ(player->floatForKey(lastMultiplierKey("boss_b")), 1.0f);
}

TEST_F(LootDropTableControllerTest, PilotWeightingReachesEveryChunkThatHasThePilot) {
    // The lookup captures nothing, so it can be called after this test has ended without reaching
    // for a dead variable.
    LootDropTableController::setCharacterBlockLookup([](std::string_view block) {
        return block == "winter" ? std::vector<std::string>{"goodguy_yeti"} : std::vector<std::string>{};
    });
    script({"chunkedLootEntry\tPrizes\t1\tgoodguy_yeti\t1", "chunkedLootEntry\tPrizes\t1\tgoodguy_cat\t1000",
            "chunkedLootEntry\tPrizes\t9\tgoodguy_cat\t1",
            "adjustWeightingPilots\twinter\tprizes\t-\t-\t5000"});
    int yeti = 0;
    for (int i = 0; i < 100; ++i) yeti += loot.dropChunkedLoot("prizes", 1) == "goodguy_yeti";
    // The boost turns 1 against 1000 into 5000 against 1000, about five in six for each pick.
    // Without it the yeti would hardly appear in 100 draws.
    EXPECT_GT(yeti, 60);
    // This chunk has no yeti row, and the weighting must not add one.
    EXPECT_EQ(loot.dropChunkedLoot("prizes", 9), "goodguy_cat");
}

}  // namespace
}  // namespace zorbly
