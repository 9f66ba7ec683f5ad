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

void GameController::setupPlayerForDailyMission() {}
void GameController::startDailyMission(DailyMission&) {}
void GameController::replayMission() {}
void GameController::addDailyMissionObservers() {}
void GameController::removeDailyMissionObservers() {}
void GameController::gameShouldClearNotification() {}

std::vector<engine::SceneObject*> GameController::currentlyActiveEnemies() const { return {}; }
std::vector<EnemyController*> GameController::currentlyTargetableEnemyControllers() const { return {}; }
engine::SceneObject* GameController::randomEnemyTarget() const { return nullptr; }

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
