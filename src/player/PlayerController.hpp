#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/KeptText.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/AudioSourceController.hpp"

namespace engine {
class Collider;
class Material;
class ParticleSystem;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class Bullet;
class Command;
class EnemyCollider;
class ExtraLifeControl;
class GunBattery;
class Health;
class ModelSwapAnimation;
class MovementTouchControl;
class SaturnMissiles;
class ShipMount;
enum class SoundEventType;

/// The player's plane and the actor of the run: finger down and up fire and stop the guns, hits
/// go to the extra life, shield and health, and it runs the death, the clear, the restart and the
/// continue.
class PlayerController : public engine::Component {
public:
    engine::Ref<MovementTouchControl> playerMovement;
    std::string currentCharacterID;
    std::string currentCharacterBaseID;
    engine::Ref<engine::SceneObject> shieldVisual;
    engine::Ref<ShipMount> shipMount;
    engine::Ref<engine::SceneObject> headMount;
    engine::Ref<engine::SceneObject> colliderMount;
    engine::Vector3 headMountReset;
    engine::Vector3 headMountResetOilers;
    engine::Ref<Health> playerHealth;
    engine::Ref<GunBattery> guns;
    engine::Ref<SaturnMissiles> saturnMissiles;
    bool unbreakable = false;
    engine::Ref<engine::ParticleSystem> touchUpParticlesBuild;
    engine::Ref<engine::ParticleSystem> touchUpParticlesMax;
    engine::Ref<engine::ParticleSystem> weaponUpgrade;
    engine::Ref<engine::ParticleSystem> wingcatUpgrade;
    engine::Ref<engine::ParticleSystem> collectibleUpgrade;
    engine::Ref<engine::ParticleSystem> objectiveUpgrade;
    bool isDead = false;
    engine::KeptText killedByEnemyID;
    bool killedByShot = false;  // what last hit the plane: a shot, or the enemy's own body
    engine::Ref<engine::ParticleSystem> mainExplosion;
    SoundEventType explosionSound{};
    std::vector<engine::Ref<ShipMount>> allShipMounts;
    engine::Ref<ModelSwapAnimation> swapper;
    engine::Ref<engine::Material> regularMaterial;
    engine::Ref<engine::Material> goldMaterial;
    engine::Ref<engine::Material> flashMaterial;
    engine::Ref<engine::SceneObject> goldSparkles;
    engine::Ref<ExtraLifeControl> extraLifeControl;
    engine::AnimationCurve pitchVsVelocity;
    float killSoundWeight = 0;  // percent
    float killMinRange = 0;
    float killMaxRange = 100;
    bool godMode = false;
    bool chargeUpEnabled = true;
    bool gunsEnabled = true;
    bool usingGoldPilot = false;
    bool fingerIsDown = false;
    float filteredVelocity = 0;
    AudioSourceController loopController;
    engine::RoutineHandle flavorSoundPlayer;
    float minFlavourInterval = 5;
    float maxFlavourInterval = 15;
    engine::Ref<engine::SceneObject> deathCam;  // the death camera's object: "prepareShot", "takePhoto"
    float deathPhotoDelay = 0.45f;
    float deathPhotoDelayRandomness = 0.15f;
    engine::AnimationCurve headPopCurve;
    engine::Ref<engine::SceneObject> headDeathDestination;

    /// Set around a mission replay: the head is not reset meanwhile.
    static bool& suppressHeadReset();

    static void describe(engine::Type<PlayerController>& type);

    void touchDown();
    void touchUp();
    void setTouchupParticlesActive(bool build, bool max);
    void bulletHit(Bullet& bullet);
    void hitEnemyPlane(EnemyCollider& enemy);
    void makeYourPeace();
    void endedDailyMission();
    void playerWillMoveToDailyMissionPosition();
    void unbreakableForSeconds(float seconds);
    void setUnbreakable(bool value);
    void gainCoins(int count);
    void playWeaponUpgradeParticles() { playOnce(weaponUpgrade.get()); }
    void playWingcatUpgradeParticles() { playOnce(wingcatUpgrade.get()); }
    void playCollectibleUpgradeParticles() { playOnce(collectibleUpgrade.get()); }
    void playObjectiveUpgradeParticles() { playOnce(objectiveUpgrade.get()); }
    void changeShipWithKey(std::string_view key);
    void changeShip(ShipMount& mount);
    void resetHead();
    void SetGoldSparkles(bool active);
    void planeFall();
    void headDeathSpin();
    void playerWillMoveToFitoutPosition();
    void playerWillMoveToGameplayPosition();

    // The run's notifications, also called directly.
    void clearPlayerNotification();
    void restartPlayerNotification();
    void continuePlayerNotification();

    // Contacts of the plane's own collider or of a collider that forwards its contacts here.
    void contactEntered(engine::Collider& other);
    void contactLeft(engine::Collider& other);

    void bootstrap();
    void bootstrapDidComplete();
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override { contactEntered(other); }
    void onTriggerExit(engine::Collider& other) override { contactLeft(other); }

    // Pilot sounds.
    void startLoopSounds();
    void stopLoopSounds();
    void startFlavorSounds();
    void stopPilotSounds();
    void playKillSound();

private:
    void registerCommands();
    void endPlayerCommand(Command&);
    void changeShipCommand(Command& command);
    void disableChargeUpCommand(Command&);
    void enableChargeUpCommand(Command&);
    void disableGunsCommand(Command&);
    void enableGunsCommand(Command&);
    void pollFireAction();
    void takeCountedHit(float damage);
    void chargeParticlesOff() { setTouchupParticlesActive(false, false); }
    void endRunSteps();
    /// The plane stops and blows up, and the pilot's head is to fly to the camera.
    void blowUpPlane();
    void headSpin();
    void recordDeath();
    void payCoins(int count);
    void playOnce(engine::ParticleSystem* system);
    void setPlaneMaterial(engine::Material* material);
    void setHeadMaterial(engine::Material* material);
    engine::Routine flash(float seconds);
    engine::Routine flavourAfter(float delay);
    engine::Routine colliderMountOffAfter(float delay);

    engine::RoutineHandle pendingColliderOff_;  // the "endPlayer" step that a continue cancels
};

/// Forwards the trigger contacts of a hit box of the plane to the player.
class ColliderEventDelegator : public engine::Component {
public:
    engine::Ref<PlayerController> thePlayer;

    static void describe(engine::Type<ColliderEventDelegator>& type);
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

/// A wider volume round the plane: something entering it makes the cockpit's pilot react.
class NearMissTrigger : public engine::Component {
public:
    float lastEnterTime = 0;  // game time

    static void describe(engine::Type<NearMissTrigger>& type);
    static NearMissTrigger* instance();
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace zorbly
