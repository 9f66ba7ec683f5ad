#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

class Canvas;
class Graphic;

/// A graphic under a screen point.
struct RaycastHit {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
};

/// Holds the interface's one current selection, the object that keyboard and gamepad input act
/// on, and finds what lies under a screen point through the canvases' raycasters.
class EventSystem : public Component {
public:
    Ref<SceneObject> firstSelected;  // selected by the first navigation step when nothing is
    int pixelDragThreshold = 10;     // screen pixels a press must move to start a drag

    /// The scene's active event system, or none.
    static EventSystem* current();

    SceneObject* currentSelected() const { return selected_.get(); }
    /// Deselects the old selection and selects the new one (none clears it). A change asked for
    /// from inside a select or deselect handler is ignored.
    void setSelected(SceneObject* object);
    bool alreadySelecting() const { return selecting_; }

    /// Every graphic that takes hits under a screen point, topmost first: screen canvases over
    /// world ones, higher sorting orders first, later in the hierarchy first.
    void raycastAll(Vector2 screenPoint, std::vector<RaycastHit>& out) const;

    static void describe(Type<EventSystem>& type);

private:
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    mutable std::vector<Canvas*> canvases_;  // the root canvases, kept from hit to hit
};

}  // namespace engine::ui
