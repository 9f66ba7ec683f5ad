/*
 * Finds the outermost canvas above a given one and takes the scale and the camera from it, so a
 * nested canvas's own renderMode, worldCamera and scaler have no say in either. For a screen root,
 * driveRoot then writes the screen's size and centre into the rectangle's transform, dividing by
 * the same factor that scaleFactor reports.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"

namespace engine::ui {

ENGINE_REGISTER(Canvas);

void Canvas::describe(Type<Canvas>& type) {
    type.field<&Canvas::renderMode>("renderMode")
        .field<&Canvas::sortingOrder>("sortingOrder")
        .field<&Canvas::worldCamera>("worldCamera");
}

void Canvas::awake() { UISystem::of(sceneObject().world()); }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the very top instead of stopping at the first canvas found: for C inside B inside
    // A, root moves from C to B and ends at A.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* canvas = t->sceneObject().getComponent<Canvas>()) root = canvas;
    return *root;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(std::as_const(*this).rootCanvas()); }

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode != RenderMode::screenSpace) return 1;
    const CanvasScaler* scaler = root.getComponent<CanvasScaler>();
    const Screen& screen = Screen::current();
    const Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return scaler ? scaler->scaleFactorFor(size) : 1.0f;
}

Camera* Canvas::camera() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode != RenderMode::worldSpace) return nullptr;
    if (Camera* chosen = root.worldCamera.get()) return chosen;
    return Camera::main();
}

void Canvas::driveRoot(RectTransform& rect) const {
    if (renderMode != RenderMode::screenSpace || !isRootCanvas()) return;
    const Screen& screen = Screen::current();
    const float scale = scaleFactor();
    const Vector2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = pixels / scale;
    // Written only when they differ: every write moves the versions of the whole tree.
    Transform& t = rect.transform();
    // On a 1500 x 2668 screen at scale 2, sizeDelta is 750 x 1334 and the centre is (750, 1334);
    // the local scale of 2 set below brings the rectangle back to the screen's full size in
    // pixels.
    const Vector3 centre{pixels.x / 2, pixels.y / 2, 0};
    if (!(t.position() == centre)) t.setPosition(centre);
    if (!(t.rotation() == Quaternion::identity())) t.setRotation(Quaternion::identity());
    if (t.localScale().x != scale || t.localScale().y != scale) t.setLocalScale({scale, scale, 1});
}

}  // namespace engine::ui
