#include "game/GameController.hpp"
#include "engine/render/Texture.hpp"
#include "services/share/ShareController.hpp"
#include "services/share/SharePolaroids.hpp"

namespace zorbly {

void GameController::startDailyMission(DailyMission&) {}
void GameController::replayMission() {}

void GameController::shareSuppliedPolaroid(engine::Ref<engine::SceneObject> polaroid) {
    if (!polaroid || !shareControllerInstance) return;
    SharePolariod* frame = polaroid->getComponent<SharePolariod>();
    if (!frame) frame = polaroid->getComponentInChildren<SharePolariod>(true);
    shareControllerInstance->shareThisImage(frame);
}

}  // namespace zorbly
