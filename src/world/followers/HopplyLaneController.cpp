/*
 * Moves lane traffic along local x and spawns a small plane formation, as two unrelated
 * components. The lane collects its children as cars in `start`, so children added later do not
 * move, and `update` then shifts that list by one shared speed. The formation controller schedules
 * its spawn by the operation name that `describe` registers, so both strings must match.
 */
#include "world/followers/HopplyLaneController.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

ENGINE_REGISTER(HopplyLaneController);
ENGINE_REGISTER(FormationController);

void HopplyLaneController::describe(engine::Type<HopplyLaneController>& type) {
    type.field<&HopplyLaneController::laneSpeed>("laneSpeed")
        .field<&HopplyLaneController::randomExtent>("randomExtent")
        .field<&HopplyLaneController::maxX>("maxX")
        .field<&HopplyLaneController::minX>("minX");
}

void HopplyLaneController::start() {
    // Clearing first keeps a second start from listing a car twice.
    cars.clear();
    for (engine::Transform* child : transform().children()) cars.emplace_back(&child->sceneObject());
    laneSpeed += world().random().range(-randomExtent, randomExtent);
}

void HopplyLaneController::update() {
    float dt = world().deltaTime();
    for (const auto& car : cars) {
        // A car may have been destroyed since `start`; its reference then tests false.
        if (!car) continue;
        position = car->transform().localPosition();
        float x = position.x + laneSpeed * dt;
        // The overshoot is dropped: with limits -10 and 10, a car reaching 10.5 goes to exactly
        // -10.
        if (x > maxX)
            x = minX;
        else if (x < minX)
            x = maxX;
        car->transform().setLocalPosition({x, position.y, position.z});
    }
}

void FormationController::describe(engine::Type<FormationController>& type) {
    type.field<&FormationController::planeTemplate>("planeTemplate")
        .field<&FormationController::zRotAdjust>("zRotAdjust")
        .operation<&FormationController::spawnFormation>("spawnFormation");
}

void FormationController::start() { invoke("spawnFormation", 2); }

void FormationController::spawnFormation() {
    if (!planeTemplate) return;
    // Keeps the starting angles, because the controller's own rotation serves as scratch space
    // below.
    engine::Vector3 e = transform().localEulerAngles();
    for (float turn : {0.0f, -zRotAdjust, zRotAdjust}) {
        // Each turn is added to the saved angles, not to the previous turn, so from z 0 the planes
        // get 0, -10 and 10 degrees.
        transform().setLocalEulerAngles({e.x, e.y, e.z + turn});
        engine::SceneObject& plane = world().instantiate(*planeTemplate);
        plane.transform().setRotation(transform().rotation());
        plane.transform().setLocalPosition(transform().localPosition());
    }
    transform().setLocalEulerAngles(e);
}

}  // namespace zorbly
