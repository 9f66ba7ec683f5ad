#pragma once
#include <string>

#include "engine/values/AnimationCurve.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class ParticleSystem;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class Movement;
class PlayerController;
enum class SoundEventType;

/// Whatever the player can fly into and collect: it floats down on its mover until the ship
/// touches it, applies itself once and goes back to its pool.
class Powerup : public PooledComponent {
public:
    engine::Ref<Movement> mover;
    bool oneShot = false;
    SoundEventType pickupSound{};

    static void describe(engine::Type<Powerup>& type);

    void OnExitPool(ComponentObjectPool&) override { reset(); }
    virtual void reset() { oneShot = false; }
    virtual void performMovement();
    virtual void applyPowerup(PlayerController& player) { (void)player; }
    virtual void playPowerupSound();
    virtual void applyPowerupToPlayer(PlayerController& player);

    void start() override;
    void update() override { performMovement(); }

protected:
    /// The weapon and collectable pickups: flash, hide the model, apply, and pool a moment later.
    bool takeWithFlash(PlayerController& player, engine::ParticleSystem* flash, engine::SceneObject* geo);
    void restartModelSwap() { sendMessage("startAnimation"); }
    engine::Routine poolAfter(float seconds);
};

/// A coin: homes in on the ship by two distance curves and flies into the wallet display.
class PowerupCoin : public Powerup {
public:
    int coinsToPickup = 1;
    float driftSpeed = 1;
    bool hasBeenCollected = false;
    engine::Ref<engine::ParticleSystem> coinFlash;
    engine::AnimationCurve vaccuumDistanceVsSpeed;  // finger up
    engine::AnimationCurve driftDistanceVsSpeed;    // finger down
    float collectionAnimationDuration = 0.5f;
    float randomDurationTweak = 0.05f;
    engine::Ref<engine::SceneObject> secondaryMovementTarget;
    bool forceMode = false;

    static void describe(engine::Type<PowerupCoin>& type);
    void reset() override;
    void performMovement() override;
    void applyPowerup(PlayerController& player) override;
    void applyPowerupToPlayer(PlayerController& player) override;
    void forceCoinsToPickup() { forceMode = true; }

private:
    void moveTowards(engine::Vector3 target, float maxStep);
    void slideAfterDeath();
    void finishCollection(engine::Ref<PlayerController> player);
};

/// A collectable: counts an item in the player's values.
class PowerupCollectable : public Powerup {
public:
    engine::Ref<engine::SceneObject> geo;
    engine::Ref<engine::ParticleSystem> powerUpFlash;
    std::string collectableKey;

    static void describe(engine::Type<PowerupCollectable>& type);
    void reset() override;
    void applyPowerup(PlayerController& player) override;
    void applyPowerupToPlayer(PlayerController& player) override;
};

/// A weapon pickup: upgrades the gun battery.
class PowerupWeapons : public Powerup {
public:
    engine::Ref<engine::SceneObject> geo;
    engine::Ref<engine::ParticleSystem> powerUpFlash;

    static void describe(engine::Type<PowerupWeapons>& type);
    void reset() override;
    void applyPowerup(PlayerController& player) override;
    void applyPowerupToPlayer(PlayerController& player) override;
};

/// A sidekick pickup: upgrades the wingmen.
class PowerupWingman : public Powerup {
public:
    static void describe(engine::Type<PowerupWingman>& type);
    void reset() override;
    void applyPowerup(PlayerController& player) override;
};

}  // namespace zorbly
