#include "world/movers/WorldLinks.hpp"

#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "world/zones/ZoneController.hpp"

// The enemy actor and the zones are not in the game yet: no object carries an enemy.

namespace zorbly::worldLinks {

engine::Ref<EnemyController> enemyOn(const engine::SceneObject&) { return {}; }

engine::SceneObject* geometryOf(const engine::Ref<EnemyController>&) { return nullptr; }

void turnOnGuns(const engine::Ref<EnemyController>&, float) {}

void deactivateGuns(const engine::Ref<EnemyController>&) {}

void setDormant(const engine::Ref<EnemyController>&, bool) {}

void setHittable(const engine::Ref<EnemyController>&, bool) {}

bool isKilled(const engine::Ref<EnemyController>&) { return false; }

engine::SceneObject* gunOfBullet(const engine::SceneObject&) { return nullptr; }

bool bulletIsLive(const engine::SceneObject&) { return false; }

void explodeBullet(engine::SceneObject&) {}

engine::SceneObject* playerObject() { return nullptr; }

bool playerIsCollecting() { return false; }

bool characterIsUnlocked(std::string_view characterID) {
    return EconomyController::itemIsUnlocked(characterID);
}

int savedInt(std::string_view key) { return static_cast<int>(PlayerStore::current().floatForKey(key)); }

void saveInt(std::string_view key, int value) {
    PlayerStore::current().setStringForKey(key, std::to_string(value));
}

void saveString(std::string_view key, std::string value) {
    PlayerStore::current().setStringForKey(key, std::move(value));
}

void setBackgroundScroll(engine::SceneObject&, float) {}

engine::SceneObject* fleeTarget() {
    ZoneController* zones = ZoneController::instance();
    return zones ? zones->fleeTarget() : nullptr;
}

}  // namespace zorbly::worldLinks
