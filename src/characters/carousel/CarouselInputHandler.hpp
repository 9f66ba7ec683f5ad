#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class CarouselItemSlot;

/// Drags the carousel's row sideways by mouse or finger and snaps it to the slot nearest the
/// centre when let go; arrow keys, A and D, and a gamepad's pad step one slot at a time.
class CarouselInputHandler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> selectionRoot;  // the row, whose children are the slots
    float dragScale = 0.01f;                         // row units per pixel of drag
    float snapTime = 0.2f;                           // seconds

    static void describe(engine::Type<CarouselInputHandler>& type);
    void update() override;

    void reset();
    /// Centres the row on the slot object at once and makes its slot the selection.
    void snapToKid(engine::SceneObject& kid);
    /// The same, sliding there over `snapTime`.
    void slideToKid(engine::SceneObject& kid);
    /// The only slot that may become the selection, or none.
    static engine::Ref<CarouselItemSlot>& selectLock();

private:
    void beginDrag(float x);
    void endDrag();
    void step(int direction);
    engine::SceneObject* nearestKid() const;
    int indexOfSelected() const;
    engine::Routine slide(float targetX, engine::Ref<CarouselItemSlot> slot);

    bool dragging_ = false;
    float dragStartX_ = 0, rootStartX_ = 0;
};

}  // namespace zorbly
