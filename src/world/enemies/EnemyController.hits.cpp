/*
 * Turns bullet contacts into damage, healing and death. A trigger contact finds the bullet,
 * explodes it and passes its damage to takeDamage, which changes the health, tells the hit
 * handler, starts the flash and calls die when nothing is left. Negative damage heals and also
 * plays a pooled effect.
 */
#include "world/enemies/EnemyController.hpp"

#include "engine/physics/Collider.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "player/bullets/Bullet.hpp"
#include "world/enemies/EnemyAddOns.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {

void EnemyController::onTriggerEnter(engine::Collider& other) {
    if (!canBeHit || killed) return;
    auto* bullet = other.sceneObject().getComponent<Bullet>();
    if (!bullet || bullet->isExploded) return;
    hitByBramblefordMagicMissile = bullet->sceneObject().tag() == "BramblefordMagicMissile";
    // Read before explode, so the amount doesn't depend on what the explosion does to the bullet.
    const float damage = bullet->damage;
    bullet->explode(sceneObject());
    takeDamage(damage);
}

void EnemyController::takeDamage(float damage) {
    if (!canTakeDamage) return;
    // The magnitude is a percentage: at 20, a hit of 10 on a boss costs 12. Healing is left
    // unscaled.
    if (isBoss && damage >= 0) damage += damage * (enemyHooks::bossHunterMagnitude() / 100.0f);
    health -= damage;
    if (damage < 0) showHealingEffect();
    // Keeps healing within the maximum: 90 of 100 with damage -20 gives 110, then 100.
    health = std::min(health, maxhealth);
    if (hitHandler) hitHandler->enemyWasHit(damage);
    startRoutine(flash());
    if (!killed && health <= 0) die();
}

engine::Routine EnemyController::flash() {
    changeMaterial(flashMaterial.get());
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    changeMaterial(normalMaterial.get());
}

void EnemyController::placeEffect(engine::SceneObject& effect, float returnAfter) {
    effect.transform().setParent(nullptr);
    if (geometry) effect.transform().setPosition(geometry->transform().position());
    // The wait runs on the effect or the factory, not on this enemy, so the effect's return isn't
    // tied to a routine of the enemy.
    engine::Component* host = effect.getComponent<PooledComponent>();
    if (!host) host = ObjectFactory::instance();
    if (!host) return;
    engine::Ref<engine::SceneObject> placed(&effect);
    Tarnwick::AnimationHelper::playAfterDelay(*host, returnAfter, [placed] {
        if (ObjectFactory* factory = ObjectFactory::instance(); factory && placed)
            factory->returnPooledObject(placed.get());
    });
}

void EnemyController::showHealingEffect() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    engine::SceneObject* effectTemplate =
        healingEffect ? healingEffect.get() : factory->defaultExplosionTemplate.get();
    engine::SceneObject* effect = effectTemplate ? factory->pooledObject(effectTemplate) : nullptr;
    if (!effect) return;
    placeEffect(*effect, 2);
    effect->sendMessage("startSystem");
    enemyHooks::explodeHealth(geometry ? geometry->transform().position() : transform().position(), 5);
}

}  // namespace zorbly
