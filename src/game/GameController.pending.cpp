#include "game/GameController.hpp"
#include "engine/render/Texture.hpp"

namespace zorbly {

void GameController::unlockAllButtonWasPressed() {}
void GameController::demoSetup() {}
void GameController::resolveCurrentCharacter() {}

void GameController::setupPlayerForDailyMission() {}
void GameController::startDailyMission(DailyMission&) {}
void GameController::replayMission() {}
void GameController::addDailyMissionObservers() {}
void GameController::removeDailyMissionObservers() {}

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

void GameController::shareSuppliedPolaroid(engine::Ref<engine::Texture>) {}

}  // namespace zorbly
