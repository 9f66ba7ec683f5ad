// A wave's spawning: its enemies placed at the spawn point or in a fleet, a few a frame, each one's
// mover, speed and guns set up, and the count or health that says when the wave has enough.
#include "world/waves/WaveDefinition.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

namespace {
// Under health counting, spawn attempts in a row that add no health before the wave stops trying.
constexpr int fruitlessAttemptLimit = 20;

// Sets a mover's field by its described name, whichever mover class carries it.
void setMoverField(Movement& mover, std::string_view field, const engine::Value& value) {
    // A mover whose class lacks the named field is left as it is, so callers may name fields that
    // only some movers carry.
    if (const engine::FieldInfo* info = mover.type()->findField(field))
        info->set(static_cast<engine::Object*>(&mover), value);
}
}  // namespace

// The end poll starts before the enemy is placed. The boss goes out as one enemy with no movement
// delay, and the count and health limits are not consulted.
void WaveDefinition::spawnBoss() {
    startEndPollForSpawning();
    spawnEnemy(nextEnemy(), 0);
}

// Notes the current play generation before anything is spawned, so the last batch, possibly many
// frames later, can tell whether the wave has been started again since. The game-over mark is
// cleared for the same comparison.
void WaveDefinition::spawnFleet() {
    fleetGeneration_ = playGeneration_;
    fleetSawGameOver_ = false;
    if (!myController) return;
    EnemyFleetTemplate* fleet = myController->spawnTemplateAtPoint(fleetKey(), activeSpawnPointKey);
    if (!fleet) return;
    fleet->resetTemplate();
    spawnFleetCountWithRateLimit(*fleet);
}

// Spawns until the wave has enough, pausing a frame whenever splineSpawnLimit runs out. With both
// limits at 3, a wave of 7 takes three frames (3, 3, 1) and the last one starts the end poll; a
// wave of 6 also takes three, the last only to start the poll.
void WaveDefinition::spawnNext() {
    while (canSpawnAnotherEnemy()) {
        // spawnDelay keeps growing across frames, so enemies made in the same frame still set off
        // one after another: from 0 with an interval of 0.5 they get 0, 0.5, 1.0 and so on.
        spawnEnemy(nextEnemy(), spawnDelay);
        spawnDelay += spawnInterval;
        if (--splineSpawnLimit <= 0) {
            splineSpawnLimit = rateLimit;
            if (myController)
                Tarnwick::AnimationHelper::playOnNextFrame(*myController, [this] { spawnNext(); });
            return;
        }
    }
    startEndPollForSpawning();
}

engine::SceneObject* WaveDefinition::spawnEnemy(const std::string& enemyID, float movementDelay) {
    EnemySpawnPoint* point =
        myController ? myController->enemySpawnPointWithKey(activeSpawnPointKey) : nullptr;
    // This enemy's point is already looked up, so a new choice here serves the spawns after it.
    if (newSpawnForEachEnemy) chooseActiveSpawnPoint();
    engine::SceneObject* enemy = point ? point->spawnEnemy(enemyID, movementDelay) : nullptr;
    auto* actor = enemy ? enemy->getComponent<EnemyController>() : nullptr;
    if (actor && shape == WaveShape::spline) actor->gunsNeedActivation = true;
    if (enemy && shape != WaveShape::boss) {
        // Fleet enemies are not handled here: their mover is requested through the fleet template.
        // The mover must be attached before configureMover, which reads it from the enemy's
        // controller.
        if (actor && point && shape == WaveShape::single && assignMovementToFleet) {
            point->attachMover(*actor, activeMovement);
            configureMover(*enemy);
        }
        sendSpawnMessages(*enemy);
    }
    // Counted even when nothing was placed, so a missing spawn point cannot keep the loop in
    // spawnNext running forever.
    countSpawned(enemyID);
    return enemy;
}

