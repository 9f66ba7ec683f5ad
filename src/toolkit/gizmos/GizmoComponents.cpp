/*
 * Draws editor markers through the sink that GizmoExtensions hands out, and draws nothing when
 * there is no sink. The bone and bounds components gather the active objects of their subtree in
 * update, guarded by a dirty flag. The bone drawing then reads that cached list, while the bounds
 * are measured again on each update and passed on to a box collider if one is set. The remaining
 * components keep no cache and read their transforms, camera or dots at the moment of drawing.
 */
#include "toolkit/gizmos/GizmoComponents.hpp"

#include <limits>

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

ENGINE_REGISTER(Tarnwick::DrawAxis);
ENGINE_REGISTER(Tarnwick::DrawAxisGizmo);
ENGINE_REGISTER(Tarnwick::DrawBoneGizmo);
ENGINE_REGISTER(Tarnwick::DrawBoundsGizmo);
ENGINE_REGISTER(Tarnwick::DrawCameraVolumeGizmo);
ENGINE_REGISTER(Tarnwick::ConnectTheDotsGizmo);
ENGINE_REGISTER(Tarnwick::Invisiparent);

namespace Tarnwick {

using engine::Vector3;

namespace {
// Every active object of the subtree, the root first.
void gatherActive(engine::Transform& t, std::vector<engine::Ref<engine::SceneObject>>& out) {
    // An inactive object ends the walk here, so its whole branch is left out, and an inactive root
    // yields an empty list. The list is only appended to, so callers clear it first.
    if (!t.sceneObject().isActiveInHierarchy()) return;
    out.push_back(&t.sceneObject());
    for (engine::Transform* child : t.children()) gatherActive(*child, out);
}
}  // namespace

void DrawAxis::describe(engine::Type<DrawAxis>& type) { type.field<&DrawAxis::gizmoSize>("gizmoSize"); }

void DrawAxis::onDrawGizmos() {
    if (GizmoExtensions::Sink()) GizmoExtensions::DrawAxis(transform(), gizmoSize);
}

void DrawAxisGizmo::describe(engine::Type<DrawAxisGizmo>& type) {
    type.field<&DrawAxisGizmo::sphere>("sphere")
        .field<&DrawAxisGizmo::axis>("axis")
        .field<&DrawAxisGizmo::sphereRadius>("sphereRadius")
        .field<&DrawAxisGizmo::axisRadius>("axisRadius")
        .field<&DrawAxisGizmo::highlightSelected>("highlightSelected");
}

void DrawAxisGizmo::onDrawGizmos() {
    // With highlightSelected set, nothing is drawn here and the markers are left to the call for
    // the selected object.
    if (!highlightSelected) DrawGizmosSelected();
}

void DrawAxisGizmo::DrawGizmosSelected() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    if (sphere) sink->drawWireSphere(transform().position(), sphereRadius);
    if (axis) GizmoExtensions::DrawAxis(transform(), axisRadius);
}

void DrawBoneGizmo::describe(engine::Type<DrawBoneGizmo>& type) {
    type.field<&DrawBoneGizmo::lineScale>("lineScale").field<&DrawBoneGizmo::drawAxis>("drawAxis");
}

// Gathers only when dirty, so an object added or activated later is missing until the flag is set
// again. The drawing sets it when the list is empty or an object in it is gone.
void DrawBoneGizmo::update() {
    if (!dirty) return;
    targets.clear();
    gatherActive(transform(), targets);
    dirty = false;
}

void DrawBoneGizmo::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (targets.empty()) dirty = true;
    if (!sink || targets.empty()) return;
    const engine::Color translucent{1, 1, 1, 0.25f};
    sink->setColor(translucent);
    for (const auto& target : targets) {
        // A destroyed object makes the cached list stale. Drawing stops at once, so the rest of
        // the skeleton is missing until the next update gathers again.
        if (!target) {
            dirty = true;
            return;
        }
        engine::Transform& t = target->transform();
        if (drawAxis) {
            GizmoExtensions::DrawAxis(t, lineScale);
        } else {
            for (Vector3 a : {t.forward(), t.up(), t.right()})
                sink->drawLine(t.position() - a * lineScale, t.position() + a * lineScale);
        }
        // The root shares its parent with this component's own transform and gets no line, because
        // that parent lies outside the skeleton. The other objects are joined to their parents.
        if (t.parent() != transform().parent() && t.parent()) {
            // Set again for each joint, so the line's colour does not depend on what the axis
            // drawing left in the sink.
            sink->setColor(translucent);
            sink->drawLine(t.position(), t.parent()->position());
        }
    }
}

