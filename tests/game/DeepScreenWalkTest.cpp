#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/VerticalProgressionController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "goals/achievements/AchievementsPanel.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "input/ControllerSupportManager.hpp"
#include "player/FireModes.hpp"
#include "player/Health.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/fakes/FakePublisherSdk.hpp"
#include "services/outside/OutsideServices.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {
namespace {

/// The screens behind the hangar's own, by keys alone and by the pad alone: what a player does
/// there, with the selection in sight throughout and the way back leaving nothing behind.
class DeepScreenWalkTest : public ShippedGame {
protected:
    // A day of the shipped mission calendar, 09:00 UTC.
    static constexpr std::int64_t aMissionDay = 1796634000;  // 7 December 2026: thirty kills

    DeepScreenWalkTest() : ShippedGame(true, aMissionDay) {}

    void SetUp() override {
        ASSERT_TRUE(game) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
        hangar = showing();
        EconomyController::incrementWallet(100000);
        EconomyController::incrementGoldenTickets(100000, "test", false);
    }
    void TearDown() override { EXPECT_EQ(world->caughtFailures(), 0) << errors(); }

    bool shown(const char* path) {
        engine::SceneObject* found = world->find(path);
        return found && found->isActiveInHierarchy();
    }
    bool waitFor(const char* panel, int frames = 240) {
        return stepUntil([this, panel] { return showing(panel); }, frames);
    }
    /// Back, as often as it takes, to the hangar as it was.
    void backToTheHangar(Hands hands) {
        for (int tries = 0; tries < 4 && showing() != hangar; ++tries) {
            back(hands);
            steps(90);
        }
        EXPECT_EQ(showing(), hangar) << "back leads to the hangar, nothing left behind";
    }
    std::string front() {
        PanelUINavigation* nav = PanelUINavigation::current();
        if (!nav) return "none";
        std::string out = nav->sceneObject().name() + " with";
        for (auto* control : nav->selectables) out += " " + control->sceneObject().name();
        return out;
    }
    /// Presses a button and waits for the screen it opens.
    bool open(Hands hands, const std::string& button, const char* panel) {
        if (!press(hands, find(button)) || !waitFor(panel)) return false;
        steps(30);
        return true;
    }
    /// From the hangar, the day's mission from its list, until it is under way.
    bool flyTheDaysMission(Hands hands) {
        if (!open(hands, "/Menus/Play/FitoutTopButtons/Row/Missions", "DailyMissionsPanel") ||
            !press(hands, find("/Menus/Screens/DailyMissionsPanel/Card/Buttons/Play")) ||
            !stepUntil([this] { return game->playerIsActive && !showing("DailyMissionsPanel"); }, 400))
            return false;
        steps(120);
        return true;
    }
    void submit(Hands hands) {
        hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
    }

    std::set<std::string> hangar;
};

const Hands bothHands[] = {Hands::keyboard, Hands::gamepad};

// The carousel steps through the pilots with the arrows; on a pilot not owned the play button
// gives way to buy or lock, and the selection follows it there.
TEST_F(DeepScreenWalkTest, ThePilotCarouselStepsToAPilotNotOwnedWithTheSelectionInSight) {
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(open(hands, "/Menus/Play/FitoutMiddleButtons/PilotButton", "CharacterSelectButtons"))
            << walked << showingText();
        EXPECT_TRUE(selectionInSight());
        const char* const bar = "/Menus/Screens/CharacterSelectButtons/Bar/Buttons/";
        for (int pilots = 0;
             pilots < 20 && shown("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/PlayButton"); ++pilots)
            move(hands, 0), steps(30);
        ASSERT_FALSE(shown((std::string(bar) + "PlayButton").c_str())) << "a pilot not owned yet";
        EXPECT_TRUE(selectionInSight()) << (selected() ? selected()->name() : "[none]");
        // Up and down still find the screen's controls from there.
        move(hands, 1);
        EXPECT_TRUE(selectionInSight());
        move(hands, 3);
        EXPECT_TRUE(selectionInSight());
        backToTheHangar(hands);
    }
}

