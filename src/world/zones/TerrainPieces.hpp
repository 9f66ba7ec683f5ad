#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"
#include "world/factory/ObjectTemplate.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class AutoGun;

/// A pooled terrain tile that knows its cell of the terrain grid.
class TerrainTile : public PooledComponent {
public:
    int xPosition = 0;
    int zPosition = 0;
    float gridSize = 10;  // world units per cell

    static void describe(engine::Type<TerrainTile>& type);
    void moveToIndex(int x, int z);
    bool isAtPosition(engine::Vector3 position) const;
};

/// A terrain placeholder that stands for one of several tile kinds, drawn when it is made.
class TerrainTemplate : public ObjectTemplate {
public:
    engine::Color gizmoColor{0, 1, 0, 1};
    float terrainSize = 10;
    std::vector<std::string> randomKeys;

    static void describe(engine::Type<TerrainTemplate>& type);
    void awake() override;
};

/// Drifts a terrain piece slowly against the side the player flies on.
class TerrainSideToSide : public engine::Component {
public:
    engine::Ref<engine::SceneObject> playerTarget;
    float maxX = 2;
    float minX = -2;
    float followSpeed = 0.1f;  // world units per second
    engine::Vector3 myDestination;

    static void describe(engine::Type<TerrainSideToSide>& type);
    void awake() override;
    void update() override;
};

/// Marks the object that holds the terrain tiles.
class TerrainTileFactory : public engine::Component {
public:
    static void describe(engine::Type<TerrainTileFactory>& type);
};

/// A falling-block enemy: its block turns a right angle at a fixed rhythm, shows one of several
/// faces, and fires a last burst when it dies.
class TetronimoController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> geometry;
    std::vector<engine::Ref<engine::SceneObject>> faceObjects;
    engine::ObjectList<engine::Ref<AutoGun>> guns;
    float interval = 1;  // seconds between turns
    bool randomStartDelay = true;
    float rotateAmount = 90;  // degrees; its sign is drawn per flight

    static void describe(engine::Type<TetronimoController>& type);
    void enemyDidReset();
    void enemyDidDie();
    void placeFace();
    void rotate(float amount);

private:
    engine::Routine rotateMe();
};

}  // namespace zorbly
