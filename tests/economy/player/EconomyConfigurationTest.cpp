#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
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

}  // namespace
}  // namespace zorbly
