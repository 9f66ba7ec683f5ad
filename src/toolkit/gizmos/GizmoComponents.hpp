#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace Tarnwick {

// Components that mark objects in the editor. Only the bone and bounds markers act in play too.

/// The object's three axes.
class DrawAxis : public engine::Component {
public:
    float gizmoSize = 0.5f;
    static void describe(engine::Type<DrawAxis>& type);
    void onDrawGizmos() override;
};

/// A sphere and the axes; by default only for the selected object.
class DrawAxisGizmo : public engine::Component {
public:
    bool sphere = true, axis = true;
    float sphereRadius = 0.4f, axisRadius = 0.4f;
    bool highlightSelected = true;
    static void describe(engine::Type<DrawAxisGizmo>& type);
    void onDrawGizmos() override;
    /// What the editor draws for the selected object.
    void DrawGizmosSelected();
};

/// A skeleton: a small cross at every active transform of the subtree, joined to its parent.
class DrawBoneGizmo : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> targets;
    bool dirty = true;
    float lineScale = 0.04f;
    bool drawAxis = false;
    static void describe(engine::Type<DrawBoneGizmo>& type);
    void update() override;
    void onDrawGizmos() override;
};

/// Measures every frame a box around its renderers and transforms, which always holds the world
/// origin, and can fit a box collider to it.
class DrawBoundsGizmo : public engine::Component {
public:
    engine::Bounds bound;
    engine::Ref<engine::BoxCollider> target;
    std::vector<engine::Ref<engine::SceneObject>> trans;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    bool dirty = true;
    static void describe(engine::Type<DrawBoundsGizmo>& type);
    void update() override;
    void Encapsulate(engine::MeshRenderer& renderer);
    /// Drops the renderers that are gone, from the end of the list.
    void Check();
};

/// The view volume of the camera on its object.
class DrawCameraVolumeGizmo : public engine::Component {
public:
    static void describe(engine::Type<DrawCameraVolumeGizmo>& type);
    void onDrawGizmos() override;
};

/// Lines from each dot to the next.
class ConnectTheDotsGizmo : public engine::Component {
public:
    engine::Color gizmoColor{1, 0, 0, 1};
    std::vector<engine::Ref<engine::SceneObject>> dots;
    static void describe(engine::Type<ConnectTheDotsGizmo>& type);
    void onDrawGizmos() override;
};

/// A cross or an arrow where an empty parent object is.
class Invisiparent : public engine::Component {
public:
    bool drawsArrow = false;
    float size = 1;
    bool showsGizmo = true;
    engine::Color color{1, 0.92f, 0.016f, 1};
    static void describe(engine::Type<Invisiparent>& type);
    void onDrawGizmos() override;
};

}  // namespace Tarnwick