// Places one batch per call and books itself for the next frame while more are wanted. With a rate
// limit of 4 and a count of 10 the batches are 4, 4 and 2, and the call that places the last 2
// also finishes the wave's spawning.
void WaveDefinition::spawnFleetCountWithRateLimit(EnemyFleetTemplate& fleet) {
    // Latched rather than read at the end: a game over seen in an earlier batch still counts if
    // the flag has been cleared by the last one.
    if (myController && myController->gameOver) fleetSawGameOver_ = true;
    if (rateLimit >= 1 && canSpawnAnotherEnemy()) {
        for (int i = 0; i < rateLimit && canSpawnAnotherEnemy(); ++i) {
            const std::string& id = nextEnemy();
            engine::SceneObject* enemy = fleet.spawnEnemy(id, activeMovement, assignMovementToFleet);
            if (enemy) {
                if (assignMovementToFleet) configureMover(*enemy);
                sendSpawnMessages(*enemy);
            }
            countSpawned(id);
        }
    }
    if (canSpawnAnotherEnemy()) {
        // The reference is tested when the callback runs; an empty one ends the chain without
        // another batch.
        engine::Ref<EnemyFleetTemplate> ref(&fleet);
        Tarnwick::AnimationHelper::playOnNextFrame(fleet, [this, ref] {
            if (ref) spawnFleetCountWithRateLimit(*ref);
        });
        return;
    }
    // After a game over the continue starts its own poll; a second one would end the wave twice.
    if (!fleetSawGameOver_ && fleetGeneration_ == playGeneration_) startEndPollForSpawning();
    // Only now may the fleet go back to its pool, since every earlier batch spawned through it.
    fleet.sceneObject().sendMessage("returnSelfToPool");
}

// Needs the mover already attached to the enemy's controller; without one it does nothing.
// Movement types outside the three cases keep the mover's own settings.
void WaveDefinition::configureMover(engine::SceneObject& enemy) const {
    auto* actor = enemy.getComponent<EnemyController>();
    Movement* mover = actor ? actor->mover.get() : nullptr;
    if (!mover) return;
    using M = WaveFormationMovementType;
    switch (activeMovement) {
        case M::frustrum:
            if (auto* field = mover->type()->findField("viewportPosition"))
                if (auto* v = field->as<engine::Vector2>(static_cast<engine::Object*>(mover)))
                    *v = frustrumMovementViewportPosition;
            adjustShootsWhile(*mover);
            setMoverField(*mover, "hoversAroundZone", hoversInZone);
            setMoverField(*mover, "hoverSpeed", zoneHoverSpeed);
            break;
        case M::zoneJumper:
            setMoverField(*mover, "zoneType", static_cast<int>(zoneJumperZones));
            setMoverField(*mover, "loiterTime", zoneLoiterTime);
            adjustShootsWhile(*mover);
            // Restarted after the fields are written, so that the mover begins again with this
            // wave's zones and times.
            mover->restart();
            break;
        case M::zoneHoming:
            setMoverField(*mover, "zoneType", static_cast<int>(zoneJumperZones));
            setMoverField(*mover, "loiterTime", zoneLoiterTime);
            setMoverField(*mover, "exitSpeed", zoneExitSpeed);
            setMoverField(*mover, "redirectDuration", redirectDuration);
            setMoverField(*mover, "turnSpeed", turnSpeed);
            adjustShootsWhile(*mover);
            mover->restart();
            break;
        default:
            break;
    }
}

// Works out the speeds at the moment of the spawn, so enemies of one wave can differ if the
// difficulty count moves between batches.
void WaveDefinition::sendSpawnMessages(engine::SceneObject& enemy) const {
    const float speed = compoundDifficultyFactor(
        movementSpeed, speedDifficultyFactor, speedDifficultyCountType, movementSpeedMin, movementSpeedMax);
    const float bullet =
        compoundDifficultyFactor(bulletSpeed, bulletSpeedDifficultyFactor, bulletSpeedDifficultyCountType,
                                 bulletSpeedMin, bulletSpeedMax);
    enemy.broadcastMessage("alignEnemy", static_cast<int>(activeOrientation));
    enemy.sendMessage("setSpeed", speed);
    enemy.sendMessage("setExitSpeed", exitSpeedFactor);
    if (adjustShotDelay)
        enemy.sendMessage("setInitialShotDelayOnGuns",
                          countVsDelay.evaluate(difficulty(shotDelayDifficultyCountType)));
    // Guns get the movement speed plus the bullet speed: 3 and 4 give 7. Inactive guns are still
    // sent the message, with 0.
    enemy.sendMessage("startEnemyGuns", gunsActive ? speed + bullet : 0.0f);
}

