#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/events/EventSystem.hpp"

namespace engine::ui {

/// Lets the pointer hit the graphics of the canvas on its object. Switched off, the canvas takes
/// no hits. Only raycasters on root canvases are asked; they cover the canvases nested inside.
class GraphicRaycaster : public Component {
public:
    /// The graphics of its canvas under a screen point, topmost first.
    void raycast(Vector2 screenPoint, std::vector<RaycastHit>& out) const;

    static void describe(Type<GraphicRaycaster>& type);

private:
    mutable std::vector<SceneObject*> objects_;  // the canvas's objects, kept from hit to hit
};

}  // namespace engine::ui
