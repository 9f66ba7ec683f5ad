#include "game/autoplay/GameAutoplayer.hpp"

#include <gtest/gtest.h>

#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "input/TouchEventCollector.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class Autoplayer : public testing_support::WorldFixture {
protected:
    Autoplayer() {
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        world().createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        collector = &world().createObject("PlayPlane").addComponent<TouchEventCollector>();
        robot = &world().createObject("Autoplayer").addComponent<GameAutoplayer>();
        robot->eventCollector = engine::Ref<TouchEventCollector>(collector);
        step();
    }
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
    step(59);
    EXPECT_EQ(linesSaying("checking for next event"), 0);
    step(2);
    EXPECT_EQ(linesSaying("checking for next event"), 1);
}

}  // namespace
}  // namespace zorbly
