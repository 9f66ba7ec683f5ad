#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Value.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class AudioSourceController;
class EnemyCollider;
enum class SoundEventType;
class EnemyController;

/// What the plane, its bullets and its pickups ask of the enemy actor and the menus, in one place.
namespace playerLinks {

/// The enemy a notification carried, or none.
EnemyController* enemyFrom(const engine::Value& value);
void explodeCollider(EnemyCollider& collider, engine::SceneObject& hitObject);
void explodeEnemy(EnemyController& enemy);
void setOffcoursePosition(EnemyController& enemy, engine::Vector3 worldPosition);
std::vector<EnemyController*> enemiesWithinRange(engine::Vector3 position, float range);
void knockbackAllActiveEnemies(engine::Vector3 position, float power, float damage);
void showFireModes();
/// Plays a sound event; none plays nothing and asks nobody.
AudioSourceController playSound(SoundEventType type);
/// The spawn point of that key (the default one for an unknown key) spawns the template.
void spawnFromPoint(std::string_view spawnPointKey, std::string_view templateKey, float delay);

}  // namespace playerLinks
}  // namespace zorbly
