/*
 * Runs the hangar and the screens reached from it: gifts, daily rewards, prize machines,
 * achievements, leaderboard and daily missions. A screen typically opens by clearing all panels
 * and requesting its own by name, and its back method returns to the hangar or to the game-over
 * results. Since several screens can be entered from both places, the origin is kept in flags or
 * read from the panel that is still showing, and it has to be read before the panels are cleared.
 * Prize buttons go through openMachine, while the free prize first plays a video and pays out on
 * its finish event. Notifications tell the special overlays when to show or hide.
 */
#include "ui/menus/MenuController.hpp"

#include <utility>

#include "characters/CharacterSelectionController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "economy/prize/PrizeMachineChoice.hpp"
#include "economy/prize/UnlockDisplayController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "game/boot/LogoMover.hpp"
#include "goals/achievements/AchievementsPanel.hpp"
#include "goals/offers/OfferController.hpp"
#include "goals/rewards/DailyRewardCalendar.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/panels/BannerSlot.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {

void post(const char* name) { NotificationServer::instance().postNotification(name); }

void moveLogoOut() {
    if (GameController* game = GameController::instance()) game->logoMoverMoveOut();
}

}  // namespace

// Binds the hangar's methods to name strings. Internal steps such as openMachine, hidePrizes,
// payCoinsWithBurst and showSideScreen are left out of the table; the registered methods call
// them.
void MenuController::describeHangar(engine::Type<MenuController>& type) {
    type.operation<&MenuController::runFitOut>("runFitOut")
        .operation<&MenuController::showGameHUD>("showGameHUD")
        .operation<&MenuController::showFitout>("showFitout")
        .operation<&MenuController::swapTopScoreForScore>("swapTopScoreForScore")
        .operation<&MenuController::hideTutorialInputIntro>("hideTutorialInputIntro")
        .operation<&MenuController::clearAdCacheWasPressed>("clearAdCacheWasPressed")
        .operation<&MenuController::OnSocialButtonClick>("OnSocialButtonClick")
        .operation<&MenuController::showFreeGift>("showFreeGift")
        .operation<&MenuController::claimFreeGift>("claimFreeGift")
        .operation<&MenuController::freeGiftWasActivated>("freeGiftWasActivated")
        .operation<&MenuController::showBonusMoneyBanner>("showBonusMoneyBanner")
        .operation<&MenuController::showFreeGiftMoneyBanner>("showFreeGiftMoneyBanner")
        .operation<&MenuController::showFreeTicketMoneyBanner>("showFreeTicketMoneyBanner")
        .operation<&MenuController::backFromFreeGift>("backFromFreeGift")
        .operation<&MenuController::continueFromFreeGift>("continueFromFreeGift")
        .operation<&MenuController::continueFromBonusCoins>("continueFromBonusCoins")
        .operation<&MenuController::claimDailyReward>("claimDailyReward")
        .operation<&MenuController::showDailyRewards>("showDailyRewards")
        .operation<&MenuController::backFromUnlockDisplay>("backFromUnlockDisplay")
        .operation<&MenuController::backFromWinAPrize>("backFromWinAPrize")
        .operation<&MenuController::backToFitoutFromWinAPrize>("backToFitoutFromWinAPrize")
        .operation<&MenuController::backFromPrizes>("backFromPrizes")
        .operation<&MenuController::showCoinMachineFromFitout>("showCoinMachineFromFitout")
        .operation<&MenuController::showTicketMachineFromFitout>("showTicketMachineFromFitout")
        .operation<&MenuController::winAPrizeButtonWasPressed>("winAPrizeButtonWasPressed")
        .operation<&MenuController::winAPrizeButtonWasPressedFromDailyMissions>(
            "winAPrizeButtonWasPressedFromDailyMissions")
        .operation<&MenuController::purchaseMysteryWasBoxPressed>("purchaseMysteryWasBoxPressed")
        .operation<&MenuController::purchaseMysteryWasBoxPressedUnique>("purchaseMysteryWasBoxPressedUnique")
        .operation<&MenuController::purchaseMysteryWasBoxPressedFree>("purchaseMysteryWasBoxPressedFree")
        .operation<&MenuController::purchaseGoldMysteryWasBoxPressed>("purchaseGoldMysteryWasBoxPressed")
        .operation<&MenuController::purchaseGoldMysteryWasBoxPressedRandom>(
            "purchaseGoldMysteryWasBoxPressedRandom")
        .operation<&MenuController::videoAdDidComplete>("videoAdDidComplete")
        .operation<&MenuController::tryCharacterWasPressed>("tryCharacterWasPressed")
        .operation<&MenuController::showAchievements>("showAchievements")
        .operation<&MenuController::backFromAchievenents>("backFromAchievenents")
        .operation<&MenuController::showInGameLeaderboard>("showInGameLeaderboard")
        .operation<&MenuController::backFromLeaderboard>("backFromLeaderboard")
        .operation<&MenuController::showDailyMissions>("showDailyMissions")
        .operation<&MenuController::hideDailyMissions>("hideDailyMissions")
        .operation<&MenuController::backFromDailyMissions>("backFromDailyMissions")
        .operation<&MenuController::backFromDailyMissionsDetail>("backFromDailyMissionsDetail")
        .operation<&MenuController::showDailyMissionsOfflinePopup>("showDailyMissionsOfflinePopup")
        .operation<&MenuController::hideDailyMissionsOfflinePopup>("hideDailyMissionsOfflinePopup")
        .operation<&MenuController::showMoreGames>("showMoreGames")
        .operation<&MenuController::backFromWhatsNew>("backFromWhatsNew");
}

