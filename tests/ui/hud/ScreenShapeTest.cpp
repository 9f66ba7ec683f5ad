/*
 * Checks that HUD parts show, hide and size themselves by the device, the economy's pro mode and
 * the state of the current objective. Scenes are built by hand in a small world: objects and
 * components are made first, the fields they read are filled in, and then a panel call, an
 * activation or a frame step sets them going. Results are read back from active flags, drawn lines
 * or a computed layout. Pro mode and environment values are reached through static calls, so the
 * order of those calls within a test matters.
 */
#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "config/LODController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "support/WorldFixture.hpp"
#include "ui/hud/ObjectiveDeveloperOverlay.hpp"
#include "ui/hud/ScreenShapePanels.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {
namespace {

// The platform is weighed before the size: a Mac counts at 800x600, while an Android device of
// 2048x2732 does not. For iOS the cases fit a limit on the longer side, as 2224 passes in either
// orientation and 2048 fails.
TEST(iPadProModeBanner, OnlyMacsAndIOSTabletsOfAtLeast2200PixelsAreLarge) {
    struct Case {
        engine::DevicePlatform platform;
        int width, height;
        bool large;
    };
    const Case cases[] = {
        {engine::DevicePlatform::iPhone, 2048, 2732, true},
        {engine::DevicePlatform::iPhone, 1668, 2224, true},
        {engine::DevicePlatform::iPhone, 2224, 1668, true},  // either way round
        {engine::DevicePlatform::iPhone, 1536, 2048, false},
        {engine::DevicePlatform::macPlayer, 800, 600, true},
        {engine::DevicePlatform::android, 2048, 2732, false},
        {engine::DevicePlatform::linuxPlayer, 1536, 2048, false},
    };
    // A fresh platform and world for every case keeps one size from leaking into the next. The
    // scope has to be open before the screen is written, because the check takes no arguments and
    // finds its device through the current world.
    for (const Case& c : cases) {
        engine::Platform device = engine::Platform::forTests();
        device.device.platform = c.platform;
        engine::World world(device);
        engine::World::Scope scope(world);
        engine::Screen::current().width = c.width;
        engine::Screen::current().height = c.height;
        EXPECT_EQ(iPadProModeBanner::isIPadPro(), c.large) << c.width << "x" << c.height;
    }
}

class ScreenShapeTest : public testing_support::WorldFixture {};

TEST_F(ScreenShapeTest, TheProModeBannerShowsThePairOfTheModeInUseAndSwitchesIt) {
    engine::SceneObject& object = world().createObject("Banner");
    auto& banner = object.addComponent<iPadProModeBanner>();
    banner.theBanner = &world().createObject("Whole", &object.transform());
    // The four parts must be in place before the panel call and the presses, which switch them on
    // and off through these pointers.
    for (auto* part : {&banner.proModeIsOnButton, &banner.proModeIsOnLabel, &banner.proModeIsOffButton,
                       &banner.proModeIsOffLabel})
        *part = &world().createObject("Part", &banner.theBanner->transform());
    banner.panelWillMoveIn();
    EXPECT_FALSE(banner.theBanner->isActive()) << "this desktop is no large tablet";

    // The observer joins after the panel has moved in, so the count covers just the two presses:
    // one post for turning the mode on and one for turning it off.
    int posts = 0;
    Tarnwick::NotificationServer::instance().addObserver(&object, "ProModePreferencesDidChangeNotification",
                                                         [&posts] { ++posts; });
    banner.turnProModeOnWasPressed();
    EXPECT_TRUE(EconomyController::proModeActive());
    EXPECT_TRUE(banner.proModeIsOnButton->isActive());
    EXPECT_FALSE(banner.proModeIsOffLabel->isActive());
    banner.turnProModeOffWasPressed();
    EXPECT_FALSE(EconomyController::proModeActive());
    EXPECT_TRUE(banner.proModeIsOffButton->isActive());
    EXPECT_EQ(posts, 2);
}

TEST_F(ScreenShapeTest, TheNotchOutlineShowsOnlyWhileTheProfileActsAsANotchedPhone) {
    engine::SceneObject& profile = world().createObject("Profile");
    // The controller is added while its object is inactive, so it first wakes when the object is
    // switched on with its setup complete.
    profile.setActive(false);
    auto& lod = profile.addComponent<LODController>();
    profile.setActive(true);
    engine::SceneObject& overlay = world().createObject("Overlay");
    overlay.setActive(false);
    auto& image = overlay.addComponent<engine::ui::Image>();
    overlay.addComponent<iPhoneXOverlayUI>();
    // The flag is set while the overlay is inactive and is picked up on activation, hence the
    // switch off at the end of each round. Ending on false proves that an image shown in the
    // second round is hidden again, not merely that it starts hidden.
    for (bool forced : {false, true, false}) {
        lod.forceIPhoneX = forced;
        overlay.setActive(true);
        EXPECT_EQ(image.enabled(), forced);
        overlay.setActive(false);
    }
}

TEST_F(ScreenShapeTest, TheObjectiveReadOutFollowsThePlayStateAndDropsAStaleHoverBar) {
    auto& objectives = world().createObject("Objectives").addComponent<ObjectiveController>();
    auto& overlay = world().createObject("Overlay").addComponent<ObjectiveDeveloperOverlay>();
    // Playing state, score, goal and debug switch are all set here, yet the first check still
    // expects no lines: the environment value is a separate condition on top of them.
    objectives.playState = ObjectivePlayState::Playing;
    objectives.objectiveCurrentScore = 7;
    objectives.objectiveGoalString = "XXXX------------";
    objectives.showDebugUI = true;
    EXPECT_TRUE(overlay.lines().empty()) << "not without the QA flag";
    EnvironmentController::addEnvironmentValueForKey(std::string("YES"), "showQAPanel");
    const std::vector<std::string> shown = overlay.lines();
    // An assertion, not an expectation, since the indexing below would run past a shorter list.
    // The modifiers line is present even with nothing to name.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "XXXX------------");
    EXPECT_EQ(shown[1], "Score: 7");
    EXPECT_EQ(shown[3], "Modifiers: ");
    // One frame is enough to clear the goal string, so a bar that is not handed over anew cannot
    // linger in the read-out.
    step();
    EXPECT_FALSE(objectives.objectiveGoalString.has_value()) << "the goal hands it over every frame";
    // A failed objective replaces the whole read-out with a single line instead of adding to it.
    // Turning the debug switch off then silences that line too, although the environment value is
    // still set.
    objectives.playState = ObjectivePlayState::Failed;
    EXPECT_EQ(overlay.lines(), std::vector<std::string>{"Objective failed!"});
    objectives.showDebugUI = false;
    EXPECT_TRUE(overlay.lines().empty());
}

// The read-out is laid out for a 768-pixel screen and scaled to the real one.
TEST(ObjectiveDeveloperOverlayLayout, LinesBoxAndFontScaleWithTheScreen) {
    struct Case {
        int width, height;
        float scoreSize, line, boxBottom, boxWidth, font;
    };
    // Line height follows the screen's height and the font its width, both cut down to whole
    // numbers. For 400x700 the line is 25 * 700 / 768 = 22.8, so 22, and the font 30 * 400 / 768 =
    // 15.6, so 15. The box sits at 1.7 lines, 37.4, from the line already cut down, and is 0.4 of
    // the height wide, 280.
    const Case cases[] = {{768, 768, 24, 25, 42.5f, 307.2f, 24},
                          {1080, 1920, 24, 62, 105.4f, 768, 33},  // 62.5 and 33.75 cut down
                          {400, 700, 30, 22, 37.4f, 280, 15}};
    for (const Case& c : cases) {
        const auto layout = ObjectiveDeveloperOverlay::layoutFor(c.width, c.height, c.scoreSize);
        EXPECT_FLOAT_EQ(layout.lineHeight, c.line) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(layout.bottomBox.x, 0);
        // The products with fractions are compared with a tolerance, as values such as 1.7 * 62
        // have no exact float form.
        EXPECT_NEAR(layout.bottomBox.y, c.boxBottom, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(layout.bottomBox.height, 1.3f * c.line, 1e-3f);
        EXPECT_NEAR(layout.bottomBox.width, c.boxWidth, 1e-3f);
        EXPECT_FLOAT_EQ(layout.fontSize, c.font) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace zorbly
