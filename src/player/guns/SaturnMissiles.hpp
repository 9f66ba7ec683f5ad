#pragma once
#include <vector>

#include "player/guns/PlayerGun.hpp"

namespace engine {
class ParticleSystem;
}

namespace zorbly {

class EnemyController;

/// The player's missile launcher: fires the charged missiles one every 0.1 s, shared round-robin
/// over the enemies that were targetable at launch.
class SaturnMissiles : public PlayerGun {
public:
    int missileCount = 0;
    int maxMissiles = 10;
    float missileDmgIncrementPercent = 25;
    float missileDmgModifier = 0;
    float baseMissileDamage = 1;
    float maxMissileDamage = 1;
    int minMissilesForMaxVaccuum = 3;
    engine::Ref<Bullet> defaultMissile;
    std::vector<engine::Ref<EnemyController>> enemyList;
    int enemyIndex = 0;

    static void describe(engine::Type<SaturnMissiles>& type);

    void wakeStep() override;
    engine::Routine zorbly() override;
    void shootBullet() override;
    void increaseMissileDamage();
    void resetMissileDamage();
    int extraMissiles() const;
    engine::Transform* nextEnemy();
    engine::Transform* randomTarget() const;
};

/// A battery weapon that fires one homing missile at a random enemy on every other step.
class SaturnMissileSingle : public PlayerGun {
public:
    bool fireEveryOtherCycle = true;
    engine::Ref<engine::ParticleSystem> singleFireMuzzleFlash;
    bool flipFlop = true;

    static void describe(engine::Type<SaturnMissileSingle>& type);
    void shootBullet() override;
};

/// Arms a pooled missile at a gun's transform and aims it, when it homes, at a target.
void launchMissile(const Bullet& missileTemplate, engine::Transform& from, float damage,
                   engine::Transform* target);

}  // namespace zorbly
