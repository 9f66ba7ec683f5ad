/*
 * Drives a menu controller on a stage of named panels and checks continue offers and their prices,
 * payment, pausing, the game-over menu and access to panels by name. The fixture builds the
 * economy, the game and the menus, wires the pay button and its label, and boots them once the
 * panels exist. A test then sets a score, a wallet or an environment value, calls the menus
 * directly or posts the notification behind a press, and lets frames pass before it reads which
 * panels show. Score, wallet, environment values and notifications are reached through static
 * calls, so they are shared by whatever runs in the test.
 */
#include "ui/menus/MenuController.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

using Tarnwick::NotificationServer;

class MenuControllerTest : public PanelFixture {
protected:
    // Members are initialised in the order they are declared: the economy exists before the game
    // and the menus are made, and all of them before the constructor body uses them.
    EconomyController& economy = world.createObject("Economy").addComponent<EconomyController>();
    GameController& game = makeGame();
    MenuController& menus = root.addComponent<MenuController>();
    engine::ui::Button& payButton = world.createObject("Pay").addComponent<engine::ui::Button>();
    engine::ui::Text& caption = world.createObject("Caption").addComponent<engine::ui::Text>();

    // The panels, the button and the label are all in place before boot(), so nothing that runs
    // during the boot meets a missing one.
    MenuControllerTest() {
        economy.bootstrap();
        for (const char* name :
             {"ContinueBanner", "ContinueBannerNoTouch", "ContinueBannerCoins", "ContinueBannerThermometer",
              "ContinueBannerAd", "PauseButtonPanel", "PausedGamePanel", "ThreeTwoOneCountdown", "Container",
              "GameTouchControlPanel", "ScorePanel", "MysteryBoxBanner", "GameOverMenu",
              "TutorialBannerLift"}) {
            PanelMover& panel = addPanel(name);
            // Each panel gets a child of its own as the banner, so slotOf() can read a slot from
            // any name in this list.
            engine::SceneObject& slotted = world.createObject("Banner", &panel.transform());
            panel.sceneObject().addComponent<BannerSlot>().banner = &slotted;
        }
        menus.coinsToContinueButton = &payButton;
        menus.coinsToContinueLabel = &caption;
        boot();
    }
    bool isIn(const char* name) { return panels.panelIsShowing(name); }
    // Nothing is checked on the way to the slot, so the name must be one of those the constructor
    // adds.
    float slotOf(const char* name) { return panels.panelWithName(name)->getComponent<BannerSlot>()->slot; }
};

// Both prices end in a half: 333 points at 1.5 make 499.5, which goes up to 500, and 331 make
// 496.5, which goes down to 496. Rounding halves up would give 497 for the second, and cutting
// them off would give 499 for the first, so the two cases together pin the rule.
TEST_F(MenuControllerTest, ContinuePricesRoundHalvesToEven) {
    EnvironmentController::addEnvironmentValueForKey("1.5", "coins per point to continue");
    EconomyController::setCurrentScore(333);
    EXPECT_EQ(menus.calculateContinueCoins(), 500);
    EconomyController::setCurrentScore(331);
    EXPECT_EQ(menus.calculateContinueCoins(), 496);
}

// With the shipped configuration the cheapest paid offer the run controller can make, at the
// lowest score that earns one, still costs a coin: a PAY button for nothing reads as a fault.
TEST_F(MenuControllerTest, TheShippedPricesNeverAskZeroCoinsForAPaidContinue) {
    auto& configuration = world.createObject("Configuration").addComponent<ConfigurationController>();
    // The content hands the asset out as const while the reference takes a mutable one, hence the
    // cast.
    configuration.localConfigFile =
        engine::Ref<engine::TextAsset>(const_cast<engine::TextAsset*>(&world.content().text("config")));
    SharedCommands::registerSharedCommands();
    configuration.loadConfiguration();
    CommandDispatch::run("gameflowDefaults");
    // Stops the test if the price never arrived from the configuration, so that a failed load is
    // not mistaken for a pricing error.
    ASSERT_GT(EnvironmentController::floatForKey("coins per point to continue"), 0);
    EconomyController::setCurrentScore(EnvironmentController::intForKey("minimum score for continue"));
    EXPECT_GE(menus.calculateContinueCoins(), 1);
    // The mission's offer needs at least "percentageObjectiveToContinue" of its goal.
    MenuController::dailyMissionProgress() = [] {
        // Rounded up so the progress never falls short of the share: 0.7255 of the goal becomes
        // 726 of 1000, where cutting off would leave 725, too little for an offer.
        const float least = EnvironmentController::floatForKey("percentageObjectiveToContinue");
        return std::pair<int, int>{static_cast<int>(std::ceil(least * 1000)), 1000};
    };
    EXPECT_GE(menus.calculateDailyMissionContinueCoins(), 1);
    // The progress source is reached through a static call and would outlast this test, so it is
    // emptied again.
    MenuController::dailyMissionProgress() = {};
}

