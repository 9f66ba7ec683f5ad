#pragma once
#include <string>
#include <vector>

#include "engine/scene/KeptText.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/AudioSourceController.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
template <class T>
class Type;
class BoxCollider;
class Collider;
class Material;
class MeshRenderer;
}  // namespace engine

namespace zorbly {

class AutoGun;
class EnemyBossController;
class EnemyDeathHandler;
class EnemyHitAction;
class KWFloaty;
class ModelSwapAnimation;
class Movement;
class PowerupController;
class SecondaryMovement;

/// The pooled actor of every enemy plane, boss and formation: takes its health and score from the
/// registry at each spawn, comes in on its mover, switches its collider and guns on once inside the
/// play area, takes hits and knockback, dies or is culled, and goes back to its pool.
class EnemyController : public PooledComponent {
public:
    engine::KeptText enemyID;                     // kept once for all the copies that carry it
    engine::Ref<engine::SceneObject> spawnPoint;  // the spawn point it came from
    int scoreValue = 1;
    float health = 1;
    float maxhealth = 1;
    bool killed = false;
    bool canBeHit = false;
    bool canTakeDamage = true;
    bool isBoss = false;
    engine::Ref<KWFloaty> floaty;
    engine::Ref<engine::SceneObject> geometry;
    engine::ObjectList<engine::Ref<AutoGun>> guns;
    bool gunsNeedActivation = false;
    float gunBulletSpeed = 0;
    engine::Ref<Movement> mover;
    engine::Ref<SecondaryMovement> secondaryMover;
    engine::Ref<ModelSwapAnimation> modelAnimation;
    engine::Ref<engine::Material> normalMaterial;
    engine::Ref<engine::Material> replaceMaterial;
    engine::Ref<engine::Material> flashMaterial;
    engine::ObjectList<engine::Ref<engine::SceneObject>> explosionTemplates;
    engine::Ref<engine::SceneObject> healingEffect;
    engine::Ref<engine::BoxCollider> mainCollider;
    engine::Ref<EnemyHitAction> hitHandler;
    engine::Ref<EnemyDeathHandler> deathHandler;
    bool causeKnockbackOnDeath = false;
    float knockbackPower = 2;
    float knockbackDamage = 0;
    engine::Vector3 offCourseVector;
    float offCourseVectorHack = 1;
    engine::Ref<engine::SceneObject> shadow;
    bool hasShadow = true;
    float shadowDistance = 2;
    bool shouldUpdateColliderAutomatically = true;
    bool playedAppearSound = false;
    bool playedKillSound = false;
    bool hitByBramblefordMagicMissile = false;
    bool shouldDropPowerup = false;
    engine::Ref<engine::SceneObject> targetReticule;
    engine::Ref<PowerupController> powerups;
    engine::Vector3 parkPosition{0, 100, 0};
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    AudioSourceController loopController;
    float minFlavourInterval = 5;  // seconds
    float maxFlavourInterval = 15;

    static void describe(engine::Type<EnemyController>& type);

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Pool hooks and the spawn.
    void OnEnterPool(ComponentObjectPool& pool) override;
    void OnExitPool(ComponentObjectPool& pool) override;
    virtual void reset();
    void dormant(bool isDormant);

    // Guns.
    void turnOnGuns(float bulletSpeed);
    void deactivateGuns();
    void singleShot(float bulletSpeed);
    void setInitialShotDelayOnGuns(float delay);

    // Hits and the ends of a life.
    virtual void takeDamage(float damage);
    void die();
    void cull();
    void defaultDeath();
    void explodeMe();
    void completeDeath();
    bool canBeTargeted() const;
    /// When the powerups say the next enemy drops one, this one does, under a marker.
    void markForPowerup();
    /// Set on the members of a carrier (an `EnemyFleetController`): at the end of a life they
    /// stay with the carrier, switched off, instead of going to a pool that they are not from.
    bool ridesWithCarrier = false;
    bool checkOffScreen() const;

    // Knock offsets.
    void knockbackFromPosition(engine::Vector3 explosionSource, float power, float propigationSpeed,
                               float damage);
    void setOffcoursePosition(engine::Vector3 worldPosition);
    void resetOffCourseVector() { offCourseVector = {}; }

    void forceCollisionOverride(bool enable) { canBeHit = enable; }
    void enableCollisions(bool enable);
    void enteredMovementZone();
    void connectSecondaryMovement(const engine::Value& secondary);

    // Models and collider, for boss actions.
    void attachGeometry(const engine::SceneObject& modelTemplate);
    void addModel(engine::SceneObject& model);
    void destroyModels();
    void moveModelsToPosition(engine::Vector3 position);
    void changeMaterial(engine::Material* material);
    void updateCollider() { autoSizeCollider(0.8f); }
    engine::Bounds autoSizeCollider(float sizeFactor);

protected:
    void deathCleanUp();
    void leavePlay();
    EnemyBossController* bossController() const;

private:
    void setUpShadow();
    void showShadowForTerrain();
    void cacheRenderersForCockpit();
    void stepOffCourse();
    void showHealingEffect();
    void bramblefordPolymorph();
    void startFlavourSounds();
    void startLoopSound();
    void stopLoopSound();
    void placeEffect(engine::SceneObject& effect, float returnAfter);
    engine::Routine flavourSounds();
    engine::Routine flash();
    engine::Routine reenableHits();
    engine::Routine delayedKnockback(engine::Vector3 playerPosition, float delay, float power, float damage);
    engine::Routine returnToPoolAfter(float seconds);
    engine::Routine explodeNextFrame();

    engine::RoutineHandle flavorSoundPlayer_;
    // The id as death announces it: the registry's kind's own, or this one's for a kind it lacks,
    // kept while the id stays the same.
    const engine::Value& announcedID();
    engine::Value postedID_;
};

}  // namespace zorbly
