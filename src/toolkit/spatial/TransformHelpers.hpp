#pragma once
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Tarnwick {

class VVBounds;

// Small components that tie a transform or a camera to another one.

/// Turns its object towards a target, closing a share of the angle each frame.
class CameraLookAtTarget : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float speed = 8;
    engine::Transform* mTrans = nullptr;

    static void describe(engine::Type<CameraLookAtTarget>& type);
    void start() override { mTrans = &transform(); }
    void lateUpdate() override;
    void onDrawGizmos() override;

    engine::SceneObject* Target() const { return target.get(); }
    /// Stores the target and, unless none, turns to it at once.
    void Target(engine::SceneObject* value);
    void HardSnap(const engine::SceneObject& towards, float dt);
    void UpdateLookAt(float dt);
    void ForceLookAt();
};

/// Looks straight at a target every frame, turned by an offset about its own axes.
class VVLookAtTarget : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float speed = 8;
    engine::Transform* mTrans = nullptr;
    bool forceUpdate = false;
    engine::Vector3 rotationOffset{0, 0, 0};  // Euler degrees

    static void describe(engine::Type<VVLookAtTarget>& type);
    void start() override { mTrans = &transform(); }
    void update() override;
    void lateUpdate() override;
    void onDrawGizmos() override;

    engine::SceneObject* Target() const { return target.get(); }
    void Target(engine::SceneObject* value);
    void HardSnap(const engine::SceneObject& towards);
    void UpdateLookAt(float dt);
    /// The offset about the world axes instead, as the editor previews it.
    void ForceLookAt();
};

/// Copies another camera's pose and lens every frame.
class MatchCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> target;
    bool constantUpdate = true;
    static void describe(engine::Type<MatchCamera>& type);
    void update() override {
        if (constantUpdate) CopyFromTargetCamera();
    }
    void CopyFromTargetCamera();
};

/// Puts its object at a distance along a camera's ray through a viewport point; once unless asked
/// to follow.
class VVAnchor : public engine::Component {
public:
    engine::Ref<engine::Camera> targetCamera;
    float distanceFromCamera = 10;
    engine::Vector3 viewportPosition{0, 0, 0};
    bool constantUpdate = false;
    static void describe(engine::Type<VVAnchor>& type);
    void lateUpdate() override;
    void Anchor();
};

/// Faces its object against a camera's view.
class VVBillboard : public engine::Component {
public:
    engine::Ref<engine::Camera> faceCamera;
    static void describe(engine::Type<VVBillboard>& type);
    void lateUpdate() override;
};

/// Sizes a volume to what a camera sees between depth 0 and 1.
class FitVVBoundsToCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> sourceCamera;
    engine::Ref<VVBounds> vvBounds;
    static void describe(engine::Type<FitVVBoundsToCamera>& type);
    void start() override;
};

/// A point of a tessellated grid, named column_row, that knows its edge neighbours.
class AverageTransformPositions : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> allTransforms, transformsToWatch;
    float radius = 3;
    bool lockPosition = false, lockX = false, lockZ = false;

    static void describe(engine::Type<AverageTransformPositions>& type);
    void CalculateClosestTransforms(std::span<engine::Transform* const> transforms);
    /// The same cell or one of its four edge neighbours; false for a name that is no grid place.
    bool NeighbourName(const std::string& name) const;
    static bool OffByOne(int a, int b) { return std::abs(a - b) <= 1; }
    static bool Corner(int x1, int x2, int z1, int z2) {
        return std::abs(x1 - x2) == 1 && std::abs(z1 - z2) == 1;
    }
};

enum class DepthBufferSize { Depth0 = 0, Depth16 = 16, Depth24 = 24 };
inline std::span<const engine::EnumName> enumNames(DepthBufferSize) {
    static constexpr engine::EnumName names[] = {{"Depth0", 0}, {"Depth16", 16}, {"Depth24", 24}};
    return names;
}

/// Gives a camera a render texture of its own and shows it on a renderer.
class CameraToRenderTextureOnRenderer : public engine::Component {
public:
    engine::Ref<engine::Camera> sourceCamera;
    engine::Ref<engine::MeshRenderer> targetRenderer;
    engine::Ref<engine::Material> targetMaterial;
    bool applyToMaterial = false, instanceMaterial = false, enableRendererOnAwake = false;
    bool overrideAspectRatio = false;
    float overridenAspectRatio = 1.7777778f;
    bool overrideCameraSize = false;
    engine::Vector2 overridenCameraSize{1920, 1080};
    DepthBufferSize depthBufferSize = DepthBufferSize::Depth24;
    int renderTextureFormat = 0;

    static void describe(engine::Type<CameraToRenderTextureOnRenderer>& type);
    void awake() override;
};

/// Sets the playback speed of its object's default clip every frame.
class AnimationSpeed : public engine::Component {
public:
    float speed = 1;
    static void describe(engine::Type<AnimationSpeed>& type);
    void update() override;
};

/// Copies the local pose of a hierarchy onto a like-named one after every frame.
class ApplyReferenceAnimation : public engine::Component {
public:
    struct Pair {
        engine::Transform* source = nullptr;
        engine::Transform* target = nullptr;
    };
    engine::Ref<engine::SceneObject> target;
    bool recursive = true;
    std::vector<Pair> pairs;

    static void describe(engine::Type<ApplyReferenceAnimation>& type);
    void start() override;
    void lateUpdate() override;

private:
    void Pairs(engine::Transform& source, engine::Transform& into);
};

}  // namespace Tarnwick