// A draw from each machine, paid once although the button is pressed twice, ends on the pilot won
// in the carousel, with the selection on its screen; back leads home.
TEST_F(DeepScreenWalkTest, EachPrizeMachineDrawsOncePerPressAndShowsThePilotWon) {
    struct Machine {
        const char* button;
        const char* draw;
        const char* price;
        bool tickets;
    };
    const Machine machines[] = {
        {"/Menus/Play/FitoutBottomButtons/Row/Prizes", "/Menus/Screens/PrizeButtons/Bar/BuyPrize",
         "mystery box cost", false},
        {"/Menus/Play/FitoutBottomButtons/Row/Prizes", "/Menus/Screens/PrizeButtons/Bar/Unique",
         "mystery box cost unique", false},
        {"/Menus/Play/FitoutBottomButtons/Row/GoldPrizes", "/Menus/Screens/GoldPrizeButtons/Bar/BuyPrize",
         "gold mystery box cost", true},
        {"/Menus/Play/FitoutBottomButtons/Row/GoldPrizes", "/Menus/Screens/GoldPrizeButtons/Bar/Random",
         "gold mystery box cost random", true},
    };
    int drawn = 0;
    for (Hands hands : bothHands)
        for (const Machine& machine : machines) {
            SCOPED_TRACE(std::string(nameOf(hands)) + " " + machine.button);
            if (!shown(machine.button)) continue;  // this edition has no such machine yet
            ASSERT_TRUE(press(hands, find(machine.button))) << walked;
            steps(60);
            EXPECT_TRUE(selectionInSight()) << showingText();
            auto wallet = [&] {
                return machine.tickets ? EconomyController::playerGoldenTickets()
                                       : EconomyController::playerWallet();
            };
            const int before = wallet();
            ASSERT_TRUE(press(hands, find(machine.draw))) << walked;
            submit(hands);  // a second press at once, as the machine starts
            ASSERT_TRUE(waitFor("CharacterSelectButtons", 1200)) << showingText();
            steps(60);
            EXPECT_EQ(before - wallet(), EnvironmentController::intForKey(machine.price)) << "paid once";
            EXPECT_TRUE(selectionInSight()) << "on the pilot won's screen";
            backToTheHangar(hands);
            ++drawn;
        }
    EXPECT_GE(drawn, 4);
}

// The ticket shop sells a pack for coins by a press, and leads back.
TEST_F(DeepScreenWalkTest, TheTicketShopSellsAPackByKeysAndPad) {
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(open(hands, "/Menus/Screens/TicketsPanel/Shop", "GoldenTicketShop"))
            << walked << showingText();
        EXPECT_TRUE(selectionInSight());
        const int coins = EconomyController::playerWallet(),
                  tickets = EconomyController::playerGoldenTickets();
        engine::SceneObject& pack =
            find("/Menus/Screens/GoldenTicketShop/Card/Buttons/goldenticket_small_Button");
        ASSERT_TRUE(press(hands, pack)) << walked;
        steps(90);
        EXPECT_LT(EconomyController::playerWallet(), coins);
        EXPECT_GT(EconomyController::playerGoldenTickets(), tickets);
        EXPECT_TRUE(selectionInSight());
        backToTheHangar(hands);
    }
}

// The day's mission, a day before it, and a mission's detail, and back through each.
TEST_F(DeepScreenWalkTest, TheMissionListAndAMissionsDetailAreWalkedAndLeft) {
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(open(hands, "/Menus/Play/FitoutTopButtons/Row/Missions", "DailyMissionsPanel"))
            << walked << showingText();
        EXPECT_TRUE(selectionInSight());
        EXPECT_EQ(selected()->name(), "Play") << "the day's mission is ready to fly";
        const std::set<std::string> missions = showing();
        ASSERT_TRUE(press(hands, find("/Menus/Screens/DailyMissionsPanel/Card/Buttons/Previous"))) << walked;
        steps(30);
        EXPECT_TRUE(selectionInSight());
        ASSERT_TRUE(
            open(hands, "/Menus/Screens/DailyMissionsPanel/Card/Buttons/Details", "DailyMissionDetailPanel"))
            << walked << showingText();
        EXPECT_TRUE(selectionInSight()) << showingText();
        back(hands);
        steps(90);
        EXPECT_EQ(showing(), missions) << "back from the detail leads to the list";
        EXPECT_TRUE(selectionInSight());
        backToTheHangar(hands);
    }
}

