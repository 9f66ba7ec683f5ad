/*
 * Runs configuration lines through CommandDispatch and checks what they leave behind. A line is a
 * command name and its arguments, separated by tabs. Banners show up as a notification, which the
 * fixture counts, while dice and loot write their results to EnvironmentController under the key
 * named in the line.
 */
#include "game/content/ContentCommands.hpp"

#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class ContentCommandsTest : public testing_support::WorldFixture {
protected:
    ContentCommandsTest() {
        // Both calls have to come before a line is executed, because the dispatcher must know the
        // names by then.
        ContentCommands::install();
        SharedCommands::registerSharedCommands();
        Tarnwick::NotificationServer::instance().addObserver(
            engine::Ref<engine::Object>(&world().createObject("Listener")), "ShowStatusBannerNotification",
            [this] { ++banners; });
    }
    // The count is cleared first, so the result belongs to this line alone. No step is made, so a
    // banner counts only if it is posted while the command runs.
    int bannersDuring(std::string_view line) {
        banners = 0;
        CommandDispatch::execute(line);
        return banners;
    }
    int banners = 0;
};

TEST_F(ContentCommandsTest, TheContentCommandsComeWithTheLanguage) {
    // The list keeps the spelling used for the commands, but the names are lowered for the lookup
    // because the dispatcher is asked in lower case.
    for (const char* name :
         {"systemStatus", "showStatus", "roll", "randomRange", "lootEntry", "chunkedLootEntry", "lootDrop",
          "adjustWeighting", "adjustWeightingPilots", "setScoreSegmentTiers"})
        EXPECT_TRUE(CommandDispatch::dispatcher().isRegistered(Tarnwick::AsciiCase::lowered(name))) << name;
}

TEST_F(ContentCommandsTest, AStatusBannerNeedsItsTextKey) {
    EXPECT_EQ(bannersDuring("showStatus"), 0);
    EXPECT_EQ(bannersDuring("showStatus\tsome_key"), 1);
}

TEST_F(ContentCommandsTest, DiceRollIntoTheEnvironment) {
    // The total goes to the key itself and the dice to the key with a number added. Rolls of 4 and
    // 2 give damage_0 = 4, damage_1 = 2 and damage = 4 + 2 + 3 = 9.
    CommandDispatch::execute("roll\t2d6+3\tdamage");
    const int total = EnvironmentController::intForKey("damage");
    const int first = EnvironmentController::intForKey("damage_0");
    const int second = EnvironmentController::intForKey("damage_1");
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 6);
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 6);
    EXPECT_EQ(total, first + second + 3);
}

TEST_F(ContentCommandsTest, LootTablesAreFilledAndDrawnByTheConfiguration) {
    // The controller is in the scene before the first draw, because looking it up without one logs
    // an error and gives null.
    world().createObject("Deterministic").addComponent<DeterministicController>();
    CommandDispatch::execute("lootEntry\tprizes\tgold\t5");
    CommandDispatch::execute("lootDrop\tprizes\tprize");
    // A table that does not exist still writes its key, with the word none, so a configuration can
    // test for it. The table prizes has one entry, which makes gold certain.
    CommandDispatch::execute("lootDrop\tmissing\tnothing");
    EXPECT_EQ(EnvironmentController::stringForKey("prize"), "gold");
    EXPECT_EQ(EnvironmentController::stringForKey("nothing"), "none");
}

}  // namespace
}  // namespace zorbly
