#include "game/GameController.hpp"
#include "config/LocalizationController.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

// The calls the boot makes into other subsystems, kept together so each reads as one step.

bool GameController::economyHasBooted() const { return false; }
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
void GameController::runFitOut() {}

}  // namespace zorbly
