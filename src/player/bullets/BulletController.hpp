#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class Bullet;
class ComponentObjectPool;

/// The scene's bullet pool: lends bullets to every gun, arms them, and takes back the spent ones
/// five times a second.
class BulletController : public engine::Component {
public:
    BulletController();
    ~BulletController() override;
    static void describe(engine::Type<BulletController>& type);
    /// The scene's controller; none, and an error in the log, when there is none.
    static BulletController* instance();

    /// An active object of the template's kind, idle or new.
    static engine::SceneObject* pooledBullet(const engine::SceneObject& bulletTemplate);
    static void shootBullet(const Bullet* bulletTemplate, engine::Transform& gunTransform, float bulletDamage,
                            float bulletSpeed, std::string_view firedByID);
    void spawnBullet(Bullet& theBullet, engine::Transform& gunTransform, float bulletDamage,
                     float bulletSpeed);
    void gameClearNotification();

    ComponentObjectPool& objectPool() { return *objectPool_; }

    void start() override;

private:
    engine::Routine sweep();
    std::shared_ptr<ComponentObjectPool> objectPool_;
};

/// Lets a bullet be shot down: it absorbs a number of hits, then explodes its own bullet.
class BulletDestructor : public engine::Component {
public:
    engine::Ref<Bullet> myBullet;
    int hitPoints = 1;
    int currentHP = 0;
    engine::Ref<engine::Collider> theCollider;

    static void describe(engine::Type<BulletDestructor>& type);
    void reset();
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    Bullet* ownBullet();
    engine::Collider* ownCollider();
};

}  // namespace zorbly
