#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "playtest/NavigationCheck.hpp"
#include "ui/navigation/PanelUINavigation.hpp"

namespace zorbly {
using playtest::auditNavigation;
using playtest::NavigationFault;
namespace {

/// The game from a new save by one pair of hands at the keys, or at the pad, and nothing else:
/// every screen on the way is walked by the navigation audit as it stands.
class KeysAloneTest : public ShippedGame {
protected:
    /// The audit of the screen in front; its faults fail the test, named with the place.
    void audit(const std::string& where, bool backMayStay = false) {
        steps(30);
        for (const NavigationFault& fault : auditNavigation({.backMayStay = backMayStay}))
            ADD_FAILURE() << where << ": " << describe(fault);
        steps(2);
        audited.insert(PanelUINavigation::current() ? PanelUINavigation::current()->sceneObject().name()
                                                    : "none");
    }
    bool waitFor(const char* panel, int frames = 600) {
        return stepUntil([this, panel] { return showing(panel); }, frames);
    }
    void submit(Hands hands) {
        hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
    }
    /// Back, as often as it takes, to the hangar as it was.
    bool backToTheHangar(Hands hands, const std::set<std::string>& hangar) {
        for (int tries = 0; tries < 4 && showing() != hangar; ++tries) {
            back(hands);
            steps(90);
        }
        return showing() == hangar;
    }

    std::set<std::string> audited;
};

// Every button of the hangar that opens a screen.
const char* const hangarButtons[] = {
    "/Menus/Play/FitoutTopButtons/Row/Options",
    "/Menus/Play/FitoutTopButtons/Row/Missions",
    "/Menus/Play/FitoutTopButtons/Row/Trophies",
    "/Menus/Play/FitoutTopButtons/Row/Reward",
    "/Menus/Play/FitoutMiddleButtons/BoostSlot/Empty",
    "/Menus/Play/FitoutMiddleButtons/PilotButton",
    "/Menus/Play/FitoutBottomButtons/Row/Prizes",
    "/Menus/Play/FitoutBottomButtons/Row/GoldPrizes",
    "/Menus/Play/FitoutBottomButtons/Row/Gift",
    "/Menus/Play/FitoutBottomButtons/Row/Scores",
    "/Menus/Screens/TicketsPanel/Shop",
};

// The day's reward, the hangar, a run from its play button, a crash, the offer to go on declined,
// game over, play again to the hangar, and then every screen of the hangar and back.
TEST_F(KeysAloneTest, TheWholeGameIsPlayedByTheKeysAloneAndByThePadAlone) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    for (Hands hands : {Hands::keyboard, Hands::gamepad}) {
        SCOPED_TRACE(nameOf(hands));
        if (waitFor("DailyRewardButtons", 120)) {
            audit("the day's reward");
            ASSERT_TRUE(press(hands, find("/Menus/Screens/DailyRewardButtons/Card/Buttons/Claim"))) << walked;
            ASSERT_TRUE(waitFor("BonusCoinContinueButtons", 300)) << showingText();
            audit("the reward's coins");
            ASSERT_TRUE(press(hands, find("/Menus/Screens/BonusCoinContinueButtons/Card/Buttons/Continue")))
                << walked;
        }
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
        steps(60);
        const std::set<std::string> hangar = showing();
        audit("the hangar", true);

        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        steps(180);
        EconomyController::setCurrentScore(200);  // enough for the offer to go on
        crash();
        ASSERT_TRUE(waitFor("ContinueBannerThermometer")) << showingText();
        steps(30);
        audit("the offer to go on");
        EXPECT_TRUE(selectionInSight()) << "the offer's answers take the selection";
        back(hands);
        ASSERT_TRUE(stepUntil([this] { return !showing("ContinueBannerThermometer"); }, 60))
            << "back declines the offer at once";
        ASSERT_TRUE(
            stepUntil([this] { return showing("GameOverMenu") || showing("EndOfGame LevelUpPanel"); }, 900))
            << showingText();
        if (showing("EndOfGame LevelUpPanel")) {
            steps(30);
            audit("the level reached");
            ASSERT_TRUE(press(hands, find("/Menus/Screens/EndOfGame LevelUpPanel/Card/Buttons/Continue")))
                << walked;
            ASSERT_TRUE(waitFor("GameOverMenu")) << showingText();
        }
        steps(240);  // the offers' banners come in after the menu
        audit("game over");
        ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 400)) << showingText();
        steps(120);
        EXPECT_EQ(showing(), hangar) << "play again leads to the hangar as it was";

