#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/AudioSourceController.hpp"
#include "fx/SoundEventType.hpp"
#include "game/playlist/DifficultyCountType.hpp"
#include "services/ads/AdEvent.hpp"

namespace engine {
class Camera;
struct Plane;
class Texture;
template <class T>
class Type;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace zorbly {

class Command;
class ConfigurationController;
class PowerupController;
class GameAutoplayer;
class SpecialCharacterController;
class MenuController;
class PrizeController;
class SlotItemController;
class UpgradeController;
class TerrainMachine;
class PlaylistController;
class FreeGiftDisplay;
class PlayerController;
class LogoMover;
class PanelHelper;
class ShareController;
class EnemyController;
class DailyMission;

/// The scene's single run controller: it boots the main scene in its fixed order, moves the game
/// between the hangar and play, answers the world speed and the screen tests, and decides what
/// follows the player's death.
class GameController : public engine::Component {
public:
    using AdCompletion = std::function<void(AdEvent)>;

    // ---- Process-wide values ----------------------------------------------------------------
    static constexpr float playFieldHeight = 1;  // world y of the play plane
    static inline const engine::Color goldUIElementColor{1, 0.85f, 0, 1};
    /// Set by a daily mission that starts its own playlist, so the first touch does not.
    static bool& delayStartingPlaylist();

    // ---- Wired in the scene ------------------------------------------------------------------
    engine::Ref<ConfigurationController> configController;
    engine::Ref<PowerupController> powerups;
    engine::Ref<GameAutoplayer> autoPlayer;
    engine::Ref<SpecialCharacterController> specials;
    engine::Ref<MenuController> menuController;
    engine::Ref<PrizeController> prizes;
    engine::Ref<SlotItemController> slotItemController;
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<TerrainMachine> terrain;
    engine::Ref<PlaylistController> playlist;
    engine::Ref<FreeGiftDisplay> freeGiftDisplay;
    engine::Ref<PlayerController> player;
    engine::Ref<LogoMover> logoMover;
    engine::Ref<PanelHelper> interfacePanels;

    engine::Ref<engine::SceneObject> buildTimeConfigObject;
    std::vector<engine::Ref<engine::SceneObject>> bootstrapObjects;
    engine::Ref<engine::SceneObject> shareControllerTemplate;
    engine::Ref<ShareController> shareControllerInstance;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::ui::RectTransform> gameUIRect;
    engine::Ref<engine::SceneObject> playerTarget;
    engine::Ref<engine::SceneObject> enemyContainer;  // found by its tag at boot
    engine::Ref<engine::SceneObject> bossAnchor;
    engine::Ref<engine::SceneObject> walletAnchor;
    engine::Ref<engine::SceneObject> objectiveCounterAnchor;
    engine::Ref<engine::SceneObject> enemyColliderWaypointAnchor;
    engine::Ref<engine::SceneObject> upperCullingTransform;
    engine::Ref<engine::SceneObject> lowerCullingTransform;
    engine::Ref<engine::SceneObject> leftCullingTransform;
    engine::Ref<engine::SceneObject> rightCullingTransform;

    bool debugBoot = false;
    bool bootOnStart = true;  // off for a bare controller that only answers its clients
    engine::AnimationCurve countVsTimeScale;
    DifficultyCountType timeScaleCountType = DifficultyCountType::questCount;
    float canShootBackstop = 0.3f;  // lowest viewport y at which guns fire
    float proModeTimeScale = 2;
    SoundEventType playerContinueSoundEvent = SoundEventType::continuePlay;

    // ---- Run state ---------------------------------------------------------------------------
    bool internetIsAvailable = false;
    bool gameIsPaused = false;
    bool pausedByPlayer = false;  // by the pause menu or the countdown, not by the background
    bool lastKnownPauseState = false;
    bool showCountdownOnAway = false;
    bool playerIsActive = false;
    bool hasBooted = false;
    bool needsLoading = true;
    bool gameIsLoaded = false;
    std::string currentCharacterKey;
    int continuesAvailable = 1;
    bool isPlayerFirstRunOfSession = true;
    bool gotGoodScore = false;
    int gameDeathSessionCount = 0;
    int highScoreAtBegin = 0;
    int highBallScoreAtBegin = 0;
    float goodScoreFactor = 0.85f;
    int getCoinsInGame = 0;
    bool ignoreFirstInput = false;
    bool progressBarEnabled = true;
    float gamePlaySpeed = 1;
    float normalSpeed = 1;
    float accelerationModSpeedFactor = 1.2f;
    float currentProModeTimeScale = 1;
    float pCount = std::numeric_limits<float>::lowest();  // no count cached yet
    float cacheTimeValue = 1;
    float elapsedGameTime = 0;  // seconds of play in this run
    bool goldMode = false;
    std::optional<engine::Vector3> defaultLeftCullPos;
    std::optional<engine::Vector3> defaultRightCullPos;
    bool useRemoteSettingsRewardAmount = false;
    bool currentlyChecking = false;        // a connectivity check is running
    AudioSourceController loopController;  // the hangar loop sound while it plays

