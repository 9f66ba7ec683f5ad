#include "game/ball/BallNeighbours.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "tools/DebugSettings.hpp"

namespace zorbly::ball {

// The objectives are not in the game yet: a run has none.
bool hasObjective() { return false; }
bool objectiveScoresBounces() { return false; }
bool objectiveIs(const void*) { return false; }
bool objectiveHasFailed() { return false; }

bool ballModeActive() { return EconomyController::ballModeActive(); }

bool dailyMissionIsCurrent() {
    const DailyMissionController* calendar =
        engine::World::current().findObjectOfType<DailyMissionController>();
    return calendar && calendar->currentDailyMission;
}

bool fullWidescreen() { return DebugSettings::fullWidescreenIsOn(); }

// The ship's own class is not in the game yet; its anchor stands where it flies.
bool playerScreenPosition(engine::Vector2& out) {
    const GameController* game = GameController::instance();
    if (!game || !game->mainCamera || !game->playerTarget) return false;
    out = game->mainCamera->worldToScreenPoint(game->playerTarget->transform().position()).xy();
    return true;
}

void playBounceSound(int soundEvent) {
    SoundController::playSoundEvent(static_cast<SoundEventType>(soundEvent));
}

void addToBallScore(int points) { EconomyController::incrementCurrentBallScore(points); }
void resetBallScore() { EconomyController::setCurrentBallScore(0); }
void bankBallScore() { EconomyController::syncTopBallScore(); }

}  // namespace zorbly::ball
