#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class EnemyController;

// What the movers need of the enemy actor and the screen zones, in one place.
namespace worldLinks {

engine::Ref<EnemyController> enemyOn(const engine::SceneObject& object);
/// The enemy's visible body, which movers test for culling.
engine::SceneObject* geometryOf(const engine::Ref<EnemyController>& enemy);
void turnOnGuns(const engine::Ref<EnemyController>& enemy, float bulletSpeed);
void deactivateGuns(const engine::Ref<EnemyController>& enemy);
void setDormant(const engine::Ref<EnemyController>& enemy, bool dormant);
void setHittable(const engine::Ref<EnemyController>& enemy, bool hittable);
bool isKilled(const engine::Ref<EnemyController>& enemy);

// The player's bullet on a mover's object, and the player.
/// The gun that fired the bullet on the object, or none.
engine::SceneObject* gunOfBullet(const engine::SceneObject& object);
/// Whether the object carries a bullet that has not exploded yet.
bool bulletIsLive(const engine::SceneObject& object);
void explodeBullet(engine::SceneObject& object);
engine::SceneObject* playerObject();
/// The player lives and no finger is down, so pickups come to it.
bool playerIsCollecting();

// The player's saved values and unlocks, and the effects of other areas.
bool characterIsUnlocked(std::string_view characterID);
int savedInt(std::string_view key);
void saveInt(std::string_view key, int value);
void saveString(std::string_view key, std::string value);
/// The vertical texture scroll of a scrolling background, per second.
void setBackgroundScroll(engine::SceneObject& background, float ySpeed);

/// A random flee point off screen, or none.
engine::SceneObject* fleeTarget();

}  // namespace worldLinks
}  // namespace zorbly
