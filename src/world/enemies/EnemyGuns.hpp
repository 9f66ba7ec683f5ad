#pragma once
#include <string>

#include "player/guns/AutoGun.hpp"
#include "player/guns/PlayerGun.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class EnemyController;

/// A boss's bomb gun: it never fires by itself; on demand it fires from straight above the player.
class DrYesBigBombGun : public AutoGun {
public:
    engine::Vector3 thePlayer;  // the last aim point

    static void describe(engine::Type<DrYesBigBombGun>& type);
    void stop() override;
    void restart() override;
    void shootBullet() override;
};

/// Fires homing missiles, every other turn, at another enemy; a negative damage heals it.
class EnemyHealingMissile : public PlayerGun {
public:
    bool fireEveryOtherCycle = true;
    bool flipFlop = true;
    engine::Ref<EnemyController> thisEnemy;

    static void describe(engine::Type<EnemyHealingMissile>& type);
    void shootBullet() override;
};

/// As the healing missile, but only at enemies of one name.
class EnemyHealingSingleTargetMissile : public PlayerGun {
public:
    bool fireEveryOtherCycle = true;
    bool flipFlop = true;
    std::string enemyTargetName;

    static void describe(engine::Type<EnemyHealingSingleTargetMissile>& type);
    void shootBullet() override;
};

}  // namespace zorbly
