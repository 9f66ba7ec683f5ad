/*
 * Places enemies at the start of a spline and releases them along it with a gap between releases.
 * A spawned follower first sits in itemsWaitingForSpawn until its own countdown runs out, then
 * joins spawnQueue, from which update() wakes at most one per call. Both stages stand still while
 * the game is paused. The gizmo drawing refits the same path and shows its line, direction and end
 * points.
 */
#include "world/spawn/SplineSpawnPoint.hpp"

#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/MovementSplineFollower.hpp"
#include "world/movers/PlayField.hpp"
#include "world/spawn/SplinePath.hpp"

namespace zorbly {

using engine::SceneObject;

ENGINE_REGISTER(SplineSpawnPoint);
ENGINE_REGISTER(SplinePlayerFollower);

void SplineSpawnPoint::describe(engine::Type<SplineSpawnPoint>& type) {
    type.field<&SplineSpawnPoint::splinePath>("splinePath")
        .field<&SplineSpawnPoint::minimumSpawnInterval>("minimumSpawnInterval")
        .field<&SplineSpawnPoint::drawGizmos>("drawGizmos");
}

void SplinePlayerFollower::describe(engine::Type<SplinePlayerFollower>&) {}

SceneObject* SplineSpawnPoint::spawnEnemy(std::string_view objectKey, float moveDelay) {
    ObjectFactory* factory = ObjectFactory::instance();
    // Null tells the caller that nothing was spawned. An object without an EnemyController is
    // still returned, placed at the start but with no follower.
    if (!factory || !splinePath) return nullptr;
    SceneObject* object = factory->pooledObjectWithDefault(objectKey, factory->defaultNullEnemy.get());
    if (!object) return nullptr;
    object->transform().setPosition(splinePath->pointOnCurveAtDistance(0));
    if (engine::Transform* container = containerTransform()) object->transform().setParent(container);
    auto* enemy = object->getComponent<EnemyController>();
    if (!enemy) return object;
    enemy->enemyID.assign(objectKey);  // over the storage a pooled enemy already holds
    // The cast gives null for any other kind of mover; such an enemy is reset and returned but
    // never enters the waiting list.
    auto* follower = dynamic_cast<MovementSplineFollower*>(attachSplineMover(*enemy));
    if (follower) {
        follower->attachToSpline(*splinePath, moveDelay);
        itemsWaitingForSpawn.emplace_back(follower);
    }
    enemy->reset();
    enemy->spawnPoint = &sceneObject();
    return object;
}

void SplineSpawnPoint::update() {
    if (playField::gameIsPaused()) return;
    float dt = world().deltaTime();
    // Waiting followers are counted down before the queue is looked at, so one that falls due can
    // be released in the same update.
    if (!itemsWaitingForSpawn.empty()) countDownWaiting(dt);
    if (spawnQueue.empty()) return;
    // Runs only while something is queued. With an interval of 0.1 and frames of 0.04 s it goes
    // 0.06, 0.02, -0.02, so the next release comes on the third frame.
    countdown -= dt;
    if (countdown < 0) releaseEnemyFromQueue();
}

void SplineSpawnPoint::countDownWaiting(float dt) {
    itemsToMove.clear();
    for (const auto& follower : itemsWaitingForSpawn) {
        if (!follower) continue;
        follower->moveCountdown -= dt;
        if (follower->moveCountdown < 0) itemsToMove.push_back(follower);
    }
    // Due followers are collected first and erased here, as erasing inside the loop above would
    // upset its iteration. References that have gone empty are dropped too, and the spawn order is
    // kept.
    std::erase_if(itemsWaitingForSpawn, [this](const auto& follower) {
        return follower.isNone() ||
               std::find(itemsToMove.begin(), itemsToMove.end(), follower) != itemsToMove.end();
    });
    for (const auto& follower : itemsToMove) spawnQueue.emplace_back(follower);
}

void SplineSpawnPoint::releaseEnemyFromQueue() {
    // Needs a non-empty queue, which update() checks. The reference is copied out before the pop
    // removes its slot.
    engine::Ref<MovementSplineFollower> follower = spawnQueue.front();
    spawnQueue.pop_front();
    if (follower) follower->wakeUp();
    // Restarts even if the follower no longer exists, so a dead entry still uses up one interval.
    countdown = minimumSpawnInterval;
}

void SplineSpawnPoint::onDrawGizmos() {
    engine::GizmoSink* gizmos = world().gizmos();
    if (!gizmos || !drawGizmos || !splinePath) return;
    SplinePath& path = *splinePath;
    // Refitted on every draw, so a changed smoothness or sample count shows at once.
    path.cachePoints();
    path.LoadCurve();
    path.SmoothCurve();
    gizmos->setColor(gizmoColor);
    std::vector<engine::Vector3> line;
    for (float f = 0; f <= 1; f += 0.005f) line.push_back(path.pointOnCurveAtLerp(f));
    Tarnwick::GizmoExtensions::DrawLineArray(line);
    for (float f = 0; f < 1; f += 0.13333334f) {
        engine::Vector3 at = path.pointOnCurveAtLerp(f);
        // The arrow points at a spot 1 % further along. The last of the eight starts near 0.933,
        // so that spot is still on the path.
        engine::Quaternion heading =
            engine::Quaternion::lookRotation(path.pointOnCurveAtLerp(f + 0.01f) - at);
        Tarnwick::GizmoExtensions::DrawTriangle(at, heading, 0.5f);
    }
    const auto& points = path.widthAdjustedPoints.empty() ? path.originalPoints : path.widthAdjustedPoints;
    if (!points.empty()) {
        gizmos->drawWireCube(points.front(), {0.5f, 0.5f, 0.5f});
        gizmos->drawWireCube(points.back(), {0.5f, 0.5f, 0.5f});
    }
    Tarnwick::GizmoExtensions::DrawCross(points, 0.5f);
    engine::Vector3 p = transform().position();
    transform().setPosition({p.x, GameController::playFieldHeight, p.z});
}

}  // namespace zorbly
