/*
 * Keeps a row of slots centred on one of them, by dragging with the mouse or by single steps from
 * keys and gamepad. The row's local x is the shared state: a slot is centred when row x plus slot
 * x is 0, and the current slot is worked out from that position, not stored. Drags and steps end
 * in slideToKid, while snapToKid jumps there at once. Either way the slot hears of its selection
 * only after the row has arrived.
 */
#include "characters/carousel/CarouselInputHandler.hpp"

#include <cmath>
#include <limits>

#include "characters/carousel/CarouselItemSlot.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"

ENGINE_REGISTER(zorbly::CarouselInputHandler);

namespace zorbly {

namespace {
const engine::PerWorld<engine::Ref<CarouselItemSlot>> lockedSlot;
// reset, beginDrag, snapToKid and slideToKid all stop the slide by this name, so an old slide
// never fights a new movement over the row's x.
constexpr const char* slideRoutine = "slide";

CarouselItemSlot* slotOf(engine::SceneObject& kid) {
    return kid.getComponentInChildren<CarouselItemSlot>(true);
}

bool stepPressed(const engine::Input& input, int direction) {
    using engine::Key;
    using engine::PadButton;
    const bool keys = direction < 0 ? input.keyDown(Key::LeftArrow) || input.keyDown(Key::A)
                                    : input.keyDown(Key::RightArrow) || input.keyDown(Key::D);
    const engine::Pad* pad = input.activePad();
    const PadButton button = direction < 0 ? PadButton::dpadLeft : PadButton::dpadRight;
    return keys || (pad && pad->buttons[static_cast<int>(button)].pressed);
}
}  // namespace

void CarouselInputHandler::describe(engine::Type<CarouselInputHandler>& type) {
    type.field<&CarouselInputHandler::selectionRoot>("selectionRoot", engine::required)
        .field<&CarouselInputHandler::dragScale>("dragScale")
        .field<&CarouselInputHandler::snapTime>("snapTime")
        .operation<&CarouselInputHandler::reset>("reset");
}

engine::Ref<CarouselItemSlot>& CarouselInputHandler::selectLock() { return *lockedSlot; }

void CarouselInputHandler::update() {
    const engine::Input& input = engine::Input::current();
    if (input.mouseButtonDown(engine::MouseButton::left)) beginDrag(input.mousePosition().x);
    if (dragging_) {
        auto& root = selectionRoot->transform();
        const engine::Vector3 at = root.localPosition();
        // Measured from where the press began, not from the last frame: with dragScale 0.01, a
        // pull of 150 pixels puts the row 1.5 units from rootStartX_.
        root.setLocalPosition(
            {rootStartX_ + (input.mousePosition().x - dragStartX_) * dragScale, at.y, at.z});
        if (!input.mouseButton(engine::MouseButton::left)) endDrag();
        // Keys and pad are not read while a drag is on, nor in the frame that ends it.
        return;
    }
    if (stepPressed(input, -1)) step(-1);
    if (stepPressed(input, 1)) step(1);
}

void CarouselInputHandler::reset() {
    // The row stays where it is, perhaps between two slots, and no slot is told that it was
    // selected.
    dragging_ = false;
    stopRoutine(slideRoutine);
}

void CarouselInputHandler::beginDrag(float x) {
    stopRoutine(slideRoutine);
    dragging_ = true;
    dragStartX_ = x;
    rootStartX_ = selectionRoot->transform().localPosition().x;
}

void CarouselInputHandler::endDrag() {
    dragging_ = false;
    if (engine::SceneObject* kid = nearestKid()) slideToKid(*kid);
}

void CarouselInputHandler::step(int direction) {
    const auto kids = selectionRoot->transform().children();
    // Without children the upper bound below would be -1, under the lower bound, which std::clamp
    // does not allow.
    if (kids.empty()) return;
    // At the last of 5 slots, 4 + 1 is clamped to 4, so the row slides to the same slot and
    // selects it again.
    const int next = std::clamp(indexOfSelected() + direction, 0, static_cast<int>(kids.size()) - 1);
    slideToKid(kids[next]->sceneObject());
}

int CarouselInputHandler::indexOfSelected() const {
    const auto kids = selectionRoot->transform().children();
    engine::SceneObject* nearest = nearestKid();
    for (int i = 0; i < static_cast<int>(kids.size()); ++i)
        if (&kids[i]->sceneObject() == nearest) return i;
    return 0;
}

engine::SceneObject* CarouselInputHandler::nearestKid() const {
    const float rootX = selectionRoot->transform().localPosition().x;
    engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* kid : selectionRoot->transform().children()) {
        if (!kid->sceneObject().isActive()) continue;
        // Slot positions are relative to the row: with the row at -3.5, slots at 3 and 6 are 0.5
        // and 2.5 from the centre. On a tie the earlier child wins.
        const float distance = std::fabs(rootX + kid->localPosition().x);
        if (distance < best) best = distance, nearest = &kid->sceneObject();
    }
    return nearest;
}

void CarouselInputHandler::snapToKid(engine::SceneObject& kid) {
    stopRoutine(slideRoutine);
    auto& root = selectionRoot->transform();
    const engine::Vector3 at = root.localPosition();
    root.setLocalPosition({-kid.transform().localPosition().x, at.y, at.z});
    if (CarouselItemSlot* slot = slotOf(kid)) slot->carouselSlotWasSelected();
}

void CarouselInputHandler::slideToKid(engine::SceneObject& kid) {
    stopRoutine(slideRoutine);
    startRoutine(slideRoutine, slide(-kid.transform().localPosition().x, slotOf(kid)));
}

engine::Routine CarouselInputHandler::slide(float targetX, engine::Ref<CarouselItemSlot> slot) {
    auto& root = selectionRoot->transform();
    const float fromX = root.localPosition().x;
    // With a snapTime of 0 the loop is skipped, so nothing is divided by zero and the row goes
    // straight to the target.
    for (float t = 0; t < snapTime; t += world().unscaledDeltaTime()) {
        const engine::Vector3 at = root.localPosition();
        root.setLocalPosition({engine::mathf::lerp(fromX, targetX, t / snapTime), at.y, at.z});
        co_await engine::nextFrame();
    }
    // The last pass of the loop stops short of the target, so the exact position is set here. A
    // slide that was stopped earlier does not get this far and selects nothing.
    const engine::Vector3 at = root.localPosition();
    root.setLocalPosition({targetX, at.y, at.z});
    if (slot) slot->carouselSlotWasSelected();
}

}  // namespace zorbly
