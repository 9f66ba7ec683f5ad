/*
 * Finds the graphics of one canvas that a screen point hits. The screen point is first turned into
 * a point on the canvas, then the canvas's objects are tested against it from last to first. Hits
 * are appended to the caller's list, which lets several canvases share one list.
 */
#include "engine/ui/events/GraphicRaycaster.hpp"

#include <cmath>
#include <optional>

#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"

namespace engine::ui {

ENGINE_REGISTER(GraphicRaycaster);

void GraphicRaycaster::describe(Type<GraphicRaycaster>&) {}

namespace {
/// Where the pointer meets the canvas: the point itself on a screen canvas, or where the camera's
/// ray through it crosses the plane of a world canvas.
std::optional<Vector3> pointOnCanvas(const Canvas& canvas, Vector2 screenPoint) {
    if (canvas.renderMode == RenderMode::screenSpace) return Vector3(screenPoint.x, screenPoint.y, 0);
    const Camera* camera = canvas.camera();
    if (!camera) return std::nullopt;
    // With the ray from the origin along (0, 0, 1) and the canvas at z = 5, the distance below is
    // 5 / 1 = 5.
    const Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0});
    const Vector3 normal = canvas.transform().forward();
    const float facing = Vector3::dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = Vector3::dot(canvas.transform().position() - ray.origin, normal) / facing;
    // The plane lies behind the ray's start.
    if (distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

// The rectangle is tested with the point on the canvas, the masks with the raw screen point.
bool takesHit(const Graphic& graphic, Vector3 point, Vector2 screenPoint) {
    const SceneObject& object = graphic.sceneObject();
    return graphic.raycastTarget && graphic.enabled() && graphic.rectTransform().containsWorldPoint(point) &&
           !RectMask::clips(object, screenPoint) && CanvasGroup::allowsRaycasts(object);
}
}  // namespace

void GraphicRaycaster::raycast(Vector2 screenPoint, std::vector<RaycastHit>& out) const {
    const Canvas* canvas = getComponent<Canvas>();
    if (!canvas) return;
    const std::optional<Vector3> point = pointOnCanvas(*canvas, screenPoint);
    if (!point) return;
    objects_.clear();
    UISystem::collect(sceneObject(), objects_);
    // Later objects come first, so the front of the list is the topmost hit.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        Graphic* graphic = (*it)->getComponent<Graphic>();
        if (graphic && takesHit(*graphic, *point, screenPoint)) out.push_back({graphic, *it});
    }
}

}  // namespace engine::ui
