#pragma once
#include <string>
#include <vector>

#include "engine/scene/KeptText.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class Collider;
class ParticleSystem;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class BulletDestructor;
class ModelSwapAnimation;
class Movement;
enum class SoundEventType;

/// A pooled projectile of any gun: armed by the bullet pool, flown by its mover, and exploded by
/// whatever it touches (the bullet itself never tests for hits).
class Bullet : public PooledComponent {
public:
    SoundEventType bulletHitSoundEvent{};
    bool isExploded = false;
    bool needsCull = false;
    engine::Ref<engine::SceneObject> bullet;  // the visible part, a child
    float explostionTimeToLive = 2;           // seconds from an explosion to the clean-up
    float damage = 1;
    engine::KeptText firedBy;  // "player", or the shooting enemy's id
    engine::Ref<Movement> mover;
    engine::ObjectList<engine::Ref<engine::ParticleSystem>> explosionParticles;
    engine::Ref<BulletDestructor> destructor;
    engine::Ref<engine::SceneObject> myHitObject;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<ModelSwapAnimation> swapper;
    engine::Ref<engine::SceneObject> originalGunTransform;
    bool sliceTime = false;  // the culling test runs on every other frame

    static void describe(engine::Type<Bullet>& type);

    virtual void bulletDidShoot() {}
    virtual void reset();
    virtual void explode(engine::SceneObject& hitObject);
    virtual void bulletUpdate();
    virtual void playerHasDied() {}

    void setBulletSpeed(float speed);
    void setDirection(engine::Transform& gunTransform);
    void cull() { cleanUp(); }
    void cleanUp();
    void resetExplosionParticles();

    void awake() override;
    void start() override;
    void update() override { bulletUpdate(); }

protected:
    // The steps of the base explosion, which the kinds reorder.
    void sendDidExplode();
    void enableCollider(bool on);
    engine::Collider* collider();
    void hideVisiblePart();
    engine::ParticleSystem* playRandomExplosion();
    void scheduleCleanUp();
    void playHitSound();
    void setVisibleScale(engine::Vector3 scale);

private:
    Movement* findMover();
    std::uint32_t flight_ = 0;  // counts flights, so a clean-up scheduled in one never ends the next
    engine::Routine cleanUpAfter(float delay, std::uint32_t flight);
};

}  // namespace zorbly
