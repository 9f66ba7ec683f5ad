/*
 * Gives the movers narrow access to enemies, bullets, the player, saved values and zones, so that
 * they need not include those classes. Most functions take an object or enemy reference, find the
 * component behind it and forward one call or read one value. When the component, player or zone
 * controller is missing, commands do nothing and queries return null or false. Player queries go
 * through playField, so they also depend on a running GameController.
 */
#include "world/movers/WorldLinks.hpp"

#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "fx/BackgroundTileAnimator.hpp"
#include "player/PlayerController.hpp"
#include "player/bullets/Bullet.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/movers/PlayField.hpp"
#include "world/zones/ZoneController.hpp"

namespace zorbly::worldLinks {

engine::Ref<EnemyController> enemyOn(const engine::SceneObject& object) {
    return object.getComponent<EnemyController>();
}

engine::SceneObject* geometryOf(const engine::Ref<EnemyController>& enemy) {
    return enemy ? enemy->geometry.get() : nullptr;
}

void turnOnGuns(const engine::Ref<EnemyController>& enemy, float bulletSpeed) {
    if (enemy) enemy->turnOnGuns(bulletSpeed);
}

void deactivateGuns(const engine::Ref<EnemyController>& enemy) {
    if (enemy) enemy->deactivateGuns();
}

void setDormant(const engine::Ref<EnemyController>& enemy, bool dormant) {
    if (enemy) enemy->dormant(dormant);
}

void setHittable(const engine::Ref<EnemyController>& enemy, bool hittable) {
    if (enemy) enemy->forceCollisionOverride(hittable);
}

// A null enemy counts as not killed, so callers that must tell the two apart have to test the
// reference first.
bool isKilled(const engine::Ref<EnemyController>& enemy) { return enemy && enemy->killed; }

engine::SceneObject* gunOfBullet(const engine::SceneObject& object) {
    auto* bullet = object.getComponent<Bullet>();
    return bullet ? bullet->originalGunTransform.get() : nullptr;
}

// False both for an exploded bullet and for an object without one.
bool bulletIsLive(const engine::SceneObject& object) {
    auto* bullet = object.getComponent<Bullet>();
    return bullet && !bullet->isExploded;
}

void explodeBullet(engine::SceneObject& object) {
    if (auto* bullet = object.getComponent<Bullet>()) bullet->explode(object);
}

engine::SceneObject* playerObject() {
    PlayerController* player = playField::player();
    return player ? &player->sceneObject() : nullptr;
}

// False without a player or when it is dead, so pickups then just fall.
bool playerIsCollecting() {
    PlayerController* player = playField::player();
    return player && !player->isDead && !player->fingerIsDown;
}

bool characterIsUnlocked(std::string_view characterID) {
    return EconomyController::itemIsUnlocked(characterID);
}

// Values are read as a float and cut towards zero, so a stored 2.9 gives 2.
int savedInt(std::string_view key) { return static_cast<int>(PlayerStore::current().floatForKey(key)); }

void saveInt(std::string_view key, int value) {
    // The number is stored as decimal text, for example 7 as "7", and savedInt reads it back
    // through the store's float conversion.
    PlayerStore::current().setStringForKey(key, std::to_string(value));
}

void saveString(std::string_view key, std::string value) {
    PlayerStore::current().setStringForKey(key, std::move(value));
}

void setBackgroundScroll(engine::SceneObject& background, float ySpeed) {
    if (auto* tiles = background.getComponentInChildren<BackgroundTileAnimator>(true)) tiles->ySpeed = ySpeed;
}

engine::SceneObject* fleeTarget() {
    ZoneController* zones = ZoneController::instance();
    return zones ? zones->fleeTarget() : nullptr;
}

}  // namespace zorbly::worldLinks
