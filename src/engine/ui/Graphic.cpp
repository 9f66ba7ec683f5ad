/*
 * Holds what graphics share: their rectangle, canvas, drawn colour, pixel density and the building
 * of their mesh. The density follows the canvas: its camera's view counts for a world canvas, the
 * transform's scale alone otherwise.
 */
#include "engine/ui/Graphic.hpp"

#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIMesh.hpp"

namespace engine::ui {

ENGINE_REGISTER(Graphic);

void Graphic::describe(Type<Graphic>& type) {
    type.field<&Graphic::color>("color").field<&Graphic::raycastTarget>("raycastTarget");
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = getComponent<RectTransform>();
    // Adds the missing component, so even this const call can change the object.
    if (!rect) rect = &sceneObject().addComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(); }

Color32 Graphic::drawnColour() const { return Color32(color * tint_); }

namespace {
/// Pixels per world unit where a world canvas stands, as its camera sees it.
float cameraPixelsPerUnit(const Camera& camera, Vector3 at) {
    // Depth along the view direction, not straight-line distance, since that alone sets how much
    // height a perspective camera sees.
    const float distance = Vector3::dot(at - camera.transform().position(), camera.transform().forward());
    // An orthographicSize of 5 sees 10 units, so 1000 pixels give 100 per unit. The floor on the
    // distance keeps a canvas at or behind the camera from giving a zero or negative height.
    const float height = camera.orthographic ? camera.orthographicSize * 2
                                             : 2 * std::max(distance, 1e-3f) *
                                                   std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return static_cast<float>(camera.pixelHeight()) / height;
}
}  // namespace

float Graphic::pixelsPerUnit() const {
    const float scale = std::abs(transform().lossyScale().y);
    const Canvas* home = canvas();
    const Camera* camera = home ? home->camera() : nullptr;
    return camera ? scale * cameraPixelsPerUnit(*camera, transform().position()) : scale;
}

void Graphic::build(UIMesh& mesh) const {
    mesh.clear();
    populate(mesh);
    // Effects run after populate, in component order, so each one changes the mesh the one before
    // it left.
    for (Component* c : sceneObject().components())
        if (auto* effect = engine::detail::fastCast<const MeshEffect>(c); effect && effect->enabled())
            effect->modify(mesh);
}

}  // namespace engine::ui