// The trophies are a list of entries whose claim buttons wait for a trophy won: the arrows step
// through the entries, as the stick scrolls them.
TEST_F(DeepScreenWalkTest, TheTrophyListIsReadEntryByEntryByKeysAndPad) {
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutTopButtons/Row/Trophies"))) << walked;
        ASSERT_TRUE(waitFor("AchievementsPanel")) << showingText();
        steps(60);
        EXPECT_TRUE(selectionInSight());
        auto* list = find("/Menus/Screens/AchievementsPanel").getComponent<AchievementsPanel>();
        ASSERT_NE(list, nullptr);
        const int first = list->currentEntryIndex;
        for (int i = 0; i < 3; ++i) move(hands, 1), steps(20);
        EXPECT_EQ(list->currentEntryIndex, first + 3);
        move(hands, 3), steps(20);
        EXPECT_EQ(list->currentEntryIndex, first + 2);
        EXPECT_TRUE(selectionInSight());
        EXPECT_TRUE(walkTo(hands, find("/Menus/Screens/TicketsPanel/Shop")))
            << "the shared buttons stay in reach";
        backToTheHangar(hands);
    }
}

// A run ended: the offer to go on is declined by back alone (Escape, or the pad's cancel); the
// level reached in the run is shown and closed; every control of the game-over screen, its offer banners too,
// is reached; the options open from there and lead back to it; play again leads through the hangar.
TEST_F(DeepScreenWalkTest, TheContinueOfferIsDeclinedByBackAndTheGameOverScreenIsWalked) {
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240));
        steps(120);
        EconomyController::setCurrentScore(200);
        world->findObjectOfType<VerticalProgressionController>()->shouldLevelUp = true;  // a level reached
        world->findObjectOfType<Health>()->takeHit(1000);
        ASSERT_TRUE(waitFor("ContinueBannerCoins")) << showingText();
        steps(40);
        EXPECT_TRUE(selectionInSight()) << "on the offer";
        const int coins = EconomyController::playerWallet();
        back(hands);
        EXPECT_TRUE(stepUntil([this] { return !showing("ContinueBannerCoins"); }, 60))
            << "declined at once, not at the end of the countdown";
        ASSERT_TRUE(waitFor("EndOfGame LevelUpPanel", 600)) << showingText();
        steps(30);
        EXPECT_TRUE(selectionInSight()) << "on the level reached";
        ASSERT_TRUE(press(hands, find("/Menus/Screens/EndOfGame LevelUpPanel/Card/Buttons/Continue")))
            << walked;
        ASSERT_TRUE(waitFor("GameOverMenu", 600)) << showingText();
        EXPECT_FALSE(showing("EndOfGame LevelUpPanel"));
        EXPECT_GE(EconomyController::playerWallet(), coins) << "nothing paid";
        steps(240);  // the offers' banners come in after the menu
        EXPECT_TRUE(selectionInSight());
        std::vector<engine::SceneObject*> controls;
        for (auto* control : PanelUINavigation::current()->selectables)
            if (control->sceneObject().isActiveInHierarchy() && control->isInteractable())
                controls.push_back(&control->sceneObject());
        EXPECT_GE(controls.size(), 3u);
        for (engine::SceneObject* control : controls) EXPECT_TRUE(walkTo(hands, *control)) << control->name();
        const std::set<std::string> gameOver = showing();
        ASSERT_TRUE(open(hands, "/Menus/Screens/GameOverMenu/Card/Buttons/Options", "OptionsPanel"))
            << walked << showingText();
        EXPECT_TRUE(selectionInSight());
        back(hands);
        steps(120);
        EXPECT_TRUE(showing("GameOverMenu"))
            << "back from the options leads to the game-over screen; " << showingText();
        EXPECT_TRUE(selectionInSight());
        ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 400)) << showingText();
        steps(120);
    }
}

