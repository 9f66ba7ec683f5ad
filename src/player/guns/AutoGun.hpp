#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/KeptText.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class Bullet;
class PlayerGun;
enum class SoundEventType;

/// The base of every gun, on enemies, sidekicks and the player: fires pooled bullets of one
/// template from its own transform, on its own timed routine or when asked to fire once.
class AutoGun : public engine::Component {
public:
    engine::Ref<Bullet> bulletTemplate;
    engine::Ref<Bullet> redBulletTemplate;  // the stronger bullet of the bullet-damage ability
    bool canShoot = true;
    bool isShooting = false;
    bool customDamage = false;
    float bulletDamage = 1;
    float bulletSpeed = -1;  // not above 0 keeps the bullet's own mover speed
    float initialShotDelay = 0;
    float shotDelay = 1;
    bool randomShotTweakage = false;
    float randomTweakagePercent = 0.15f;
    SoundEventType shootSound{};
    float soundPlayPercentage = 1;  // 0..1
    engine::KeptText enemyID;       // kept once for all the copies that carry it
    float lastShotTime = -1;        // game time
    int numberToFireRedBullet = 0;
    int countOfBulletsFired = 0;

    static void describe(engine::Type<AutoGun>& type);

    virtual void gunWillPowerdown(float time) { (void)time; }
    virtual void activateShooting(bool shoot) { canShoot = shoot; }
    virtual void stop();
    virtual void restart();
    virtual engine::Routine zorbly();
    virtual void shootOnce() { shootBullet(); }
    virtual void shootBullet();
    virtual void handleSoundEvent();
    /// The plain shot of every gun, whatever its kind overrides: one bullet from the gun's
    /// transform (red when due), the shot sound by chance, and the time of the shot.
    void baseShot();

    float calculateShotDelay() const;
    bool increaseBulletDamage();
    float newBulletDamage() const { return bulletDamage * 2; }
    float increasedSpecialWeaponDamage(PlayerGun& gunObject) const;

protected:
    /// The delays of a routine: the shot delay and the initial delay, each with its jitter.
    struct Delays {
        float shot = 0;
        float initial = 0;
    };
    Delays activeDelays(float calculated) const;
    bool inFiringRange() const;
    static bool gameIsPaused();
    static double now();
};

}  // namespace zorbly