    static void describe(engine::Type<GameController>& type);
    /// The scene's controller; the scene is searched once per world, and a missing one is logged.
    static GameController* instance();

    // ---- Panels and developer hooks ----------------------------------------------------------
    void showPanelWithName(std::string_view name, float time = 0);
    void showPanelWithName(std::string_view name, float time, int slot);
    void hidePanelWithName(std::string_view name);
    void moveOutAllPanels();
    void showOptionsMenu();
    bool isInGameMode() const { return playerIsActive; }
    static bool isDemoBuild();
    void showDebugStatus();
    void hookScript(std::string scriptName);
    void unlockAllButtonWasPressed();
    void deactivateShadows();
    void clearAdCache();
    void calculateNextAdAvailability() {}
    void endOfSessionAnalytics() {}

    // ---- Boot ----------------------------------------------------------------------------------
    void start() override;
    void checkInternet();
    void registerGameControlCommands();
    void adjustAllCameras();
    void configDidComplete();
    void startGame();

    // ---- Run start, pause and the hangar -----------------------------------------------------
    void firstPlayerInputNotification();
    void startGameTerrain();
    void hideFitOutScreen();
    void movePlayerToFitoutPosition();
    void startFitoutLoopSound();
    void stopFitoutLoopSound();
    void logoMoverMoveOut();
    void logoMoverMoveIn();
    void logoMoverMoveToTop();
    void logoMoverGoToCenter();
    void showLoadingScreen();
    static bool shouldShowTutorial();
    void startTutorial();
    void showTutorialInputIntro();
    void hideTutorialInputIntro();
    void startTutorialPlaylist();
    void tutorialDidComplete();
    void restartTutorial();
    void setupPlayerForDailyMission();
    void startDailyMission(DailyMission& mission);
    void replayMission();
    void addDailyMissionObservers();
    void removeDailyMissionObservers();
    void onApplicationPause(bool pauseStatus) override;
    void startOfSessionAnalytics();
    void showFitOutScreen() { showFitOutScreen(needsLoading); }
    void showFitOutScreen(bool showLoading);
    void ClearGame();
    void gameShouldClearNotification();
    void notEnoughCoinsNotification();

    // ---- World speed, play clock and screen tests --------------------------------------------
    void update() override;
    float GetGamePlaySpeed();
    float globalTimeScale();
    float ProModeTimeBulletScale() const;
    void proModeDidChange();
    void goldModeDidChange();
    void setGameSpeed(float newSpeed);
    static bool isOnScreen(engine::Vector3 worldPosition);
    static bool positionIsInViewFrustrum(engine::Vector3 position);
    static bool positionIsInFiringRange(engine::Vector3 position);
    static bool positionIsOutsideCullingBounds(engine::Vector3 position);
    static bool positionIsOutsideCullingBounds(engine::Vector3 position, bool checkUpperBounds,
                                               bool checkLeftAndRight);
    static bool positionIsOutsideCullingBounds(engine::Vector3 position, bool checkUpper, bool checkLeft,
                                               bool checkRight, bool checkLower);
    void setCullPositions();
    std::vector<engine::SceneObject*> currentlyActiveEnemies() const;
    /// Writes over `into` the enemies that can be targeted now, in the container's order.
    void currentlyTargetableEnemyControllers(std::vector<engine::Ref<EnemyController>>& into) const;
    engine::SceneObject* randomEnemyTarget() const;
    std::string currentTerrainTag();

    // ---- Try-out and rewarded videos ---------------------------------------------------------
    void tryCharacter(std::string characterID);
    void decrementTryCharacter();
    void resetTryCharacter();
    void showVideoAd(AdCompletion completion);
    void doubleAwardWithAd(AdCompletion completion);
    void showVideoAd();
    void showVideoAdForPrize();
    void doubleAwardWithAd();
    void videoAdDidComplete(AdEvent adEvent);
    void videoAdForPrizeDidComplete(AdEvent adEvent);
    void doubleAwardAdDidComplete(AdEvent adEvent);
    void questGiftHasEarntCoins(int currencyEarned);
    void questGiftHasUnlockedBoost(std::string boostToUnlock);
    void startAdTimer();
    void stopAdTimer();

    // ---- Death, continue and results ---------------------------------------------------------
    void playerDidDie();
    void gameOver();
    void startScoreMachine();
    void newHighScore();
    void finalEndGamePanels();
    void showGameOverWithOffers();
    /// Shares the picture of the polaroid on that object.
    void shareSuppliedPolaroid(engine::Ref<engine::SceneObject> polaroid);
    void startContinue();
    void startContinueFromPause();
    void startContinueDailyMission(bool startFromPause);
    void playerDidCompleteDailyhMission();
    void playerDidFailDailyMission();
    void endOfDailyMission();
    void missionOver();
    void missionFailed();

private:
    PanelHelper* panels() const;
    /// Asks the menus by the operation's name, as their buttons do.
    void menu(std::string_view operation, const engine::Value& argument = {}) const;

