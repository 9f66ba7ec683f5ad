/*
 * Takes enemies from the object factory's pool, places them and starts them. The usual path is to
 * fetch an object, set its world position, hang it under the shared container, then give the actor
 * its id, wake it and reset it, in that order. A template point also broadcasts itself so that
 * placeholders inside the enemy spawn their own, and a fleet template fills its child slots one
 * call at a time. The fleet controller passes pool and reset events on to its members and tells
 * the registry about those that leave alive.
 */
#include "world/enemies/EnemySpawnPoint.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemySpawnPoint);
ENGINE_REGISTER(EnemyBossSpawnPoint);
ENGINE_REGISTER(EnemyTemplateSpawnPoint);
ENGINE_REGISTER(EnemyTemplate);
ENGINE_REGISTER(EnemyTagTemplate);
ENGINE_REGISTER(EnemyFleetTemplate);
ENGINE_REGISTER(EnemyFleetController);

namespace {
// The mover class each formation movement stands for; everything else flies straight ahead.
std::string_view moverClassFor(WaveFormationMovementType type) {
    using M = WaveFormationMovementType;
    // These names are looked up at run time, so a misspelt or unregistered one shows up only as a
    // logged error in replaceMover.
    switch (type) {
        case M::waitThenTurn:
            return "MovementWaitThenTurn";
        case M::outThenBack:
            return "MovementOutThenBack";
        case M::wiggle:
            return "MovementWiggle";
        case M::zoneJumper:
            return "MovementZoneJumper";
        case M::frustrum:
            return "MovementFrustrum";
        case M::zoneHoming:
            return "MovementZoneHoming";
        default:
            return "MovementSimpleForward";
    }
}

// Movers are added by their registered class, so a spawn point needs none of their headers.
Movement* replaceMover(EnemyController& enemy, std::string_view moverClass) {
    // The old mover goes at once, before the new one is added, so the enemy does not carry two
    // movers. An unknown class therefore costs the enemy its old mover too.
    if (enemy.mover) engine::World::current().destroyImmediate(*enemy.mover);
    const engine::TypeInfo* type = engine::TypeInfo::find(moverClass);
    if (!type) {
        Tarnwick::VDebug::LogError("No mover class " + std::string(moverClass));
        return nullptr;
    }
    // The cast gives null if the registered class is not a Movement, and then the enemy has no
    // mover.
    auto* mover = dynamic_cast<Movement*>(&enemy.sceneObject().addComponent(*type));
    enemy.mover = mover;
    return mover;
}

void placeUnder(engine::SceneObject& object, engine::Transform* parent) {
    object.transform().setParent(parent, true);
}
}  // namespace

engine::SceneObject* pooledEnemyOrDefault(std::string_view key) {
    ObjectFactory* factory = ObjectFactory::instance();
    return factory ? factory->pooledObjectWithDefault(key, factory->defaultNullEnemy.get()) : nullptr;
}

void restartSpawnedEnemy(engine::SceneObject& enemy, std::string_view enemyID) {
    auto* actor = enemy.getComponent<EnemyController>();
    if (!actor) {
        // Objects without an actor have no id to set, so they only get the message.
        enemy.sendMessage("reset");
        return;
    }
    // The id and the waking come before the reset, so the reset already sees the enemy under its
    // new id and awake.
    actor->enemyID.assign(enemyID);  // in the room the id already has
    actor->dormant(false);
    actor->reset();
}

// ---- The base ----------------------------------------------------------------------------------

void EnemySpawnPoint::describe(engine::Type<EnemySpawnPoint>& type) {
    type.field<&EnemySpawnPoint::enemyContainer>("enemyContainer")
        .field<&EnemySpawnPoint::gizmoColor>("gizmoColor");
}

void EnemySpawnPoint::start() { findEnemyContainer(); }

void EnemySpawnPoint::findEnemyContainer() {
    // Searches only while no container is known. As containerTransform calls this on each spawn, a
    // container that appears after start is still found.
    if (!enemyContainer) enemyContainer = engine::World::current().findWithTag("enemyContainer");
}

engine::Transform* EnemySpawnPoint::containerTransform() {
    findEnemyContainer();
    return enemyContainer ? &enemyContainer->transform() : nullptr;
}

