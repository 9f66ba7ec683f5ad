/*
 * Changes the ground in place: the new table's tiles go into the shuffle bag, then a routine
 * exchanges one block per frame and posts a notification when the last is done. Special terrains
 * get the first chance to take over the whole change. replacingTerriain is set while the routine
 * runs, and processTerrain waits on it at the head of its loop.
 */
#include "world/terrain/TerrainMachine.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/terrain/SpecialTerrains.hpp"

// Switching the ground to another terrain's tiles, one block a frame.

namespace zorbly {

using engine::SceneObject;
using Tarnwick::NotificationServer;

void TerrainMachine::replaceTerrainFromTable(const std::string& tableKey) {
    if (tableKey == currentTable) return;
    // Cleared before the ocean test, because setUpOcean turns it on again.
    terrainHasShadows = false;
    if (tableKey == oceanTerrainTable) setUpOcean(tableKey);
    currentTable = tableKey;
    // The tag is looked up under the table key plus a suffix, so "desert" reads "desert_tag"; a
    // missing entry gives an empty tag.
    currentTerrainTag = std::string(EnvironmentController::stringForKey(tableKey + "_tag").value_or(""));
    Tarnwick::VDebug::LogYellow("[TERRAIN] The current terrain has the tag : " + currentTerrainTag);
    if (handledBySpecialTerrain(tableKey, true)) return;
    const std::vector<std::string>* tiles = LootDropTableController::instance().allLootInTable(tableKey);
    if (!tiles) {
        Tarnwick::VDebug::Log("No tiles found: " + tableKey);
        return;
    }
    terrainKeys.Clear();
    terrainKeys.AddRange(*tiles);
    startRoutine(spaceOutReplaceTerrainBlock());
}

// True means a special terrain has taken the change over, and the caller must not fill the bag or
// start the routine. The first component that claims the table wins, in the same order as in
// addNewTerrain.
bool TerrainMachine::handledBySpecialTerrain(const std::string& tableKey, bool) {
    if (auto* hopply = getComponent<SpecialTerrainHopply>(); hopply && hopply->shouldHandleTable(tableKey)) {
        hopply->replaceTerrainFromTable(tableKey, *this);
        return true;
    }
    if (auto* cny = getComponent<SpecialTerrainCny>(); cny && cny->shouldHandleTable(tableKey)) {
        cny->replaceTerrainFromTable(tableKey, *this);
        return true;
    }
    return false;
}

void TerrainMachine::setUpOcean(const std::string&) {
    terrainHasShadows = true;
    if (auto* ocean = getComponent<SpecialTerrainOcean>(); ocean && ocean->waterOverlay)
        ocean->waterOverlay->setActive(true);
}

engine::Routine TerrainMachine::spaceOutReplaceTerrainBlock() {
    replacingTerriain = true;
    // With 15 blocks the change is spread over 15 frames.
    for (int index = 0; index < static_cast<int>(terrainBlocks.size()); ++index) {
        replaceTerrainBlock(index);
        co_await engine::nextFrame();
    }
    replacingTerriain = false;
    NotificationServer::instance().postNotification("TerrainDidChangeNotification",
                                                    engine::Value(currentTable));
}

void TerrainMachine::replaceTerrainBlock(int index) {
    ObjectFactory* factory = ObjectFactory::instance();
    SceneObject* tile = factory ? factory->pooledObject(terrainKeys.Next()) : nullptr;
    // When the factory has no tile to give, the old block keeps its slot.
    if (!tile) return;
    SceneObject* old = terrainBlocks[static_cast<std::size_t>(index)].get();
    bool running = world().isPlaying();
    // The old block is told while it still belongs to the ground; the new one hears its message
    // only once it has been placed.
    if (running && old) old->broadcastMessage("deactitvateSecondaryTerrainFeatures");
    swapBlock(index, *tile);
    if (running) tile->broadcastMessage("actitvateSecondaryTerrainFeatures");
    if (disableTerrain) tile->setActive(false);
}

void TerrainMachine::swapBlock(int index, SceneObject& tile) {
    auto& slot = terrainBlocks[static_cast<std::size_t>(index)];
    if (terrainRoot) tile.transform().setParent(&terrainRoot->transform());
    if (SceneObject* old = slot.get()) {
        // The old block's place is copied before the block goes back to the factory. The tile
        // takes over the same slot, which keeps the row order that cullPass counts on.
        tile.transform().setLocalPosition(old->transform().localPosition());
        tile.transform().setLocalEulerAngles(old->transform().localEulerAngles());
        if (ObjectFactory* factory = ObjectFactory::instance()) factory->returnPooledObject(old);
    }
    slot = &tile;
}

}  // namespace zorbly