// The lesson of the moment steps aside for the offer, whose strips take its slots, and comes back
// as the run goes on.
TEST_F(MenuControllerTest, TheTutorialOfferIsFreeWithTwoBannersInTheTopSlots) {
    EconomyController::setCurrentScore(1000);
    menus.showPanelWithName("TutorialBannerLift", 0);
    stepSeconds(0.8);
    ASSERT_TRUE(isIn("TutorialBannerLift"));
    menus.showContinue(true);
    stepSeconds(0.8);
    EXPECT_FALSE(isIn("TutorialBannerLift"));
    EXPECT_TRUE(isIn("ContinueBannerNoTouch"));
    EXPECT_TRUE(isIn("ContinueBannerCoins"));
    EXPECT_FALSE(isIn("ContinueBannerThermometer"));
    // Without the thermometer the two remaining strips close up into slots 0 and 1, coins first.
    EXPECT_EQ(slotOf("ContinueBannerNoTouch"), 1);
    EXPECT_EQ(slotOf("ContinueBannerCoins"), 0);
    EXPECT_TRUE(payButton.interactable);
    // The balance is read before the press and compared after it: the press is taken, since the
    // strips leave, yet it costs nothing.
    const int wallet = EconomyController::playerWallet();
    NotificationServer::instance().postNotification("ContinueWithCoinsPressedNotification");
    EXPECT_EQ(EconomyController::playerWallet(), wallet);
    stepSeconds(0.8);
    EXPECT_FALSE(isIn("ContinueBannerNoTouch"));
    EXPECT_TRUE(isIn("TutorialBannerLift"));
}

TEST_F(MenuControllerTest, ACoinContinueIsChargedOnceAndOnlyWhenAffordable) {
    EnvironmentController::addEnvironmentValueForKey("1", "coins per point to continue");
    EconomyController::setCurrentScore(100);
    // Adding the difference sets the balance to exactly 100 whatever it was: from 30 it adds 70,
    // from 250 it takes away 150. At one coin a point the score of 100 then costs the whole
    // wallet.
    EconomyController::incrementWallet(100 - EconomyController::playerWallet());
    menus.showContinue(false);
    EXPECT_TRUE(payButton.interactable);  // price equal to the balance
    NotificationServer::instance().postNotification("ContinueWithCoinsPressedNotification");
    EXPECT_EQ(EconomyController::playerWallet(), 100) << "a press as the offer opens is not taken";
    EXPECT_FALSE(menus.continueChoicesOpen());
    step(72);  // 1.2 s
    EXPECT_TRUE(menus.continueChoicesOpen());
    NotificationServer::instance().postNotification("ContinueWithCoinsPressedNotification");
    // No frame passes between the two presses, so the first must use up the offer by itself;
    // waiting for the panels to leave would be too late.
    NotificationServer::instance().postNotification("ContinueWithCoinsPressedNotification");
    EXPECT_EQ(EconomyController::playerWallet(), 0);

    // The wallet is now empty and the price is 101, so the offer still opens but its button is
    // off.
    EconomyController::setCurrentScore(101);
    menus.showContinue(false);
    EXPECT_FALSE(payButton.interactable);
}

TEST_F(MenuControllerTest, EndingARunFromPauseUnpausesFirst) {
    // Nothing was paused beforehand, and ending the run from the pause menu still posts the
    // notification exactly once.
    int unpaused = 0;
    NotificationServer::instance().addObserver(engine::Ref<engine::Object>(&root), "UnpauseGameNotification",
                                               [&] { ++unpaused; });
    menus.endGameFromPause();
    EXPECT_EQ(unpaused, 1);
}

TEST_F(MenuControllerTest, PauseIsOnlyForARunAndResumeGoesThroughTheCountdown) {
    menus.pauseGame();  // no run
    step();
    EXPECT_FALSE(panels.panelWithName("PausedGamePanel")->sceneObject().isActive());
    // Nothing is paused at this point either, but unpauseGame() brings up the countdown all the
    // same: unlike pauseGame(), it does not depend on a run.
    menus.unpauseGame();
    step();
    EXPECT_TRUE(panels.panelWithName("ThreeTwoOneCountdown")->sceneObject().isActive());
}

TEST_F(MenuControllerTest, AnUnsetStoreAddressOpensNothingButTheButtonStillWorks) {
    // The offer's press sets its player flag, while the rating press below leaves its own flag
    // unset.
    menus.latestThingOfferWasPressed(false);
    EXPECT_TRUE(EconomyController::playerFlagForKey("player_has_seen_ploddy"));
    EnvironmentController::addEnvironmentValueForKey("", "ratingurl");
    menus.rateUsOnAppStoreWasPressed();
    EXPECT_FALSE(EconomyController::playerFlagForKey("player_has_rated"));
}

// The game-over menu normally waits for the mystery box to hand back. With no box in the scene
// nothing ever would, and the results screen would have no button left to go on or restart: the
// menu comes at its usual delay instead, so a scene without the machine cannot strand the player.
TEST_F(MenuControllerTest, TheGameOverMenuComesEvenWithoutAMysteryBox) {
    menus.showMysteryBoxBanner(true);
    stepSeconds(1);
    EXPECT_TRUE(isIn("GameOverMenu"));
    // The menu joins the banner and does not replace it, so both must be showing after the same
    // second.
    EXPECT_TRUE(isIn("MysteryBoxBanner"));
}

TEST_F(MenuControllerTest, StickyFlagsAndToggleWorkByName) {
    // The name is given in lower case on purpose: it must still reach PauseButtonPanel.
    menus.setPanelSticky("pausebuttonpanel", true);
    EXPECT_TRUE(panels.panelWithName("PauseButtonPanel")->sticky);
    menus.togglePanelWithName("Container");
    // Each toggle gets 0.6 s to finish its move, so the second one starts from a panel that is
    // fully in.
    stepSeconds(0.6);
    EXPECT_TRUE(isIn("Container"));
    menus.togglePanelWithName("Container");
    stepSeconds(0.6);
    EXPECT_FALSE(isIn("Container"));
}

}  // namespace
}  // namespace zorbly::testing
