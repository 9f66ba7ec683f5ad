/*
 * Runs the moving ground: it collects the tile blocks, chooses the direction of travel, eases the
 * treadmill to its speed and handles the terrain's looping sound. The speed itself lives in the
 * MovementTreadmill on the same object, which the direction, halt and game-over methods all write
 * to. Direction and terrain changes are announced through the NotificationServer, where backdrops
 * and other terrains pick them up. Outside play, update() just lays the blocks out again when the
 * grid size is edited.
 */
#include "world/terrain/TerrainMachine.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "world/movers/MovementTreadmill.hpp"

namespace zorbly {

using engine::SceneObject;
using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

ENGINE_REGISTER(TerrainMachine);

void TerrainMachine::describe(engine::Type<TerrainMachine>& type) {
    type.field<&TerrainMachine::gridSize>("gridSize")
        .field<&TerrainMachine::terrainRoot>("terrainRoot")
        .field<&TerrainMachine::workspaceRoot>("workspaceRoot")
        .field<&TerrainMachine::treadmillSpeedOverTime>("treadmillSpeedOverTime")
        .field<&TerrainMachine::treadmillReverseSpeed>("treadmillReverseSpeed")
        .field<&TerrainMachine::upperTilePosition>("upperTilePosition")
        .field<&TerrainMachine::lowerTilePosition>("lowerTilePosition")
        .field<&TerrainMachine::disableTerrain>("disableTerrain")
        .field<&TerrainMachine::oceanTerrainTable>("oceanTerrainTable")
        .field<&TerrainMachine::leftOffset>("leftOffset")
        .field<&TerrainMachine::rightOffset>("rightOffset")
        .field<&TerrainMachine::oilers>("oilers")
        .field<&TerrainMachine::zSpacing>("zSpacing")
        .operation<&TerrainMachine::bootstrap>("bootstrap")
        .operation<&TerrainMachine::setMovementDirection>("setMovementDirection")
        .operation<&TerrainMachine::haltTerrain>("haltTerrain");
}

TerrainMachine* TerrainMachine::instance() {
    static const engine::PerWorld<engine::Ref<TerrainMachine>> cache;
    engine::Ref<TerrainMachine>& cached = *cache;
    // Each world has its own cached reference, and the search is repeated while that is empty. If
    // none is found the error is logged and null is returned, so callers must check.
    if (!cached) cached = engine::World::current().findObjectOfType<TerrainMachine>();
    if (!cached) VDebug::LogError("Could not locate a TerrainMachine. Add one to the the scene.");
    return cached.get();
}

int TerrainMachine::rowWidth() { return EnvironmentController::isPCversion() ? 5 : 3; }

// Null when the object has no treadmill; the speed methods below test for that and do nothing.
MovementTreadmill* TerrainMachine::treadmill() const { return getComponent<MovementTreadmill>(); }

void TerrainMachine::bootstrap() {
    // Cleared first so that a second bootstrap doesn't list the children twice.
    terrainBlocks.clear();
    for (engine::Transform* child : transform().children()) terrainBlocks.emplace_back(&child->sceneObject());
    // Must precede setMovementDirection, whose slew starts from the current speed; this way the
    // ground gathers speed from rest.
    haltTerrain();
    placeAllBlocks(sceneObject());
    setMovementDirection(true);
    startRoutine("processTerrain", processTerrain());
    terrainHasShadows = false;
    engine::Ref<engine::Object> owner = this;
    NotificationServer& hub = NotificationServer::instance();
    hub.addObserver(owner, "GameOverNotification", [this] { gameOverNotification(); });
    hub.addObserver(owner, "TerrainLightsNeedUpdateNotification", [this] { terrainLightsNeedUpdate(); });
}

// ---- Direction and speed --------------------------------------------------------------------------

void TerrainMachine::setMovementDirection(bool direction) {
    if (!world().isPlaying()) return;
    forward = direction;
    // Tiles leave at one end and enter at the other, so the two positions swap together with the
    // direction.
    cullPosition = forward ? lowerTilePosition : upperTilePosition;
    spawnPosition = forward ? upperTilePosition : lowerTilePosition;
    // Forward travel is a negative speed: a curve value of 8 at time 0 gives -8. The reverse speed
    // is used with its own sign.
    slewToSpeed(forward ? -treadmillSpeedOverTime.evaluate(0) : treadmillReverseSpeed, 0.3f);
    NotificationServer::instance().postNotification("TerrainSpeedChangeNotification", engine::Value(forward));
}

void TerrainMachine::slewToSpeed(float speed, float slewTime) {
    MovementTreadmill* mover = treadmill();
    if (!mover) return;
    // The callbacks outlast this call, so they hold a reference they can test in case the
    // treadmill is destroyed during the slew.
    engine::Ref<MovementTreadmill> target = mover;
    float start = mover->speed;
    auto& helper = *Tarnwick::AnimationHelper::instance();
    Tarnwick::AnimationHelper::lerpMe(
        this, slewTime, helper.easeInEaseOut,
        [target, start, speed](float eased) {
            // Going from 0 to -8, an eased value of 0.25 gives -2.
            if (target) target->speed = start + (speed - start) * eased;
        },
        [target, speed] {
            // Sets the exact target at the end, whatever the last eased step left.
            if (target) target->speed = speed;
        });
}

void TerrainMachine::haltTerrain() {
    if (MovementTreadmill* mover = treadmill()) mover->speed = 0;
}

void TerrainMachine::gameOverNotification() {
    // Keeps the direction and a quarter of the present speed, so -8 becomes -2.
    if (MovementTreadmill* mover = treadmill()) mover->speed *= 0.25f;
}

void TerrainMachine::terrainLightsNeedUpdate() {
    if (!currentTable.empty())
        NotificationServer::instance().postNotification("TerrainDidChangeNotification",
                                                        engine::Value(currentTable));
}

void TerrainMachine::update() {
    // The small tolerance keeps float noise in the grid size from causing a new layout every
    // update.
    if (!world().isPlaying() && std::abs(gridSize - lastGridChange) > 0.0001f) layOutAuthoringBlocks();
}

void TerrainMachine::layOutAuthoringBlocks() {
    lastGridChange = gridSize;
    if (workspaceRoot) placeAllBlocks(*workspaceRoot);
    placeAllBlocks(sceneObject());
}

// ---- Ambience -------------------------------------------------------------------------------------

void TerrainMachine::startLoopSounds() {
    // One loop at a time: stopLoopSounds has to run before another table's sound can start.
    if (compoundSound || loopController) return;
    if (SoundController::playCompoundEvent(currentTable)) {
        // The name is kept because currentTable may have changed by the time this sound is
        // stopped.
        compoundSound = currentTable;
        return;
    }
    if (SoundController* sound = SoundController::instance())
        loopController = sound->playTerrainLoopEvent(currentTable);
}

void TerrainMachine::stopLoopSounds() {
    if (compoundSound) SoundController::stopCompoundEvent(*compoundSound);
    loopController.stopSource();
    // Both records are emptied so that the guard in startLoopSounds lets the next sound through.
    compoundSound.reset();
    loopController = {};
}

}  // namespace zorbly
