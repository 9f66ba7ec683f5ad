/*
 * Carries the game controller's requests to the economy, terrain, playlist, missions, analytics,
 * ads, audio and the saved player values. Many methods look their target up in the scene or
 * through an accessor at the moment of the call, and do nothing or return a neutral value when it
 * is absent. The playlist, terrain and upgrade controllers are kept in fields once found; the
 * const getters may read such a field but cannot fill it. Whole numbers saved for the player go
 * through playerInt and setPlayerInt, which must agree on how they are stored.
 */
#include "game/GameController.hpp"

#include <fmt/format.h>

#include "characters/AbilityType.hpp"
#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "config/ConfigurationController.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/autoplay/GameAutoplayer.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "input/ControllerSupportManager.hpp"
#include "player/PlayerController.hpp"
#include "player/UpgradeController.hpp"
#include "player/pickups/PowerupController.hpp"
#include "player/sidekicks/Wingman.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/cloud/PlatformSpecificCloudSave.hpp"
#include "services/leaderboards/LeaderboardController.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/share/ShareController.hpp"
#include "tools/debug/DebugStatusController.hpp"
#include "ui/menus/VideoOptions.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {

using Tarnwick::VDebug;

// The calls the boot makes into other subsystems, kept together so each reads as one step.

PlaylistController* GameController::scenePlaylist() {
    // A successful lookup is kept in the field, while a failed one leaves it empty, so the next
    // call searches again and still finds a controller that appears later.
    if (!playlist) playlist = world().findObjectOfType<PlaylistController>();
    return playlist.get();
}

bool GameController::economyHasBooted() const {
    // False covers two cases: no economy controller in the scene, and one that has not finished
    // booting. Callers cannot tell them apart.
    const EconomyController* economy = world().findObjectOfType<EconomyController>();
    return economy && economy->economyControllerHasFinishedBooting();
}
// The result is assigned even when the search finds nothing, so this can also empty the field.
void GameController::findTerrain() { terrain = world().findObjectOfType<TerrainMachine>(); }
void GameController::startAchievements() {
    if (AchievementController* achievements = AchievementController::ifPresent())
        achievements->InitializeAchievements();
}
void GameController::startAdNetworks() { AdNetworkController::instance().bootstrap(); }
void GameController::makeShareController() {
    // Without a template no share controller is made, and shareControllerInstance keeps whatever
    // it held; shareSuppliedPolaroid tests it before use for that reason.
    if (!shareControllerTemplate) return;
    engine::SceneObject& made = world().instantiate(*shareControllerTemplate);
    // The new object may lack the component, which leaves the field null and skips the bootstrap.
    // Each call instantiates another object and points the field at the latest.
    shareControllerInstance = made.getComponent<ShareController>();
    if (shareControllerInstance) shareControllerInstance->bootstrap();
}
void GameController::startBiller() {
    // The callback only logs, so nothing in the boot waits here for the biller to finish.
    if (EconomyController* economy = EconomyController::instance())
        economy->startBiller([] { VDebug::LogBlue("[GAMECONTROL] biller complete..."); });
}
void GameController::mergeCloudSave() {
    PlatformSpecificCloudSave& cloud = PlatformSpecificCloudSave::instance();
    // A registered update action takes the place of the economy's own handling; the two never both
    // run for one merge.
    if (cloud.cloudDidUpdateAction)
        cloud.cloudDidUpdateAction();
    else if (EconomyController* economy = EconomyController::instance())
        economy->cloudSaveDidChange();
    // Set on every path, even when there was neither an action nor an economy controller to tell,
    // and only after the handler has returned.
    cloud.loadedFromCloud = true;
}
void GameController::refreshRemoteSettings() {
    if (const auto& remote = OutsideServices::current().remoteSettings) remote->refresh();
}
void GameController::applyVideoPrefs() { VideoOptions::BootApplyVideoPrefs(); }
void GameController::startAutoplayer() {
    if (autoPlayer) autoPlayer->startAutoplayer();
}
void GameController::forceRandomLanguage() {
    LocalizationController* localization = LocalizationController::instance();
    // An empty language list has no valid index to draw, so the language is left as it was.
    if (!localization || localization->supportedLanguages.empty()) return;
    // The drawn number is used directly as an index. With 5 languages the arguments are 0 and 5
    // and the valid results are 0 to 4, so this relies on range leaving out its upper bound.
    const int index = world().random().range(0, static_cast<int>(localization->supportedLanguages.size()));
    const Language language = localization->supportedLanguages[static_cast<std::size_t>(index)];
    VDebug::LogBlue("[GAMECONTROL] force random language index: " + std::to_string(index));
    VDebug::LogBlue("[GAMECONTROL] force random language: " + std::string(factsOf(language).name));
    localization->setLanguage(language);
}
std::string GameController::randomCharacterID() const {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    // The literal stands in only when there is no special character controller; otherwise the
    // roster makes the choice.
    return roster ? roster->randomCharacterID() : "goodguy_random";
}
std::string GameController::randomGoldCharacterID() const {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    return roster ? roster->randomGoldCharacterID() : "goodguy_random_gold";
}
bool GameController::characterIdIsValid(std::string_view id) const {
    // The check needs the selection controller in the scene. Without it every id is reported as
    // not valid, including ones that would pass later.
    CharacterSelectionController* carousel = world().findObjectOfType<CharacterSelectionController>();
    return carousel && carousel->idIsValid(id);
}

