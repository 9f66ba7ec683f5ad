#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "ui/navigation/PanelUINavigation.hpp"

namespace zorbly {
namespace {

/// The hangar of the shipped game, from a player's hands.
class ScreenWalkTest : public ShippedGame {
protected:
    // Back, as often as it takes; a screen that ends on the game-over menu goes on by its play
    // button, which passes through the hangar.
    void leaveForTheHangar(Hands hands, const std::set<std::string>& hangar) {
        for (int tries = 0; tries < 4 && showing() != hangar; ++tries) {
            if (showing("GameOverMenu")) {
                press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"));
                stepUntil([this] { return inHangar(); }, 240);
            } else {
                back(hands);
            }
            steps(60);
        }
    }
};

// Every button of the hangar that opens a screen, as the player finds it there.
const char* const hangarButtons[] = {
    "/Menus/Play/FitoutTopButtons/Row/Options",        "/Menus/Play/FitoutTopButtons/Row/Missions",
    "/Menus/Play/FitoutTopButtons/Row/Trophies",       "/Menus/Play/FitoutTopButtons/Row/Reward",
    "/Menus/Play/FitoutMiddleButtons/BoostSlot/Empty", "/Menus/Play/FitoutMiddleButtons/PilotButton",
    "/Menus/Play/FitoutBottomButtons/Row/Prizes",      "/Menus/Play/FitoutBottomButtons/Row/GoldPrizes",
    "/Menus/Play/FitoutBottomButtons/Row/Gift",        "/Menus/Play/FitoutBottomButtons/Row/Scores",
    "/Menus/Play/FitoutBottomButtons/Row/Exit",        "/Menus/Screens/TicketsPanel/Shop",
};

TEST_F(ScreenWalkTest, EveryHangarScreenOpensAndLeadsBackByEveryHand) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << errors() << showingText();
    const std::set<std::string> hangar = showing();
    int opened = 0;
    for (Hands hands : {Hands::mouse, Hands::keyboard, Hands::gamepad}) {
        for (const char* path : hangarButtons) {
            SCOPED_TRACE(std::string(nameOf(hands)) + " " + path);
            engine::SceneObject* button = world->find(path);
            if (!button || !button->isActiveInHierarchy()) continue;  // this edition shows no such button
            ASSERT_TRUE(press(hands, *button)) << "reached by the hands alone; walked " << walked;
            steps(60);
            EXPECT_NE(showing(), hangar) << "a screen of its own";
            ++opened;
            if (hands != Hands::mouse) {
                move(hands, 1);
                EXPECT_NE(selected(), nullptr) << "the selection is visible on the screen";
                EXPECT_TRUE(PanelUINavigation::current() &&
                            PanelUINavigation::current()->hasSelectable(
                                selected() ? selected()->getComponent<engine::ui::Selectable>() : nullptr))
                    << "the selection is on the screen in front";
            }
            leaveForTheHangar(hands, hangar);
            EXPECT_TRUE(inHangar()) << "back leads to the hangar; " << showingText();
            EXPECT_EQ(showing(), hangar) << "nothing left behind";
        }
    }
    EXPECT_GE(opened, 3 * 10);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The screens behind the options, each opened and left by keys alone and by the pad alone, back
// to the options as they were; then back to the hangar.
TEST_F(ScreenWalkTest, EveryOptionsScreenOpensAndLeadsBackByKeysAndPad) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar());
    const std::set<std::string> hangar = showing();
    for (Hands hands : {Hands::keyboard, Hands::gamepad}) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutTopButtons/Row/Options"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return showing("OptionsPanel"); }, 120)) << showingText();
        steps(30);
        const std::set<std::string> options = showing();
        for (const char* name : {"Difficulty", "Languages", "Video", "Keys", "Credits"}) {
            SCOPED_TRACE(name);
            engine::SceneObject* button =
                world->find(std::string("/Menus/Screens/OptionsPanel/Card/Buttons/") + name);
            if (!button || !button->isActiveInHierarchy()) continue;
            ASSERT_TRUE(press(hands, *button)) << walked;
            steps(60);
            EXPECT_NE(showing(), options) << "a screen of its own";
            move(hands, 1);
            EXPECT_NE(selected(), nullptr) << "the selection is visible";
            for (int tries = 0; tries < 3 && showing() != options; ++tries) {
                back(hands);
                steps(60);
            }
            EXPECT_EQ(showing(), options) << "back leads to the options, nothing left behind";
        }
        for (int tries = 0; tries < 3 && showing() != hangar; ++tries) {
            back(hands);
            steps(60);
        }
        EXPECT_EQ(showing(), hangar);
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The first screen of the day, by keys alone: the reward claimed and on to the hangar.
TEST_F(ScreenWalkTest, TheDailyRewardIsClaimedAndLeftByKeysAlone) {
    ASSERT_TRUE(stepUntil([this] { return showing("DailyRewardButtons"); }, 120)) << showingText();
    steps(60);
    move(Hands::keyboard, 1);
    ASSERT_NE(selected(), nullptr) << "the selection is visible; " << showingText() << " current "
                                   << (PanelUINavigation::current()
                                           ? PanelUINavigation::current()->sceneObject().name()
                                           : "none");
    const int coins = EconomyController::playerWallet();
    ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Screens/DailyRewardButtons/Card/Buttons/Claim")))
        << walked;
    steps(240);
    EXPECT_GT(EconomyController::playerWallet(), coins);
    ASSERT_TRUE(showing("BonusCoinContinueButtons")) << showingText();
    ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Screens/BonusCoinContinueButtons/Card/Buttons/Continue")))
        << walked;
    // Straight back to the hangar: no game-over screen of a run that was never flown.
    for (int frame = 0; frame < 240 && !inHangar(); ++frame) {
        ASSERT_FALSE(showing("GameOverMenu")) << showingText();
        steps(1);
    }
    EXPECT_TRUE(inHangar()) << showingText();
}

TEST_F(ScreenWalkTest, TheShippedEditionShowsNoWayToOnlineBoards) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar());
    const engine::SceneObject* scores = world->find("/Menus/Play/FitoutBottomButtons/Row/Scores");
    EXPECT_FALSE(scores && scores->isActiveInHierarchy());
    EXPECT_TRUE(world->find("/Menus/Play/FitoutBottomButtons/Row/Gift"));
}

}  // namespace
}  // namespace zorbly
