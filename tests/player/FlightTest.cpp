#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/PlayerInput.hpp"

namespace zorbly {
namespace {

class FlightTest : public PlayerFixture {
protected:
    engine::Vector3 plane() const { return player->transform().position(); }
};

TEST_F(FlightTest, TheFingerLeadsThePlaneFurtherAheadTheHigherItIs) {
    startRun();
    holdFingerAt({2, 1, -3}, 120, 0);
    EXPECT_NEAR(plane().x, 2, 0.01f);
    EXPECT_NEAR(plane().z, -2.5f, 0.01f);  // half a unit ahead at the bottom of the screen
    holdFingerAt({-1, 1, 2}, 120, 1);
    EXPECT_NEAR(plane().x, -1, 0.01f);
    EXPECT_NEAR(plane().z, 4, 0.01f);  // two units ahead at the top
}

TEST_F(FlightTest, RelativeSteeringMovesByTheFingersDisplacementOnly) {
    startRun();
    flight->relativeControlMode = true;
    engine::Vector3 start = plane();
    holdFingerAt({3, 1, 3}, 1);
    EXPECT_NEAR(plane().x, start.x, 0.01f);  // the first point of a touch only sets the offset
    EXPECT_NEAR(plane().z, start.z, 0.01f);
    holdFingerAt({4, 1, 1}, 1);
    EXPECT_NEAR(plane().x, start.x + 1, 0.01f);
    EXPECT_NEAR(plane().z, start.z - 2, 0.01f);
}

TEST_F(FlightTest, KeysAndStickFlyTheDesktopPlaneWithinTheField) {
    addPlayField();
    EnvironmentController::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    startRun();
    PlayerInput keys;
    keys.lastInputType = PlayerInput::Kind::keyboard;
    keys.fly = {1, 0};
    PlayerInput::install([&keys] { return keys; });
    step(6);
    // The keyboard speed rises by its acceleration a frame up to the top speed.
    EXPECT_NEAR(flight->keyboardCurrVelocity.x, 6, 0.001f);
    step(300);
    // Held against the right edge of the touch box: 90 % across a view 5.625 units either side.
    EXPECT_NEAR(plane().x, 0.8f * 5.625f, 0.05f);
    keys.lastInputType = PlayerInput::Kind::controller;
    keys.fly = {0, -1};
    step(600);
    EXPECT_NEAR(plane().z, -8, 0.05f);
    EXPECT_NEAR(plane().x, 0.8f * 5.625f, 0.05f);
}

TEST_F(FlightTest, AMouseHeldDownFliesThePlaneToItWithinTheTouchBox) {
    auto input = std::make_shared<engine::Input>();
    world().addSystem(input);
    addPlayField();
    auto* touch = world().findObjectOfType<TouchEventCollector>();
    touch->playerCamera = engine::Camera::main();
    touch->raycastDistance = 150;
    startRun();
    touch->inputShouldActivate();
    auto& screen = engine::Screen::current();
    // A quarter of the way in from the right edge, at mid height: 2.8 units right of the middle,
    // and the plane flies 1.25 units ahead of the finger there.
    input->events().mouseMoved(
        {0.75f * static_cast<float>(screen.width), 0.5f * static_cast<float>(screen.height)}, {});
    input->events().mouseButton(engine::MouseButton::left, true);
    step();
    touch->touchDown();
    step(120);
    EXPECT_NEAR(plane().x, 0.5f * 5.625f, 0.05f);
    EXPECT_NEAR(plane().z, 1.25f, 0.05f);
    // Past the right edge the finger is held to the touch box.
    input->events().mouseMoved(
        {static_cast<float>(screen.width) - 1, 0.5f * static_cast<float>(screen.height)}, {});
    step(120);
    EXPECT_NEAR(plane().x, 0.8f * 5.625f, 0.05f);
    input->events().mouseButton(engine::MouseButton::left, false);
    touch->touchUp();
    step();
    EXPECT_FALSE(flight->fingerDown);
}

}  // namespace
}  // namespace zorbly
