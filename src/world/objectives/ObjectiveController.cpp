/*
 * Runs one objective at a time, from StartNewObjective through Completed or Failed to
 * EndObjective. Notifications observed in bootstrap become calls to ReportScore, which drops those
 * of another kind, updates the score and decides completion or failure. Meanwhile update advances
 * a clock that stands still in pauses and spawns collectable goals when they fall due. Completions
 * go to the PlayerStore and are counted back from there, while the objective list and the daily
 * mission are reached through hooks installed from outside.
 */
#include "world/objectives/ObjectiveController.hpp"

#include <set>

#include <fmt/format.h>

#include "economy/PlayerStore.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/PRNG.hpp"
#include "math/MathfExtensions.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"
#include "world/objectives/ObjectiveGoal.hpp"
#include "world/waves/WaveStreams.hpp"

namespace zorbly {

ENGINE_REGISTER(ObjectiveController);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }

// Callbacks supplied through the static setters and kept per world. Any of them may be empty, so
// each use tests it first.
struct Installed {
    std::function<std::vector<Objective*>()> allObjectives;
    ObjectiveController::DailyMissionHooks dailyMission;
};
const engine::PerWorld<Installed> installed;
}  // namespace

void ObjectiveController::setAllObjectives(std::function<std::vector<Objective*>()> list) {
    installed->allObjectives = std::move(list);
}
void ObjectiveController::setDailyMissionHooks(DailyMissionHooks hooks) {
    installed->dailyMission = std::move(hooks);
}

void ObjectiveController::describe(engine::Type<ObjectiveController>& type) {
    type.field<&ObjectiveController::showDebugUI>("showDebugUI")
        .field<&ObjectiveController::goalObjectSpawnRangeStart>("goalObjectSpawnRangeStart")
        .field<&ObjectiveController::goalObjectSpawnRangeEnd>("goalObjectSpawnRangeEnd")
        .field<&ObjectiveController::escortFollowerMount>("escortFollowerMount")
        .field<&ObjectiveController::escortFollowerSpawnPoint>("escortFollowerSpawnPoint")
        .field<&ObjectiveController::scoreSize>("scoreSize")
        .field<&ObjectiveController::scoreDisplay>("scoreDisplay")
        .field<&ObjectiveController::coinExplodeOverlay>("coinExplodeOverlay")
        .operation<&ObjectiveController::bootstrap>("bootstrap")
        .operation<&ObjectiveController::EndObjective>("EndObjective");
}

// ---- Boot and score feeds ------------------------------------------------------------------------

void ObjectiveController::bootstrap() {
    Tarnwick::VDebug::Log("ObjectiveController starting up...");
    // Points alone brings a score function, because its total is kept elsewhere. The other kinds
    // pass nullptr and gain one per notification.
    RegisterScoreUpdateFunction(ScoringType::Points, "PlayerScoreDidChange",
                                [] { return enemyHooks::playerRunScore(); });
    RegisterScoreUpdateFunction(ScoringType::Kills, "EnemyWasDestroyedNotification", nullptr);
    RegisterScoreUpdateFunction(ScoringType::Coins, "CoinWasPickedUpNotification", nullptr);
    RegisterScoreUpdateFunction(ScoringType::Bounces, "BallDidBounce", nullptr);
    RegisterScoreUpdateFunction(ScoringType::Collectables, "GotObjectiveCollectable", nullptr);
    RegisterScoreUpdateFunction(ScoringType::EscortSeconds, Objective::ESCORT_SCORE_NOTIFICATION, nullptr);
    RegisterScoreUpdateFunction(ScoringType::DefeatWave, "QuestCompleted", nullptr);
    hub().addObserver(objectRef(), "BallWasDropped", [this] { ballWasDropped(); });
    // Fills the counts from earlier sessions' completions. They stay 0 if the list of objectives
    // has not been installed by now.
    UpdateCompletedObjectives();
}

