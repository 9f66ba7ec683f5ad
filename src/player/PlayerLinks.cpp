/*
 * Passes requests from the plane's side on to enemies, the enemy registry, menus, spawn points and
 * sound. Its header only forward-declares the enemy and sound types, so callers need not include
 * those controllers to use it. Functions that look up a controller instance do nothing, or return
 * an empty result, when there is none.
 */
#include "player/PlayerLinks.hpp"

#include "engine/scene/Type.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "ui/menus/MenuController.hpp"
#include "world/enemies/EnemyCollider.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"

namespace zorbly::playerLinks {

EnemyController* enemyFrom(const engine::Value& value) { return value.asRef<EnemyController>().get(); }

void explodeCollider(EnemyCollider& collider, engine::SceneObject& hitObject) { collider.explode(hitObject); }

void explodeEnemy(EnemyController& enemy) { enemy.explodeMe(); }

void setOffcoursePosition(EnemyController& enemy, engine::Vector3 worldPosition) {
    enemy.setOffcoursePosition(worldPosition);
}

std::vector<EnemyController*> enemiesWithinRange(engine::Vector3 position, float range) {
    EnemyInfoController* registry = EnemyInfoController::instance();
    // Without a registry the list is empty, so a caller can loop over the result without a
    // separate check.
    return registry ? registry->enemiesWithinRange(position, range) : std::vector<EnemyController*>{};
}

void knockbackAllActiveEnemies(engine::Vector3 position, float power, float damage) {
    if (EnemyInfoController* registry = EnemyInfoController::instance())
        registry->knockbackAllActiveEnemies(position, power, damage);
}

void showFireModes() {
    if (MenuController* menus = MenuController::instance()) menus->showFireModes();
}

void spawnFromPoint(std::string_view spawnPointKey, std::string_view templateKey, float delay) {
    PlaylistController* playlist = PlaylistController::instance();
    // The playlist and the point are each checked, so a missing playlist or a null point drops the
    // spawn request silently.
    EnemySpawnPoint* point = playlist ? playlist->enemySpawnPointWithKey(spawnPointKey) : nullptr;
    if (point) point->spawnEnemy(templateKey, delay);
}

AudioSourceController playSound(SoundEventType type) {
    // For none the caller gets a default controller and SoundController is not called, so
    // ShipMount::startShipEngine can store the result in either case.
    return type == SoundEventType::none ? AudioSourceController{} : SoundController::playSoundEvent(type);
}

}  // namespace zorbly::playerLinks
