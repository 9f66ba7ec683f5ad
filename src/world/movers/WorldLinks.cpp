#include "world/movers/WorldLinks.hpp"

// The enemy actor and the zones are not in the game yet: no object carries an enemy.

namespace zorbly::worldLinks {

engine::Ref<EnemyController> enemyOn(const engine::SceneObject&) { return {}; }

engine::SceneObject* geometryOf(const engine::Ref<EnemyController>&) { return nullptr; }

void turnOnGuns(const engine::Ref<EnemyController>&, float) {}

engine::SceneObject* fleeTarget() { return nullptr; }

}  // namespace zorbly::worldLinks