// ---- The hangar --------------------------------------------------------------------------------

void MenuController::runFitOut() {
    // Resets the pending gift amount on entry, so nothing left from an earlier gift carries over
    // into this visit.
    if (auto* economy = EconomyController::instance()) economy->soonToBeGiftWalletAmount = 0;
    if (worldUI) worldUI->show();
    if (auto* mystery = world().findObjectOfType<DailyRewardMysteryController>()) mystery->checkForWendrop();
    moveOutAllPanels();
    // Must come before showFitout: showGameHUD clears every panel itself, so hangar buttons
    // requested earlier would be lost.
    showGameHUD(false);
    showFitout();
    // The hangar starts with the top score; swapTopScoreForScore later replaces it with the
    // running score.
    showPanelWithName("TopScorePanel", globalScorePanelMenuTime);
}

// The argument is unnamed and has no effect; true and false give the same panels. Callers should
// expect the screen to be cleared, so whatever must stay visible has to be requested after this
// call.
void MenuController::showGameHUD(bool) {
    moveOutAllPanels();
    showPanelWithName("GameTouchControlPanel", 0.5f);
    showPanelWithName("CoinsPanel", globalCoinsPanelMenuTime);
    showPanelWithName("TicketsPanel", globalCoinsPanelMenuTime);
}

// No social-gaming service runs here, so its button stays hidden.
void MenuController::showFitout() {
    // Lets the special overlays appear in the hangar. showFreeGift, showDailyRewards and
    // openMachine post the opposite notification when the player moves on.
    post("SpecialPanelsOverlayShouldShowNotification");
    showPanelWithName("FitoutTopButtons", 0);
    showPanelWithName("FitoutMiddleButtons", 0.2f);
    showPanelWithName("FingerAnimation", 0.3f);
    showPanelWithName("FitoutBottomButtons", 0.2f);
    VDebug::Log("Social gaming enabled: False");
    if (socialButton) socialButton->setActive(false);
}

void MenuController::hideTutorialInputIntro() {
    if (GameController* game = GameController::instance()) game->hideTutorialInputIntro();
}

void MenuController::clearAdCacheWasPressed() {
    if (GameController* game = GameController::instance()) game->clearAdCache();
}

void MenuController::OnSocialButtonClick() { VDebug::Log("Social gaming enabled: False"); }

void MenuController::swapTopScoreForScore() {
    showPanelWithName("ScorePanel", globalScorePanelMenuTime);
    hidePanelWithName("TopScorePanel");
}

// ---- Gifts -------------------------------------------------------------------------------------

