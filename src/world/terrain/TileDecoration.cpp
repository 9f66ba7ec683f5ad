/*
 * Restarts a tile's particles and re-places its prop on activation, and cancels both the running
 * effect and any pending start on deactivation.
 */
#include "world/terrain/TileDecoration.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

ENGINE_REGISTER(zorbly::TileDecoration);

namespace zorbly {

void TileDecoration::describe(engine::Type<TileDecoration>& type) {
    type.field<&TileDecoration::particles>("particles")
        .field<&TileDecoration::delayRange>("delayRange")
        .field<&TileDecoration::prop>("prop")
        .field<&TileDecoration::placements>("placements")
        .operation<&TileDecoration::actitvateSecondaryTerrainFeatures>("actitvateSecondaryTerrainFeatures")
        .operation<&TileDecoration::deactitvateSecondaryTerrainFeatures>(
            "deactitvateSecondaryTerrainFeatures");
}

void TileDecoration::actitvateSecondaryTerrainFeatures() {
    // Activation can come from onEnable and from the terrain's broadcast, so a start still waiting
    // from an earlier call is dropped before a new one is scheduled.
    stopAllRoutines();
    placeProp();
    if (!particles) return;
    particles->stop(true, true);
    startRoutine(startParticles(random_.range(delayRange.x, delayRange.y)));
}

void TileDecoration::deactitvateSecondaryTerrainFeatures() {
    stopAllRoutines();
    if (particles) particles->stop(true, true);
}

engine::Routine TileDecoration::startParticles(float delay) {
    co_await engine::seconds(delay);
    // Tested again because the reference may have gone empty during the wait.
    if (particles) particles->play();
}

void TileDecoration::placeProp() {
    if (!prop || placements.empty()) return;
    // The pick serves as an index, so it relies on range leaving out its upper bound: 3 placements
    // give 0, 1 or 2.
    const int pick = random_.range(0, static_cast<int>(placements.size()));
    prop->transform().setLocalPosition(placements[static_cast<std::size_t>(pick)]);
}

}  // namespace zorbly
