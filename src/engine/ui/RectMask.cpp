/*
 * Works out clip rectangles on the screen by walking from an object's parent to the top and
 * intersecting the rectangles of the enabled masks met on the way. Drawing takes that result as
 * its clip, and the point test uses the same one, so the two agree. Nothing is cached: each call
 * reads the masks and their transforms anew.
 */
#include "engine/ui/RectMask.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_REGISTER(RectMask);

void RectMask::describe(Type<RectMask>&) {}

std::optional<Rect> RectMask::screenRect() const {
    const RectTransform* rect = getComponent<RectTransform>();
    const Canvas* canvas = getComponentInParent<Canvas>();
    if (!rect || !canvas) return std::nullopt;
    const Camera* camera = canvas->camera();
    if (canvas->rootCanvas().renderMode == RenderMode::worldSpace && !camera) return std::nullopt;
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (Vector3 corner : rect->worldCorners()) {
        // Without a camera the world corners serve as screen pixels as they are.
        const Vector3 p = camera ? camera->worldToScreenPoint(corner) : corner;
        low = Vector2::min(low, {p.x, p.y});
        high = Vector2::max(high, {p.x, p.y});
    }
    return Rect::minMaxRect(low.x, low.y, high.x, high.y);
}

namespace {
Rect overlap(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Where the two do not meet, the far edge is raised to the near one, giving an empty rectangle
    // instead of a negative size: 0 to 10 against 20 to 30 becomes 20 to 20.
    return Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

std::optional<Rect> RectMask::clipAbove(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const RectMask* mask = t->sceneObject().getComponent<RectMask>();
        if (!mask || !mask->enabled()) continue;
        if (const std::optional<Rect> own = mask->screenRect()) clip = clip ? overlap(*clip, *own) : *own;
    }
    // None here means unclipped, which differs from an empty rectangle.
    return clip;
}

bool RectMask::clips(const SceneObject& object, Vector2 screenPoint) {
    const std::optional<Rect> clip = clipAbove(object);
    return clip && !(screenPoint.x >= clip->xMin() && screenPoint.x <= clip->xMax() &&
                     screenPoint.y >= clip->yMin() && screenPoint.y <= clip->yMax());
}

}  // namespace engine::ui
