#pragma once
#include <string>

#include "world/pools/ComponentObjectPool.hpp"
#include "world/pools/PooledComponent.hpp"

namespace zorbly {

/// A pooled decoration on a tile, made fresh for every hand-out and destroyed when given back.
class TerrainFeature : public PooledComponent {
public:
    engine::Ref<engine::SceneObject> geometry;

    static void describe(engine::Type<TerrainFeature>& type);
    std::string_view poolKey() override { return ComponentObjectPool::killKey; }
};

/// A place on a tile where a decoration drawn from a loot table stands.
class TerrainFeatureSpawn : public engine::Component {
public:
    std::string spawnLootTable = "pink_city_building_table";
    engine::Ref<engine::SceneObject> terrainObject;

    static void describe(engine::Type<TerrainFeatureSpawn>& type);
    void randomizeTerrain();
    void clearTerrain();
    void onDrawGizmos() override;
};

}  // namespace zorbly
