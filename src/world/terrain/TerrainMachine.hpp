#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/containers/ShuffleBag.hpp"
#include "fx/AudioSourceController.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class MovementTreadmill;

/// The scrolling ground: pooled tiles in rows of 3 (5 on the desktop editions) on a root that its
/// treadmill mover slides along z. Every 0.25 s it returns the rows that scrolled past the cull
/// marker and adds one ahead from a shuffle bag of the current terrain's loot table. It also holds
/// the terrain tag, the ambience and whether enemies draw shadows.
class TerrainMachine : public engine::Component {
public:
    float gridSize = 5;
    engine::Ref<engine::SceneObject> terrainRoot;
    engine::Ref<engine::SceneObject> workspaceRoot;
    std::vector<engine::Ref<engine::SceneObject>> terrainBlocks;
    engine::AnimationCurve treadmillSpeedOverTime;  // its value at 0 is the forward speed
    float treadmillReverseSpeed = 0;
    Tarnwick::ShuffleBag<std::string> terrainKeys;
    engine::Ref<engine::SceneObject> upperTilePosition;
    engine::Ref<engine::SceneObject> lowerTilePosition;
    engine::Ref<engine::SceneObject> cullPosition;
    engine::Ref<engine::SceneObject> spawnPosition;
    bool forward = true;
    bool disableTerrain = false;
    std::string currentTerrainTag;
    std::string oceanTerrainTable;
    bool terrainHasShadows = false;
    float lastGridChange = 0;
    AudioSourceController loopController;
    std::optional<std::string> compoundSound;
    std::string currentTable;
    static constexpr int blocksPerFrame = 1;
    bool replacingTerriain = false;
    std::vector<engine::Ref<engine::SceneObject>> cullList;
    engine::Vector3 leftOffset;
    engine::Vector3 rightOffset;
    engine::Vector3 oilers;  // local Euler angles of every placed tile
    float zSpacing = 20;

    static void describe(engine::Type<TerrainMachine>& type);
    /// The scene's machine; none, and an error in the log, when there is none.
    static TerrainMachine* instance();

    void bootstrap();
    void replaceTerrainFromTable(const std::string& tableKey);
    void setMovementDirection(bool direction);
    void haltTerrain();
    void startLoopSounds();
    void stopLoopSounds();
    std::string lightTableForReset() const { return currentTable; }

    // Row building, shared with the special terrains.
    /// 5 on the desktop editions, 3 otherwise.
    static int rowWidth();
    engine::Vector3 addPosition();
    void addFarLeftTile(engine::SceneObject* tile, engine::Vector3 position);
    void addLeftTile(engine::SceneObject* tile, engine::Vector3 position);
    void addCenterTile(engine::SceneObject* tile, engine::Vector3 position);
    void addRightTile(engine::SceneObject* tile, engine::Vector3 position);
    void addFarRightTile(engine::SceneObject* tile, engine::Vector3 position);
    /// Puts a tile where a block stands and returns the block to the factory.
    void swapBlock(int index, engine::SceneObject& tile);

    void placeAllBlocks(engine::SceneObject& parent);
    void autoAddTerrain();
    void addNewTerrain();
    engine::SceneObject* mostForwardTransform() const;
    engine::SceneObject* mostReverseTransform() const;
    void replaceTerrainBlock(int index);
    void slewToSpeed(float speed, float slewTime);
    void setUpOcean(const std::string& tableKey);
    void gameOverNotification();
    void terrainLightsNeedUpdate();

    MovementTreadmill* treadmill() const;

    void update() override;

private:
    engine::Routine processTerrain();
    engine::Routine spaceOutReplaceTerrainBlock();
    void cullPass();
    void addTile(engine::SceneObject* tile, engine::Vector3 position, engine::Vector3 offset);
    void padOrTrim(engine::SceneObject& parent, std::vector<engine::SceneObject*>& blocks);
    bool handledBySpecialTerrain(const std::string& tableKey, bool replacing);
    void layOutAuthoringBlocks();

    bool wide_ = false;
};

}  // namespace zorbly
