#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class Transform;
class SceneObject;
}  // namespace engine

namespace Tarnwick {

/// Shows or hides the object, when there is one.
void setActive(const engine::Ref<engine::SceneObject>& object, bool active);

/// Searches and bulk operations on a transform's subtree.
class TransformExtensions {
public:
    /// Depth first, the transform itself first; the exact name; null when none.
    static engine::Transform* FindChildTransform(engine::Transform& transform, std::string_view name);
    /// The transforms of the active objects below, depth first, without the transform itself.
    static std::vector<engine::Transform*> GetChildTransforms(engine::Transform& transform);
    /// Destroys each direct child's object: at the end of the frame while playing, unless `immediate`.
    static void DestroyChildren(engine::Transform& transform, bool immediate = false);
    /// The distance along z between the transform and the camera.
    static float GetZDistanceFromCamera(const engine::Transform& transform, const engine::Camera& camera);
    /// Where the camera shows the transform, in screen pixels.
    static engine::Vector3 ScreenPosition(const engine::Transform& transform, const engine::Camera& camera);
    static engine::Vector3 LocalToWorldPosition(const engine::Transform& transform, engine::Vector3 p);
    static engine::Vector3 WorldToLocalPosition(const engine::Transform& transform, engine::Vector3 p);
};

/// Copies placed under an object, and operations on an object's direct children.
class EntityExtensions {
public:
    /// A copy of the template at the target's position (or the given one), the given rotation or
    /// none, then placed under the target with its world placement kept.
    static engine::SceneObject& InstantiateAsChild(engine::SceneObject& target,
                                                   const engine::SceneObject& original);
    static engine::SceneObject& InstantiateAsChild(
        engine::SceneObject& target, const engine::SceneObject& original, engine::Vector3 position,
        engine::Quaternion rotation = engine::Quaternion::identity());
    /// The object whose collider a ray from the main camera through the screen point hits first,
    /// or none.
    static engine::SceneObject* PickObject(engine::Vector3 screenPosition);
    /// Among the direct children only, the first whose name matches ignoring case.
    static engine::SceneObject* FindChildByName(const engine::SceneObject& target, std::string_view name);
    static void SetActiveInChildren(engine::SceneObject& parent, bool state);
    /// The object and everything below it, inactive objects too, on that layer.
    static void SetLayerRecursively(engine::SceneObject& object, int layer);
};

}  // namespace Tarnwick
