#include <gtest/gtest.h>

#include <set>
#include <string>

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
    // The first screen of the day is the daily reward: claimed, its coins taken and on to the
    // hangar from the game-over menu that gifts return to, by clicks.
    void claimTheDailyReward() {
        for (const char* button : {"/Menus/Screens/DailyRewardButtons/Card/Buttons/Claim",
                                   "/Menus/Screens/BonusCoinContinueButtons/Card/Buttons/Continue",
                                   "/Menus/Screens/GameOverMenu/Card/Buttons/Restart"})
            if (engine::SceneObject* found = world->find(button)) {
                click(*found);
                steps(240);
            }
    }
    bool inHangar() { return showing("FitoutMiddleButtons"); }
    // Back, as often as it takes; the gifts end on the game-over menu, whose way on is its play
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
    "/Menus/Play/FitoutBottomButtons/Row/Exit",        "/Menus/Backdrops/TicketsPanel/Shop",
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

TEST_F(ScreenWalkTest, TheShippedEditionShowsNoWayToOnlineBoards) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar());
    const engine::SceneObject* scores = world->find("/Menus/Play/FitoutBottomButtons/Row/Scores");
    EXPECT_FALSE(scores && scores->isActiveInHierarchy());
    EXPECT_TRUE(world->find("/Menus/Play/FitoutBottomButtons/Row/Gift"));
}

}  // namespace
}  // namespace zorbly
