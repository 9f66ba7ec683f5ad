#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "player/guns/AutoGun.hpp"

namespace engine {
class ParticleSystem;
}

namespace zorbly {

class BulletPlayerLaserBeam;

/// A gun of the player: fired step by step by the gun battery, or on its own routine by a sidekick
/// or the missile launcher; it has a level, several firing points and muzzle flashes.
class PlayerGun : public AutoGun {
public:
    enum class GunSoundType : std::int32_t { basicGun = 0, machineGun = 1, laserGun = 2 };

    engine::ObjectList<engine::Ref<engine::ParticleSystem>> muzzleSystems;
    int gunLevel = 1;
    bool isMainGun = true;
    bool wingCatMuzzleFlash = false;
    GunSoundType GunType = GunSoundType::basicGun;
    engine::ObjectList<engine::Ref<engine::SceneObject>> firingTransforms;
    bool waitingToStop = false;
    float muzzleCountdown = 0;
    bool muzzleIsFlashing = false;

    static void describe(engine::Type<PlayerGun>& type);

    void activateShooting(bool shoot) override;
    void stop() override;
    void restart() override;
    engine::Routine zorbly() override;
    void shootBullet() override;
    virtual void wakeStep();

    void activateMuzzleFlash(bool isActive);
    void activateWingCatMuzzleFlash();
    void shootSequenceBullet(float bulletsPerSecond);

    void awake() override { wakeStep(); }

protected:
    /// The player routine: one turn of `turn` per active delay, waiting while paused.
    engine::Routine playerRoutine();
    virtual void playerRoutineTurn();
    /// Added to the active delay after each turn.
    virtual float extraShotWait() { return 0; }
    float playerShotDelay() const;
    void fireFrom(engine::Transform& point, bool allowRed);

private:
    engine::Routine deactivateOnEnd(engine::Ref<engine::ParticleSystem> system);
    engine::Routine flashTheMuzzle();
};

std::span<const engine::EnumName> enumNames(PlayerGun::GunSoundType);

/// Holds one beam bullet lit instead of firing bullets.
class PlayerGunLaserBeam : public PlayerGun {
public:
    bool fireEveryOtherCycle = true;
    bool flipFlop = true;
    bool firedBulletOnce = false;
    engine::Ref<engine::SceneObject> bulletObject;
    engine::Ref<BulletPlayerLaserBeam> theBullet;

    static void describe(engine::Type<PlayerGunLaserBeam>& type);
    void wakeStep() override;
    void shootBullet() override;
    void restart() override;
    void resetBulletFire() { firedBulletOnce = false; }
};

/// Fires from one firing point after another, with a bullet template per point.
class PlayerGunMultiBullet : public PlayerGun {
public:
    std::vector<engine::Ref<Bullet>> bulletTemplates;
    int bulletToShootThisTime = 0;

    static void describe(engine::Type<PlayerGunMultiBullet>& type);
    void shootBullet() override;
};

/// Hands its start and stop to another object by messages.
class AutoGunDelegate : public AutoGun {
public:
    engine::Ref<engine::SceneObject> delegateObject;

    static void describe(engine::Type<AutoGunDelegate>& type);
    void gunWillPowerdown(float time) override;
    void activateShooting(bool) override {}
    void stop() override;
    void restart() override;
};

}  // namespace zorbly
