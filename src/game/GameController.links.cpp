#include "game/GameController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

// The calls the boot makes into other subsystems, kept together so each reads as one step.

bool GameController::economyHasBooted() const { return false; }
void GameController::findTerrain() {}
void GameController::startAchievements() {}
void GameController::startAdNetworks() {}
void GameController::makeShareController() {}
void GameController::startBiller() {}
void GameController::mergeCloudSave() {}
void GameController::refreshRemoteSettings() {}
void GameController::applyVideoPrefs() {}
void GameController::startAutoplayer() {}
void GameController::forceRandomLanguage() {}
std::string GameController::randomCharacterID() const { return "goodguy_random"; }
std::string GameController::randomGoldCharacterID() const { return "goodguy_random_gold"; }
bool GameController::characterIdIsValid(std::string_view) const { return true; }

float GameController::difficultyGameplaySpeed() const { return 1.3f; }
std::optional<float> GameController::fastReflexesPercent() const { return std::nullopt; }
bool GameController::accelerationModifierIsActive() const { return false; }
float GameController::sidekickTimeFactor() { return 1; }
float GameController::playlistCount() const { return 0; }
bool GameController::proModeIsActive() const { return false; }
std::string GameController::terrainTag() const { return {}; }

void GameController::resetUpgrades() {}
int GameController::playerHighScore() const { return 0; }
int GameController::playerBallHighScore() const { return 0; }
bool GameController::hasCurrentObjective() const { return false; }
void GameController::resetSidekickTimeFactor() {}
void GameController::startMainPlaylist() {}
void GameController::startPlaylistTutorial() {}
void GameController::startExhibitionAutoFire() {}
void GameController::logStartGame() {}
void GameController::setTerrainMovingForward(bool) {}
void GameController::startTerrainLoopSounds() {}
void GameController::stopTerrainLoopSounds() {}
void GameController::setCharactersVolume(float) {}
void GameController::savePlayer() {}
void GameController::endCurrentDailyMission() {}
void GameController::resetRunWalletAndSave() {}
void GameController::hidePrizes() {}
void GameController::startPlayerModelSwap() {}

void GameController::logCoinEvents(int, const char*) {}
void GameController::logTutorialEvent(std::string_view) {}
void GameController::pushConsoleLine(std::string_view) {}
GameController::ObjectivePlay GameController::objectivePlayState() const { return ObjectivePlay::none; }
bool GameController::currentDailyMissionIsCompleted() const { return false; }
bool GameController::objectiveAllowsContinue() const { return false; }
float GameController::objectiveProgress() const { return 0; }
void GameController::logMissionCompleted(bool) {}
void GameController::logMissionContinueOffered() {}
int GameController::runScore() const { return 0; }
void GameController::showInterstitialAfterGameOver(std::function<void()> completion) {
    nextFrame(std::move(completion));
}
void GameController::continuePlaylist() {}
void GameController::makePlayerUnbreakable(float) {}
float GameController::playlistRunTime() const { return 0; }
void GameController::bookRun(float) {}
void GameController::endOfGameAnalytics() {}
bool GameController::shouldLevelUp() const { return false; }
void GameController::submitHighScores() {}
void GameController::playerEndedDailyMission() {}

int GameController::playerInt(std::string_view key, int fallback) {
    return static_cast<int>(PlayerStore::current().floatForKey(key, static_cast<float>(fallback)));
}
void GameController::setPlayerInt(std::string_view key, int value) {
    PlayerStore::current().setStringForKey(key, std::to_string(value));
}

}  // namespace zorbly
