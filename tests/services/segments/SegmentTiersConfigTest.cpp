/*
 * Runs the real "config" text through the command dispatcher and checks the values that its
 * "servicesDefaults" script leaves behind. The segment controller is bootstrapped and the commands
 * are registered before the text is read and the script run, so that every command finds its
 * handler. The log is then searched for unknown or failed commands, which would otherwise go
 * unnoticed.
 */
#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/content/ContentCommands.hpp"
#include "services/segments/SegmentController.hpp"

namespace zorbly {
namespace {

using SegmentTiersConfigTest = testing::ScriptFixture;

TEST_F(SegmentTiersConfigTest, TheShippedConfigurationSetsTheServicesDefaultsAndFourTiers) {
    auto& segments = world.createObject("SegmentController").addComponent<SegmentController>();
    segments.bootstrap();
    ContentCommands::install();
    SharedCommands::registerSharedCommands();
    configure(world.content().text("config").text());
    CommandDispatch::run("servicesDefaults");
    EXPECT_EQ(countLogged("Unknown Command"), 0);
    EXPECT_EQ(countLogged("Command Failed"), 0);
    // Stops here if the count is wrong, since the checks below index up to tier 3. Tiers keep the
    // order in which the script sets them, lowest first.
    ASSERT_EQ(segments.scoreTiers.size(), 4u);
    EXPECT_EQ(segments.scoreTiers[1].segmentToPutIn(), PlayerSegment::mediumScore);
    EXPECT_EQ(segments.scoreTiers[3].segmentToPutIn(), PlayerSegment::extremeScore);
    EXPECT_EQ(segments.scoreTiers[0].highestValue, 1500);
    EXPECT_EQ(EnvironmentController::stringForKey("CloudTimeHTTPFallbackEndpoint"), "clock:");
    EXPECT_EQ(EnvironmentController::floatForKey("seconds between ads"), 30);
}

}  // namespace
}  // namespace zorbly
