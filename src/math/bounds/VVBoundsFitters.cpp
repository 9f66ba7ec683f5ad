/*
 * Fits a camera or a quad to the x-z footprint of a VVBounds, and places copies of a template at
 * random points drawn from one. Both fitters read the target's stored box, so its centre is as
 * fresh as the target's last UpdateBounds, and both do nothing without a target. The spawner does
 * its work once, in start.
 */
#include "math/bounds/VVBoundsFitters.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"

namespace Tarnwick {

ENGINE_REGISTER(FitCameraToVVBounds);
ENGINE_REGISTER(FitQuadToVVBounds);

void FitCameraToVVBounds::describe(engine::Type<FitCameraToVVBounds>& type) {
    type.field<&FitCameraToVVBounds::target>("target")
        .field<&FitCameraToVVBounds::setOnAwake>("setOnAwake")
        .operation<&FitCameraToVVBounds::UpdateCameraToBounds>("UpdateCameraToBounds");
}

void FitCameraToVVBounds::awake() {
    if (setOnAwake) UpdateCameraToBounds();
}

void FitCameraToVVBounds::UpdateCameraToBounds() {
    if (!target) return;
    engine::Bounds box = target->GetBounds();
    // The camera keeps its own y, so its height is left alone.
    transform().setPosition({box.center.x, transform().position().y, box.center.z});
    if (auto* camera = sceneObject().getComponent<engine::Camera>()) {
        // A box measuring 20 in x and 10 in z gives an aspect of 2 and an orthographic size of 5.
        camera->setAspect(box.size().x / box.size().z);
        camera->orthographicSize = box.size().z * 0.5f;
    }
}

void FitQuadToVVBounds::describe(engine::Type<FitQuadToVVBounds>& type) {
    type.field<&FitQuadToVVBounds::target>("target")
        .field<&FitQuadToVVBounds::setOnAwake>("setOnAwake")
        .operation<&FitQuadToVVBounds::UpdateQuad>("UpdateQuad");
}

void FitQuadToVVBounds::awake() {
    if (setOnAwake) UpdateQuad();
}

void FitQuadToVVBounds::UpdateQuad() {
    if (!target) return;
    engine::Bounds box = target->GetBounds();
    // The box's z size goes to local y, so the quad must be turned with its y along world z to
    // cover the footprint.
    transform().setLocalScale({box.size().x, box.size().z, 1});
    transform().setPosition(box.center);
}

}  // namespace Tarnwick

ENGINE_REGISTER(SpawnWithinVVBounds);

void SpawnWithinVVBounds::describe(engine::Type<SpawnWithinVVBounds>& type) {
    type.field<&SpawnWithinVVBounds::vvbounds>("vvbounds")
        .field<&SpawnWithinVVBounds::template_>("template")
        .field<&SpawnWithinVVBounds::numToSpawn>("numToSpawn")
        .field<&SpawnWithinVVBounds::a>("a")
        .field<&SpawnWithinVVBounds::b>("b");
}

void SpawnWithinVVBounds::start() {
    engine::World& world = engine::World::current();
    const bool materials = bool(a) || bool(b);
    // vvbounds and template_ must be set when numToSpawn is above 0. A count of 0 or less makes no
    // copies but still destroys this component.
    for (std::int32_t i = 0; i < numToSpawn; ++i) {
        engine::SceneObject& copy = world.instantiate(*template_, &transform());
        copy.transform().setLocalPosition(vvbounds->GetRandomPoint());
        Dress(copy, materials);
    }
    world.destroy(*this);
}

void SpawnWithinVVBounds::Dress(engine::SceneObject& copy, bool materials) {
    if (!materials) return;
    // The random number is drawn only once a renderer is found. Below 0.1 it picks a, otherwise b.
    if (auto* renderer = copy.getComponentInChildren<engine::MeshRenderer>(true))
        renderer->sharedMaterial = engine::World::current().random().value() < 0.1f ? a : b;
}
