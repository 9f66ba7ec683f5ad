/*
 * Drives what the player sees once a run or a daily mission is over: a score banner with the death
 * photo, then the score panel and mystery box, then offers and the game-over menu. Screens are
 * built by requesting named panels with short delays, often after moveOutAllPanels has cleared the
 * previous ones. Filling the box and showing an ad take time, so showMysteryBoxBanner records the
 * panel helper's change counter in resultsScreen, and showOffersFromMysteryMachine compares it
 * before adding anything to the screen. Mission ends take a separate path, which clears the run
 * and then opens the missions panel.
 */
#include "ui/menus/MenuController.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/mystery/MysteryBoxController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMissionsPanel.hpp"
#include "goals/offers/OfferController.hpp"
#include "player/MovementTouchControl.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "tools/DebugSettings.hpp"
#include "tools/exhibition/ExhibitionPanels.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

// Binds the end-of-run methods to name strings. The string is independent of the C++ identifier,
// so renaming a method leaves its registered name as it was until the string is edited too.
void MenuController::describeGameOver(engine::Type<MenuController>& type) {
    type.operation<&MenuController::showHighScore>("showHighScore")
        .operation<&MenuController::showGoodScore>("showGoodScore")
        .operation<&MenuController::skipDeathPressed>("skipDeathPressed")
        .operation<&MenuController::showSharePolaroidPanel>("showSharePolaroidPanel")
        .operation<&MenuController::hideSharePolaroidPanel>("hideSharePolaroidPanel")
        .operation<&MenuController::shareButtonWasPressed>("shareButtonWasPressed")
        .operation<&MenuController::showMysteryBoxBanner>("showMysteryBoxBanner")
        .operation<&MenuController::showOffersFromMysteryMachine>("showOffersFromMysteryMachine")
        .operation<&MenuController::showOffers>("showOffers")
        .operation<&MenuController::hideOffers>("hideOffers")
        .operation<&MenuController::showGameOverWithOffers>("showGameOverWithOffers")
        .operation<&MenuController::showOffersFromEarnCoins>("showOffersFromEarnCoins")
        .operation<&MenuController::earnCoinsWasPressed>("earnCoinsWasPressed")
        .operation<&MenuController::gameOverEarnWasPressed>("gameOverEarnWasPressed")
        .operation<&MenuController::showOffersFromFreeGift>("showOffersFromFreeGift")
        .operation<&MenuController::showOffersFromQuestGift>("showOffersFromQuestGift")
        .operation<&MenuController::DazModeHidePolaroidShowMerch>("DazModeHidePolaroidShowMerch")
        .operation<&MenuController::showInGameLeaderboardFromGameOver>("showInGameLeaderboardFromGameOver")
        .operation<&MenuController::shareThisPolaroid>("shareThisPolaroid")
        .operation<&MenuController::backToGameOverFromLeaderboard>("backToGameOverFromLeaderboard")
        .operation<&MenuController::showDailyMissionCompleteScreen>("showDailyMissionCompleteScreen")
        .operation<&MenuController::showDailyMissionFailedScreen>("showDailyMissionFailedScreen")
        .operation<&MenuController::fromDailyMissionCompleteScreen>("fromDailyMissionCompleteScreen")
        .operation<&MenuController::doubleAwardWithAd>("doubleAwardWithAd")
        .operation<&MenuController::fromDailyMissionFailScreen>("fromDailyMissionFailScreen")
        .operation<&MenuController::showDailyMissionsFromMissionEnd>("showDailyMissionsFromMissionEnd")
        .operation<&MenuController::replayCurrentMission>("replayCurrentMission");
}

// The photo has one panel per screen layout, so the name depends on the widescreen setting at the
// moment of the call. Code that hides the photo therefore names both panels instead of asking
// here.
std::string MenuController::deathPhotoBanner() const {
    return DebugSettings::fullWidescreenIsOn() ? "Fullscreen DeathPolaroidBanner" : "DeathPolaroidBanner";
}

// ---- Score banners and the death photo ---------------------------------------------------------