        for (const char* path : hangarButtons) {
            SCOPED_TRACE(path);
            engine::SceneObject* button = world->find(path);
            if (!button || !button->isActiveInHierarchy()) continue;  // this edition shows no such button
            ASSERT_TRUE(press(hands, *button)) << "reached by the hands alone; walked " << walked;
            steps(90);
            EXPECT_NE(showing(), hangar) << "a screen of its own";
            audit(path);
            if (showing("GameOverMenu")) {  // a screen that ends on the game-over menu goes on by play
                ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
                stepUntil([this] { return inHangar(); }, 400);
                steps(60);
            }
            EXPECT_TRUE(backToTheHangar(hands, hangar)) << "back leads to the hangar; " << showingText();
        }
    }
    EXPECT_GE(audited.size(), 10u);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// Escape acts once, where it went down: back from the options leads to the hangar, and letting go
// there does not quit the game.
TEST_F(KeysAloneTest, AHeldEscapeGoesBackWithoutQuittingTheHangar) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    claimTheDailyReward();
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
    steps(60);
    ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Play/FitoutTopButtons/Row/Options"))) << walked;
    ASSERT_TRUE(waitFor("OptionsPanel")) << showingText();
    steps(60);
    holdKey(engine::Key::Escape, 8);
    EXPECT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    steps(30);
    EXPECT_FALSE(world->quitRequested()) << "the release of the press that went back quits nothing";
    holdKey(engine::Key::Escape, 8);
    EXPECT_TRUE(world->quitRequested()) << "a press of its own in the hangar leaves the game";
}

/// The free gift opened and collected by one pair of hands, each press where the keys already are.
class FreeGiftByHandsTest : public KeysAloneTest, public ::testing::WithParamInterface<Hands> {};

// The box's button takes the keys as its screen comes in, and once the box has paid, collecting
// is the one button left: the press that follows each takes it, and the hangar comes back.
TEST_P(FreeGiftByHandsTest, TheFreeGiftAnswersAPressWhereTheKeysStand) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    const Hands hands = GetParam();
    if (waitFor("DailyRewardButtons", 120)) claimTheDailyReward();
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
    steps(60);
    ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutBottomButtons/Row/Gift"))) << walked;
    ASSERT_TRUE(waitFor("FreeGiftActivator")) << showingText();
    steps(60);
    submit(hands);
    auto collectShown = [this] {
        const engine::SceneObject* collect =
            world->find("/Menus/Screens/FreeGiftButtons/Card/Buttons/Continue");
        return collect && collect->isActiveInHierarchy();
    };
    ASSERT_TRUE(stepUntil(collectShown, 600)) << "the box opens; " << showingText();
    steps(120);
    submit(hands);
    EXPECT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << "collected; " << showingText();
}

INSTANTIATE_TEST_SUITE_P(Hands, FreeGiftByHandsTest, ::testing::Values(Hands::keyboard, Hands::gamepad),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

/// A first launch, before the first flight, answered by one key.
class FirstLaunchTest : public ShippedGame, public ::testing::WithParamInterface<engine::Key> {
protected:
    FirstLaunchTest() : ShippedGame(false) {}
};

// The card of how to fly: the first Return presses its button, and Escape puts it away as the
// button does; the run behind it is not paused.
TEST_P(FirstLaunchTest, TheCardOfHowToFlyAnswersTheFirstKey) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    ASSERT_TRUE(stepUntil([this] { return showing("TutorialInputIntroPanel"); }, 600)) << showingText();
    steps(60);
    if (GetParam() == engine::Key::Escape)
        holdKey(engine::Key::Escape, 8);
    else
        key(GetParam());
    EXPECT_TRUE(stepUntil([this] { return !showing("TutorialInputIntroPanel"); }, 120)) << showingText();
    steps(30);
    EXPECT_FALSE(game->gameIsPaused);
    EXPECT_FALSE(showing("PausedGamePanel")) << showingText();
}

INSTANTIATE_TEST_SUITE_P(Keys, FirstLaunchTest, ::testing::Values(engine::Key::Return, engine::Key::Escape),
                         [](const auto& info) {
                             return info.param == engine::Key::Return ? "Return" : "Escape";
                         });

}  // namespace
}  // namespace zorbly
