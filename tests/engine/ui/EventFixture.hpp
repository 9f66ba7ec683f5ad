/*
 * Gives pointer tests a canvas that can be hit and a record of what was hit. Tests feed presses
 * and moves to the input module, and the images found under the pointer decide which handlers are
 * called. Recorders on the images append to one shared list, so its order shows the order of
 * delivery across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIFixture.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/events/GraphicRaycaster.hpp"
#include "engine/ui/events/UIInputModule.hpp"

namespace uitest {

/// Writes down every pointer event its object gets, as "name:event".
class PointerRecorder : public engine::Component,
                        public engine::ui::PointerEnterHandler,
                        public engine::ui::PointerExitHandler,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler,
                        public engine::ui::PointerClickHandler,
                        public engine::ui::BeginDragHandler,
                        public engine::ui::DragHandler,
                        public engine::ui::EndDragHandler {
public:
    // Not owned. Has to be set before the first event, as note() uses it unchecked.
    std::vector<std::string>* log = nullptr;
    void note(const char* what) { log->push_back(sceneObject().name() + ":" + what); }
    void onPointerEnter(engine::ui::PointerEvent&) override { note("enter"); }
    void onPointerExit(engine::ui::PointerEvent&) override { note("exit"); }
    void onPointerDown(engine::ui::PointerEvent&) override { note("down"); }
    void onPointerUp(engine::ui::PointerEvent&) override { note("up"); }
    void onPointerClick(engine::ui::PointerEvent&) override { note("click"); }
    void onBeginDrag(engine::ui::PointerEvent&) override { note("beginDrag"); }
    void onDrag(engine::ui::PointerEvent&) override { note("drag"); }
    void onEndDrag(engine::ui::PointerEvent&) override { note("endDrag"); }
};

/// A screen canvas of 750 x 1334 units (one a pixel) that takes hits, an event system and an
/// input module.
class EventFixture : public UIFixture {
protected:
    EventFixture() {
        canvas_ = &screenCanvas();
        raycaster_ = &canvas_->sceneObject().addComponent<engine::ui::GraphicRaycaster>();
        engine::SceneObject& events = world().createObject("EventSystem");
        events_ = &events.addComponent<engine::ui::EventSystem>();
        input_ = &events.addComponent<engine::ui::UIInputModule>();
    }

    /// An image at `area` (x, y from the canvas's bottom left) under `parent`, or the canvas.
    engine::ui::Image& box(std::string name, engine::Rect area, engine::Component* parent = nullptr) {
        // The area is placed from the bottom left of the parent: a box at x = -100 beneath one at
        // x = 400 starts at x = 300.
        engine::ui::RectTransform& r = rect(parent ? *parent : *canvas_, std::move(name), {0, 0}, {0, 0},
                                            area.position(), area.size(), {0, 0});
        // An image made here has no pointer handler of its own; its events go to the nearest one
        // above it.
        return r.sceneObject().addComponent<engine::ui::Image>();
    }
    /// The same, recording its pointer events.
    engine::ui::Image& recorded(std::string name, engine::Rect area, engine::Component* parent = nullptr) {
        engine::ui::Image& image = box(std::move(name), area, parent);
        image.sceneObject().addComponent<PointerRecorder>().log = &log_;
        return image;
    }

    // Filled by the constructor; the objects belong to the world, not to the fixture.
    engine::ui::Canvas* canvas_ = nullptr;
    engine::ui::GraphicRaycaster* raycaster_ = nullptr;
    engine::ui::EventSystem* events_ = nullptr;
    engine::ui::UIInputModule* input_ = nullptr;
    // Holds the events of all recorded images in order of arrival; a test that has several phases
    // clears it itself.
    std::vector<std::string> log_;
};

}  // namespace uitest