engine::SceneObject* EnemySpawnPoint::spawnEnemy(std::string_view, float) { return nullptr; }

Movement* EnemySpawnPoint::attachMover(EnemyController& theEnemy, WaveFormationMovementType movementType) {
    Movement* mover = replaceMover(theEnemy, moverClassFor(movementType));
    if (mover) mover->restart();
    return mover;
}

// Unlike attachMover this does not restart the mover, so the caller still has to set it going.
Movement* EnemySpawnPoint::attachSplineMover(EnemyController& theEnemy) {
    return replaceMover(theEnemy, "MovementSplineFollower");
}

// ---- Boss and template points ------------------------------------------------------------------

void EnemyBossSpawnPoint::describe(engine::Type<EnemyBossSpawnPoint>&) {}

engine::SceneObject* EnemyBossSpawnPoint::spawnEnemy(std::string_view objectKey, float) {
    ObjectFactory* factory = ObjectFactory::instance();
    // An unknown key places nothing: the factory has no boss to lend, and the wave counts the try.
    if (!factory || !factory->templateWithName(objectKey, false)) return nullptr;
    engine::SceneObject* enemy = factory->pooledObject(objectKey);
    if (!enemy) return nullptr;
    // The world position is set before the parent, here and in the other points. With no container
    // the parent is null.
    enemy->transform().setPositionAndRotation(transform().position(), transform().rotation());
    placeUnder(*enemy, containerTransform());
    restartSpawnedEnemy(*enemy, objectKey);
    return enemy;
}

void EnemyTemplateSpawnPoint::describe(engine::Type<EnemyTemplateSpawnPoint>&) {}

engine::SceneObject* EnemyTemplateSpawnPoint::spawnEnemy(std::string_view objectKey, float) {
    engine::SceneObject* enemy = pooledEnemyOrDefault(objectKey);
    if (!enemy) return nullptr;
    engine::Vector3 p = transform().position();
    // Only x and z come from the point: from (3, 7, 12) the enemy stands at x 3 and z 12, with the
    // play field's height as y.
    enemy->transform().setPositionAndRotation({p.x, GameController::playFieldHeight, p.z},
                                              transform().rotation());
    placeUnder(*enemy, containerTransform());
    // Sent only after the enemy is placed, because placeholders copy their own world position when
    // they spawn. The container was looked up just before as well, and EnemyTemplate reads that
    // field without searching for it.
    enemy->broadcastMessage("spawnFromTemplate", engine::Value(this));
    // Does not use restartSpawnedEnemy: an object without an actor gets no reset message here.
    if (auto* actor = enemy->getComponent<EnemyController>()) {
        actor->enemyID.assign(objectKey);
        actor->dormant(false);
        actor->reset();
    }
    return enemy;
}

void EnemyTemplate::describe(engine::Type<EnemyTemplate>& type) {
    type.field<&EnemyTemplate::gizmoColor>("gizmoColor")
        .operation<&EnemyTemplate::spawnFromTemplate>("spawnFromTemplate");
}

void EnemyTemplate::spawnFromTemplate(const engine::Value& spawnPoint) {
    auto point = spawnPoint.asRef<EnemySpawnPoint>();
    engine::SceneObject* enemy = pooledEnemyOrDefault(templateKey);
    if (!enemy) return;
    enemy->transform().setPositionAndRotation(transform().position(), transform().rotation());
    // Without a spawn point or container the enemy is still spawned, with no parent.
    engine::SceneObject* container = point ? point->enemyContainer.get() : nullptr;
    placeUnder(*enemy, container ? &container->transform() : nullptr);
    restartSpawnedEnemy(*enemy, templateKey);
}

void EnemyTagTemplate::describe(engine::Type<EnemyTagTemplate>& type) {
    type.operation<&EnemyTagTemplate::spawnFromTemplate>("spawnFromTemplate");
}

// ---- Fleets ------------------------------------------------------------------------------------

void EnemyFleetTemplate::describe(engine::Type<EnemyFleetTemplate>& type) {
    type.field<&EnemyFleetTemplate::currentSpawnPoint>("currentSpawnPoint");
}

