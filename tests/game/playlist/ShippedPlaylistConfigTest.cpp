#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using ShippedPlaylistConfig = testing_support::WorldFixture;

TEST_F(ShippedPlaylistConfig, DefinesAllFourLevelsAndAStartingQuest) {
    auto& configuration = world().createObject("Configuration").addComponent<ConfigurationController>();
    auto& difficulty = world().createObject("Difficulty").addComponent<DifficultyController>();
    world().createObject("Streams").addComponent<DeterministicController>();
    SharedCommands::setContentCommands([](CommandDispatch& dispatch) {
        DifficultyController::registerCommands(dispatch);
        LootDropTableController::registerCommands(dispatch);
    });
    SharedCommands::registerSharedCommands();
    configuration.localConfigFile =
        engine::Ref<engine::TextAsset>(const_cast<engine::TextAsset*>(&world().content().text("config")));
    configuration.loadConfiguration();
    CommandDispatch::run("playlistDefaults");
    ASSERT_EQ(difficulty.difficultySettings.size(), 4u);
    for (const char* level : {"easy", "medium", "hard", "extreme"})
        EXPECT_NE(difficulty.getDifficultySettings(level), nullptr) << level;
    const DifficultySettings& hard = *difficulty.getDifficultySettings("hard");
    EXPECT_FLOAT_EQ(hard.gameplaySpeed, 1.3f);  // a new player's level keeps the neutral values
    EXPECT_FLOAT_EQ(hard.shotDelay, 1);
    EXPECT_EQ(hard.startQuest, 1);
    EXPECT_EQ(LootDropTableController::instance().dropLoot("main_quest_table"), "main_quest");
    SharedCommands::setContentCommands({});
}

}  // namespace
}  // namespace zorbly
