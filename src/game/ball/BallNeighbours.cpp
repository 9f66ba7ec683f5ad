/*
 * Gathers the ball game's questions and score changes and passes them to the objective, mission,
 * economy, sound and camera code. The objective and mission questions search the world at each
 * call and keep nothing, so a missing controller simply reads as no.
 */
#include "game/ball/BallNeighbours.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "tools/DebugSettings.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly::ball {

namespace {
// Found quietly: the ball asks whether there is an objective also where no runner is.
const ObjectiveController* objectives() {
    return engine::World::current().findObjectOfType<ObjectiveController>();
}
const Objective* currentObjective() {
    // A missing controller and a controller without an objective both come back as null.
    const ObjectiveController* runner = objectives();
    return runner ? runner->currentObjective.get() : nullptr;
}
}  // namespace

bool hasObjective() { return currentObjective() != nullptr; }
bool objectiveScoresBounces() {
    const Objective* objective = currentObjective();
    return objective && objective->scoringType == Objective::ScoringType::Bounces;
}
// The null test comes first because null would otherwise match when no objective is current. The
// comparison is by address, so pass a pointer to the Objective itself.
bool objectiveIs(const void* objective) { return objective && currentObjective() == objective; }
bool objectiveHasFailed() {
    const ObjectiveController* runner = objectives();
    return runner && runner->currentObjective && runner->playState == ObjectivePlayState::Failed;
}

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
    // When this fails, out keeps its old value, so check the result before using it.
    if (!game || !game->mainCamera || !game->playerTarget) return false;
    out = game->mainCamera->worldToScreenPoint(game->playerTarget->transform().position()).xy();
    return true;
}

void playBounceSound(int soundEvent) {
    // Taking an int spares the header the sound enum; the value is cast without a range check.
    SoundController::playSoundEvent(static_cast<SoundEventType>(soundEvent));
}

void addToBallScore(int points) { EconomyController::incrementCurrentBallScore(points); }
void resetBallScore() { EconomyController::setCurrentBallScore(0); }
// Bank before resetting: with 12 now and a top of 9, banking first makes the top 12, while
// resetting first leaves it at 9.
void bankBallScore() { EconomyController::syncTopBallScore(); }

}  // namespace zorbly::ball
