/*
 * Starts and replays daily missions through chains of delayed callbacks, and passes a finished
 * picture to the share controller.
 */
#include "game/GameController.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/render/Texture.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "player/PlayerController.hpp"
#include "player/UpgradeController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/share/ShareController.hpp"
#include "services/share/SharePolaroids.hpp"

namespace zorbly {

using Tarnwick::VDebug;

void GameController::startDailyMission(DailyMission& mission) {
    VDebug::LogGreen("GameController.startDailyMission()");
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventMissionStarted(mission.quest, missionAnalyticsDate(mission.date));
    // The callback runs after this call has returned, so it keeps a handle instead of the
    // reference and tests it again before starting.
    const engine::Ref<DailyMission> held(&mission);
    afterDelay(EnvironmentController::floatForKey("secondsBeforeStartingMissionOnPlay"), [this, held] {
        VDebug::LogGreen("GameController.startDailyMission() lambda");
        if (player) player->playerWillMoveToDailyMissionPosition();
        if (held) held->Start();
        // Lifted even if the mission or player has gone, so upgrade status is not left suppressed.
        UpgradeController::suppressUpgradeStatus() = false;
    });
}

void GameController::replayMission() {
    DailyMissionController* calendar = DailyMissionController::instance().get();
    // The mission must be picked before ClearGame, which ends the current one. The last mission
    // serves when none is current.
    DailyMission* mission = calendar ? calendar->currentDailyMission : nullptr;
    if (!mission && calendar) mission = calendar->lastDailyMission;
    if (!mission) return;
    PlayerController::suppressHeadReset() = true;
    ClearGame();
    // Shown after ClearGame, because that moves all panels out.
    showPanelWithName("GameTouchControlPanel", 0);
    const engine::Ref<DailyMission> held(mission);
    // ClearGame posts its clear at 0.4 and its restart at 0.8 seconds, so setup at 1 second
    // follows both; the mission start is requested at about 1.1.
    afterDelay(1, [this, held] {
        if (!held) return;
        held->setupMission();
        Tarnwick::NotificationServer::instance().postNotification("FirstPlayerInputNotification");
        afterDelay(0.1f, [this, held] {
            if (!held) return;
            setupPlayerForDailyMission();
            startDailyMission(*held);
        });
    });
}

void GameController::shareSuppliedPolaroid(engine::Ref<engine::SceneObject> polaroid) {
    if (!polaroid || !shareControllerInstance) return;
    SharePolariod* frame = polaroid->getComponent<SharePolariod>();
    // The frame may sit on the object itself or on a child; the object's own comes first.
    if (!frame) frame = polaroid->getComponentInChildren<SharePolariod>(true);
    shareControllerInstance->shareThisImage(frame);
}

}  // namespace zorbly
