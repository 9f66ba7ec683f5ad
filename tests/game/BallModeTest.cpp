#include <gtest/gtest.h>

#include <string>

#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/SlotItemController.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "game/ball/BouncingBall.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {
namespace {

/// The ball game over a run: the ball boost rented in the hangar, then played by hand.
class BallModeTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }
    std::string boostSelection() {
        auto* boosts = world->findObjectOfType<SlotItemController>();
        const CarouselItemSlot* slot = boosts ? boosts->currentSelection.get() : nullptr;
        return slot ? slot->itemIdKey : "[none]";
    }
    engine::Rigidbody2D& ball() {
        engine::SceneObject* found = world->findWithTag("BallBall");
        if (!found) throw std::runtime_error("no ball");
        return *found->getComponent<engine::Rigidbody2D>();
    }
    void pauseKey() { key(engine::Key::Escape); }
    // The paddle stands under the plane, so the test keeps the plane where the ball comes down.
    void holdPlaneHome() {
        if (engine::SceneObject* home = world->findWithTag("playerHome"))
            game->player->transform().setPosition(home->transform().position());
    }
    int bounces = 0;
    int drops = 0;
};

TEST_F(BallModeTest, TheBallBoostBringsABallThatBouncesHoldsItsSpeedOverAPauseAndEndsWithTheRun) {
    // A run without the ball has neither the ball nor its scores.
    firstTouch(Hands::mouse);
    ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
    steps(240);
    EXPECT_FALSE(showing("BouncingBallController") || showing("BallModeScorePanel") ||
                 showing("BallModeHighScorePanel"))
        << showingText();
    ASSERT_TRUE(crashToGameOver()) << showingText();
    steps(60);
    click(find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"));
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
    steps(60);

    // The boost carousel from the hangar's boost slot, on to the ball, rented for coins.
    EconomyController::incrementWallet(500);
    ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Play/FitoutMiddleButtons/BoostSlot/Empty"))) << walked;
    ASSERT_TRUE(stepUntil([this] { return showing("ItemSelectPanelButtons"); }, 120)) << showingText();
    steps(30);
    for (int i = 0; i < 8 && boostSelection() != "item_mode_ball"; ++i) {
        key(engine::Key::RightArrow);
        steps(20);
    }
    ASSERT_EQ(boostSelection(), "item_mode_ball");
    const int coins = EconomyController::playerWallet();
    click(find("/Menus/Screens/ItemSelectPanelButtons/Card/Buttons/Rent"));
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    EXPECT_LT(EconomyController::playerWallet(), coins);
    EXPECT_TRUE(EconomyController::ballModeActive());
    steps(60);

    auto& hub = Tarnwick::NotificationServer::instance();
    const engine::Ref<engine::Object> owner = game->objectRef();
    hub.addObserver(owner, "BallDidBounce", [this] { ++bounces; });
    hub.addObserver(owner, "BallWasDropped", [this] { ++drops; });

    // The run: the ball comes in two seconds after the start and is kept up by the plane.
    firstTouch(Hands::mouse);
    ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
    game->player->godMode = true;  // the ball is the game here, not the enemies
    ASSERT_TRUE(stepUntil([this] { return showing("BouncingBallController"); }, 300)) << showingText();
    EXPECT_TRUE(showing("BallModeScorePanel")) << showingText();
    ASSERT_TRUE(stepUntil(
        [this] {
            holdPlaneHome();
            return bounces >= 2;
        },
        1200))
        << "bounces " << bounces << ", drops " << drops << "\n"
        << errors();
    EXPECT_TRUE(stepUntil(
        [this] {
            holdPlaneHome();
            return EconomyController::playerBallScore() >= 1;
        },
        120))
        << "a point a second while the ball stays up";
    EXPECT_TRUE(showing("BallModeHighScorePanel")) << showingText();
    EXPECT_EQ(find("/Menus/Play/BallModeScorePanel/Ball/Score").getComponent<engine::ui::Text>()->text,
              std::to_string(EconomyController::playerBallScore()));

    // A pause and the countdown after it: the ball goes on at the speed it had.
    steps(20);
    const engine::Vector2 velocity = ball().velocity();
    steps(1);
    const float gravityStep = (ball().velocity() - velocity).magnitude();  // what a frame changes
    ASSERT_GT(velocity.magnitude(), 10 * gravityStep);
    pauseKey();
    steps(30);
    ASSERT_TRUE(game->gameIsPaused);
    EXPECT_EQ(ball().velocity().magnitude(), 0.0f) << "the ball stands still behind the menu";
    pauseKey();  // resume: the countdown pauses once more
    ASSERT_TRUE(stepUntil([this] { return showing("ThreeTwoOneCountdown"); }, 60)) << showingText();
    ASSERT_TRUE(stepUntil([this] { return !game->gameIsPaused; }, 400)) << showingText();
    // Give or take the frames of the pause's and the countdown's own edges: not from rest.
    EXPECT_NEAR(ball().velocity().x, velocity.x, 3 * gravityStep + 0.5f);
    EXPECT_NEAR(ball().velocity().y, velocity.y, 3 * gravityStep + 0.5f);
    const int bouncesAfterPause = bounces;
    EXPECT_TRUE(stepUntil(
        [&] {
            holdPlaneHome();
            return bounces > bouncesAfterPause;
        },
        900))
        << "it bounces on";

    // The end: the run is over, the ball panel leaves with the tally.
    game->player->godMode = false;
    const int score = EconomyController::playerBallScore();
    ASSERT_TRUE(crashToGameOver()) << showingText();
    EXPECT_FALSE(showing("BouncingBallController")) << showingText();
    EXPECT_GE(EconomyController::playerHighBallScore(), score) << "the run's ball score is banked";
    EXPECT_EQ(EconomyController::playerBallScore(), 0);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
