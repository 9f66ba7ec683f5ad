/*
 * Drives a GameAutoplayer in a bare world and checks which buttons it presses, how long it waits
 * and where it puts its finger. The fixture ties the robot to a TouchEventCollector. Results are
 * read back from the collector's touch flags, from click listeners, from the plane's Health and
 * from the lines the robot logs. The waits run on world steps, so the tests step to just short of
 * a wait or just past it, with 60 steps to a second.
 */
#include "game/autoplay/GameAutoplayer.hpp"

#include <gtest/gtest.h>

#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/Health.hpp"
#include "support/WorldFixture.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {
namespace {

class Autoplayer : public testing_support::WorldFixture {
protected:
    Autoplayer() {
        // The log must be fully open, because linesSaying() judges the robot by its information
        // messages.
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        world().createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        collector = &world().createObject("PlayPlane").addComponent<TouchEventCollector>();
        robot = &world().createObject("Autoplayer").addComponent<GameAutoplayer>();
        robot->eventCollector = engine::Ref<TouchEventCollector>(collector);
        step();
    }
    // Counts log entries that contain the text, not occurrences: an entry holding it twice still
    // counts once.
    int linesSaying(const std::string& text) const {
        int count = 0;
        for (const engine::LogEntry& entry : logged(engine::LogKind::information))
            if (entry.text.find(text) != std::string::npos) ++count;
        return count;
    }
    TouchEventCollector* collector = nullptr;
    GameAutoplayer* robot = nullptr;
};

TEST(AutoplayerWeights, AdsAndPurchasesAreNeverPressedAndRestartLessOften) {
    struct Case {
        const char* name;
        int weight;
    };
    // The weight is the button's share when the robot picks at random, and 0 keeps it out of the
    // pick. Restart has 2 against 5 for PlayButton.
    const Case cases[] = {
        {"ContinueWithAdButton", 0}, {"earncoinsbutton", 0}, {"Options", 1}, {"share", 1},
        {"ScoresActive", 1},         {"scoresinactive", 1},  {"Restart", 2}, {"PlayButton", 5}};
    for (const Case& c : cases) EXPECT_EQ(GameAutoplayer::pressWeight(c.name), c.weight) << c.name;
}

// Without the in-play touch panel only the fake finger moves.
TEST_F(Autoplayer, AFingerOutsidePlayTouchesNothing) {
    robot->fingerDown({0.5f, 0.2f});
    EXPECT_FALSE(robot->fingerIsDown);
    EXPECT_FALSE(collector->fakeInputDown);
    EXPECT_FALSE(collector->touchIsDown);
}

TEST_F(Autoplayer, PressesTheNamedButtonByItsSubmit) {
    int clicks = 0;
    engine::SceneObject& object = world().createObject("Restart");
    auto& button = object.addComponent<engine::ui::Button>();
    engine::SceneObject& other = world().createObject("ContinueWithAdButton");
    other.addComponent<engine::ui::Button>();
    step();
    button.onClick.addListener(button.objectRef(), [&](const engine::Value&) { ++clicks; });
    // The name is given in lower case while the object is called Restart, so the lookup must
    // ignore case. The 70 steps leave room for a press that does not land at once.
    robot->pressButtonWithName("restart");
    step(70);
    EXPECT_EQ(clicks, 1);
}

// Only buttons that must never be pressed: the robot waits and looks again rather than stopping.
TEST_F(Autoplayer, OnlyForbiddenButtonsMeansWaitingAndLookingAgain) {
    world().createObject("EarnCoinsButton").addComponent<engine::ui::Button>();
    step();
    robot->pressRandomButton();
    EXPECT_EQ(linesSaying("[AUTOPLAYER] pressRandom"), 0);
    // The wait is about one second: after 59 steps nothing may be logged yet, and after 61 the
    // robot has looked again exactly once.
    step(59);
    EXPECT_EQ(linesSaying("checking for next event"), 0);
    step(2);
    EXPECT_EQ(linesSaying("checking for next event"), 1);
}

// On the hangar the robot starts a run: it takes the shield and puts its finger on the ship.
TEST_F(Autoplayer, FromTheHangarItStartsARunAndTouchesThePlayField) {
    world().createObject("Streams").addComponent<DeterministicController>();
    // With a single entry in the table the draw can only give startgame, so the test does not
    // depend on chance.
    LootDropTableController::instance().addLootEntry("autoplay_fitout_button_table", "startgame", 10);
    PanelHelper& panels = world().createObject("Menus").addComponent<PanelHelper>();
    for (const char* name : {"FitoutMiddleButtons", "GameTouchControlPanel"}) {
        PanelMover& panel = world().createObject(name).addComponent<PanelMover>();
        // Both panels are marked as in by hand, so no move has to play out first. The first makes
        // this the hangar, and the second lets a finger touch the play field.
        panel.panelIsIn = true;
        panels.myPanels.push_back(engine::Ref<PanelMover>(&panel));
    }
    Health& health = world().createObject("Ship").addComponent<Health>();
    robot->panels = engine::Ref<PanelHelper>(&panels);
    robot->playerHealth = engine::Ref<Health>(&health);
    step();
    robot->checkForNextEvent();
    // 121 steps are just over two seconds. The shield comes after the first wait and the finger
    // after a second one of the same length, so the finger must still be up in between.
    step(121);  // the hangar's wait
    EXPECT_EQ(health.maxShield, 1);
    EXPECT_FLOAT_EQ(health.shield, 1);
    EXPECT_FALSE(robot->fingerIsDown);
    step(121);  // the run's own wait
    EXPECT_TRUE(robot->fingerIsDown);
    EXPECT_TRUE(collector->fakeInputDown);
    EXPECT_TRUE(collector->touchIsDown);
}

}  // namespace
}  // namespace zorbly
