#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectMemory.hpp"
#include "engine/values/Vector3.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/waves/WaveTypes.hpp"

namespace engine {
template <class T>
class Type;
class ParticleSystem;
}  // namespace engine

namespace zorbly {

class KWSpinner;
enum class SoundEventType : std::int32_t;

/// An enemy that drops coins while it is being hit.
class RareEnemyController : public EnemyController {
public:
    engine::Ref<engine::ParticleSystem> flash;
    bool droppingCoins = false;
    float coinCountdown = 0;  // seconds
    SoundEventType coinSound{};
    SoundEventType smallExplosion{};

    static void describe(engine::Type<RareEnemyController>& type);
    void takeDamage(float damage) override;

private:
    engine::Routine dropCoins();
    void dropOneCoin();
};

/// Base of reactions to hits; the base does nothing.
class EnemyHitAction : public engine::Component {
public:
    static void describe(engine::Type<EnemyHitAction>& type);
    virtual void enemyWasHit(float damage) { (void)damage; }
};

/// Every hit makes a spinning part spin faster.
class EnemyHitBoxSpinner : public EnemyHitAction {
public:
    engine::Ref<KWSpinner> spinner;
    static void describe(engine::Type<EnemyHitBoxSpinner>& type);
    void enemyWasHit(float damage) override;
};

/// Turns an enemy toward the player, down the screen or along its path.
class EnemyOrienter : public engine::Component {
public:
    WaveEnemyOrientation orientation = WaveEnemyOrientation::towardsPlayer;
    engine::Vector3 lastPosition;

    static void describe(engine::Type<EnemyOrienter>& type);
    void alignEnemy(int theOrientation) { orientation = static_cast<WaveEnemyOrientation>(theOrientation); }
    void update() override;
};

/// Shows a random left-right symmetric pattern of blocks at every spawn.
class RandomInvader : public engine::Component {
public:
    engine::Ref<engine::SceneObject> blockParent;  // its children are the blocks, row by row
    int columns = 5;
    int rows = 5;
    engine::ObjectList<std::uint8_t> stateList;  // a row's blocks on or off; a new copy's from object memory

    static void describe(engine::Type<RandomInvader>& type);
    void enemyDidReset();

private:
    void randomiseRow(int row);
    bool drawRow(int row);
};

/// A marker that follows one enemy for a while, then asks for a new target.
class EnemyTargetUI : public PooledComponent {
public:
    engine::Ref<engine::SceneObject> healthBar;
    engine::Ref<EnemyController> enemyTargeting;
    float minRetargetTime = 4;  // seconds
    float maxRetargetTime = 10;
    float timeToRetarget = 4;
    float timer = 0;

    static void describe(engine::Type<EnemyTargetUI>& type);
    void OnEnterPool(ComponentObjectPool&) override {}
    void OnExitPool(ComponentObjectPool& pool) override;
    void reset();
    void update() override;

private:
    void retarget();
};

}  // namespace zorbly
