/*
 * Flies the shipped game from the hangar's play button with each kind of input and checks that the
 * plane's x position follows. Every test first claims the daily reward to reach the hangar, then
 * starts a run and waits until the flight control accepts steering. Positions are compared before
 * and after a gesture, so the tests depend on direction and a minimum distance, not on exact
 * flight paths.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"

namespace zorbly {
namespace {

/// A run started from the hangar's play button is flown: the plane leaves the hangar and follows
/// the mouse, the keys and the stick. (Pressing play once started the run with the plane left
/// standing in the hangar, deaf to every steer.)
class HangarStartTest : public ShippedGame {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the game pointer
    // and the hangar's buttons without checking again.
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }
    // Looks the component up at each call instead of keeping a pointer; the world must contain
    // one.
    MovementTouchControl& flight() { return *world->findObjectOfType<MovementTouchControl>(); }
    float planeX() { return flight().sceneObject().transform().position().x; }
    // Turns fractions of the screen into pixels, so a gesture covers the same share at any screen
    // size.
    engine::Vector2 at(float x, float y) {
        const engine::Screen& screen = engine::Screen::current();
        return {x * static_cast<float>(screen.width), y * static_cast<float>(screen.height)};
    }
    // Spreads the movement over frames, which must be positive, with one world step per event.
    // Counting from 1 makes the last event land exactly on the target: from 0.5 to 0.15 in 30
    // frames moves about 0.0117 of the width each time.
    void drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        const engine::Vector2 stride = (to - from) * (1.0f / static_cast<float>(frames));
        for (int i = 1; i <= frames; ++i) {
            events().mouseMoved(from + stride * static_cast<float>(i), stride);
            steps(1);
        }
    }
    void startByPlay(Hands hands) {
        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        // An active run does not prove that the plane can be steered, so the flight control's own
        // two flags are awaited separately.
        ASSERT_TRUE(stepUntil([this] { return !flight().playerIsAtFitout && !flight().ignoreInput; }, 120))
            << "the plane is still in the hangar";
        steps(30);
    }
};

TEST_F(HangarStartTest, TheMouseFliesTheRunThatThePlayButtonStarted) {
    startByPlay(Hands::mouse);
    const float start = planeX();
    // The pointer is placed before the button goes down, so the press begins where the drag does
    // and brings no jump of its own.
    events().mouseMoved(at(0.5f, 0.3f), {});
    steps(1);
    events().mouseButton(engine::MouseButton::left, true);
    steps(2);
    drag(at(0.5f, 0.3f), at(0.15f, 0.3f), 30);
    steps(30);
    // The second drag is measured from here, so it must move the plane right by itself, whatever
    // the first one achieved.
    const float left = planeX();
    EXPECT_LT(left, start - 1.0f) << "a drag to the left";
    drag(at(0.15f, 0.3f), at(0.85f, 0.3f), 30);
    steps(30);
    EXPECT_GT(planeX(), left + 2.0f) << "a drag to the right";
    events().mouseButton(engine::MouseButton::left, false);
    steps(2);
}

TEST_F(HangarStartTest, KeysAndTheStickFlyTheRunThatThePlayButtonStarted) {
    for (Hands hands : {Hands::keyboard, Hands::gamepad}) {
        SCOPED_TRACE(nameOf(hands));
        startByPlay(hands);
        const float start = planeX();
        if (hands == Hands::keyboard)
            events().key(engine::Key::LeftArrow, true);
        else
            events().padAxis(0, engine::PadAxis::leftX, -1.0f);
        // The input is held for the whole stretch and released afterwards, so the next pass does
        // not inherit it.
        steps(hands == Hands::keyboard ? 40 : 90);
        if (hands == Hands::keyboard)
            events().key(engine::Key::LeftArrow, false);
        else
            events().padAxis(0, engine::PadAxis::leftX, 0.0f);
        steps(2);
        EXPECT_LT(planeX(), start - 1.0f);
        // The gamepad comes last in the list, so no way back to the hangar is needed after it.
        if (hands == Hands::gamepad) break;
        // Back to the hangar for the other hands.
        world->findObjectOfType<Health>()->takeHit(1000);
        // The crash may lead straight to the game-over menu or first to the offer to continue, so
        // either ends the wait and the offer, if present, is declined.
        ASSERT_TRUE(stepUntil([this] { return showing("GameOverMenu") || showing("ContinueBanner"); }, 900));
        if (showing("ContinueBanner")) {
            ASSERT_TRUE(press(hands, find("/Menus/Screens/ContinueBannerThermometer/Banner/NoThanks")))
                << walked;
        }
        ASSERT_TRUE(stepUntil([this] { return showing("GameOverMenu"); }, 900)) << showingText();
        steps(60);
        ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 400)) << showingText();
        steps(120);
    }
}

}  // namespace
}  // namespace zorbly
