#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectTemplate.hpp"
#include "world/waves/WaveTypes.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class Movement;

/// A named place where enemies enter play; the base places nothing. It also swaps an enemy's mover
/// for the one a wave chose.
class EnemySpawnPoint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> enemyContainer;  // the object tagged "enemyContainer"
    engine::Color gizmoColor{0, 0, 0, 1};

    static void describe(engine::Type<EnemySpawnPoint>& type);
    void start() override;

    virtual void spawnWaitingEnemies() {}
    /// The spawned enemy object, or none. `delay` is the spline points' start delay on their path.
    virtual engine::SceneObject* spawnEnemy(std::string_view objectKey, float delay);

    Movement* attachMover(EnemyController& theEnemy, WaveFormationMovementType movementType);
    Movement* attachSplineMover(EnemyController& theEnemy);

protected:
    void findEnemyContainer();
    engine::Transform* containerTransform();
};

/// Places one enemy at its own position and rotation: the boss's entry.
class EnemyBossSpawnPoint : public EnemySpawnPoint {
public:
    static void describe(engine::Type<EnemyBossSpawnPoint>& type);
    engine::SceneObject* spawnEnemy(std::string_view objectKey, float delay) override;
};

/// Places an enemy on the play plane and lets the placeholders inside it spawn their own enemies.
class EnemyTemplateSpawnPoint : public EnemySpawnPoint {
public:
    static void describe(engine::Type<EnemyTemplateSpawnPoint>& type);
    engine::SceneObject* spawnEnemy(std::string_view objectKey, float delay) override;
};

/// A placeholder inside a composite enemy that spawns the enemy it names, where it stands.
class EnemyTemplate : public ObjectTemplate {
public:
    engine::Color gizmoColor{1, 1, 1, 1};
    static void describe(engine::Type<EnemyTemplate>& type);
    void spawnFromTemplate(const engine::Value& spawnPoint);
};

/// A placeholder that answers the template spawn and does nothing.
class EnemyTagTemplate : public engine::Component {
public:
    static void describe(engine::Type<EnemyTagTemplate>& type);
    void spawnFromTemplate(const engine::Value&) {}
};

/// A pooled formation whose direct children are the slots a wave fills, one enemy at a time.
class EnemyFleetTemplate : public PooledComponent {
public:
    int positionIndex = 0;
    engine::Ref<EnemySpawnPoint> currentSpawnPoint;

    static void describe(engine::Type<EnemyFleetTemplate>& type);
    void resetTemplate() { positionIndex = 0; }
    /// The placed enemy, or none once every slot is taken.
    engine::SceneObject* spawnEnemy(const std::string& enemyKey, WaveFormationMovementType movementType,
                                    bool assignMovement);
    engine::Transform* nextPositionInTemplate();
};

/// An enemy that carries member enemies: it only moves the group and passes on the pool hooks and
/// the reset.
class EnemyFleetController : public EnemyController {
public:
    std::vector<engine::Ref<EnemyController>> fleet;

    static void describe(engine::Type<EnemyFleetController>& type);
    void OnEnterPool(ComponentObjectPool& pool) override;
    void OnExitPool(ComponentObjectPool& pool) override;
    void reset() override;
    void update() override;

private:
    std::vector<engine::Vector3> seats_;  // the members' local positions, as authored
};

/// A pooled copy of `key` from the factory, or of its null enemy when no template has that key.
engine::SceneObject* pooledEnemyOrDefault(std::string_view key);
/// Sets the id, wakes the actor and resets it; an object without an actor gets the message "reset".
void restartSpawnedEnemy(engine::SceneObject& enemy, std::string_view enemyID);

}  // namespace zorbly