float GameController::difficultyGameplaySpeed() const {
    const DifficultyController* difficulty = world().findObjectOfType<DifficultyController>();
    // With no difficulty controller the speed is 1.3, not 1, so a scene without one still runs at
    // a defined pace.
    return difficulty ? difficulty->gameplaySpeed() : 1.3f;
}
std::optional<float> GameController::fastReflexesPercent() const {
    const VerticalProgressionController* progression =
        world().findObjectOfType<VerticalProgressionController>();
    // An empty result means that the ability is not in effect, which a caller can tell apart from
    // an active ability whose magnitude is 0.
    if (!progression || !progression->isAbilityActive(AbilityType::FastReflexes)) return std::nullopt;
    return progression->stackedMagnitudeForActiveAbility(AbilityType::FastReflexes);
}
bool GameController::accelerationModifierIsActive() const {
    const DailyMissionController* calendar = world().findObjectOfType<DailyMissionController>();
    return calendar && calendar->ModifierIsActive("DifficultyAcceleration");
}
float GameController::sidekickTimeFactor() { return TimeCat::currentTimeFactor(); }
float GameController::playlistCount() const {
    // This method is const and cannot store what it finds, so it repeats the search on each call
    // until scenePlaylist has filled the field. A missing controller counts as 0.
    const PlaylistController* player =
        playlist ? playlist.get() : world().findObjectOfType<PlaylistController>();
    return player ? player->difficultyForCountType(timeScaleCountType) : 0;
}
bool GameController::proModeIsActive() const { return EconomyController::proModeActive(); }
std::string GameController::terrainTag() const {
    // Prefers the stored terrain and searches only when there is none, without storing the result.
    // No terrain gives an empty tag.
    const TerrainMachine* machine = terrain ? terrain.get() : world().findObjectOfType<TerrainMachine>();
    return machine ? machine->currentTerrainTag : std::string();
}

