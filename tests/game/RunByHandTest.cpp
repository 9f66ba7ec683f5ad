#include <gtest/gtest.h>

#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"

namespace zorbly {
namespace {

/// The life of a run in the shipped game, played by one pair of hands from the hangar on.
class RunByHandTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }
    bool running() { return game->playerIsActive; }
    bool paused() { return game->gameIsPaused; }
    /// Pause and resume: Escape, or the pad's menu button.
    void pauseKey(Hands hands) {
        if (hands == Hands::gamepad) return pad(engine::PadButton::start);
        key(engine::Key::Escape);
    }
};

TEST_F(RunByHandTest, FirstTouchPauseCountdownBackgroundDeathContinueGameOverAndBackByEachHand) {
    int firstPrice = -1;
    for (Hands hands : {Hands::keyboard, Hands::gamepad, Hands::mouse}) {
        SCOPED_TRACE(nameOf(hands));
        steps(60);
        EXPECT_FALSE(running()) << "the hangar waits for the first touch";
        firstTouch(hands);
        ASSERT_TRUE(stepUntil([this] { return running() && !inHangar(); }, 240)) << showingText();
        EXPECT_TRUE(showing("GameTouchControlPanel"));

        // Pause, and the countdown that gives the run back.
        ASSERT_TRUE(stepUntil([this] { return showing("PauseButtonPanel"); }, 120)) << showingText();
        steps(30);
        if (hands == Hands::mouse)
            click(find("/Menus/Play/PauseButtonPanel/Pause"));
        else
            pauseKey(hands);
        steps(30);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(showing("PausedGamePanel")) << showingText();
        if (hands == Hands::mouse)
            click(find("/Menus/Screens/PausedGamePanel/Card/Buttons/Resume"));
        else
            pauseKey(hands);
        EXPECT_TRUE(stepUntil([this] { return showing("ThreeTwoOneCountdown"); }, 60)) << showingText();
        EXPECT_TRUE(paused()) << "the countdown holds the run";
        EXPECT_TRUE(stepUntil([this] { return !paused(); }, 300)) << showingText();
        EXPECT_FALSE(showing("PausedGamePanel"));

        // Away and back: the run waits behind the pause menu.
        world->sendApplicationPause(true);
        steps(2);
        world->sendApplicationPause(false);
        steps(30);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(showing("ThreeTwoOneCountdown") || showing("PausedGamePanel")) << showingText();
        if (showing("PausedGamePanel")) pauseKey(hands == Hands::mouse ? Hands::keyboard : hands);
        EXPECT_TRUE(stepUntil([this] { return !paused(); }, 300)) << showingText();

        // A crash, the offer to go on, paid in coins, and a second crash that ends the run.
        EconomyController::incrementWallet(1000);
        EconomyController::setCurrentScore(200);  // a continue costs coins by the score
        crash();
        ASSERT_TRUE(
            stepUntil([this] { return showing("ContinueBanner") && showing("ContinueBannerCoins"); }, 240))
            << showingText();
        steps(60);
        const int coins = EconomyController::playerWallet();
        engine::SceneObject& pay = find("/Menus/Screens/ContinueBannerCoins/Banner/Pay");
        ASSERT_TRUE(press(hands, pay)) << walked;
        if (hands != Hands::keyboard) {  // a second tap at once, while the offer leaves
            hands == Hands::mouse ? click(pay) : pad(engine::PadButton::face1);
        }
        EXPECT_TRUE(stepUntil([this] { return running() && !paused(); }, 400)) << showingText();
        const int price = coins - EconomyController::playerWallet();
        EXPECT_GT(price, 0) << "the continue is paid";
        if (firstPrice < 0) firstPrice = price;
        EXPECT_EQ(price, firstPrice) << "a double tap pays once";
        const int paid = EconomyController::playerWallet();
        crash();
        ASSERT_TRUE(stepUntil([this] { return showing("GameOverMenu"); }, 900)) << showingText();
        EXPECT_GE(EconomyController::playerWallet(), paid) << "nothing more paid (coins picked up may add)";
        steps(60);

        // The way back, through the hangar.
        ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 400)) << showingText();
        steps(120);
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