void ObjectiveController::RegisterScoreUpdateFunction(ScoringType kind, std::string_view notificationName,
                                                      ScoreFunction function) {
    scoreUpdateActions[kind] = function;
    hub().addObserver(objectRef(), notificationName, [this, kind](const engine::Value& posted) {
        // The posted value is the number of the collected goal, which ReportScore needs to check
        // the order of collection.
        if (kind == ScoringType::Collectables) {
            ReportScore(kind, objectiveCurrentScore + 1, posted.asInt());
            return;
        }
        // This runs for each posted notification, whatever the current objective is. ReportScore
        // discards the result when the kind does not match.
        const ScoreFunction& score = scoreUpdateActions[kind];
        ReportScore(kind, ScoreIsKeptExternally(kind) && score ? score() : objectiveCurrentScore + 1,
                    std::nullopt);
    });
}

// For an external kind the reported value is a running total, of which only the growth counts. For
// the others it is the objective's new score itself.
bool ObjectiveController::ScoreIsKeptExternally(ScoringType kind) { return kind == ScoringType::Points; }

void ObjectiveController::ballWasDropped() {
    if (currentObjective && currentObjective->scoringType == ScoringType::Bounces) FailObjective();
}

// Without a GameController no run is active, so no score is taken and nothing spawns.
bool ObjectiveController::runIsActive() const {
    GameController* game = GameController::instance();
    return game && game->isInGameMode();
}

// ---- The objective's life --------------------------------------------------------------------------

void ObjectiveController::StartNewObjective(Objective& objective) {
    // The objective and the clock are set first, because the spawn helpers and the score display
    // below read them.
    currentObjective = &objective;
    elapsedGameTime = 0;
    playState = ObjectivePlayState::Playing;
    goalObjectCount = 0;
    const auto& daily = installed->dailyMission;
    // A cumulative objective resumes from the daily mission's saved score; others, or a missing
    // hook, start at 0.
    objectiveCurrentScore = objective.cumulativeScore && daily.cumulativeScore ? daily.cumulativeScore() : 0;
    // Records the total at the start, so that points earned earlier do not count. Starting at 300,
    // a later total of 450 adds 150.
    if (ScoreIsKeptExternally(objective.scoringType)) {
        const ScoreFunction& score = scoreUpdateActions[objective.scoringType];
        lastRecordedExternalScore = score ? score() : 0;
    }
    if (objective.scoringType == ScoringType::Collectables) SetNextGoalObjectTime();
    if (objective.scoringType == ScoringType::EscortSeconds) spawnEscortedObject();
    UpdateScoreDisplay();
    // Posted last, so that observers find the score, the play state and any escort already set up.
    hub().postNotification(Objective::OBJECTIVE_STARTED_NOTIFICATION);
}

// Creates the escort as a child of this controller, places it at the spawn point, or at the origin
// if there is none, and lets it follow the mount.
void ObjectiveController::spawnEscortedObject() {
    if (!currentObjective->scoreObject) return;
    engine::SceneObject& escort =
        engine::World::current().instantiate(*currentObjective->scoreObject, &transform());
    engine::Vector3 at =
        escortFollowerSpawnPoint ? escortFollowerSpawnPoint->transform().position() : engine::Vector3{};
    escort.transform().setPositionAndRotation(at, {});
    if (auto* escorted = escort.getComponent<ObjectiveEscorted>())
        escorted->followTarget(escortFollowerMount.get());
}

// Accepts a score only for the current objective's kind and during an active run. goalNumber is
// given for collectables alone.
void ObjectiveController::ReportScore(ScoringType kind, int currentScore, std::optional<int> goalNumber) {
    if (!currentObjective || kind != currentObjective->scoringType || !runIsActive()) return;
    if (ScoreIsKeptExternally(kind)) {
        // Adds the growth since the last report and moves the baseline, so no point counts twice.
        // With baseline 300 and score 20, a total of 350 gives score 70 and baseline 350.
        objectiveCurrentScore += currentScore - lastRecordedExternalScore;
        lastRecordedExternalScore = currentScore;
    } else {
        objectiveCurrentScore = currentScore;
    }
    if (currentObjective->cumulativeScore && installed->dailyMission.storeCumulativeScore)
        installed->dailyMission.storeCumulativeScore(objectiveCurrentScore);
    // The score has already risen, so it equals the number the collected goal should bear. From
    // score 1, taking goal 3 makes the score 2, which differs from 3 and fails the objective.
    if (goalNumber && currentObjective->collectInOrder && objectiveCurrentScore != *goalNumber)
        FailObjective();
    UpdateScoreDisplay();
    // The state test keeps a goal taken out of order from completing the objective it has just
    // failed. Reports after completion can still raise the score, but CompleteObjective then
    // returns at once.
    if (objectiveCurrentScore >= currentObjective->goalScore && playState != ObjectivePlayState::Failed)
        CompleteObjective();
}

