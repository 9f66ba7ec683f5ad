/*
 * Sorts what touches the plane and turns harmful contacts into damage. Contacts of the plane and
 * of its forwarding hit boxes meet in contactEntered, which hands them to the bullet, enemy,
 * pickup or goal path. Bullets and enemies blow up first, then takeCountedHit spends an extra life
 * or passes the damage to the health. The unbreakable flag, set before the flashing starts and
 * cleared when it ends, keeps further hits out. The near-miss volume stands apart and only stirs
 * the cockpit portrait.
 */
#include "player/PlayerController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerLinks.hpp"
#include "player/ShipMount.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/pickups/Powerup.hpp"
#include "ui/hud/Cockpit.hpp"
#include "ui/hud/CockpitReactionPortrait.hpp"
#include "world/enemies/EnemyCollider.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/objectives/ObjectiveGoal.hpp"

namespace zorbly {

ENGINE_REGISTER(ColliderEventDelegator);
ENGINE_REGISTER(NearMissTrigger);

namespace {

// The name the broken-pickup log gives: the collider object's great-grandparent, or the topmost
// object of a shorter chain.
std::string bustedPickupName(const engine::SceneObject& object) {
    const engine::Transform* t = &object.transform();
    // Climbs at most three parents. For a chain level/pickup/body/collider it gives "level"; for
    // pickup/collider it stops after one step and gives "pickup".
    for (int up = 0; up < 3 && t->parent(); ++up) t = t->parent();
    return t->sceneObject().name();
}

}  // namespace

void PlayerController::contactEntered(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    // An object switched off earlier, such as a collected pickup, may still report a contact; it
    // must not count again.
    if (!object.isActiveInHierarchy()) return;
    // Components are tested before tags, so a bullet or enemy part is treated as such whatever its
    // tag says.
    if (auto* bullet = object.getComponent<Bullet>()) return bulletHit(*bullet);
    if (auto* enemy = object.getComponent<EnemyCollider>()) return hitEnemyPlane(*enemy);
    if (object.tag() == "powerup") {
        Powerup* pickup = object.getComponentInParent<Powerup>();
        if (!pickup) {
            Tarnwick::VDebug::LogError("POWERUP IS BUSTED!! " + bustedPickupName(object));
            return;
        }
        // Execution then falls through to the goal test, which returns because the tag is
        // "powerup".
        pickup->applyPowerupToPlayer(*this);
    }
    if (object.tag() != "ObjectiveGoal") return;
    if (ObjectiveGoal* goal = object.getComponentInParent<ObjectiveGoal>()) goal->PlayerEnter(*this);
}

// Goals alone care about an exit, since the other contacts are finished the moment they begin.
void PlayerController::contactLeft(engine::Collider& other) {
    if (other.sceneObject().tag() != "ObjectiveGoal") return;
    if (ObjectiveGoal* goal = other.sceneObject().getComponentInParent<ObjectiveGoal>()) goal->PlayerExit();
}

void PlayerController::bulletHit(Bullet& bullet) {
    // The plane has several colliders, so one bullet can report more than one contact. Once it is
    // marked as exploded, the later ones are dropped.
    if (bullet.isExploded) return;
    // The bullet is used up even when the plane is dead or cannot be hurt.
    bullet.explode(sceneObject());
    if (isDead || unbreakable || godMode) return;
    // The killer is noted before the damage is dealt, so that a death caused by this hit can
    // already read it.
    killedByEnemyID = bullet.firedBy;
    killedByShot = true;
    Tarnwick::NotificationServer::instance().postNotification("cameraShakeNotification");
    takeCountedHit(bullet.damage);
}

namespace {
// The kind that rammed the plane: the part's own actor, or the first actor above it with an id,
// for a part whose ram costs its actor nothing (a boss, a carrier) and a drone a carrier brought.
engine::KeptText rammerID(const EnemyCollider& part) {
    if (part.myController && !part.myController->enemyID.empty()) return part.myController->enemyID;
    // The climb starts at the part's own object. An actor with an empty id does not end it, and if
    // no actor up to the root has an id the result is empty.
    for (const engine::Transform* at = &part.transform(); at; at = at->parent())
        if (const auto* actor = at->sceneObject().getComponent<EnemyController>();
            actor && !actor->enemyID.empty())
            return actor->enemyID;
    return {};
}
}  // namespace

void PlayerController::hitEnemyPlane(EnemyCollider& enemy) {
    if (enemy.hasExploded) return;
    playerLinks::explodeCollider(enemy, sceneObject());
    if (isDead) return;
    killedByEnemyID = rammerID(enemy);
    killedByShot = false;
    Tarnwick::NotificationServer::instance().postNotification("cameraShakeNotification");
    // Tested later than for a bullet: a ram shakes the camera and records the rammer even when the
    // plane takes no damage.
    if (godMode || unbreakable) return;
    takeCountedHit(static_cast<float>(enemy.damage));
}

void PlayerController::takeCountedHit(float damage) {
    // One extra life absorbs the whole hit, however large, and the health is not touched.
    if (extraLifeControl && extraLifeControl->hasExtraLife()) {
        extraLifeControl->consumeExtraLife();
        unbreakableForSeconds(1.5f);
        return;
    }
    if (playerHealth) playerHealth->takeHit(damage);
}

// The movement control keeps its own copy of the flag, so changes during play go through here to
// keep both equal.
void PlayerController::setUnbreakable(bool value) {
    unbreakable = value;
    if (playerMovement) playerMovement->playerIsUnbreakable = value;
}

void PlayerController::unbreakableForSeconds(float seconds) {
    // Set before the routine starts, so other contacts in the same frame as the hit are already
    // harmless.
    setUnbreakable(true);
    startRoutine(flash(seconds));
}

// Invulnerability has no owner: whichever flashing ends first clears it.
engine::Routine PlayerController::flash(float seconds) {
    float left = seconds;
    float interval = 0.09f;
    // Each pass counts one frame as 1/60 second plus the interval. For 1.5 seconds that is 5
    // passes of about 0.107, down to 0.967, then 18 faster ones of about 0.057. The flash material
    // shows for one frame per pass.
    while (left > 0) {
        if (left < 1) interval = 0.04f;
        setPlaneMaterial(flashMaterial.get());
        setHeadMaterial(flashMaterial.get());
        co_await engine::nextFrame();
        left -= 1.0f / 60;
        setPlaneMaterial(regularMaterial.get());
        setHeadMaterial(usingGoldPilot ? goldMaterial.get() : regularMaterial.get());
        co_await engine::seconds(interval);
        left -= interval;
    }
    setUnbreakable(false);
}

void PlayerController::setPlaneMaterial(engine::Material* material) {
    if (shipMount) shipMount->setMeshMaterial(material);
}

// Every frame of the head's flip-book sits among the head mount's meshes.
void PlayerController::setHeadMaterial(engine::Material* material) {
    if (!material || !headMount) return;
    thread_local std::vector<engine::MeshRenderer*> meshes;  // kept: a hit flashes the head often
    // The list outlives the call, so it must be emptied before it is filled again; its pointers
    // are used only within this call.
    meshes.clear();
    headMount->getComponentsInChildren(meshes, true);
    for (auto* mesh : meshes) mesh->sharedMaterial = material;
}

void ColliderEventDelegator::describe(engine::Type<ColliderEventDelegator>& type) {
    type.field<&ColliderEventDelegator::thePlayer>("thePlayer", engine::required);
}

// Takes the same path as the plane's own contacts, so a body touching two boxes arrives twice and
// relies on the exploded marks to count once.
void ColliderEventDelegator::onTriggerEnter(engine::Collider& other) {
    if (thePlayer) thePlayer->contactEntered(other);
}

void ColliderEventDelegator::onTriggerExit(engine::Collider& other) {
    if (thePlayer) thePlayer->contactLeft(other);
}

void NearMissTrigger::describe(engine::Type<NearMissTrigger>&) {}

// Searches the current world on each call, so no pointer is kept from one world to the next.
NearMissTrigger* NearMissTrigger::instance() {
    return engine::World::current().findObjectOfType<NearMissTrigger>();
}

// The time is what the cockpit's pilot portrait reads to calm down again.
void NearMissTrigger::onTriggerEnter(engine::Collider&) {
    // With the cockpit hidden, the time is left unchanged too.
    if (!Cockpit::visible()) return;
    lastEnterTime = static_cast<float>(world().time());
    if (CockpitReactionPortrait* portrait = CockpitReactionPortrait::instance()) portrait->HostileApproach();
}

}  // namespace zorbly