void MenuController::showScoreBanner(const char* banner) {
    // Clearing has to come first: run after the requests below, it would sweep away the panels
    // they ask for.
    moveOutAllPanels();
    if (PrizeController* machine = PrizeController::coinMachine()) machine->startConfettiCloud();
    showPanelWithName("CameraFlashPanel", 0.1f);
    showPanelWithName(banner, 0.1f);
    showPanelWithName("SkipDeathPhotoHighScore", 0.1f);
    // The photo follows at 0.5, after the flash, banner and skip button at 0.1, so the flash is
    // seen before the picture.
    showPanelWithName(deathPhotoBanner(), 0.5f);
}

void MenuController::showHighScore() { showScoreBanner("HighScoreBanner"); }
void MenuController::showGoodScore() { showScoreBanner("GoodScoreBanner"); }

// Leaves the score banner for the results. doRunMachine is handed on unchanged and decides whether
// the mystery box is filled or the game-over menu comes up directly.
void MenuController::skipDeathPressed(bool doRunMachine) {
    // The exemption applies to the next move-out, so it must be requested before moveOutAllPanels;
    // the other way round, the backdrop would leave with the rest.
    if (DebugSettings::fullWidescreenIsOn()) suppressPanelNextMoveOut("PurpleBackdropTransparent");
    moveOutAllPanels();
    showMysteryBoxBanner(doRunMachine);
}

void MenuController::showSharePolaroidPanel(float delay) {
    showPanelWithName("darkDrop", delay);
    showPanelWithName(deathPhotoBanner(), delay);
}

void MenuController::hideSharePolaroidPanel(bool fromHighScore) {
    // Both photo names and both skip buttons are listed, so one call closes the photo whichever
    // layout or route opened it.
    for (const char* name : {"DeathPolaroidBanner", "Fullscreen DeathPolaroidBanner", "darkDrop",
                             "SkipDeathPhoto", "SkipDeathPhotoHighScore"})
        hidePanelWithName(name);
    // fromHighScore becomes doRunMachine: true goes on to fill the mystery box, false goes
    // straight to the game-over menu.
    skipDeathPressed(fromHighScore);
}

void MenuController::shareThisPolaroid(engine::Ref<engine::SceneObject> polaroid) {
    if (GameController* game = GameController::instance())
        game->shareSuppliedPolaroid(polaroid);
    else
        VDebug::LogError("[MENUS] The run controller cannot shareSuppliedPolaroid");
    // Logged on both branches, so the event counts presses of the share button and not completed
    // shares.
    ZorblyAnalyticsController::log("TEBU3_SHARE_HIGH_SCORE ");
}

void MenuController::shareButtonWasPressed() {
    moveOutAllPanels();
    showPanelWithName("DeathPolaroidBanner", 0.1f);
    showPanelWithName("SkipDeathPhoto", 0.2f);
    ZorblyAnalyticsController::log("TEBU3_SHARE_NORMAL");
}

// ---- The final panels and the mystery box ------------------------------------------------------

void MenuController::showMysteryBoxBanner(bool doStartMachine) {
    // Exhibition mode replaces the whole sequence: doStartMachine is ignored, no box is started
    // and resultsScreen keeps its previous value.
    if (ConfigurationController::DazMode()) return showExhibitionFinalPanels();
    showPanelWithName("ScorePanel", globalScorePanelMenuTime);
    showPanelWithName("MysteryBoxBanner", globalMysteryBoxBannerTime);
    // With no box to wait for, the menu is requested now. When the box does run, the menu is held
    // back until showOffersFromMysteryMachine requests it.
    if (!doStartMachine) return showPanelWithName("GameOverMenu", globalGameOverMenuTime);
    // Without a mystery box nothing would ever hand back, and the results would have no way on.
    auto* machine = world().findObjectOfType<MysteryBoxController>();
    if (!machine) return showPanelWithName("GameOverMenu", globalGameOverMenuTime);
    const auto* panels = PanelHelper::instance();
    // Remembers which screen the results belong to. If the counter reads 12 here and 13 when the
    // box has filled, the player has moved on and the late offers are dropped. Without a panel
    // helper the value is -1, and resultsScreenIsUp answers false anyway.
    resultsScreen = panels ? panels->screenChanges : -1;
    // The delayed call holds a Ref and tests it when it runs, because the box may be gone by the
    // time the 0.7 delay ends.
    engine::Ref<MysteryBoxController> box = machine;
    // The box is filled even when the player has gone on: the run's points belong in it.
    AnimationHelper::playAfterDelay(*this, 0.7f, [box] {
        if (box) box->startMachine();
    });
}

