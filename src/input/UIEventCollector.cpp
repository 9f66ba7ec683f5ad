/*
 * Turns pointer and axis events into touchDown and touchUp calls on one collector. Down, up and
 * exit are passed straight on, while drag and move start a touch only when none is down, so a
 * pointer that left the panel and came back can begin a new one.
 */
#include "input/UIEventCollector.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "input/TouchEventCollector.hpp"

namespace zorbly {

ENGINE_REGISTER(UIEventCollector);

void UIEventCollector::describe(engine::Type<UIEventCollector>& type) {
    type.field<&UIEventCollector::eventCollector>("eventCollector");
}

TouchEventCollector* UIEventCollector::collector() {
    // A search that finds nothing leaves the reference unset, so callers must check for null, and
    // the next event searches again.
    if (!eventCollector) eventCollector = engine::World::current().findObjectOfType<TouchEventCollector>();
    return eventCollector.get();
}

void UIEventCollector::startTouchUnlessDown() {
    if (TouchEventCollector* c = collector(); c && !c->touchIsDown) c->touchDown();
}

void UIEventCollector::onPointerDown(engine::ui::PointerEvent&) {
    if (TouchEventCollector* c = collector()) c->touchDown();
}

void UIEventCollector::onPointerUp(engine::ui::PointerEvent&) {
    if (TouchEventCollector* c = collector()) c->touchUp();
}

void UIEventCollector::onPointerExit(engine::ui::PointerEvent&) {
    if (TouchEventCollector* c = collector()) c->touchUp();
}

void UIEventCollector::onDrag(engine::ui::PointerEvent&) { startTouchUnlessDown(); }
void UIEventCollector::onMove(engine::ui::AxisEvent&) { startTouchUnlessDown(); }

}  // namespace zorbly