// The day's mission flown from its list, and its two ends: won (with the offers shown beside the
// result) and lost. Each end's buttons take the selection, and the way on leads back to the list.
TEST_F(DeepScreenWalkTest, TheDaysMissionIsFlownFromItsListAndBothItsEndsAreLeftByKeysAndPad) {
    for (Hands hands : bothHands)
        for (bool won : {false, true}) {
            SCOPED_TRACE(std::string(nameOf(hands)) + (won ? " won" : " lost"));
            if (DailyMission* today = DailyMissionController::instance()->todaysMission())
                EconomyController::setPlayerStringForKey(today->completedStateKey(),
                                                         "false");  // to be won again
            ASSERT_TRUE(flyTheDaysMission(hands)) << walked << showingText();
            if (won) {
                DailyMissionController::instance()->currentDailyMission->Complete();
                Tarnwick::NotificationServer::instance().postNotification("ObjectiveWasCompleted");
            } else {
                world->findObjectOfType<Health>()->takeHit(1000);
            }
            const char* buttons = won ? "DailyMissionCompleteButtons" : "DailyMissionFailedButtons";
            ASSERT_TRUE(waitFor(buttons, 900)) << showingText();
            steps(120);
            EXPECT_TRUE(selectionInSight())
                << showingText() << " in front: "
                << (PanelUINavigation::current() ? PanelUINavigation::current()->sceneObject().name()
                                                 : "none");
            const std::string onwards = std::string("/Menus/Screens/") + buttons + "/Card/Buttons/Continue";
            ASSERT_TRUE(press(hands, find(onwards.c_str()))) << walked;
            ASSERT_TRUE(waitFor("DailyMissionsPanel", 600)) << showingText();
            steps(30);
            EXPECT_TRUE(selectionInSight());
            backToTheHangar(hands);
        }
}

// A mission lost past half its objective offers to go on: the offer's own buttons take the
// selection. By keys it is paid, once although pressed twice, and the mission goes on; by the pad
// it is declined by back, and the mission's failed screen follows at once.
TEST_F(DeepScreenWalkTest, TheMissionsOfferToGoOnIsAnsweredByKeysAndPad) {
    // What the analytics tell the publisher; it has no video to offer, so the offer is in coins.
    auto publisher = std::make_shared<fakes::FakePublisherSdk>();
    publisher->videoAds.ready = false;
    OutsideServices::current().publisher = publisher;
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(flyTheDaysMission(hands)) << walked << showingText();
        auto* objectives = world->findObjectOfType<ObjectiveController>();
        ASSERT_TRUE(objectives && objectives->currentObjective);
        objectives->objectiveCurrentScore = objectives->currentObjective->goalScore * 3 / 4;
        world->findObjectOfType<Health>()->takeHit(1000);
        ASSERT_TRUE(waitFor("ContinueBannerDailyMissionsCoins", 600)) << showingText();
        steps(60);
        EXPECT_TRUE(selectionInSight()) << "on the offer; " << showingText() << "; in front: " << front();
        engine::SceneObject& go = find("/Menus/Screens/ContinueBannerDailyMissionsCoins/Banner/Go");
        EXPECT_TRUE(PanelUINavigation::current()->hasSelectable(go.getComponent<engine::ui::Selectable>()));
        const int coins = EconomyController::playerWallet();
        if (hands == Hands::keyboard) {
            ASSERT_TRUE(press(hands, go)) << walked;
            submit(hands);  // a second press while the offer leaves
            EXPECT_TRUE(stepUntil(
                [this] { return game->playerIsActive && !showing("ContinueBannerDailyMissionsCoins"); }, 400))
                << showingText();
            steps(60);
            const int paid = coins - EconomyController::playerWallet();
            const int price = EnvironmentController::intForKey("coinsPerPercentageToContinue") * 75;
            EXPECT_LE(paid, price) << "paid once, by the objective's three quarters";
            EXPECT_GE(paid, price - 30) << "(coins picked up since may add)";
            std::string paidWith = "(no event)";
            for (const auto& [name, params] : publisher->events)
                if (name == ZorblyAnalyticsController::Event::MISSION_CONTINUE_ACCEPTED)
                    for (const auto& [key, value] : params)
                        if (key == "continuedWith") paidWith = value;
            EXPECT_EQ(paidWith, "coin") << "the mission's continue is told as paid in coin";
            world->findObjectOfType<Health>()->takeHit(1000);
        } else {
            back(hands);
            EXPECT_TRUE(stepUntil([this] { return !showing("ContinueBannerDailyMissionsCoins"); }, 60))
                << "declined at once";
            EXPECT_EQ(EconomyController::playerWallet(), coins);
        }
        ASSERT_TRUE(waitFor("DailyMissionFailedButtons", 900)) << showingText();
        steps(60);
        EXPECT_TRUE(selectionInSight());
        ASSERT_TRUE(press(hands, find("/Menus/Screens/DailyMissionFailedButtons/Card/Buttons/Continue")))
            << walked;
        ASSERT_TRUE(waitFor("DailyMissionsPanel", 600)) << showingText();
        backToTheHangar(hands);
    }
}

