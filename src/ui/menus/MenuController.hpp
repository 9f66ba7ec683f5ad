#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class PanelMover;
class PrizeController;
class VideoOptions;
class ScreenSafe;
class UINavFrame;
class WorldUIParker;

/// The menu hub: the operations that the screens' buttons and the rest of the game call to show
/// and hide panels by name and to move between the screens (continue offer, game over, restart,
/// hangar, options, pause, notices). It holds no screen state of its own beyond a few flags.
class MenuController : public engine::Component {
public:
    // Continue banners.
    engine::Ref<engine::ui::Text> coinsToContinueLabel;
    engine::Ref<engine::ui::Button> coinsToContinueButton;
    engine::Ref<engine::ui::Text> coinsToContinueValue;
    engine::Ref<engine::ui::Text> coinsToContinueDailyMissionsLabel;
    engine::Ref<engine::ui::Button> coinsToContinueDailyMissionsButton;
    engine::Ref<engine::ui::Text> coinsToContinueDailyMissionsValue;
    // Gift texts and the developer error text.
    engine::Ref<engine::ui::Text> freeGiftMoneyAmount;
    engine::Ref<engine::ui::Text> freeTicketMoneyAmount;
    engine::Ref<engine::ui::Text> errorText;
    // Option toggles.
    engine::Ref<engine::SceneObject> soundIsOffButton, soundIsOnButton, soundIsOffLabel, soundIsOnLabel;
    engine::Ref<engine::SceneObject> shakeIsOffButton, shakeIsOnButton, shakeIsOffLabel, shakeIsOnLabel;
    engine::Ref<engine::SceneObject> goldModeBanner, goldModeIsOffButton, goldModeIsOnButton,
        goldModeIsOffLabel, goldModeIsOnLabel;
    engine::Ref<engine::SceneObject> removeAdsBanner, removeAdsWaitOverlay, restorePurchasesWaitOverlay;
    engine::Ref<engine::SceneObject> changeToDirectButton, changeToRelativeButton, directControlLabel,
        relativeControlLabel;
    engine::Ref<engine::SceneObject> difficultyEasyButton, difficultyMediumButton, difficultyHardButton,
        difficultyExtremeButton;
    engine::Ref<engine::SceneObject> explosionQualityHighButton, explosionQualityMedButton,
        explosionQualityLowButton, explosionQualityOffButton;
    engine::Ref<engine::ui::Slider> sensitivitySlider;
    // Gift buttons, switched by the free-gift display.
    engine::Ref<engine::SceneObject> giftActivateButton, giftContinueButton;
    // Set-up targets.
    engine::Ref<engine::SceneObject> demoAnnounce;
    engine::Ref<engine::SceneObject> flightCursor;
    engine::Ref<UINavFrame> navFrame;
    // Other screens.
    engine::Ref<engine::SceneObject> quitButton;
    engine::Ref<ScreenSafe> screenSafeController;
    engine::Ref<engine::SceneObject> moreGamesButton, moreGamesNoteBadge, moreGamesIcon, socialButton;
    engine::Ref<WorldUIParker> worldUI;  // found at set-up
    // Timings, seconds.
    float globalGameOverMenuTime = 0.4f;
    float globalBackButtonMenuTime = 0.1f;
    float globalScorePanelMenuTime = 0.1f;
    float globalCoinsPanelMenuTime = 0.1f;
    float globalMysteryBoxBannerTime = 0.1f;
    // Flags.
    bool offersWereShown = false;
    int resultsScreen = -1;  // the panels' screen count when the results came up
    bool shouldShowMerch = false;
    bool showNewOffers = false;
    bool dazModeShowHighScore = false;
    bool dazModeShowGoodScore = false;
    bool freeGiftHasBeenActivated = false;
    bool freeGiftOpenedFromHangar = false;  // the gift's way back leads to the hangar, not game over
    bool visitedOptionsFromFitout = false;
    bool suppressMoveOut = false;
    bool nextNormalPilotUnlockMustBeUnique = false;
    bool nextGoldPilotUnlockMustBeRandom = false;
    engine::Ref<VideoOptions> videoOptions;  // found once inside "VideoOptions"