void GameController::resetUpgrades() {
    if (!upgradeController) upgradeController = world().findObjectOfType<UpgradeController>();
    if (upgradeController) upgradeController->resetUpgrade();
}
int GameController::playerHighScore() const { return EconomyController::playerHighScore(); }
int GameController::playerBallHighScore() const { return EconomyController::playerHighBallScore(); }
bool GameController::hasCurrentObjective() const {
    const ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>();
    return objectives && objectives->currentObjective;
}
// currentTimeFactor hands out a reference to shared state, so this assignment is what
// sidekickTimeFactor reads next. A factor of 1 leaves a time multiplied by it unchanged.
void GameController::resetSidekickTimeFactor() { TimeCat::currentTimeFactor() = 1; }
void GameController::startMainPlaylist() {
    if (PlaylistController* player = scenePlaylist()) player->startMainPlaylist();
}
void GameController::startPlaylistTutorial() {
    if (PlaylistController* player = scenePlaylist()) player->startTutorial();
}
void GameController::startExhibitionAutoFire() {
    const ControllerSupportManager* controls = world().findObjectOfType<ControllerSupportManager>();
    // All three conditions must hold: the configuration mode, a controller support manager in the
    // scene, and reversed fire. Otherwise no timer is started.
    if (!ConfigurationController::DazMode() || !controls || !controls->fireIsReversed()) return;
    afterDelay(controls->autoFireStartDelay, [this] {
        // The player is tested when the delay ends, not when it starts, because it may have gone
        // in the meantime.
        if (player) player->touchDown();
    });
}
void GameController::logStartGame() {
    AnalyticsParams params;
    params.set("difficulty", difficultyLevel());
    // If no weapon has been saved, the event still carries the parameter, with an empty string.
    params.set("weapon", PlayerStore::current().stringForKey(selectedWeaponKey()).value_or(""));
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventTebu3("TEBU3_START_GAME", std::move(params));
}
void GameController::setTerrainMovingForward(bool forward) {
    // Looks the terrain up on first need. The two loop sound methods below do not, so they stay
    // silent until this or findTerrain has stored it; startGameTerrain calls this first for that
    // reason.
    if (!terrain) findTerrain();
    if (terrain) terrain->setMovementDirection(forward);
}
void GameController::startTerrainLoopSounds() {
    if (terrain) terrain->startLoopSounds();
}
void GameController::stopTerrainLoopSounds() {
    if (terrain) terrain->stopLoopSounds();
}
void GameController::setCharactersVolume(float decibels) {
    engine::Audio& audio = engine::Audio::current();
    // The value is in decibels, a logarithmic scale: 0 leaves the level unchanged and -40 scales
    // the amplitude to one hundredth. Those are the two values the fit-out loop passes in.
    audio.mixer().setFloat("CharactersVolume", decibels);
    audio.mixerChanged();
}
void GameController::savePlayer() { EconomyController::save(); }
void GameController::endCurrentDailyMission() {
    if (DailyMissionController* calendar = world().findObjectOfType<DailyMissionController>())
        calendar->EndCurrentDailyMission();
}
void GameController::resetRunWalletAndSave() {
    // Reset comes before save so that the save is made from the state after the reset.
    EconomyController::resetRoundWallet();
    EconomyController::save();
}
void GameController::hidePrizes() {
    // Either machine may be null, so each is tested separately and one being absent does not keep
    // the other from hiding its prizes.
    for (PrizeController* machine : {PrizeController::coinMachine(), PrizeController::goldenTicketMachine()})
        if (machine) machine->hidePrizes();
}
void GameController::startPlayerModelSwap() {
    if (player && player->swapper) player->swapper->startAnimation();
}