// Exhibition results put the menu and photo up together. The two score flags are independent, so
// both banners are requested when both are set, and each flag is cleared once used so that the
// next run doesn't repeat its banner.
void MenuController::showExhibitionFinalPanels() {
    VDebug::Log("end game pax mode");
    showPanelWithName("GameOverMenu", globalGameOverMenuTime);
    showPanelWithName("DeathPolaroidBanner", 0.5f);
    if (dazModeShowGoodScore) {
        VDebug::Log("daz mode showing good score");
        showPanelWithName("CameraFlashPanel", 0.1f);
        showPanelWithName("GoodScoreBanner", 0.1f);
        dazModeShowGoodScore = false;
    }
    if (dazModeShowHighScore) {
        VDebug::Log("daz mode showing high score");
        showPanelWithName("CameraFlashPanel", 0.1f);
        showPanelWithName("HighScoreBanner", 0.1f);
        dazModeShowHighScore = false;
    }
    // Marks the merchandise panels as still owed; DazModeHidePolaroidShowMerch shows them and
    // clears the flag.
    shouldShowMerch = true;
}

// True while the panel helper's counter still equals the value stored by showMysteryBoxBanner. A
// missing helper counts as having left the screen.
bool MenuController::resultsScreenIsUp() const {
    const auto* panels = PanelHelper::instance();
    return panels && panels->screenChanges == resultsScreen;
}

// Second half of the results, run once the box has filled: an interstitial step first, then offers
// and the game-over menu. The screen is checked before the ad step, so a player who has already
// left isn't interrupted by it.
void MenuController::showOffersFromMysteryMachine() {
    if (!resultsScreenIsUp()) return VDebug::Log("The results were left before the mystery box filled");
    engine::Ref<MenuController> self = this;
    AdNetworkController::instance().showInterstitialAfterMysteryBoxBanner([self] {
        // Checked again because the player may leave, or this controller may go away, between the
        // request and the callback. Without it, offers and the menu would appear over another
        // screen.
        if (!self || !self->resultsScreenIsUp()) return;
        VDebug::Log("showOffersFromMysteryMachine");
        self->showOffers();
        self->showPanelWithName("GameOverMenu", self->globalGameOverMenuTime);
    });
}

// ---- Offers ------------------------------------------------------------------------------------

bool MenuController::showOffers() {
    // Parks the world UI while offers are up; runFitOut shows it again.
    if (worldUI) worldUI->park();
    OfferController* offers = world().findObjectOfType<OfferController>();
    // Offers are worked out only while showNewOffers is set, and the flag is cleared below. Coming
    // back from a gift or the leaderboard thus shows the same set until the flag is raised again.
    if (offers && showNewOffers) offers->calculateOffers();
    showNewOffers = false;
    if (!offers) return false;
    // Read before showOffers is called, so the result tells whether there was something to show at
    // that point, whatever the call does to the field.
    const bool hasOffers = offers->hasOffersToShow;
    offers->showOffers(engine::Ref<MenuController>(this));
    return hasOffers;
}

void MenuController::showOfferPanel(const std::vector<std::string>& panelsToShow, float interval,
                                    float slot) {
    // Staggers the panels by position, counting from one: an interval of 0.1 with three names
    // gives delays of 0.1, 0.2 and 0.3. An empty list requests nothing.
    for (std::size_t i = 0; i < panelsToShow.size(); ++i)
        showPanelWithName(panelsToShow[i], interval * static_cast<float>(i + 1), slot);
}

