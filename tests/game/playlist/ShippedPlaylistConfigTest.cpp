/*
 * Loads the shipped configuration into an empty world and checks the difficulty levels and the
 * first quest it defines. The controllers are created first, then the content commands are
 * registered, the configuration is loaded and playlistDefaults is run; only after that do the
 * level settings and the loot table hold the values read here.
 */
#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"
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
    // Set before registerSharedCommands, so that the level and loot commands are known when the
    // configuration is loaded.
    SharedCommands::setContentCommands([](CommandDispatch& dispatch) {
        DifficultyController::registerCommands(dispatch);
        LootDropTableController::registerCommands(dispatch);
    });
    SharedCommands::registerSharedCommands();
    configuration.localConfigFile =
        engine::Ref<engine::TextAsset>(const_cast<engine::TextAsset*>(&world().content().text("config")));
    configuration.loadConfiguration();
    CommandDispatch::run("playlistDefaults");
    // An exact count, so a fifth level fails here even when the four named ones are present.
    ASSERT_EQ(difficulty.difficultySettings.size(), 4u);
    for (const char* level : {"easy", "medium", "hard", "extreme"})
        EXPECT_NE(difficulty.getDifficultySettings(level), nullptr) << level;
    const DifficultySettings& hard = *difficulty.getDifficultySettings("hard");
    EXPECT_FLOAT_EQ(hard.gameplaySpeed, 1.3f);  // a new player's level keeps the neutral values
    EXPECT_FLOAT_EQ(hard.shotDelay, 1);
    EXPECT_EQ(hard.startQuest, 1);
    // Each level is quicker, fires sooner and grows harder by the wave than the one below it.
    const char* levels[] = {"easy", "medium", "hard", "extreme"};
    // Compares neighbours: medium with easy, hard with medium, extreme with hard. The comparisons
    // are strict, so two levels with equal values fail.
    for (int i = 1; i < 4; ++i) {
        const DifficultySettings& lower = *difficulty.getDifficultySettings(levels[i - 1]);
        const DifficultySettings& higher = *difficulty.getDifficultySettings(levels[i]);
        EXPECT_GT(higher.gameplaySpeed, lower.gameplaySpeed) << levels[i];
        EXPECT_LT(higher.shotDelay, lower.shotDelay) << levels[i];
        EXPECT_GT(higher.waveIncrement, lower.waveIncrement) << levels[i];
    }
    EXPECT_EQ(LootDropTableController::instance().dropLoot("main_quest_table"), "quest_1_warmup");
    // The hook is static, so it is emptied for later tests.
    SharedCommands::setContentCommands({});
}

}  // namespace
}  // namespace zorbly