void WaveDefinition::countSpawned(const std::string& enemyID) {
    currentCount += 1;
    EnemyInfoController* registry = EnemyInfoController::instance();
    EnemyInfo* info = registry ? registry->infoForEnemy(enemyID) : nullptr;
    // An unknown id is logged and adds no health, but it has already raised currentCount.
    if (!info) Tarnwick::VDebug::LogError("CANNOT FIND DEFINITION FOR ENEMY: " + enemyID);
    const float added = info ? info->health : 0.0f;
    totalHealth += added;
    attemptsWithoutHealth_ = added > 0 ? 0 : attemptsWithoutHealth_ + 1;
}

// Asked before each spawn, with the difficulty read anew each time. By count, 5 + 0.5 * 3 gives
// 6.5, capped by spawnCountMax and then floored to 6, so the seventh enemy is refused.
bool WaveDefinition::canSpawnAnotherEnemy() {
    if (countType == WaveCountType::count) {
        const float wanted =
            std::min(static_cast<float>(spawnCount) +
                         spawnCountDifficultyFactor * difficulty(spawnCountDifficultyCountType),
                     static_cast<float>(spawnCountMax));
        return static_cast<float>(currentCount) < std::floor(wanted);
    }
    // Ids without health, or a full fleet, never reach the limit: give up after a run of them.
    if (attemptsWithoutHealth_ >= fruitlessAttemptLimit) return false;
    // The health is compared before the next enemy is added, so the total may pass the limit: at a
    // limit of 100, enemies of 40 health pass at 0, 40 and 80 and end at 120.
    return totalHealth <
           static_cast<float>(spawnCountMaxHealth) +
               spawnCountMaxHealthDifficultyFactor * difficulty(spawnCountMaxHealthDifficultyCountType);
}

// Needs min <= max, as std::clamp does. For example 2 + 0.1 * 15 gives 3.5, which a max of 3
// brings down to 3.
float WaveDefinition::compoundDifficultyFactor(float initial, float factor, DifficultyCountType countType,
                                               float min, float max) const {
    return std::clamp(initial + factor * difficulty(countType), min, max);
}

// With the extras off the plain flag decides. With them on, a negative threshold means no
// shooting, 0 allows it from a difficulty of 0, and 5 waits for 5: a difficulty of 4.9 is cut to 4
// and still refuses.
bool WaveDefinition::doesShootWhileInZone() const {
    if (!showsShootsExtras) return shootsWhileInZone;
    if (shootsWhileInZoneTrueAfterCount < 0) return false;
    return static_cast<int>(difficulty(shootsWhileInZoneToggleCountType)) >= shootsWhileInZoneTrueAfterCount;
}

// Same rule as doesShootWhileInZone, with its own flag, threshold and difficulty count.
bool WaveDefinition::doesShootWhileMoving() const {
    if (!showsShootsExtras) return shootsWhileMoving;
    if (shootsWhileMovingTrueAfterCount < 0) return false;
    return static_cast<int>(difficulty(shootsWhileMovingToggleCountType)) >= shootsWhileMovingTrueAfterCount;
}

void WaveDefinition::adjustShootsWhile(Movement& mover) const {
    setMoverField(mover, "shootsWhileInZone", doesShootWhileInZone());
    setMoverField(mover, "shootsWhileMoving", doesShootWhileMoving());
}

}  // namespace zorbly
