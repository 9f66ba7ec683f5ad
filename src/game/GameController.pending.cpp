#include "game/GameController.hpp"
#include "engine/render/Texture.hpp"

namespace zorbly {

void GameController::showPanelWithName(std::string_view, float) {}
void GameController::showPanelWithName(std::string_view, float, int) {}
void GameController::hidePanelWithName(const std::string&) {}
void GameController::moveOutAllPanels() {}
void GameController::showOptionsMenu() {}
void GameController::unlockAllButtonWasPressed() {}
void GameController::clearAdCache() {}
void GameController::demoSetup() {}
void GameController::resolveCurrentCharacter() {}

void GameController::firstPlayerInputNotification() {}
void GameController::startGameTerrain() {}
void GameController::hideFitOutScreen() {}
void GameController::movePlayerToFitoutPosition() {}
void GameController::startFitoutLoopSound() {}
void GameController::stopFitoutLoopSound() {}
void GameController::logoMoverMoveOut() {}
void GameController::logoMoverMoveIn() {}
void GameController::logoMoverMoveToTop() {}
void GameController::logoMoverGoToCenter() {}
void GameController::showLoadingScreen() {}
bool GameController::shouldShowTutorial() { return false; }
void GameController::startTutorial() {}
void GameController::showTutorialInputIntro() {}
void GameController::hideTutorialInputIntro() {}
void GameController::startTutorialPlaylist() {}
void GameController::tutorialDidComplete() {}
void GameController::restartTutorial() {}
void GameController::setupPlayerForDailyMission() {}
void GameController::startDailyMission(DailyMission&) {}
void GameController::replayMission() {}
void GameController::addDailyMissionObservers() {}
void GameController::removeDailyMissionObservers() {}
void GameController::onApplicationPause(bool) {}
void GameController::startOfSessionAnalytics() {}
void GameController::showFitOutScreen(bool) {}
void GameController::ClearGame() {}
void GameController::gameShouldClearNotification() {}
void GameController::notEnoughCoinsNotification() {}

void GameController::update() {}
float GameController::GetGamePlaySpeed() { return 1; }
float GameController::globalTimeScale() { return 1; }
float GameController::ProModeTimeBulletScale() const { return 1; }
void GameController::proModeDidChange() {}
void GameController::goldModeDidChange() {}
void GameController::setGameSpeed(float) {}
bool GameController::isOnScreen(engine::Vector3) { return false; }
bool GameController::positionIsInViewFrustrum(engine::Vector3) { return false; }
bool GameController::positionIsInFiringRange(engine::Vector3) { return false; }
bool GameController::positionIsOutsideCullingBounds(engine::Vector3) { return false; }
bool GameController::positionIsOutsideCullingBounds(engine::Vector3, bool, bool) { return false; }
bool GameController::positionIsOutsideCullingBounds(engine::Vector3, bool, bool, bool, bool) { return false; }
void GameController::setCullPositions() {}
std::vector<engine::SceneObject*> GameController::currentlyActiveEnemies() const { return {}; }
std::vector<EnemyController*> GameController::currentlyTargetableEnemyControllers() const { return {}; }
engine::SceneObject* GameController::randomEnemyTarget() const { return nullptr; }
std::string GameController::currentTerrainTag() { return {}; }

void GameController::tryCharacter(std::string) {}
void GameController::decrementTryCharacter() {}
void GameController::resetTryCharacter() {}
void GameController::showVideoAd(AdCompletion) {}
void GameController::doubleAwardWithAd(AdCompletion) {}
void GameController::showVideoAd() {}
void GameController::showVideoAdForPrize() {}
void GameController::doubleAwardWithAd() {}
void GameController::videoAdDidComplete(AdEvent) {}
void GameController::videoAdForPrizeDidComplete(AdEvent) {}
void GameController::doubleAwardAdDidComplete(AdEvent) {}
void GameController::questGiftHasEarntCoins(int) {}
void GameController::questGiftHasUnlockedBoost(std::string) {}
void GameController::startAdTimer() {}
void GameController::stopAdTimer() {}
void GameController::coinReward(AdEvent, bool) {}
void GameController::ticketReward() {}
void GameController::hideAdDimming() {}
engine::Routine GameController::timeOutTheAd() { co_return; }

void GameController::playerDidDie() {}
void GameController::gameOver() {}
void GameController::startScoreMachine() {}
void GameController::newHighScore() {}
void GameController::finalEndGamePanels() {}
void GameController::showGameOverWithOffers() {}
void GameController::shareSuppliedPolaroid(engine::Ref<engine::Texture>) {}
void GameController::startContinue() {}
void GameController::startContinueFromPause() {}
void GameController::startContinueDailyMission(bool) {}
void GameController::playerDidCompleteDailyhMission() {}
void GameController::playerDidFailDailyMission() {}
void GameController::endOfDailyMission() {}
void GameController::missionOver() {}
void GameController::missionFailed() {}
void GameController::continueDecision(bool) {}
void GameController::dailyContinueDecision() {}
void GameController::scheduleDailyMissionEnd(bool) {}

}  // namespace zorbly