void GameController::logCoinEvents(int coins) {
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logCoinsFromOneGame(coins);
}
void GameController::logTutorialEvent(std::string_view name) {
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logTutorialTebu3(name);
}
void GameController::pushConsoleLine(std::string_view line) { DebugStatusController::pushConsoleLine(line); }
GameController::ObjectivePlay GameController::objectivePlayState() const {
    const ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>();
    // A scene without an objective controller reads the same as one where no objective is in play.
    if (!objectives) return ObjectivePlay::none;
    switch (objectives->playState) {
        case ObjectivePlayState::Completed:
            return ObjectivePlay::completed;
        case ObjectivePlayState::Failed:
            return ObjectivePlay::failed;
        case ObjectivePlayState::Playing:
            // The controller can report Playing while it holds no current objective; that counts
            // as none, so a caller that sees playing can expect an objective to be there.
            return objectives->currentObjective ? ObjectivePlay::playing : ObjectivePlay::none;
        case ObjectivePlayState::None:
            break;
    }
    return ObjectivePlay::none;
}
bool GameController::currentDailyMissionIsCompleted() const {
    const DailyMissionController* calendar = world().findObjectOfType<DailyMissionController>();
    return calendar && calendar->currentDailyMission && calendar->currentDailyMission->isCompleted();
}
bool GameController::objectiveAllowsContinue() const {
    const ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>();
    // Allowing a continue takes an actual objective; with none in play the answer is false.
    return objectives && objectives->currentObjective && objectives->currentObjective->allowContinue;
}
float GameController::objectiveProgress() const {
    const ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>();
    if (!objectives || !objectives->currentObjective) return 0;
    // Both numbers are made float before dividing, so 30 out of 120 gives 0.25. The result is not
    // clamped: 150 out of 120 gives 1.25, and a caller that needs at most 1 must limit it.
    return static_cast<float>(objectives->objectiveCurrentScore) /
           static_cast<float>(objectives->currentObjective->goalScore);
}
namespace {
/// The mission in play, for its analytics events: its quest and its date as "dd/MM/yy".
std::optional<std::pair<std::string, std::string>> missionForAnalytics(const engine::World& world) {
    const DailyMissionController* calendar = world.findObjectOfType<DailyMissionController>();
    // A missing calendar and a calendar without a current mission both end in an empty result,
    // which the two log methods take as nothing to report.
    const DailyMission* mission = calendar ? calendar->currentDailyMission : nullptr;
    if (!mission) return std::nullopt;
    // Each part is padded to two digits and the year keeps its last two, so day 7, month 3, year
    // 2009 becomes 07/03/09.
    return std::pair{mission->quest, fmt::format("{:02}/{:02}/{:02}", mission->date.day(),
                                                 mission->date.month(), mission->date.year() % 100)};
}
}  // namespace

void GameController::logMissionCompleted(bool won) {
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    // The mission is read from the calendar at this point, so the call has to come while the
    // finished mission is still the current one.
    if (const auto mission = missionForAnalytics(world()); mission && analytics)
        analytics->logEventMissionCompleted(mission->first, mission->second, won);
}
void GameController::logMissionContinueOffered() {
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    if (const auto mission = missionForAnalytics(world()); mission && analytics)
        analytics->logEventMissionContinueOffered(mission->first, mission->second);
}
int GameController::runScore() const { return EconomyController::playerScore(); }
void GameController::showInterstitialAfterGameOver(std::function<void()> completion) {
    AdNetworkController::instance().showInterstitialAfterGameOver(std::move(completion));
}
void GameController::continuePlaylist() {
    if (PlaylistController* player = scenePlaylist()) player->continuePlaylist();
}
void GameController::makePlayerUnbreakable(float seconds) {
    if (player) player->unbreakableForSeconds(seconds);
}
float GameController::playlistRunTime() const {
    const PlaylistController* player =
        playlist ? playlist.get() : world().findObjectOfType<PlaylistController>();
    return player ? player->timer : 0;
}
void GameController::bookRun(float runSeconds) {
    // Play time is added only when an economy controller exists, but the round below is counted
    // either way.
    if (EconomyController* economy = EconomyController::instance()) economy->totalPlayTime += runSeconds;
    // Counts rounds within the session: startOfSessionAnalytics sets this key back to 0 when the
    // game returns from the background.
    setPlayerInt("playerSessionRoundCount", playerInt("playerSessionRoundCount") + 1);
}
void GameController::endOfGameAnalytics() {
    if (PlaylistController* player = scenePlaylist()) player->endOfGameAnalytics();
}
bool GameController::shouldLevelUp() const {
    const VerticalProgressionController* progression =
        world().findObjectOfType<VerticalProgressionController>();
    return progression && progression->shouldLevelUp;
}
void GameController::submitHighScores() {
    LeaderboardController& leaderboards = LeaderboardController::instance();
    leaderboards.setHighScore(EconomyController::playerScore());
    leaderboards.setHighBallScore(EconomyController::playerHighBallScore());
}
void GameController::playerEndedDailyMission() {
    if (player) player->endedDailyMission();
}