void MenuController::showFreeGift() {
    post("SpecialPanelsOverlayShouldHideNotification");
    // Re-arms the gift for this visit; freeGiftWasActivated ignores presses while the flag is set.
    freeGiftHasBeenActivated = false;
    // The hangar is recognised by its bottom buttons, so this must be read before moveOutAllPanels
    // takes them away. backFromFreeGift uses the answer to choose where to return.
    freeGiftOpenedFromHangar = isShowing("FitoutBottomButtons");
    if (FreeGiftDisplay* gift = FreeGiftDisplay::instance()) gift->showWithMenuButtons();
    moveLogoOut();
    moveOutAllPanels();
    showPanelWithName("CoinsPanel", globalCoinsPanelMenuTime);
    showPanelWithName("TicketsPanel", globalCoinsPanelMenuTime);
    showPanelWithName("FreeGiftButtons", 0.2f);
    // Comes a full second after the buttons at 0.2, so the gift can't be activated the moment the
    // screen opens.
    showPanelWithName("FreeGiftActivator", 1.2f);
    if (auto* offers = world().findObjectOfType<OfferController>()) offers->checkForWinAPrize();
    if (auto* hub = ZorblyAnalyticsController::instance()) hub->logTutorialTebu3("TEBU3_TUTORIAL_FREE_BONUS");
}

void MenuController::claimFreeGift() { showFreeGift(); }

void MenuController::freeGiftWasActivated() {
    // Only the first press counts. A repeated tap before the activator panel has gone would
    // otherwise activate the same gift twice.
    if (freeGiftHasBeenActivated) return;
    freeGiftHasBeenActivated = true;
    hidePanelWithName("FreeGiftActivator");
    if (FreeGiftDisplay* gift = FreeGiftDisplay::instance()) gift->activateFreeGift();
}

void MenuController::showBonusMoneyBanner(int amount) {
    // Reuses the free-gift banner for the amount and adds the continue buttons at 1.25, well after
    // the banner's 0.1, so the sum can be read first.
    showFreeGiftMoneyBanner(amount);
    showPanelWithName("BonusCoinContinueButtons", 1.25f);
}

void MenuController::showFreeGiftMoneyBanner(int amount) {
    // The text is set before the panel is requested, so the banner doesn't come in with the
    // previous amount. The number is written as plain digits: 1500 becomes \"1500\", without
    // separators.
    if (freeGiftMoneyAmount) freeGiftMoneyAmount->setText(std::to_string(amount));
    showPanelWithName("FreeGiftMoney", 0.1f);
}

void MenuController::showFreeTicketMoneyBanner(int amount) {
    if (freeTicketMoneyAmount) freeTicketMoneyAmount->setText(std::to_string(amount));
    showPanelWithName("FreeTicketMoney", 0.1f);
}

// The gift leads back where it was opened: the game-over screen, or the hangar, which has no run
// behind it to end.
void MenuController::backFromFreeGift() {
    if (FreeGiftDisplay* gift = FreeGiftDisplay::instance()) gift->hide();
    // exchange reads the flag and clears it in one step, so it counts for a single return. True
    // leads to the hangar; false leads to the game-over results through showOffersFromFreeGift.
    if (!std::exchange(freeGiftOpenedFromHangar, false)) return showOffersFromFreeGift();
    moveOutAllPanels();
    showFitoutAfterRestart();
}

void MenuController::continueFromFreeGift() {
    backFromFreeGift();
    // Posted last, so listeners hear that the gift has ended after the next screen has been
    // requested and can add to it without being cleared away.
    post("FreeGiftDidEnd");
}

// Bonus coins are paid by the daily reward, which is claimed in the hangar: going on leads back
// there, not to a game-over screen of a run that never was.
void MenuController::continueFromBonusCoins() {
    if (FreeGiftDisplay* gift = FreeGiftDisplay::instance()) gift->hide();
    moveOutAllPanels();
    showFitoutAfterRestart();
}

// A day's reward is marked collected before it is paid, so a second tap finds nothing to pay; the
// claim is saved at once.
void MenuController::claimDailyReward() {
    auto* economy = EconomyController::instance();
    // Nothing due: the calendar stays up rather than leave an empty screen.
    if (!economy || !EconomyController::dailyRewardAvailable()) return;
    moveLogoOut();
    moveOutAllPanels();
    // Read before dailyRewardDidActivate marks the claim, so the reward lookup, the coin amount
    // and the analytics event all refer to the day being claimed.
    const int day = EconomyController::playerTotalDailyRewards();
    const DailyReward* reward = economy->rewardForDay(day);
    EconomyController::dailyRewardDidActivate();
    post("DailyRewardWasCollected");
    if (auto* offers = world().findObjectOfType<OfferController>()) offers->checkForWinAPrize();
    if (!reward) return;
    // A mystery day needs both the flag and an ID, and it leaves the method here. If either is
    // missing, or no mystery controller is found, the day is treated as a coin reward and goes on
    // below.
    if (reward->isMystery && reward->mysteryID)
        if (auto* mystery = world().findObjectOfType<DailyRewardMysteryController>())
            return mystery->unlockMystery(*reward->mysteryID);
    showPanelWithName("coinsPanel", 0.5f);
    const std::string caption =
        TextFormat::withNumber(TextFormat::localized("CNY2017_DAILYREWARD_DAYS"),
                               std::to_string(EconomyController::playerTotalDailyRewards() - 1));
    // The amount comes from the reward day and the local time together, not from the reward entry
    // looked up above.
    payCoinsWithBurst(economy->dailyRewardCoins(day, EconomyController::localNow()), caption);
    EconomyController::save();  // a claim lost with the launch could be claimed again
    AnalyticsParams day_;
    day_.set("day", day);
    if (auto* hub = ZorblyAnalyticsController::instance()) hub->logEventTebu3("TEBU3_DAILYREWARD_GET", day_);
}

