/*
 * Helpers that walk, search, change and measure the scene's tree of transforms, and that create or
 * pick objects in it. The walks go through each transform's children, some recursively and some
 * one level deep. Transforms and objects come back as plain pointers or references into the scene,
 * and a search that finds nothing returns null.
 */
#include "foundation/extensions/TransformExtensions.hpp"

#include <cmath>
#include <limits>

#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "foundation/text/AsciiCase.hpp"

namespace Tarnwick {

// Does nothing when the reference is none, so callers need not test it first.
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}
namespace {

void collectActive(engine::Transform& transform, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : transform.children()) {
        // An inactive child is left out with its whole subtree, since nothing below it can be
        // active in the hierarchy.
        if (!child->sceneObject().isActiveInHierarchy()) continue;
        out.push_back(child);
        collectActive(*child, out);
    }
}

}  // namespace

engine::Transform* TransformExtensions::FindChildTransform(engine::Transform& transform,
                                                           std::string_view name) {
    // The search starts with the transform itself and goes down each branch before the next
    // sibling, so the first match in that order wins. The name must match exactly, case included.
    if (transform.sceneObject().name() == name) return &transform;
    for (engine::Transform* child : transform.children())
        if (engine::Transform* found = FindChildTransform(*child, name)) return found;
    return nullptr;
}

std::vector<engine::Transform*> TransformExtensions::GetChildTransforms(engine::Transform& transform) {
    std::vector<engine::Transform*> out;
    // The starting transform is never in the result. When it is inactive the list is empty.
    if (transform.sceneObject().isActiveInHierarchy()) collectActive(transform, out);
    return out;
}

void TransformExtensions::DestroyChildren(engine::Transform& transform, bool immediate) {
    // The children are copied first, because destroying one can change the list being walked.
    std::vector<engine::Transform*> children(transform.children().begin(), transform.children().end());
    engine::World& world = transform.sceneObject().world();
    // Outside play the children are destroyed at once, whatever the caller asked for.
    bool deferred = world.isPlaying() && !immediate;
    for (engine::Transform* child : children) {
        if (deferred)
            world.destroy(child->sceneObject());
        else
            world.destroyImmediate(child->sceneObject());
    }
}

float TransformExtensions::GetZDistanceFromCamera(const engine::Transform& transform,
                                                  const engine::Camera& camera) {
    // Measured along the world's z axis, whichever way the camera faces: z of 5 and -10 give 15.
    return std::fabs(transform.position().z - camera.transform().position().z);
}

engine::Vector3 TransformExtensions::ScreenPosition(const engine::Transform& transform,
                                                    const engine::Camera& camera) {
    return camera.worldToScreenPoint(transform.position());
}

engine::Vector3 TransformExtensions::LocalToWorldPosition(const engine::Transform& transform,
                                                          engine::Vector3 p) {
    return transform.transformPoint(p);
}

engine::Vector3 TransformExtensions::WorldToLocalPosition(const engine::Transform& transform,
                                                          engine::Vector3 p) {
    return transform.inverseTransformPoint(p);
}

engine::SceneObject& EntityExtensions::InstantiateAsChild(engine::SceneObject& target,
                                                          const engine::SceneObject& original) {
    // Without a position the copy is placed where the target stands.
    return InstantiateAsChild(target, original, target.transform().position());
}

engine::SceneObject& EntityExtensions::InstantiateAsChild(engine::SceneObject& target,
                                                          const engine::SceneObject& original,
                                                          engine::Vector3 position,
                                                          engine::Quaternion rotation) {
    // The copy is made in the target's world, so it ends up in the same world as its new parent.
    engine::SceneObject& copy = target.world().instantiate(original);
    copy.transform().setPositionAndRotation(position, rotation);
    copy.transform().setParent(&target.transform(), true);
    return copy;
}

// Every layer but the one that content names as ignored by rays.
engine::SceneObject* EntityExtensions::PickObject(engine::Vector3 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera there is no ray to cast, so nothing is picked.
    if (!camera) return nullptr;
    const engine::Physics& physics = camera->world().physics();
    engine::LayerMask mask{0xffffffffu};
    // A negative index means that no such layer exists and must not reach the shift; the mask then
    // keeps all 32 layers. An index of 2 would clear bit 2 and leave 0xfffffffb.
    if (int ignored = physics.layerIndex("Ignore Raycast"); ignored >= 0) mask.bits &= ~(1u << ignored);
    auto hit = physics.raycast(camera->screenPointToRay(screenPosition),
                               std::numeric_limits<float>::infinity(), mask);
    return hit ? hit->object : nullptr;
}

engine::SceneObject* EntityExtensions::FindChildByName(const engine::SceneObject& target,
                                                       std::string_view name) {
    // Looks at direct children only and ignores ASCII case, unlike FindChildTransform, which goes
    // through all levels and compares exactly. Of several matches the first child is returned.
    for (engine::Transform* child : target.transform().children())
        if (AsciiCase::equalsIgnoringCase(child->sceneObject().name(), name)) return &child->sceneObject();
    return nullptr;
}

void EntityExtensions::SetActiveInChildren(engine::SceneObject& parent, bool state) {
    // Sets the direct children only; the parent's own state and the deeper objects' own settings
    // are not written here.
    for (engine::Transform* child : parent.transform().children()) child->sceneObject().setActive(state);
}

void EntityExtensions::SetLayerRecursively(engine::SceneObject& object, int layer) {
    // The object itself gets the layer before its descendants. Inactive children are not left out.
    object.setLayer(layer);
    for (engine::Transform* child : object.transform().children())
        SetLayerRecursively(child->sceneObject(), layer);
}

}  // namespace Tarnwick
