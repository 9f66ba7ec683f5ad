/*
 * Keeps one selected object and tells the old and the new one when it changes, and gathers the
 * graphics under a screen point from the root canvases. Selection events go straight to the object
 * concerned, without climbing to its parents.
 */
#include "engine/ui/events/EventSystem.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UISystem.hpp"
#include "engine/ui/events/Dispatch.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/ui/events/GraphicRaycaster.hpp"

namespace engine::ui {

ENGINE_REGISTER(EventSystem);

void EventSystem::describe(Type<EventSystem>& type) {
    type.field<&EventSystem::firstSelected>("firstSelected")
        .field<&EventSystem::pixelDragThreshold>("pixelDragThreshold");
}

EventSystem* EventSystem::current() {
    World* world = World::currentOrNull();
    EventSystem* found = world ? world->findObjectOfType<EventSystem>() : nullptr;
    return found && found->enabled() ? found : nullptr;
}

void EventSystem::setSelected(SceneObject* object) {
    if (selecting_ || selected_.get() == object) return;
    // Raised around both handlers, so a nested call returns at the guard above.
    selecting_ = true;
    BaseEvent event;
    execute(selected_.get(), &DeselectHandler::onDeselect, event);
    // Stored between the two events: a deselect handler still reads the old selection, a select
    // handler the new one.
    selected_ = object;
    event = {};
    execute(object, &SelectHandler::onSelect, event);
    selecting_ = false;
}

void EventSystem::raycastAll(Vector2 screenPoint, std::vector<RaycastHit>& out) const {
    out.clear();
    UISystem::of(world()).rootCanvases(canvases_);
    // Walked from the back, so hits on the last canvas come first in `out`.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        const GraphicRaycaster* raycaster = (*it)->getComponent<GraphicRaycaster>();
        if (raycaster && raycaster->enabled()) raycaster->raycast(screenPoint, out);
    }
}

}  // namespace engine::ui
