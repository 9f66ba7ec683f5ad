#include <gtest/gtest.h>

#include <set>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/content/ContentCommands.hpp"
#include "game/deterministic/DeterministicController.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// The shipped configuration, run as the boot runs it.
class EconomyConfigurationTest : public testing::ScriptFixture {
protected:
    EconomyConfigurationTest() {
        world.createObject("Deterministic").addComponent<DeterministicController>();
        model.bootstrap();
        configure(world.content().text("config").text());
        ContentCommands::install();
        SharedCommands::registerSharedCommands();
        CommandDispatch::run("bootstrap");
    }
    EconomyController& model = world.createObject("Economy").addComponent<EconomyController>();
};

TEST_F(EconomyConfigurationTest, TheShippedTablesGiveEveryDayARewardAndTheFirstGiftAWait) {
    EXPECT_EQ(countLogged("error"), 0);
    for (int day = 1; day <= 60; ++day) {
        const DailyReward* reward = model.rewardForDay(day);
        ASSERT_NE(reward, nullptr) << day;
        EXPECT_GT(reward->coinAmount, 0) << day;
    }
    EXPECT_EQ(model.itemPackIds(), std::vector<std::string>{"remove_ads_iap"});
    E::freeGiftDidActivate();
    EXPECT_FALSE(E::freeGiftAvailable());
    EXPECT_GT(EnvironmentController::intForKey("limited time item unlock duration seconds"), 0);
}

// A day's coins are settled by its date: the same on every look, every launch and every build,
// whatever was drawn from the tables or the streams in between.
TEST_F(EconomyConfigurationTest, TheDailyRewardsCoinsAreSettledByTheDate) {
    const engine::DateTime date = *engine::DateTime::make(2026, 12, 29);
    // The calendar's own thirty days pay what it says; a mystery day is not drawn.
    for (int day = 1; day <= 30; ++day)
        EXPECT_EQ(model.dailyRewardCoins(day, date), model.rewardForDay(day)->coinAmount) << day;
    EXPECT_EQ(model.dailyRewardCoins(0, date), 0);

    const std::vector<int> first = {model.dailyRewardCoins(31, date), model.dailyRewardCoins(40, date),
                                    model.dailyRewardCoins(40, date.addDays(1))};
    // Fixed numbers: a change of hash, generator or table order shows here.
    EXPECT_EQ(first, (std::vector<int>{400, 300, 300}));
    auto& streams = *DeterministicController::instance();
    streams.InitializeDefaultRandomWithUnknownSeed();
    for (int day = 31; day < 38; ++day)
        model.dailyRewardCoins(day, date.addDays(day - 31));  // the calendar looks
    LootDropTableController::instance().dropChunkedLoot("daily_reward_coins", 40,
                                                        std::string("daily_reward_coins"));
    EXPECT_EQ(model.dailyRewardCoins(31, date), first[0]);
    EXPECT_EQ(model.dailyRewardCoins(40, date), first[1]);

    // Over a season of dates the final weeks pay each of the table's amounts.
    std::set<int> seen;
    for (int offset = 0; offset < 60; ++offset) seen.insert(model.dailyRewardCoins(45, date.addDays(offset)));
    EXPECT_EQ(seen, (std::set<int>{300, 350, 400, 500, 650}));
}

}  // namespace
}  // namespace zorbly