// Without the burst the coins are paid at once, with their banner.
void MenuController::payCoinsWithBurst(int amount, const std::string& caption) {
    (void)caption;
    // The exploder takes over the amount when there is one, and the early return keeps the wallet
    // increment below from adding the same coins again.
    if (auto* burst = world().findObjectOfType<BonusCoinExploder>()) {
        burst->explodeCoinsWithAmountDisplayAndContinue(amount);
        return;
    }
    EconomyController::incrementWallet(amount);
    showBonusMoneyBanner(amount);
}

void MenuController::showDailyRewards() {
    // The overlays are hidden first because the calendar takes over the whole screen; the next
    // showFitout asks for them again.
    post("SpecialPanelsOverlayShouldHideNotification");
    updateShakeDisplay();
    updateControlDisplay();
    updateExplosionQualityDisplay();
    moveOutAllPanels();
    for (const char* name : {"PinkBackdrop", "DailyRewardPanel", "DailyRewardButtons"})
        showPanelWithName(name, 0.1f);
}

// ---- Prize machines ----------------------------------------------------------------------------

void MenuController::hidePrizes() {
    // Both machines are told to hide because the back buttons don't say which one was open. Either
    // can be missing, so each is tested first.
    for (PrizeController* machine : {PrizeController::coinMachine(), PrizeController::goldenTicketMachine()})
        if (machine) machine->hidePrizes();
}

// Leads back to the game-over results, as backFromWinAPrize does; the way out to the hangar is
// backToFitoutFromWinAPrize.
void MenuController::backFromUnlockDisplay() {
    if (auto* display = world().findObjectOfType<UnlockDisplayController>()) display->hide();
    showOffersFromFreeGift();
}

void MenuController::backFromWinAPrize() {
    hidePrizes();
    showOffersFromFreeGift();
}

void MenuController::backToFitoutFromWinAPrize() {
    hidePrizes();
    runFitOut();
    // The logo was moved out when a machine was opened from the hangar, so it is brought back
    // after runFitOut has rebuilt the screen.
    if (auto* logo = world().findObjectOfType<LogoMover>()) logo->moveInAtTop();
}

