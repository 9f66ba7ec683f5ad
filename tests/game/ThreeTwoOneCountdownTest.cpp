/*
 * Drives the countdown panel in a small world and counts the notifications it posts: the pause
 * must come as soon as the panel starts to move in, the unpause only once the digits have run
 * after its arrival.
 */
#include "game/ThreeTwoOneCountdown.hpp"

#include <gtest/gtest.h>

#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

TEST(ThreeTwoOneCountdownTest, PausesAtOnceAndResumesThreeDigitsAfterThePanelArrives) {
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    world.setPlaying(true);
    world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
    engine::SceneObject& panel = world.createObject("ThreeTwoOneCountdown");
    auto& countdown = panel.addComponent<ThreeTwoOneCountdown>();
    countdown.scaler = &world.createObject("Digit", &panel.transform());
    int pauses = 0, resumes = 0;
    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(countdown.objectRef(), "PauseGameNotification", [&pauses] { ++pauses; });
    hub.addObserver(countdown.objectRef(), "UnpauseGameNotification", [&resumes] { ++resumes; });
    world.step();

    countdown.panelWillMoveIn();
    EXPECT_EQ(pauses, 1);
    countdown.panelDidMoveIn();
    EXPECT_FLOAT_EQ(countdown.scaler->transform().localScale().x, 10.0f * 1.01f);
    // At 60 frames a second, 170 frames are about 2.8 seconds and 190 about 3.2. The resume must
    // fall between the two checks, which allows a few frames either way without letting it come a
    // whole digit early.
    logged.step(170);  // a little under three seconds
    EXPECT_EQ(resumes, 0);
    logged.step(20);
    EXPECT_EQ(resumes, 1);
}

}  // namespace
}  // namespace zorbly