// By keys alone: sound off, another language, no vertical sync and the fire key moved; each takes
// effect at once and is there again after a new launch.
TEST_F(DeepScreenWalkTest, OptionsLanguageVideoAndKeysTakeEffectAndSurviveANewLaunch) {
    const Hands hands = Hands::keyboard;
    const std::string options = "/Menus/Screens/OptionsPanel/Card/Buttons/";
    auto openOptions = [&] {
        ASSERT_TRUE(open(hands, "/Menus/Play/FitoutTopButtons/Row/Options", "OptionsPanel"))
            << walked << showingText();
    };
    auto fireKey = [&] {
        auto& actions = *world->findObjectOfType<ControllerSupportManager>()->PlayerActions();
        return actions.currentKeys.at(&actions.Fire);
    };
    openOptions();
    ASSERT_TRUE(shown((options + "Sound/TurnOff").c_str())) << "sound starts on";
    ASSERT_TRUE(press(hands, find(options + "Sound/TurnOff"))) << walked;
    steps(30);
    EXPECT_TRUE(shown((options + "Sound/TurnOn").c_str()));

    ASSERT_TRUE(open(hands, options + "Languages", "LanguagesPanel")) << walked << showingText();
    ASSERT_TRUE(press(hands, find("/Menus/Screens/LanguagesPanel/Card/Buttons/Spanish"))) << walked;
    steps(90);
    EXPECT_EQ(LocalizationController::instance()->currentLanguage, Language::Spanish);
    for (int tries = 0; tries < 3 && !showing("OptionsPanel"); ++tries) back(hands), steps(90);

    ASSERT_TRUE(open(hands, options + "Video", "VideoOptions")) << walked << showingText();
    const std::string video = "/Menus/Screens/VideoOptions/Card/Buttons/";
    ASSERT_TRUE(press(hands, find(video + "VSync/TurnOff"))) << walked;
    steps(10);
    ASSERT_TRUE(press(hands, find(video + "Apply"))) << walked;
    steps(60);
    EXPECT_EQ(engine::Screen::current().vSyncCount, 0);
    for (int tries = 0; tries < 3 && !showing("OptionsPanel"); ++tries) back(hands), steps(90);

    ASSERT_TRUE(open(hands, options + "Keys", "KeyboardControls")) << walked << showingText();
    ASSERT_NE(fireKey(), engine::Key::F);
    ASSERT_TRUE(press(hands, find("/Menus/Screens/KeyboardControls/Card/Buttons/Fire/Key"))) << walked;
    steps(10);
    key(engine::Key::F);
    steps(30);
    EXPECT_EQ(fireKey(), engine::Key::F);
    backToTheHangar(hands);

    relaunch();
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    EXPECT_EQ(LocalizationController::instance()->currentLanguage, Language::Spanish);
    EXPECT_EQ(engine::Screen::current().vSyncCount, 0);
    EXPECT_EQ(fireKey(), engine::Key::F);
    openOptions();
    EXPECT_TRUE(shown((options + "Sound/TurnOn").c_str())) << "sound still off";
}