void MenuController::backFromPrizes() {
    if (auto* choice = world().findObjectOfType<PrizeMachineChoice>()) choice->Hide();
    if (PrizeController::visitedPrizesFromCarousel()) {
        // Cleared before leaving so that the next visit doesn't inherit this origin.
        // visitedPrizesFromCarousel returns a reference, which is why the call can be assigned to.
        PrizeController::visitedPrizesFromCarousel() = false;
        // If the carousel can't be found, control drops to the hangar call below, so the player
        // still gets a screen.
        if (auto* carousel = world().findObjectOfType<CharacterSelectionController>())
            return carousel->show();
    }
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

void MenuController::openMachine(PrizeController* machine, void (PrizeController::*operation)(),
                                 const char* event) {
    // Shared by the prize buttons: hides the overlays, then calls the given member function on the
    // given machine. A null machine skips the call but still logs the event, and a null event logs
    // nothing.
    post("SpecialPanelsOverlayShouldHideNotification");
    if (machine) (machine->*operation)();
    if (event) ZorblyAnalyticsController::log(event);
}

void MenuController::showCoinMachineFromFitout() {
    // The logo belongs to the hangar screen, so the two hangar entries move it out before the
    // machine opens; the banner and mission entries don't touch it.
    moveLogoOut();
    openMachine(PrizeController::coinMachine(), &PrizeController::winAPrizeWasPressedFromFitout,
                "TEBU3_COIN_PRIZE_MAINUI_CLICK");
}

void MenuController::showTicketMachineFromFitout() {
    moveLogoOut();
    openMachine(PrizeController::goldenTicketMachine(), &PrizeController::winAPrizeWasPressedFromFitout,
                "TEBU3_TICKET_PRIZE_MAINUI_CLICK ");
}

void MenuController::winAPrizeButtonWasPressed() {
    openMachine(PrizeController::coinMachine(), &PrizeController::winAPrizeWasPressed,
                "TEBU3_COIN_PRIZE_BANNER_CLICK");
}

void MenuController::winAPrizeButtonWasPressedFromDailyMissions() {
    // Missions lead to the golden ticket machine, whereas winAPrizeButtonWasPressed opens the coin
    // machine. No event is logged for this route.
    openMachine(PrizeController::goldenTicketMachine(), &PrizeController::winAPrizeWasPressed, nullptr);
}

void MenuController::purchaseMysteryWasBoxPressed() {
    VDebug::Log("purchaseMysteryWasBoxPressed (Random)");
    openMachine(PrizeController::coinMachine(), &PrizeController::purchaseMysteryBoxPressed, nullptr);
}

void MenuController::purchaseMysteryWasBoxPressedUnique() {
    VDebug::Log("purchaseMysteryWasBoxPressedUnique");
    // Must be set before openMachine, because purchaseMysteryBoxPressed runs inside that call. It
    // asks for a pilot the player doesn't have yet, where the plain coin purchase leaves the draw
    // random.
    nextNormalPilotUnlockMustBeUnique = true;
    openMachine(PrizeController::coinMachine(), &PrizeController::purchaseMysteryBoxPressed, nullptr);
}

void MenuController::purchaseGoldMysteryWasBoxPressed() {
    VDebug::Log("purchaseGoldMysteryWasBoxPressed (Unique)");
    openMachine(PrizeController::goldenTicketMachine(), &PrizeController::purchaseMysteryBoxPressed, nullptr);
}

void MenuController::purchaseGoldMysteryWasBoxPressedRandom() {
    VDebug::Log("purchaseGoldMysteryWasBoxPressedRandom");
    // The reverse of the coin machine: the gold purchase is unique by default, and this flag asks
    // for a random draw instead. It too has to be set before openMachine runs the purchase.
    nextGoldPilotUnlockMustBeRandom = true;
    openMachine(PrizeController::goldenTicketMachine(), &PrizeController::purchaseMysteryBoxPressed, nullptr);
}

void MenuController::purchaseMysteryWasBoxPressedFree() {
    VDebug::Log("purchaseMysteryWasBoxPressed (Free)");
    post("SpecialPanelsOverlayShouldHideNotification");
    AdNetworkController& ads = AdNetworkController::instance();
    // Leaves before the backdrop is raised, so a player with no video to watch isn't left behind a
    // cover.
    if (!ads.isVideoAvailable()) return;
    post("VideoAdWillShowNotification");
    // Raised before the ad is requested, so the menus are already covered when the video starts.
    // videoAdDidComplete lowers it on close and on finish.
    showVideoBackdrop();
    engine::Ref<MenuController> self = this;
    ads.showVideoAd(
        [self](AdEvent event) {
            // The event travels as an int because videoAdDidComplete takes one, and that method
            // casts it back. The Ref is tested since the video can outlast this controller.
            if (self) self->videoAdDidComplete(static_cast<int>(event));
        },
        "DefaultRewardedVideo");
    ZorblyAnalyticsController::log("TEBU3_VIDEO_DAILY_FREE_PRIZE ");
}

void MenuController::videoAdDidComplete(int adEvent) {
    switch (static_cast<AdEvent>(adEvent)) {
        case AdEvent::loadFail:
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_FAILED ");
        case AdEvent::close:
            hideVideoBackdrop();
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_CLOSE ");
        case AdEvent::finish:
            hideVideoBackdrop();
            // The free prize hangs on finish alone; closing the video lowers the backdrop and
            // logs, but doesn't run the machine.
            if (PrizeController* machine = PrizeController::coinMachine()) machine->videoMysteryBoxPressed();
            return;
        case AdEvent::click:
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_NORMAL_CLICK ");
        default:
            // The value arrives as a plain int, so numbers that match no handled event end here
            // without effect.
            return;
    }
}

void MenuController::tryCharacterWasPressed(std::string headID) {
    // Without a carousel in the world the press does nothing, and the current screen stays as it
    // is.
    if (auto* carousel = world().findObjectOfType<CharacterSelectionController>())
        carousel->tryoutCharacter(headID);
}

// ---- Side screens ------------------------------------------------------------------------------

void MenuController::showSideScreen(const char* backdrop, const char* panel, const char* backButton) {
    // Common opening for achievements, leaderboard and missions. The coin and ticket panels are
    // requested again because the clearing takes them out too.
    moveOutAllPanels();
    for (const char* name : {"CoinsPanel", "TicketsPanel", backdrop, panel, backButton})
        showPanelWithName(name, 0.1f);
}

void MenuController::showAchievements() {
    showSideScreen("OrangeBackdrop", "AchievementsPanel", "AchievementsBackButton");
    ZorblyAnalyticsController::log("TEBU3_ACHIEVEMENT_CLICK");
}

void MenuController::backFromAchievenents() {
    // Back is ignored while rewards are being shown, so the panel isn't pulled away in the middle
    // of them; the player presses again afterwards.
    if (AchievementsPanel::showingRewards()) return;
    moveOutAllPanels();
    showFitoutAfterRestart();
}

void MenuController::showInGameLeaderboard() {
    showSideScreen("OrangeBackdrop", "LeaderboardPanel", "LeaderboardBackButton");
}

void MenuController::backFromLeaderboard() {
    // Tells the two leaderboard visits apart by the back button on screen. The test has to come
    // before moveOutAllPanels, which would remove that button and send a game-over visitor to the
    // hangar.
    if (isShowing("LeaderboardFromGameOverBackButton")) return showOffersFromFreeGift();
    moveOutAllPanels();
    showFitoutAfterRestart();
}

void MenuController::showDailyMissions() {
    // The machine choice is closed through its own Hide, separately from the panel clearing in
    // showSideScreen. Mission-end screens arrive here as well, through
    // showDailyMissionsFromMissionEnd.
    if (auto* choice = world().findObjectOfType<PrizeMachineChoice>()) choice->Hide();
    showSideScreen("PurpleBackdrop", "DailyMissionsPanel", "DailyMissionsBackButton");
}

void MenuController::hideDailyMissions() {
    for (const char* name : {"PinkBackdrop", "DailyMissionsPanel", "DailyMissionsBackButton"})
        hidePanelWithName(name);
}

void MenuController::backFromDailyMissions() {
    moveOutAllPanels();
    showFitoutAfterRestart();
}

void MenuController::backFromDailyMissionsDetail() {
    // Goes back one level, from a mission's detail to the list. The detail panels are hidden by
    // name instead of clearing everything, so the other panels on screen stay where they are.
    hidePanelWithName("DailyMissionDetailBackButton");
    hidePanelWithName("DailyMissionDetailPanel");
    showPanelWithName("DailyMissionsPanel", 0.1f);
    showPanelWithName("DailyMissionsBackButton", 0.1f);
}

void MenuController::showDailyMissionsOfflinePopup() {
    showPanelWithName("DailyMissionsOfflinePopup", 0.1f);
    showPanelWithName("DarkDrop", 0.1f);
}

void MenuController::hideDailyMissionsOfflinePopup() {
    hidePanelWithName("DailyMissionsOfflinePopup");
    hidePanelWithName("DarkDrop");
    // Closing the popup also leaves the missions screen: all panels are cleared and the player
    // lands in the hangar.
    moveOutAllPanels();
    showFitoutAfterRestart();
}

void MenuController::showMoreGames() {
    // Off unless the online parameter turns it on. Returning before the clearing keeps the current
    // screen intact when the feature is off.
    if (!Tebu3OnlineParameter::GetBool("open_ui_more_game", false)) return;
    moveOutAllPanels();
    for (const char* name : {"PinkBackdrop", "MoreGamesPanel", "OptionsBackButtonToFitout"})
        showPanelWithName(name, 0.1f);
}

void MenuController::backFromWhatsNew() {
    hidePanelWithName("WhatsNewPanel");
    // Only the top buttons are requested again, since nothing else is cleared on the way back; the
    // ticket conversion check is then posted with the hangar controls already on their way in.
    showPanelWithName("FitoutTopButtons", 0.1f);
    post("CheckForTicketConversion");
}

}  // namespace zorbly