    static void describe(engine::Type<MenuController>& type);
    /// The current daily mission's objective progress (score, goal); the daily missions install it.
    static std::function<std::pair<int, int>()>& dailyMissionProgress();
    /// The scene's menu hub, or none.
    static MenuController* instance();

    // ---- Core (MenuController.cpp) ----------------------------------------------------------------
    void bootstrap();
    void setDebugOptions();
    void onTransformChildrenChanged() override;
    void showPanelWithName(std::string_view panelName, float delay);
    void showPanelWithName(std::string_view panelName, float delay, float slot);
    void hidePanelWithName(std::string_view panelName);
    void togglePanelWithName(const std::string& panelName);
    void moveOutAllPanels();
    void setPanelSticky(std::string_view panelName, bool shouldStick);
    void suppressPanelNextMoveOut(const std::string& panelName);
    void suppressPanelNextMoveIn(const std::string& panelName);
    /// Opens a screen from the one in front: every panel goes out, then `backdrop`, `panel` (after
    /// `panelDelay` seconds) and the shared back button `backButton` come in.
    void showBackedScreen(std::string_view backdrop, std::string_view panel, float panelDelay,
                          std::string_view backButton);

    // ---- Continue offer (MenuController.continue.cpp) ---------------------------------------------
    void showContinue(bool stillInTutorial);
    int calculateContinueCoins() const;
    void showDailyMissionContinue();
    int calculateDailyMissionContinueCoins() const;
    void SetContinueBannerNavigation(std::vector<std::string> panelNames, float delay);
    void continueWithCoins();
    void continueWithAd();
    void doNotContinuePressed();
    void continueWithCoinsDailyMission();
    void continueWithAdDailyMission();
    void doNotContinuePressedDailyMission();
    void continueAdDidComplete(int adEvent);
    void continueAdDailyMissionDidComplete(int adEvent);
    void hideContinue();
    void hideDailyMissionContinue();
    /// Whether the offer on show takes a choice yet. A paid offer takes none until it has stood
    /// in sight for a moment, so that fire pressed in the rush of a crash neither pays nor throws
    /// the continue away; a free one takes it at once.
    bool continueChoicesOpen() const;

    // ---- Game over (MenuController.gameover.cpp) --------------------------------------------------
    void showHighScore();
    void showGoodScore();
    void skipDeathPressed(bool doRunMachine);
    void showSharePolaroidPanel(float delay);
    void hideSharePolaroidPanel(bool fromHighScore);
    void shareThisPolaroid(engine::Ref<engine::SceneObject> polaroid);
    void shareButtonWasPressed();
    void showMysteryBoxBanner(bool doStartMachine);
    void showOffersFromMysteryMachine();
    /// Whether the results screen the mystery box fills on is still the one up: none of the box's
    /// delayed banners may come up over a screen the player went on to.
    bool resultsScreenIsUp() const;
    bool showOffers();
    /// One offer's panels, `interval` apart, in banner slot `slot`.
    void showOfferPanel(const std::vector<std::string>& panelsToShow, float interval, float slot);
    void hideOffers();
    void hideOfferPanel(const std::vector<std::string>& panelsToShow);
    void showGameOverWithOffers();
    void showOffersFromEarnCoins();
    void earnCoinsWasPressed();
    void gameOverEarnWasPressed();
    void showOffersFromFreeGift();
    void showOffersFromQuestGift();
    void DazModeHidePolaroidShowMerch();
    void showInGameLeaderboardFromGameOver();
    void backToGameOverFromLeaderboard();
    void showDailyMissionCompleteScreen();
    void showDailyMissionFailedScreen();
    void fromDailyMissionCompleteScreen();
    /// The double-reward strip's button: the run controller plays the video that doubles the award.
    void doubleAwardWithAd();
    void fromDailyMissionFailScreen();
    void showDailyMissionsFromMissionEnd();
    void replayCurrentMission();