engine::Transform* EnemyFleetTemplate::nextPositionInTemplate() {
    const std::size_t slots = transform().childCount();
    if (slots == 0) return nullptr;
    // Wraps around for direct callers: with three slots the calls give 0, 1, 2 and then 0 again.
    // spawnEnemy tests for a full formation first and so never reaches the wrap.
    if (positionIndex >= static_cast<int>(slots)) positionIndex = 0;
    return &transform().child(static_cast<std::size_t>(positionIndex++));
}

engine::SceneObject* EnemyFleetTemplate::spawnEnemy(const std::string& enemyKey,
                                                    WaveFormationMovementType movementType,
                                                    bool assignMovement) {
    // Tested before the pool is asked, so a full formation takes no enemy out of it. With three
    // slots the fourth call returns none until resetTemplate; a template without children always
    // returns none.
    if (positionIndex >= static_cast<int>(transform().childCount())) return nullptr;
    engine::SceneObject* enemy = pooledEnemyOrDefault(enemyKey);
    if (!enemy) return nullptr;
    // The slot is taken only once there is an enemy, so a failed fetch does not use one up.
    engine::Transform* slot = nextPositionInTemplate();
    // The enemy is put into the slot just to take over its place and rotation, then moved beside
    // the formation. It ends up as a sibling of the template, not a child, so it does not count as
    // another slot.
    enemy->transform().setParent(slot, true);
    enemy->transform().setLocalPosition({});
    enemy->transform().setLocalRotation({});
    enemy->transform().setParent(transform().parent(), true);
    auto* actor = enemy->getComponent<EnemyController>();
    if (!actor) return enemy;
    actor->enemyID = enemyKey;
    // The mover is swapped before the reset, so the reset runs with the wave's mover in place.
    // Without a spawn point the enemy keeps the mover it has.
    if (assignMovement && currentSpawnPoint) currentSpawnPoint->attachMover(*actor, movementType);
    actor->dormant(false);
    actor->reset();
    return enemy;
}

void EnemyFleetController::describe(engine::Type<EnemyFleetController>& type) {
    type.field<&EnemyFleetController::fleet>("fleet");
}

// Members that ended their last life are switched on again, in their seats.
void EnemyFleetController::reset() {
    // Seats are recorded on the first reset only, before play can move the members. A missing
    // member gets a zero seat so that seat and member share an index. The fleet must not grow
    // afterwards, or the loop below would read past the last seat.
    if (seats_.empty())
        for (const auto& member : fleet)
            seats_.push_back(member ? member->transform().localPosition() : engine::Vector3{});
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        EnemyController* member = fleet[i].get();
        if (!member) continue;
        member->ridesWithCarrier = true;
        member->transform().setLocalPosition(seats_[i]);
        member->sceneObject().setActive(true);
        member->dormant(false);
        member->reset();
    }
    // The base reset is not called, so the flag is cleared here; otherwise update would leave a
    // reused carrier standing still.
    killed = false;
}

void EnemyFleetController::OnExitPool(ComponentObjectPool& pool) {
    stopAllRoutines();
    for (const auto& member : fleet)
        if (member) member->OnExitPool(pool);
}

// Members still alive leave with the carrier: they are culled, so the registry no longer counts
// them among the enemies alive and a wave waiting for the field to clear can end.
void EnemyFleetController::OnEnterPool(ComponentObjectPool& pool) {
    stopAllRoutines();
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.removeObserver(objectRef(), "GameOverNotification");
    for (const auto& member : fleet) {
        if (!member) continue;
        // Posted before the member enters the pool, while its killed flag still tells how this
        // life ended. Members already killed are not reported as culled.
        if (!member->killed) hub.postNotification("EnemyWasCulledNotification", member.get());
        member->OnEnterPool(pool);
    }
    // Like its way out of the pool, a carrier's way in skips a single enemy's steps.
    PooledComponent::OnEnterPool(pool);  // NOLINT(bugprone-parent-virtual-call)
}

void EnemyFleetController::update() {
    // Moves the carrier alone; a killed carrier, or one without a mover, stays where it is.
    if (!killed && mover) mover->updatePosition();
}

}  // namespace zorbly