void MenuController::hideOfferPanel(const std::vector<std::string>& panelsToShow) {
    for (const std::string& name : panelsToShow) hidePanelWithName(name);
}

void MenuController::hideOffers() {
    if (OfferController* offers = world().findObjectOfType<OfferController>())
        offers->hideOffers(engine::Ref<MenuController>(this));
}

void MenuController::showGameOverWithOffers() {
    VDebug::Log("showGameOverWithOffers has been called");
    // Kept in a field because showOffersFromQuestGift reads it right after this method to choose
    // its next step.
    offersWereShown = showOffers();
    showPanelWithName("ScorePanel", globalScorePanelMenuTime);
    showPanelWithName("GameOverMenu", globalGameOverMenuTime);
}

// Common way back to the game-over screen, also used when leaving the leaderboard, a prize machine
// or the unlock display. Passing false to showMysteryBoxBanner brings the results back without
// filling the box a second time.
void MenuController::showOffersFromFreeGift() {
    VDebug::Log("showOffersFromFreeGift");
    moveOutAllPanels();
    showOffers();
    showMysteryBoxBanner(false);
    showPanelWithName("CoinsPanel", 0.1f);
    showPanelWithName("TicketsPanel", 0.1f);
}

void MenuController::showOffersFromEarnCoins() {
    VDebug::Log("showOffersFromEarnCoins");
    showOffers();
    showMysteryBoxBanner(false);
    showPanelWithName("GameOverMenu", globalGameOverMenuTime);
    showPanelWithName("CoinsPanel", 0.1f);
    showPanelWithName("TicketsPanel", 0.1f);
}

void MenuController::earnCoinsWasPressed() {
    moveOutAllPanels();
    if (auto* offers = world().findObjectOfType<OfferController>()) offers->checkForWinAPrize();
    if (GameController* game = GameController::instance()) game->showVideoAd();
}

void MenuController::gameOverEarnWasPressed() { earnCoinsWasPressed(); }

void MenuController::showOffersFromQuestGift() {
    VDebug::Log("showOffersFromQuestGift");
    moveOutAllPanels();
    showGameOverWithOffers();
    // The results stay up if there were offers or if this isn't the PC version. Only a PC build
    // with nothing to offer goes on to restart the game.
    if (offersWereShown || !EnvironmentController::isPCversion())
        return showPanelWithName("PurpleBackdropTransparent", 0.1f);
    VDebug::Log("No offers shown after returning from quest gift. Skipping to fitout");
    engine::Ref<MenuController> self = this;
    AnimationHelper::playAfterDelay(*this, 0.25f, [self] {
        if (self) self->restartGame();
    });
}

void MenuController::DazModeHidePolaroidShowMerch() {
    hidePanelWithName("DeathPolaroidBanner");
    hidePanelWithName("Fullscreen DeathPolaroidBanner");
    std::vector<MerchAdPanel*> all;
    sceneObject().getComponentsInChildren(all, true);
    int n = 0;
    // The counter is raised before use, so the panels come in at 0.333, 0.666, 0.999 and so on,
    // the first one after a pause and not at once.
    for (const MerchAdPanel* merch : all)
        showPanelWithName(merch->sceneObject().name(), 0.333f * static_cast<float>(++n));
    shouldShowMerch = false;
}

// Uses its own back button panel. backFromLeaderboard looks for that name to tell this visit from
// one that started in the hangar.
void MenuController::showInGameLeaderboardFromGameOver() {
    moveOutAllPanels();
    for (const char* name : {"CoinsPanel", "TicketsPanel", "OrangeBackdrop", "LeaderboardPanel",
                             "LeaderboardFromGameOverBackButton"})
        showPanelWithName(name, 0.1f);
}

void MenuController::backToGameOverFromLeaderboard() { showOffersFromFreeGift(); }

// ---- Daily-mission end screens -----------------------------------------------------------------