void DrawBoundsGizmo::describe(engine::Type<DrawBoundsGizmo>& type) {
    type.field<&DrawBoundsGizmo::target>("target").field<&DrawBoundsGizmo::renderers>("renderers");
}

void DrawBoundsGizmo::Encapsulate(engine::MeshRenderer& renderer) {
    for (const auto& listed : renderers)
        if (listed.get() == &renderer) return;
    renderers.push_back(&renderer);
}

void DrawBoundsGizmo::Check() {
    // Runs from the back so that an erase does not shift entries still to be visited. Testing
    // before the decrement also lets an empty list end the loop at once, although the index is
    // unsigned.
    for (std::size_t i = renderers.size(); i-- > 0;)
        if (!renderers[i]) renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(i));
}

void DrawBoundsGizmo::update() {
    // Must come first, because the loop over the renderers below dereferences each entry without a
    // test.
    Check();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The box restarts at the origin on each update, so it can shrink again when things move
    // closer. A lone transform at x = 10 gives a box from about 0 to 10 on that axis, centred near
    // 5.
    bound = engine::Bounds(Vector3{}, Vector3{tiny, tiny, tiny});
    if (dirty) {
        trans.clear();
        gatherActive(transform(), trans);
        dirty = false;
    }
    for (const auto& renderer : renderers) bound.encapsulate(renderer->bounds());
    for (const auto& t : trans)
        if (t) bound.encapsulate(t->transform().position());
    if (!target) return;
    target->setSize(bound.size());
    target->setCenter(bound.center);
}

void DrawCameraVolumeGizmo::describe(engine::Type<DrawCameraVolumeGizmo>&) {}

void DrawCameraVolumeGizmo::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    auto* camera = getComponent<engine::Camera>();
    if (!sink || !camera) return;
    // The matrix belongs to the shared sink, so it is saved here and put back at the end;
    // otherwise later gizmos would be drawn in this camera's space.
    const engine::Matrix4x4 saved = sink->matrix();
    if (camera->orthographic) {
        // Unit scale keeps the object's own scale out of the box, whose measures come from the
        // camera alone.
        sink->setMatrix(
            engine::Matrix4x4::trs(transform().position(), transform().rotation(), Vector3{1, 1, 1}));
        // The orthographic size is half the height. Size 5, aspect 1.5, near 1 and far 101 give a
        // box 15 wide, 10 high and 100 deep, centred 51 ahead of the camera.
        const float h = 2 * camera->orthographicSize;
        sink->drawWireCube({0, 0, (camera->farClipPlane + camera->nearClipPlane) * 0.5f},
                           {h * camera->aspect(), h, camera->farClipPlane - camera->nearClipPlane});
    } else {
        sink->setMatrix(transform().localToWorld());
        sink->drawFrustum({0, 0, 0}, camera->fieldOfView, camera->farClipPlane, camera->nearClipPlane,
                          camera->aspect());
    }
    sink->setMatrix(saved);
}

void ConnectTheDotsGizmo::describe(engine::Type<ConnectTheDotsGizmo>& type) {
    type.field<&ConnectTheDotsGizmo::gizmoColor>("gizmoColor").field<&ConnectTheDotsGizmo::dots>("dots");
}

void ConnectTheDotsGizmo::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink || dots.empty()) return;
    sink->setColor(gizmoColor);
    // Starts at the second dot, so a single dot draws nothing. A missing dot breaks the chain on
    // both sides: with A, none, C there is no line from A to C.
    for (std::size_t i = 1; i < dots.size(); ++i)
        if (dots[i - 1] && dots[i])
            sink->drawLine(dots[i - 1]->transform().position(), dots[i]->transform().position());
}

void Invisiparent::describe(engine::Type<Invisiparent>& type) {
    type.field<&Invisiparent::drawsArrow>("drawsArrow")
        .field<&Invisiparent::size>("size")
        .field<&Invisiparent::showsGizmo>("showsGizmo")
        .field<&Invisiparent::color>("color");
}

void Invisiparent::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink || !showsGizmo) return;
    sink->setColor(color);
    if (drawsArrow)
        GizmoExtensions::DrawArrow(transform().position(), transform().rotation(), size);
    else
        GizmoExtensions::DrawCross(transform().position(), size);
}

}  // namespace Tarnwick
