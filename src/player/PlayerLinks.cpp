#include "player/PlayerLinks.hpp"

#include "engine/scene/Type.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly::playerLinks {

EnemyController* enemyFrom(const engine::Value& value) {
    engine::Object* object = value.asObject().get();
    const engine::TypeInfo* enemy = engine::TypeInfo::find("EnemyController");
    if (!object || !enemy || !enemy->describes(*object)) return nullptr;
    return static_cast<EnemyController*>(object);
}

// The enemy actor's own steps, the spawn points and the fire-mode screen are not in this build yet:
// a collider that meets the plane is only marked, the registry finds no enemies and nothing spawns.
void explodeCollider(EnemyCollider& collider, engine::SceneObject&) { collider.hasExploded = true; }

void explodeEnemy(EnemyController&) {}

void setOffcoursePosition(EnemyController&, engine::Vector3) {}

std::vector<EnemyController*> enemiesWithinRange(engine::Vector3, float) { return {}; }

void knockbackAllActiveEnemies(engine::Vector3, float, float) {}

void showFireModes() {}

AudioSourceController playSound(SoundEventType type) {
    return type == SoundEventType::none ? AudioSourceController{} : SoundController::playSoundEvent(type);
}

void spawnFromPoint(std::string_view, std::string_view, float) {}

}  // namespace zorbly::playerLinks