void MenuController::showDailyMissionCompleteScreen() {
    showPanelWithName("DailyMissionCompleteButtons", 0);
    showPanelWithName("DailyMissionsCompleteBanner", 0.1f);
    showPanelWithName("DailyMissionsTicketImageBanner", 0.1f);
    showPanelWithName("DailyMissionProgressBanner", 0.1f);
    showPanelWithName("PurpleBackdropTransparent", 0);
    // The double-reward offer and the character banner exclude each other. The offer wins unless
    // the online parameter turns it off, and the character banner then needs a current character
    // that is still locked.
    if (Tebu3OnlineParameter::GetBool("daily_mission_double_reward", true)) {
        showPanelWithName("DailyMissionsDoubleRewardAD", 0.1f);
    } else if (GameController* game = GameController::instance();
               game && !EconomyController::itemIsUnlocked(game->currentCharacterKey)) {
        // A pilot with a store price can be bought; the others are won.
        const bool buyable = EconomyController::priceForItem(game->currentCharacterKey) > 0;
        showPanelWithName(
            buyable ? "DailyMissionsUnlockCharacterBanner" : "DailyMissionsSecretCharacterBanner", 0.1f);
    }
    // Tested apart from the choice above, so it can join either banner. Having exactly the price
    // is enough: at a price of 10, 10 tickets show the banner and 9 don't.
    if (EconomyController::playerGoldenTickets() >=
        EnvironmentController::intForKey("priceToUseTicketMachine"))
        showPanelWithName("DailyMissionsWinPrizeBanner", 0.1f);
    ZorblyAnalyticsController::log("TEBU3_DAILY_MISSION_COMPLETE ");
}

void MenuController::showDailyMissionFailedScreen() {
    showPanelWithName("DailyMissionFailedButtons", 0);
    showPanelWithName("DailyMissionsFailScreen", 0.1f);
    showPanelWithName("DailyMissionProgressBanner", 0.1f);
    ZorblyAnalyticsController::log("TEBU3_DAILY_MISSION_FAILED ");
}

void MenuController::doubleAwardWithAd() {
    if (GameController* game = GameController::instance()) game->doubleAwardWithAd();
}

void MenuController::fromDailyMissionCompleteScreen() {
    engine::Ref<MenuController> self = this;
    // Shared ending for the routes with and without an ad. It holds a Ref because it may run long
    // after the button press, and it clears the run before the missions panel opens.
    auto next = [self] {
        if (!self) return;
        if (GameController* game = GameController::instance()) game->ClearGame();
        self->showDailyMissionsFromMissionEnd();
    };
    AdNetworkController& ads = AdNetworkController::instance();
    // Both conditions must hold for an ad, and the online parameter defaults to false, so without
    // a configured value the player goes straight on.
    if (!ads.canShowInterstitial(true) ||
        !Tebu3OnlineParameter::GetBool("interstitial_after_daily_mission", false))
        return next();
    ads.showInterstitialAfterDailyMission([next](AdEvent event) {
        // Other ad events are ignored. Waiting for close keeps the missions panel from opening
        // behind the ad, and treating loadFail the same way keeps a failed ad from stranding the
        // player.
        if (event == AdEvent::loadFail || event == AdEvent::close) next();
    });
}

void MenuController::fromDailyMissionFailScreen() {
    if (GameController* game = GameController::instance()) game->ClearGame();
    auto* touch = world().findObjectOfType<MovementTouchControl>();
    // Only the widescreen layout moves the player, and only when a touch control exists; otherwise
    // the missions panel simply opens.
    if (touch && DebugSettings::fullWidescreenIsOn()) touch->movePlayerToFitout();
    showDailyMissionsFromMissionEnd();
}

void MenuController::showDailyMissionsFromMissionEnd() {
    // Set before showDailyMissions so that the request is already in place when the panel comes
    // up. With no panel instance the missions screen opens without it.
    if (DailyMissionsPanel* missions = DailyMissionsPanel::instance().get())
        missions->openOnLastDisplayedMission = true;
    showDailyMissions();
}

void MenuController::replayCurrentMission() {
    if (GameController* game = GameController::instance()) game->replayMission();
}

}  // namespace zorbly
