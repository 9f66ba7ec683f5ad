#include "foundation/extensions/TransformExtensions.hpp"

#include <cmath>

#include "engine/scene/World.hpp"
#include "foundation/text/AsciiCase.hpp"

namespace Tarnwick {
namespace {

void collectActive(engine::Transform& transform, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : transform.children()) {
        if (!child->sceneObject().isActiveInHierarchy()) continue;
        out.push_back(child);
        collectActive(*child, out);
    }
}

}  // namespace

engine::Transform* TransformExtensions::FindChildTransform(engine::Transform& transform,
                                                           std::string_view name) {
    if (transform.sceneObject().name() == name) return &transform;
    for (engine::Transform* child : transform.children())
        if (engine::Transform* found = FindChildTransform(*child, name)) return found;
    return nullptr;
}

std::vector<engine::Transform*> TransformExtensions::GetChildTransforms(engine::Transform& transform) {
    std::vector<engine::Transform*> out;
    if (transform.sceneObject().isActiveInHierarchy()) collectActive(transform, out);
    return out;
}

void TransformExtensions::DestroyChildren(engine::Transform& transform, bool immediate) {
    std::vector<engine::Transform*> children(transform.children().begin(), transform.children().end());
    engine::World& world = transform.sceneObject().world();
    bool deferred = world.isPlaying() && !immediate;
    for (engine::Transform* child : children) {
        if (deferred)
            world.destroy(child->sceneObject());
        else
            world.destroyImmediate(child->sceneObject());
    }
}

float TransformExtensions::GetZDistanceFromCamera(const engine::Transform& transform,
                                                  const engine::Transform& camera) {
    return std::fabs(transform.position().z - camera.position().z);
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
    return InstantiateAsChild(target, original, target.transform().position());
}

engine::SceneObject& EntityExtensions::InstantiateAsChild(engine::SceneObject& target,
                                                          const engine::SceneObject& original,
                                                          engine::Vector3 position,
                                                          engine::Quaternion rotation) {
    engine::SceneObject& copy = target.world().instantiate(original);
    copy.transform().setPositionAndRotation(position, rotation);
    copy.transform().setParent(&target.transform(), true);
    return copy;
}

engine::SceneObject* EntityExtensions::FindChildByName(const engine::SceneObject& target,
                                                       std::string_view name) {
    for (engine::Transform* child : target.transform().children())
        if (AsciiCase::equalsIgnoringCase(child->sceneObject().name(), name)) return &child->sceneObject();
    return nullptr;
}

void EntityExtensions::SetActiveInChildren(engine::SceneObject& parent, bool state) {
    for (engine::Transform* child : parent.transform().children()) child->sceneObject().setActive(state);
}

}  // namespace Tarnwick
