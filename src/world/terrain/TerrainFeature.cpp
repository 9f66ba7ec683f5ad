/*
 * Stands a decoration drawn from a loot table on a tile and hands it back to the ObjectFactory
 * when it is cleared or replaced. Each spawn point holds at most one, and terrainObject is its
 * record of what has to be returned.
 */
#include "world/terrain/TerrainFeature.hpp"

#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {

ENGINE_REGISTER(TerrainFeature);
ENGINE_REGISTER(TerrainFeatureSpawn);

void TerrainFeature::describe(engine::Type<TerrainFeature>& type) {
    type.field<&TerrainFeature::geometry>("geometry");
}

void TerrainFeatureSpawn::describe(engine::Type<TerrainFeatureSpawn>& type) {
    type.field<&TerrainFeatureSpawn::spawnLootTable>("spawnLootTable")
        .operation<&TerrainFeatureSpawn::randomizeTerrain>("randomizeTerrain")
        .operation<&TerrainFeatureSpawn::clearTerrain>("clearTerrain");
}

void TerrainFeatureSpawn::randomizeTerrain() {
    // Comes first, since assigning a new decoration would overwrite the reference needed to return
    // the old one.
    clearTerrain();
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    engine::SceneObject* feature =
        factory->pooledObject(LootDropTableController::instance().dropLoot(spawnLootTable));
    if (!feature) return;
    terrainObject = feature;
    // Parented before the local scale and position are set, as both are relative to the parent.
    feature->transform().setParent(&transform());
    feature->transform().setLocalScale(transform().localScale());
    feature->transform().setLocalPosition({});
}

void TerrainFeatureSpawn::clearTerrain() {
    if (!terrainObject) return;
    if (ObjectFactory* factory = ObjectFactory::instance()) factory->returnPooledObject(terrainObject.get());
    terrainObject = nullptr;
}

void TerrainFeatureSpawn::onDrawGizmos() {
    engine::GizmoSink* gizmos = world().gizmos();
    if (!gizmos || terrainObject) return;
    gizmos->setColor(engine::Color::green());
    // Shown only while the place is empty. Raising the centre by 0.5, half the cube's height,
    // makes it stand on the spot.
    gizmos->drawWireCube(transform().position() + engine::Vector3{0, 0.5f, 0}, {0.5f, 1, 0.5f});
}

}  // namespace zorbly
