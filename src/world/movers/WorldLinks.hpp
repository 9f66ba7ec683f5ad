#pragma once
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
/// A random flee point off screen, or none.
engine::SceneObject* fleeTarget();

}  // namespace worldLinks
}  // namespace zorbly