    // ---- Restart, popups and links (MenuController.restart.cpp) -----------------------------------
    void restartGame();
    void showFitoutAfterRestart();
    void backFromVoteYesPopup();
    void shareWithFriendsPressed();
    void latestThingOfferWasPressed(bool returnToFitout);
    void backFromLatestThingPanel();
    void playOnSteamWasPressed(bool returnToFitout);
    void playOnIOSWasPressed(bool returnToFitout);
    void playOnGooglePlayWasPressed(bool returnToFitout);
    void backFromOtherPlatformPanel();
    void rateUsOnAppStoreWasPressed();
    void bramblefordButtonPressed();

    // ---- Hangar and side screens (MenuController.hangar.cpp) --------------------------------------
    void runFitOut();
    void showGameHUD(bool showDailyMissionUI);
    void showFitout();
    void swapTopScoreForScore();
    void hideTutorialInputIntro();
    void clearAdCacheWasPressed();
    void OnSocialButtonClick();
    void showFreeGift();
    void claimFreeGift();
    void freeGiftWasActivated();
    void showBonusMoneyBanner(int amount);
    void showFreeGiftMoneyBanner(int amount);
    void showFreeTicketMoneyBanner(int amount);
    void backFromFreeGift();
    void continueFromFreeGift();
    void continueFromBonusCoins();
    void claimDailyReward();
    void showDailyRewards();
    void backFromUnlockDisplay();
    void backFromWinAPrize();
    void backToFitoutFromWinAPrize();
    void backFromPrizes();
    void showCoinMachineFromFitout();
    void showTicketMachineFromFitout();
    void winAPrizeButtonWasPressed();
    void winAPrizeButtonWasPressedFromDailyMissions();
    void purchaseMysteryWasBoxPressed();
    void purchaseMysteryWasBoxPressedUnique();
    void purchaseMysteryWasBoxPressedFree();
    void purchaseGoldMysteryWasBoxPressed();
    void purchaseGoldMysteryWasBoxPressedRandom();
    void videoAdDidComplete(int adEvent);
    void tryCharacterWasPressed(std::string headID);
    void showAchievements();
    void backFromAchievenents();
    void showInGameLeaderboard();
    void backFromLeaderboard();
    void showDailyMissions();
    void hideDailyMissions();
    void backFromDailyMissions();
    void backFromDailyMissionsDetail();
    void showDailyMissionsOfflinePopup();
    void hideDailyMissionsOfflinePopup();
    void showMoreGames();
    void backFromWhatsNew();

    // ---- Options, difficulty and fire modes (MenuController.options.cpp) --------------------------
    void showOptions();
    void showOptionsFromFitout();
    void backFromOptions();
    void backToFitoutFromOptions();
    void turnShakeOnWasPressed();
    void turnShakeOffWasPressed();
    void turnGoldModeOnWasPressed();
    void turnGoldModeOffWasPressed();
    void changeToDirectControlWasPressed();
    void changeToRelativeControlWasPressed();
    void turnSoundOnWasPressed();
    void turnSoundOffWasPressed();
    void turnExplosionsToHigh();
    void turnExplosionsToMedium();
    void turnExplosionsToLow();
    void turnExplosionsOff();
    void setControllerSensitivity(float sensitivity);
    void updateControlDisplay();
    void updateShakeDisplay();
    void updateGoldModeDisplay();
    void updateRemoveAdsDisplay();
    void updateExplosionQualityDisplay();
    void updateDifficultyDisplay();
    void updateSensitivityDisplay();
    void updateSoundDisplay();
    void removeAdsWasPressed();
    void restorePurchasesWasPressed();
    void showLanguages();
    void hideLanguages();
    void backFromLanguages();
    void showVideoOptions();
    void closeVideoOptionsFromPrompt(bool apply);
    void showKeyboardControls();
    void backFromKeyboardControls();
    void showCredits();
    void backFromCredits();
    void showDebugStatus();
    void showDevOptions();
    void backFromDevOptions();
    void backFromFurtherDevOptions();
    void showDevCoinOptions();
    void showDevTicketOptions();
    void showDevXpOptions();
    void showDevTimeOptions();
    void showAdCacheConfirmation();
    void hideAdCacheConfirmation();
    void showSupportDataPanel();
    void showDifficulties();
    void showDifficultiesFromGameOver();
    void backFromDifficulty();
    void backFromGameOverDifficulty();
    void backFromDifficultyDetail();
    void showFireModes();

