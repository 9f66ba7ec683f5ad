/*
 * Lets an enemy's extra hit part go off once on contact: explode() hangs the effect on whatever
 * was struck, kills the owning enemy and schedules cleanUp(), which takes the effect back and
 * re-arms the part through hasExploded.
 */
#include "world/enemies/EnemyCollider.hpp"

#include "engine/scene/Type.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemyCollider);

void EnemyCollider::describe(engine::Type<EnemyCollider>& type) {
    type.field<&EnemyCollider::damage>("damage")
        .field<&EnemyCollider::myController>("myController")
        .field<&EnemyCollider::explosion>("explosion")
        .field<&EnemyCollider::explostionTimeToLive>("explostionTimeToLive")
        .operation<&EnemyCollider::cleanUp>("cleanUp");
}

void EnemyCollider::explode(engine::SceneObject& hitObject) {
    if (hasExploded) return;
    hasExploded = true;
    if (explosion) {
        explosion->setActive(true);
        explosion->transform().setParent(&hitObject.transform());
    }
    invoke("cleanUp", explostionTimeToLive);
    if (myController) myController->die();
}

void EnemyCollider::cleanUp() {
    if (explosion) {
        explosion->setActive(false);
        // The effect returns to this part's parent, becoming its sibling rather than its child.
        explosion->transform().setParent(transform().parent());
    }
    hasExploded = false;
}

}  // namespace zorbly
