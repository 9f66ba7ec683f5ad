#include <gtest/gtest.h>

#include "characters/SpecialCharacterController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "game/GameController.hpp"
#include "game/content/ContentCommands.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "player/pickups/PowerupController.hpp"
#include "services/segments/SegmentController.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {
namespace {

using ShippedConfigurationTest = testing::ScriptFixture;

// The configuration's "bootstrap" as the boot runs it: every area's commands registered first.
TEST_F(ShippedConfigurationTest, BootstrapRunsEveryLineWithTheGamesCommands) {
    world.setPlaying(true);
    // The shipped desktop edition sells for coins, so its price lines go to the coin biller.
    EnvironmentController::addEnvironmentValueForKey("YES", "useCoinsForIAPs");
    configure(world.content().text("config").text());
    // The scene objects that register commands on "bootstrap", as the boot sends it.
    world.createObject("Economy").addComponent<EconomyController>().bootstrap();
    world.createObject("SegmentController").addComponent<SegmentController>().bootstrap();
    world.createObject("EnemyInfoController").addComponent<EnemyInfoController>().bootstrap();
    world.createObject("Characters").addComponent<SpecialCharacterController>().bootstrap();
    world.createObject("Goals").addComponent<AchievementController>().bootstrap();
    world.createObject("Powerups").addComponent<PowerupController>().bootstrap();
    world.createObject("Random").addComponent<DeterministicController>();
    engine::SceneObject& object = world.createObject("Game");
    object.setActive(false);
    GameController& game = object.addComponent<GameController>();
    game.bootOnStart = false;
    object.setActive(true);
    ContentCommands::install();
    SharedCommands::registerSharedCommands();
    game.registerGameControlCommands();
    CommandDispatch::run("bootstrap");
    EXPECT_EQ(countLogged("Unknown Command"), 0);
    EXPECT_EQ(countLogged("Command Failed"), 0);
}

}  // namespace
}  // namespace zorbly