void ObjectiveController::CompleteObjective() {
    // The first decision holds: a completed objective is neither completed again nor failed.
    if (playState == ObjectivePlayState::Completed) return;
    // Set before the cleanup and the notification, so that a call made back into this class from
    // them finds the decision taken.
    playState = ObjectivePlayState::Completed;
    CleanUpGoalObjects();
    // Must be stored before the recount below, which reads the completions from the store.
    if (currentObjective)
        PlayerStore::current().setStringForKey(currentObjective->completedStateKey(), "YES");
    UpdateCompletedObjectives();
    hub().postNotification(Objective::OBJECTIVE_COMPLETE_NOTIFICATION);
    if (installed->dailyMission.complete) installed->dailyMission.complete();
}

// Has no effect on a completed objective. The objective stays current after failing, until
// EndObjective or the next start replaces it.
void ObjectiveController::FailObjective() {
    if (playState == ObjectivePlayState::Completed) return;
    playState = ObjectivePlayState::Failed;
    CleanUpGoalObjects();
    hub().postNotification(Objective::OBJECTIVE_FAILED_NOTIFICATION);
}

void ObjectiveController::MissedGoalObject() {
    if (currentObjective && currentObjective->failOnMiss) FailObjective();
}

// Goals come from a pool and hand themselves back, while escorts were instantiated and are
// destroyed. ReturnSelf clears isActive, so a goal already returned is passed over.
void ObjectiveController::CleanUpGoalObjects() {
    std::vector<ObjectiveGoal*> goals;
    engine::World::current().findObjectsOfType(goals);
    for (ObjectiveGoal* goal : goals)
        if (goal->isActive) goal->ReturnSelf();
    std::vector<ObjectiveEscorted*> escorts;
    engine::World::current().findObjectsOfType(escorts, true);
    for (ObjectiveEscorted* escort : escorts) engine::World::current().destroy(escort->sceneObject());
}

// The clock and the goal count keep their values here; StartNewObjective resets them. The
// completion counts are left alone, as they cover all objectives.
void ObjectiveController::EndObjective() {
    CleanUpGoalObjects();
    currentObjective = nullptr;
    playState = ObjectivePlayState::None;
    lastRecordedExternalScore = 0;
    objectiveCurrentScore = 0;
}

void ObjectiveController::UpdateScoreDisplay() {
    if (!currentObjective) return;
    if (scoreDisplay)
        scoreDisplay->setText(fmt::format("{}/{}", objectiveCurrentScore, currentObjective->goalScore));
    // Posted even when no scoreDisplay is set, so other displays can follow the score.
    hub().postNotification("ObjectiveScoreUpdated");
}

// Counts afresh from the store instead of adding to the old numbers, so repeated calls do no harm.
// Three completed Kills objectives and one Coins objective give 4 variants and 2 types.
void ObjectiveController::UpdateCompletedObjectives() {
    numObjectiveVariantsCompleted = 0;
    std::set<ScoringType> kinds;
    if (installed->allObjectives) {
        for (Objective* objective : installed->allObjectives()) {
            if (!objective) continue;
            auto stored = PlayerStore::current().stringForKey(objective->completedStateKey());
            if (!Tarnwick::MathfExtensions::parseBool(stored)) continue;
            ++numObjectiveVariantsCompleted;
            kinds.insert(objective->scoringType);
        }
    }
    numObjectiveTypesCompleted = static_cast<int>(kinds.size());
}

