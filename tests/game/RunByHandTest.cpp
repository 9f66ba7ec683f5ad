#include <gtest/gtest.h>

#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "ui/panels/PanelMover.hpp"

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

// Fire hammered through a crash, as a player does in the rush of it, neither pays for the continue
// nor throws it away: the offer takes no choice until it has been in sight for a moment, and the
// keys start on the way out that costs nothing. Paying is a deliberate step up to PAY.
TEST_F(RunByHandTest, FireHammeredThroughACrashNeitherPaysNorDeclinesTheOffer) {
    for (Hands hands : {Hands::keyboard, Hands::gamepad}) {
        SCOPED_TRACE(nameOf(hands));
        steps(60);
        firstTouch(hands);
        ASSERT_TRUE(stepUntil([this] { return running() && !inHangar(); }, 240)) << showingText();
        steps(120);
        EconomyController::incrementWallet(1000);
        EconomyController::setCurrentScore(200);
        const int coins = EconomyController::playerWallet();
        // Space is the keys' fire; any face button or shoulder of the pad fires, and B, X and Y
        // also speak to the offer's countdown.
        const engine::PadButton faces[] = {engine::PadButton::face1, engine::PadButton::face2,
                                           engine::PadButton::face3, engine::PadButton::face4};
        int presses = 0;
        auto hammer = [&] {
            if (hands == Hands::keyboard)
                key(engine::Key::Space);
            else
                pad(faces[presses % 4]);
            ++presses;
            steps(4);
        };
        for (int i = 0; i < 5; ++i) hammer();
        crash();
        auto coinBannerIn = [this] {
            engine::SceneObject* banner = world->find("/Menus/Screens/ContinueBannerCoins");
            PanelMover* mover = banner ? banner->getComponent<PanelMover>() : nullptr;
            return mover && mover->panelIsIn;
        };
        for (int frame = 0; frame < 600 && !coinBannerIn(); frame += 6) hammer();
        ASSERT_TRUE(coinBannerIn()) << showingText();
        for (int i = 0; i < 4; ++i) hammer();  // a quarter of a second more, the offer in sight
        EXPECT_EQ(EconomyController::playerWallet(), coins) << "no coins spent by fire";
        EXPECT_TRUE(showing("ContinueBannerCoins") && showing("ContinueBannerThermometer"))
            << "the offer still stands: " << showingText();
        engine::SceneObject& decline = find("/Menus/Screens/ContinueBannerThermometer/Banner/NoThanks");
        EXPECT_EQ(selected(), &decline) << "the keys start on NO THANKS";

        ASSERT_TRUE(press(hands, find("/Menus/Screens/ContinueBannerCoins/Banner/Pay"))) << walked;
        EXPECT_TRUE(stepUntil([this] { return running() && !paused(); }, 400)) << showingText();
        EXPECT_GT(coins - EconomyController::playerWallet(), 0) << "a deliberate press pays";
        ASSERT_TRUE(crashToGameOver()) << showingText();
        ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 400)) << showingText();
        steps(120);
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