// The fire-mode screen, as the offers open it: its modes and its back button take the selection.
TEST_F(DeepScreenWalkTest, TheFireModeScreenOpensAndIsWalkedByKeysAndPad) {
    for (Hands hands : bothHands) {
        SCOPED_TRACE(nameOf(hands));
        auto* modes = panels().panelWithName("FireModePanel")->getComponent<FireModePanel>();
        ASSERT_NE(modes, nullptr);
        modes->showFireModeOptions();
        ASSERT_TRUE(waitFor("FireModePanel")) << showingText();
        steps(60);
        move(hands, 1);
        EXPECT_TRUE(selectionInSight()) << front();
        EXPECT_TRUE(walkTo(hands, *visibleBackButton())) << "its back button is in reach";
        back(hands);
        steps(120);
        EXPECT_FALSE(showing("FireModePanel")) << showingText();
        steps(60);
        EXPECT_TRUE(selectionInSight()) << "back leads to a screen; " << showingText();
        // Back from there, or play again where the way back is the game-over screen.
        for (int tries = 0; tries < 4 && showing() != hangar; ++tries) {
            if (showing("GameOverMenu")) {
                ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
                stepUntil([this] { return inHangar(); }, 400);
            } else {
                back(hands);
            }
            steps(90);
        }
        EXPECT_EQ(showing(), hangar);
    }
}

// The ticket balance's "+" opens the ticket shop wherever the balance is shown after a run: at
// game over and on the free gift.
TEST_F(DeepScreenWalkTest, TheTicketPlusOpensTheShopAtGameOverAndOnTheFreeGift) {
    auto plusOpensTheShop = [this] {
        steps(240);
        ASSERT_TRUE(showing("TicketsPanel")) << showingText();
        click(find("/Menus/Screens/TicketsPanel/Shop"));
        EXPECT_TRUE(waitFor("GoldenTicketShop")) << showingText() << errors();
    };
    {
        SCOPED_TRACE("free gift");
        click(find("/Menus/Play/FitoutBottomButtons/Row/Gift"));
        plusOpensTheShop();
        back(Hands::mouse);  // the shop, then the gift, to the hangar it was opened from
        steps(90);
        back(Hands::mouse);
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 400)) << showingText();
        steps(120);
    }
    {
        SCOPED_TRACE("game over");
        firstTouch(Hands::mouse);
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240));
        steps(120);
        ASSERT_TRUE(crashToGameOver()) << showingText();
        plusOpensTheShop();
    }
}

// A screen opened while the mystery box fills on the results keeps the front: the box's end
// brings no menu or banner over it.
TEST_F(DeepScreenWalkTest, AScreenOpenedWhileTheMysteryBoxFillsStaysInFront) {
    firstTouch(Hands::mouse);
    ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240));
    steps(120);
    EconomyController::setCurrentScore(5);
    crash();
    ASSERT_TRUE(waitFor("MysteryBoxBanner", 1200)) << showingText();
    auto* modes = panels().panelWithName("FireModePanel")->getComponent<FireModePanel>();
    ASSERT_NE(modes, nullptr);
    modes->showFireModeOptions();
    steps(600);
    EXPECT_TRUE(showing("FireModePanel")) << showingText();
    EXPECT_FALSE(showing("GameOverMenu")) << showingText();
    EXPECT_FALSE(showing("MysteryBoxBanner")) << showingText();
}

}  // namespace
}  // namespace zorbly