    // ---- Pause and quit (MenuController.pause.cpp) ------------------------------------------------
    void pauseGame();
    void unpauseGame();
    void endGameFromPause();
    void exitButtonWasPressed();

    // ---- Notices (MenuController.notices.cpp) -----------------------------------------------------
    void showShareFailPanel(float delay);
    void hideShareFailPanel();
    void showNoSpaceFailPanel(float delay);
    void showNoSaveSpaceFailPanel(float delay);
    void showRedeemErrorPanel(float delay);
    void showRedeemAlreadyClaimedPanel(float delay);
    void showRedeemSuccessPanel(float delay);
    void showLocalNotificationsPanel(float delay);
    void hideLocalNotificationsPanel();
    void showException(std::string message);
    void backFromAdFreePopup();

private:
    static void describeContinue(engine::Type<MenuController>& type);
    static void describeGameOver(engine::Type<MenuController>& type);
    static void describeRestart(engine::Type<MenuController>& type);
    static void describeHangar(engine::Type<MenuController>& type);
    static void describeOptions(engine::Type<MenuController>& type);
    static void describePause(engine::Type<MenuController>& type);
    static void describeNotices(engine::Type<MenuController>& type);

    PanelMover* findPanel(std::string_view panelName) const;
    bool isShowing(std::string_view panelName) const;
    void observeContinueChoices(bool dailyMission);
    void setCoinBanner(engine::ui::Text* caption, engine::ui::Text* value, engine::ui::Button* pay, int price,
                       bool free);
    void showVideoBackdrop();
    void showScoreBanner(const char* banner);
    void payCoinsWithBurst(int amount, const std::string& caption);
    void hidePrizes();
    void openMachine(PrizeController* machine, void (PrizeController::*operation)(), const char* event);
    void showSideScreen(const char* backdrop, const char* panel, const char* backButton);
    void showExhibitionFinalPanels();
    void hideVideoBackdrop();
    void forgetContinueChoices(bool dailyMission);
    void showBannersInSlots(const std::vector<std::string>& names);
    void openOptions(bool fromFitout);
    void reopenOptions();
    void storeSetting(const char* key, int value, const char* notification);
    void setExplosionQuality(int level);
    VideoOptions* videoOptionsPanel();
    void showModeScreen(const char* panel, const char* backButton);
    void suppressBackdropAndReopenOptions(float backdropDelay);
    void showDevScreen(std::string_view panel, std::string_view backButton);
    void showTwoOverDarkDrop(std::string_view panel, float delay);
    bool openUrlFromKey(std::string_view key, bool allowStoreScheme);
    void restartOnDesktop();
    void showPopup(const char* panel, const char* key, bool isFlag);
    void playOnPlatform(std::string_view urlKey, bool returnToFitout);
    void countDismissal(std::string_view panel, std::string_view counterKey, std::string_view stopKey,
                        int limit);
    std::string deathPhotoBanner() const;
    engine::Routine continueNavigationAfter(std::vector<std::string> panelNames, float delay);

    bool continueIsFree_ = false;     // the offer on show is the tutorial's
    double continueChoicesFrom_ = 0;  // unscaled game seconds
    std::map<const engine::ui::Text*, std::optional<std::string>> captionPatterns_;
};

}  // namespace zorbly