int GameController::difficultyLevel() const {
    const DifficultyController* difficulty = world().findObjectOfType<DifficultyController>();
    // The enum's numeric value is what goes into the analytics, so renumbering its entries would
    // change the meaning of logged levels. With no controller the level is Hard.
    return static_cast<int>(difficulty ? difficulty->currentDifficulty : DifficultyLevel::Hard);
}
// The spaces are part of the key. Another spelling would no longer find the weapon already saved
// under it.
std::string GameController::selectedWeaponKey() const { return "slot item selected"; }

int GameController::rewardWithAbilities(int amount) const {
    const VerticalProgressionController* progression =
        world().findObjectOfType<VerticalProgressionController>();
    // Without the ability the amount comes back untouched, with no trip through float.
    if (!progression || !progression->isAbilityActive(AbilityType::MediaSavvy)) return amount;
    const float bonus = progression->stackedMagnitudeForActiveAbility(AbilityType::MediaSavvy);
    // The bonus is a percentage and the cast drops the fraction: 50 coins with a bonus of 25 give
    // 50 * 1.25 = 62.5, paid as 62.
    return static_cast<int>(static_cast<float>(amount) * (1 + bonus / 100));
}

// The gift display's coin burst pays the reward step by step as the coins land; the wallet the
// player will have once it has is noted at once. Without the display the coins are paid at once.
void GameController::payCoins(int amount) {
    // Worked out before either branch pays. With 100 in the wallet and 50 to pay it is 150;
    // reading the wallet after a direct payment would count the 50 twice.
    const int walletAfter = EconomyController::playerWallet() + amount;
    if (freeGiftDisplay) {
        freeGiftDisplay->show(false);
        freeGiftDisplay->onlyExplodeCoinsForAdReward(amount);
    } else {
        EconomyController::incrementWallet(amount);
    }
    // Noted on both paths, so the expected total is available even while the display's payment is
    // still running.
    if (EconomyController* economy = EconomyController::instance())
        economy->soonToBeGiftWalletAmount = walletAfter;
}

bool GameController::goldCoinDoublerIsUnlocked() const {
    const PowerupController* pickups = world().findObjectOfType<PowerupController>();
    // The gold version has no id of its own here; it is derived from the ordinary one, so an id of
    // doubler is looked up as doubler_gold.
    return pickups && EconomyController::itemIsUnlocked(pickups->coinDoublerItemID + "_gold");
}
int GameController::dailyMissionTicketBonus() const {
    return DailyMissionController::ticketBonusForDifficultyLevel();
}
void GameController::burstTickets(int tickets) {
    if (ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>())
        objectives->TicketExplosion(tickets, 1.2f);
}
bool GameController::characterCanBePurchased() const {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    // An unknown currentCharacterKey can leave this null, and then the character counts as not for
    // sale.
    const CharacterMeta* pilot = roster ? roster->getCharacterInfo(currentCharacterKey) : nullptr;
    return pilot && pilot->canBePurchased();
}

int GameController::playerInt(std::string_view key, int fallback) {
    // Values are read as float and cut to int, so whole numbers are exact up to 16777216 in size;
    // beyond that neighbouring values can merge. The fallback makes the same trip.
    return static_cast<int>(PlayerStore::current().floatForKey(key, static_cast<float>(fallback)));
}
void GameController::setPlayerInt(std::string_view key, int value) {
    // Written as decimal text, 7 as "7", which playerInt reads back through the store's float
    // lookup.
    PlayerStore::current().setStringForKey(key, std::to_string(value));
}

}  // namespace zorbly
