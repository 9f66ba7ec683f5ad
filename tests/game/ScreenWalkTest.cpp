#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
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

// EXIT asks first, by every hand. Back on the question (Escape, the pad's cancel, a click on
// CANCEL) leaves the hangar as it was, and the press that closed the question goes no further;
// the pad's cancel alone on the hangar does nothing, and the back key there leaves at once.
TEST_F(ScreenWalkTest, ExitAsksFirstAndBackOnTheQuestionStays) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    const std::set<std::string> hangar = showing();
    engine::SceneObject& exit = find("/Menus/Play/FitoutBottomButtons/Row/Exit");
    struct Leave {
        const char* how;
        Hands hands;  // that answer the question
        std::function<void()> ask;
    };
    const Leave leaves[] = {
        {"EXIT clicked", Hands::mouse, [&] { press(Hands::mouse, exit); }},
        {"EXIT by keys", Hands::keyboard, [&] { EXPECT_TRUE(press(Hands::keyboard, exit)) << walked; }},
        {"EXIT by pad", Hands::gamepad, [&] { EXPECT_TRUE(press(Hands::gamepad, exit)) << walked; }},
    };
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.how);
        leave.ask();
        EXPECT_TRUE(stepUntil([this] { return showing("QuitConfirmationPanel"); }, 60)) << showingText();
        steps(30);
        back(leave.hands);
        steps(60);
        EXPECT_EQ(showing(), hangar) << "back on the question stays in the hangar";
        ASSERT_FALSE(closed());
    }
    pad(engine::PadButton::face2);
    steps(60);
    EXPECT_EQ(showing(), hangar);
    ASSERT_FALSE(closed());
    ASSERT_TRUE(press(Hands::keyboard, exit)) << walked;
    ASSERT_TRUE(stepUntil([this] { return showing("QuitConfirmationPanel"); }, 60)) << showingText();
    steps(30);
    ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Notices/QuitConfirmationPanel/Card/Buttons/Quit")))
        << walked;
    EXPECT_TRUE(stepUntil([this] { return closed(); }, 60)) << "QUIT closes the game";
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

TEST_F(ScreenWalkTest, TheBackKeyOnTheHangarLeavesAtOnce) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    key(engine::Key::Escape);
    EXPECT_TRUE(stepUntil([this] { return closed(); }, 60)) << showingText();
    EXPECT_FALSE(showing("QuitConfirmationPanel"));
}

// The hangar's hint of a finger dragging the plane speaks to the mouse alone: on the keys or a pad
// the hand is hidden, also when the hangar comes back in, and it shows again once the mouse moves.
TEST_F(ScreenWalkTest, TheHangarsDragHintShowsOnlyWhileThePointerIsInUse) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    ASSERT_TRUE(showing("FingerAnimation"));
    engine::SceneObject& hand = find("/Menus/Play/FingerAnimation/Drag/Hand");
    auto handShows = [&hand] {
        const auto* image = hand.getComponent<engine::ui::Image>();
        return hand.isActiveInHierarchy() && image && image->enabled() && image->color.a > 0;
    };
    EXPECT_TRUE(handShows()) << "the mouse claimed the reward";
    for (Hands hands : {Hands::keyboard, Hands::gamepad}) {
        SCOPED_TRACE(nameOf(hands));
        move(hands, 1);
        steps(10);
        EXPECT_FALSE(handShows());
        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutTopButtons/Row/Options"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return showing("OptionsPanel"); }, 120));
        steps(30);
        back(hands);
        ASSERT_TRUE(stepUntil([this] { return showing("FingerAnimation"); }, 240)) << showingText();
        steps(30);
        EXPECT_FALSE(handShows()) << "the hangar back in front of the same hands";
        const engine::Vector2 middle{200, 300};
        events().mouseMoved(middle, {16, 16});
        steps(10);
        EXPECT_TRUE(handShows()) << "the mouse moved";
    }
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