// ---- Goal objects ------------------------------------------------------------------------------

void ObjectiveController::update() {
    if (!currentObjective || !runIsActive()) return;
    GameController* game = GameController::instance();
    if (game && !game->gameIsPaused) elapsedGameTime += world().deltaTime();
    // At most one goal appears per frame, since spawning sets a new time that lies from the
    // present moment on, not from the time missed.
    if (currentObjective->scoringType == ScoringType::Collectables &&
        nextGoalObjectScoreTime < elapsedGameTime)
        SpawnGoalObject();
}

void ObjectiveController::SetNextGoalObjectTime() {
    const float lo = currentObjective ? currentObjective->minSpawnTime : 0;
    const float hi = currentObjective ? currentObjective->maxSpawnTime : 0;
    // With a clock at 10, a minimum of 2 and a maximum of 5, the next goal is due between 12 and
    // 15.
    nextGoalObjectScoreTime = elapsedGameTime + streamForKey(GOAL_SPAWN_RANDOM_KEY).Range(lo, hi);
}

// The place where returned goals are parked: the middle of the spawn range, or the origin when
// either end is missing.
engine::Vector3 ObjectiveController::inactiveGoalObjectPosition() const {
    if (!goalObjectSpawnRangeStart || !goalObjectSpawnRangeEnd) return {};
    return engine::Vector3::lerp(goalObjectSpawnRangeStart->transform().position(),
                                 goalObjectSpawnRangeEnd->transform().position(), 0.5f);
}

void ObjectiveController::SpawnGoalObject() {
    Tarnwick::VDebug::LogChatreuse(
        fmt::format("Spawning goal object {}; elapsed time: {}", goalObjectCount, elapsedGameTime));
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* goalObject = factory && currentObjective->scoreObject
                                          ? factory->pooledObject(currentObjective->scoreObject.get())
                                          : nullptr;
    // Drawn even if no object was obtained, so each spawn takes one position and one time from the
    // stream and later draws do not shift.
    const float along = streamForKey(GOAL_SPAWN_RANDOM_KEY).value();
    if (goalObject) {
        if (goalObjectSpawnRangeStart && goalObjectSpawnRangeEnd)
            goalObject->transform().setPosition(
                engine::Vector3::lerp(goalObjectSpawnRangeStart->transform().position(),
                                      goalObjectSpawnRangeEnd->transform().position(), along));
        // Counted only for an object actually obtained, so numbers run from 1 without gaps.
        goalObjectCount += 1;
        // Comes after the placement because takeNumber restarts the goal's mover, which should
        // begin at the spawn position.
        if (auto* goal = goalObject->getComponent<ObjectiveGoal>()) goal->takeNumber(goalObjectCount);
    }
    // Also done when nothing was spawned; otherwise the due time would stay in the past and update
    // would try again each frame.
    SetNextGoalObjectTime();
}

// ---- Ticket burst ------------------------------------------------------------------------------

void ObjectiveController::TicketExplosion(int ticketIncrement, float delay) {
    startRoutine(ticketExplosionAfter(ticketIncrement, delay));
}

engine::Routine ObjectiveController::ticketExplosionAfter(int amount, float delay) {
    if (delay > 0.001f) co_await engine::seconds(delay);
    // The routine and the callback hold their own reference and test it, since the overlay may be
    // gone by the time the burst ends.
    engine::Ref<engine::ui::RawImage> overlay = coinExplodeOverlay;
    // Shown before the burst is requested, so that the callback's hiding comes last even if it
    // runs at once.
    if (overlay) overlay->sceneObject().setActive(true);
    const bool played = enemyHooks::playTicketBurst(amount, [overlay] {
        if (overlay) overlay->sceneObject().setActive(false);
    });
    if (!overlay) co_return;
    // When no burst was played, the overlay is hidden here instead of waiting for the callback.
    if (!played) {
        overlay->sceneObject().setActive(false);
    } else if (const BonusCoinExploder* exploder = world().findObjectOfType<BonusCoinExploder>()) {
        overlay->texture = exploder->displayTexture.get();
    }
}

}  // namespace zorbly