    // Game-control commands.
    void hidePanel(Command& command);
    void moveOutAllPanels(Command& command);
    void showPanel(Command& command);
    void delayCommands(Command& command);

    // The boot's steps, in order.
    void finishStarting();
    void bootstrap();
    engine::Routine bootstrapTimeSpacer();
    engine::Routine checkForEconomyCompletion();
    void postBoot();
    void postBootStep2();
    void postBootStep3();
    void demoSetup();
    /// `currentCharacterKey` validated against the carousel, then random pilots drawn.
    void resolveCurrentCharacter();
    void registerObservers();

    // The calls into other subsystems that the boot makes, one place each.
    PlaylistController* scenePlaylist();
    bool economyHasBooted() const;
    void findTerrain();
    void startAchievements();
    void startAdNetworks();
    void makeShareController();
    void startBiller();
    void mergeCloudSave();
    void refreshRemoteSettings();
    void applyVideoPrefs();
    void startAutoplayer();
    void forceRandomLanguage();
    std::string randomCharacterID() const;
    std::string randomGoldCharacterID() const;
    bool characterIdIsValid(std::string_view id) const;

    // The world speed's factors and the counters it follows, from their subsystems.
    float difficultyGameplaySpeed() const;
    std::optional<float> fastReflexesPercent() const;  // none when the ability is not active
    bool accelerationModifierIsActive() const;
    static float sidekickTimeFactor();
    float playlistCount() const;
    bool proModeIsActive() const;
    std::string terrainTag() const;
    void placeCullPoint(const engine::Ref<engine::SceneObject>& point, const engine::Plane& plane,
                        engine::Vector3 viewport, engine::Vector3 fallback, float outward,
                        std::string_view side);

    // Run start and the hangar: the steps other subsystems take.
    void resetUpgrades();
    int playerHighScore() const;
    int playerBallHighScore() const;
    bool hasCurrentObjective() const;
    void resetSidekickTimeFactor();
    void startMainPlaylist();
    void startPlaylistTutorial();
    void startExhibitionAutoFire();
    void logStartGame();
    int difficultyLevel() const;
    std::string selectedWeaponKey() const;
    void setTerrainMovingForward(bool forward);
    void startTerrainLoopSounds();
    void stopTerrainLoopSounds();
    void setCharactersVolume(float decibels);
    void savePlayer();
    void endCurrentDailyMission();
    void resetRunWalletAndSave();
    void hidePrizes();
    void startPlayerModelSwap();

    void showQuestProgressAfter(float seconds);
    void selectSavedCharacter();
    void returnWithLoadingLogo();
    void returnWithoutLoadingLogo();

    static int playerInt(std::string_view key, int fallback = 0);
    static void setPlayerInt(std::string_view key, int value);

    // Death and results: this controller's own steps.
    enum class ObjectivePlay { none, playing, completed, failed };
    void hideRunPanels();
    void endRun(bool showNewOffers);
    void decideAfterDeath();
    void decideDailyMissionDeath();
    bool scoreIsGood(int score, int high, int minimum) const;
    // ... and the steps other subsystems take.
    void logCoinEvents(int coins);
    void logTutorialEvent(std::string_view name);
    void pushConsoleLine(std::string_view line);
    ObjectivePlay objectivePlayState() const;
    bool currentDailyMissionIsCompleted() const;
    bool objectiveAllowsContinue() const;
    float objectiveProgress() const;  // current score / goal score
    void logMissionCompleted(bool won);
    void logMissionContinueOffered();
    int runScore() const;
    void showInterstitialAfterGameOver(std::function<void()> completion);
    void continuePlaylist();
    void makePlayerUnbreakable(float seconds);
    float playlistRunTime() const;
    void bookRun(float runSeconds);
    void endOfGameAnalytics();
    bool shouldLevelUp() const;
    void submitHighScores();
    void playerEndedDailyMission();

    void continueDecision(bool stillInTutorial);
    void dailyContinueDecision();
    void scheduleDailyMissionEnd(bool completed);
    AdCompletion completionFor(void (GameController::*handler)(AdEvent));
    /// The events every video answers alike; false for a close or a finish, which differ.
    bool commonAdEvent(AdEvent adEvent);
    void coinReward(bool forPrize);
    int rewardWithAbilities(int amount) const;  // the MediaSavvy bonus
    void payCoins(int amount);
    bool goldCoinDoublerIsUnlocked() const;
    int dailyMissionTicketBonus() const;
    void burstTickets(int tickets);
    bool characterCanBePurchased() const;
    void ticketReward();
    void hideAdDimming();
    engine::Routine timeOutTheAd();

    /// Delayed steps live on the animation helper's object, so a stop of this controller's
    /// routines at death leaves them running; they are dropped once this controller is gone.
    void afterDelay(float seconds, std::function<void()> step);
    void nextFrame(std::function<void()> step);

    bool dailyMissionResultPending_ = false;
    bool stillInTutorialAtDeath_ = false;
};

}  // namespace zorbly
