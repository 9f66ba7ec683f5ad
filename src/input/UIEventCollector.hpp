#pragma once
#include "engine/scene/Component.hpp"
#include "engine/ui/events/EventHandlers.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class TouchEventCollector;

/// Forwards the presses, drags and releases over the in-play touch panel to the play-plane collector.
class UIEventCollector : public engine::Component,
                         public engine::ui::PointerDownHandler,
                         public engine::ui::PointerUpHandler,
                         public engine::ui::PointerExitHandler,
                         public engine::ui::DragHandler,
                         public engine::ui::MoveHandler {
public:
    engine::Ref<TouchEventCollector> eventCollector;  // looked up at each event while unset

    static void describe(engine::Type<UIEventCollector>& type);

    void onPointerDown(engine::ui::PointerEvent& event) override;
    void onPointerUp(engine::ui::PointerEvent& event) override;
    void onPointerExit(engine::ui::PointerEvent& event) override;
    void onDrag(engine::ui::PointerEvent& event) override;
    void onMove(engine::ui::AxisEvent& event) override;

private:
    TouchEventCollector* collector();
    void startTouchUnlessDown();
};

}  // namespace zorbly
