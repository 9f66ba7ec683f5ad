/*
 * Lays tiles out in rows and keeps the ground going by taking away rows behind and adding rows
 * ahead. processTerrain is the clock: each pass culls first and then asks for at most one new row,
 * placed relative to the block furthest along the direction of travel. The steps share
 * terrainBlocks, which lists tiles row by row from left to right, so rows are found by index and
 * new tiles must be appended in that order. Culling and spawning compare world z, while tiles are
 * placed in local coordinates.
 */
#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "engine/scene/World.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/terrain/SpecialTerrains.hpp"
#include "world/terrain/TerrainMachine.hpp"

// Laying out, culling and adding rows of tiles.

namespace zorbly {

using engine::SceneObject;
using engine::Vector3;

namespace {
constexpr int desktopBlocks = 25;  // 5 rows of 5
constexpr int phoneBlocks = 15;    // 5 rows of 3
}  // namespace

void TerrainMachine::placeAllBlocks(SceneObject& parent) {
    terrainBlocks.clear();
    // The children are copied out first because padOrTrim creates and destroys children of the
    // same parent.
    std::vector<SceneObject*> blocks;
    for (engine::Transform* child : parent.transform().children()) blocks.push_back(&child->sceneObject());
    padOrTrim(parent, blocks);
    int width = rowWidth();
    int edge = (width - 1) / 2;
    Vector3 marker = lowerTilePosition ? lowerTilePosition->transform().position() : Vector3{};
    float zRow = marker.z;
    // Columns run from -edge to edge, so the middle tile sits at x 0. With width 3 they are -1, 0
    // and 1; the fourth block wraps back to -1 and starts a row one gridSize further along z.
    int column = -edge;
    for (SceneObject* block : blocks) {
        terrainBlocks.emplace_back(block);
        block->transform().setLocalEulerAngles(oilers);
        block->transform().setLocalPosition(Vector3{0, marker.y, zRow} +
                                            rightOffset * static_cast<float>(column));
        if (++column > edge) {
            column = -edge;
            zRow += gridSize;
        }
    }
}

void TerrainMachine::padOrTrim(SceneObject& parent, std::vector<SceneObject*>& blocks) {
    if (EnvironmentController::isPCversion()) {
        // Padding applies only when the parent is this component's own object, since the new
        // blocks are created under it. There 21 blocks gain 4, while 25 or more are left alone.
        if (&parent != &sceneObject() || blocks.size() > desktopBlocks - 1) return;
        while (blocks.size() < desktopBlocks)
            blocks.push_back(&world().createObject("extraTerrain", &transform()));
        return;
    }
    if (!world().isPlaying()) return;
    while (blocks.size() > phoneBlocks) {
        world().destroy(*blocks.back());
        blocks.pop_back();
    }
}

engine::Routine TerrainMachine::processTerrain() {
    wide_ = EnvironmentController::isPCversion();
    int counter = 0;
    for (;;) {
        while (replacingTerriain) co_await engine::nextFrame();
        co_await engine::seconds(0.25);
        // The counter reaches 4 on the fifth pass, so the width is looked up again about every
        // 1.25 s; cullPass and addNewTerrain use the cached value in between.
        if (counter++ == 4) {
            counter = 0;
            wide_ = EnvironmentController::isPCversion();
        }
        cullPass();
        autoAddTerrain();
    }
}

void TerrainMachine::cullPass() {
    cullList.clear();
    int width = wide_ ? 5 : 3;
    int edge = (width - 1) / 2;
    float c = cullPosition ? cullPosition->transform().position().z : 0;
    int count = static_cast<int>(terrainBlocks.size());
    // Judges a whole row by its middle tile. A short last row counts only if it reaches its
    // middle: with width 3, a fourth block alone is passed over, while a fourth and fifth are
    // treated as a row.
    for (int i = 0; i + edge < count; i += width) {
        SceneObject* centre = terrainBlocks[static_cast<std::size_t>(i + edge)].get();
        float z = centre ? centre->transform().position().z : 0;
        // Leaves a margin of one gridSize. With the marker at z -10 and gridSize 5, a row goes
        // once its middle is below -15 when moving forward, or above -5 in reverse.
        bool culled = forward ? z < c - gridSize : z > c + gridSize;
        if (!culled) continue;
        for (int j = i; j < std::min(i + width, count); ++j)
            cullList.push_back(terrainBlocks[static_cast<std::size_t>(j)]);
    }
    ObjectFactory* factory = cullList.empty() ? nullptr : ObjectFactory::instance();
    // Removal waits until the scan is over, because erasing during it would shift the indexes by
    // which rows are counted.
    for (const auto& block : cullList) {
        std::erase(terrainBlocks, block);
        if (factory) factory->returnPooledObject(block.get());
    }
}

SceneObject* TerrainMachine::mostForwardTransform() const {
    SceneObject* best = nullptr;
    for (const auto& block : terrainBlocks)
        if (block && (!best || block->transform().position().z > best->transform().position().z))
            best = block.get();
    return best;
}

SceneObject* TerrainMachine::mostReverseTransform() const {
    SceneObject* best = nullptr;
    for (const auto& block : terrainBlocks)
        if (block && (!best || block->transform().position().z < best->transform().position().z))
            best = block.get();
    return best;
}

void TerrainMachine::autoAddTerrain() {
    if (terrainKeys.Count() == 0) return;
    float spawnZ = spawnPosition ? spawnPosition->transform().position().z : 0;
    if (forward) {
        SceneObject* front = mostForwardTransform();
        // With spawnZ at 40, a front block at 38 asks for a row and one at 40 does not. Having no
        // block at all also asks for one.
        if (front && front->transform().position().z >= spawnZ) return;
    } else {
        SceneObject* back = mostReverseTransform();
        if (back && back->transform().position().z <= spawnZ - gridSize) return;
    }
    addNewTerrain();
}

void TerrainMachine::addNewTerrain() {
    if (auto* hopply = getComponent<SpecialTerrainHopply>();
        hopply && hopply->shouldHandleTable(currentTable)) {
        hopply->addNewTerrain(*this);
        return;
    }
    if (auto* cny = getComponent<SpecialTerrainCny>(); cny && cny->shouldHandleTable(currentTable)) {
        cny->addNewTerrain(*this);
        return;
    }
    if (terrainKeys.Count() == 0) return;
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    // Taken once for the whole row: asking again after a tile was added could measure from that
    // tile and place the rest a step further on.
    Vector3 p = addPosition();
    auto next = [&] { return factory->pooledObject(terrainKeys.Next()); };
    if (wide_) addFarLeftTile(next(), p);
    addLeftTile(next(), p);
    addCenterTile(next(), p);
    addRightTile(next(), p);
    if (wide_) addFarRightTile(next(), p);
}

Vector3 TerrainMachine::addPosition() {
    SceneObject* reference = forward ? mostForwardTransform() : mostReverseTransform();
    if (!reference) return {0, 0, -zSpacing};
    // A negative leftOffset.z lengthens the desktop step: zSpacing 20 and leftOffset.z -2 give 22,
    // so moving forward from a reference at 30 puts the row at 52.
    float step = zSpacing - (EnvironmentController::isPCversion() ? leftOffset.z : 0);
    Vector3 p = reference->transform().localPosition();
    p.z += forward ? step : -step;
    return p;
}

void TerrainMachine::addTile(SceneObject* tile, Vector3 position, Vector3 offset) {
    if (!tile) return;
    // The parent is set first because the position and angles below are relative to it.
    if (terrainRoot) tile->transform().setParent(&terrainRoot->transform());
    tile->transform().setLocalPosition(Vector3{0, position.y, position.z} + offset);
    tile->transform().setLocalEulerAngles(oilers);
    terrainBlocks.emplace_back(tile);
}

void TerrainMachine::addFarLeftTile(SceneObject* tile, Vector3 position) {
    addTile(tile, position, leftOffset * 2);
}
void TerrainMachine::addLeftTile(SceneObject* tile, Vector3 position) { addTile(tile, position, leftOffset); }
void TerrainMachine::addCenterTile(SceneObject* tile, Vector3 position) { addTile(tile, position, {}); }
void TerrainMachine::addRightTile(SceneObject* tile, Vector3 position) {
    addTile(tile, position, rightOffset);
}
void TerrainMachine::addFarRightTile(SceneObject* tile, Vector3 position) {
    addTile(tile, position, rightOffset * 2);
}

}  // namespace zorbly
