#include "game/GameController.hpp"
#include "engine/render/Texture.hpp"

namespace zorbly {

void GameController::startDailyMission(DailyMission&) {}
void GameController::replayMission() {}

void GameController::shareSuppliedPolaroid(engine::Ref<engine::Texture>) {}

}  // namespace zorbly
