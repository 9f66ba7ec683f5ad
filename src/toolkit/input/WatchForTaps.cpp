/*
 * Turns touches that begin over the component's collider into clicks and hover callbacks. `update`
 * subscribes to each such new touch and enters the widget among its receivers; `TouchUpdated` then
 * hears the touch until it ends, clicks if the widget is still top receiver and under it, and
 * drops it.
 */
#include "toolkit/input/WatchForTaps.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "toolkit/input/VVInput.hpp"

namespace Tarnwick {

ENGINE_REGISTER(WatchForTaps);

void WatchForTaps::describe(engine::Type<WatchForTaps>& type) {
    type.field<&WatchForTaps::guiDepth>("guiDepth").field<&WatchForTaps::inputEnabled>("inputEnabled");
}

// Only the subscriptions: the arbitration records may already be gone with the world.
WatchForTaps::~WatchForTaps() {
    // The handlers capture `this`, so one left subscribed would run on a destroyed object.
    for (Watched& watched : watchingTouches) watched.touch->TouchUpdated.Remove(watched.subscription);
}

engine::Collider* WatchForTaps::TouchCollider() {
    if (!touchCollider) touchCollider = getComponent<engine::Collider>();
    return touchCollider.get();
}

// The main camera found on first use is kept, even if another becomes main later.
engine::Camera* WatchForTaps::TouchCamera() {
    if (!touchCamera) touchCamera = engine::Camera::main();
    return touchCamera.get();
}

void WatchForTaps::InputEnabled(bool enabled) {
    if (enabled != inputEnabled) ResetTouches();
    inputEnabled = enabled;
}

void WatchForTaps::update() {
    const bool wasHovering = hovering_;
    hovering_ = false;
    if (!inputEnabled) return;
    for (const auto& touch : VVInput::NewTouches()) {
        if (!touch->IsOverCollider(TouchCollider(), TouchCamera(), GetInputLayer())) continue;
        auto id = touch->TouchUpdated.Add([this](VVTouch& t) { TouchUpdated(t); });
        touch->GUITouch().Add(this);
        watchingTouches.push_back({touch, id});
        hovering_ = true;
    }
    // Only reached when no new touch landed this frame; the first watched touch that qualifies
    // settles it.
    for (std::size_t i = 0; !hovering_ && i < watchingTouches.size(); ++i) {
        VVTouch& touch = *watchingTouches[i].touch;
        hovering_ = touch.IsOverCollider(TouchCollider(), TouchCamera(), GetInputLayer()) &&
                    touch.GUITouch().IsTopReceiver(this);
    }
    if (!wasHovering && hovering_) BeganHovering();
    if (wasHovering && !hovering_) StoppedHovering();
}

// A cancelled touch is released without a click.
void WatchForTaps::TouchUpdated(VVTouch& touch) {
    if (touch.Phase == InputPhase::Ended && touch.GUITouch().IsTopReceiver(this) &&
        touch.IsOverCollider(TouchCollider(), TouchCamera(), GetInputLayer()))
        Clicked();
    if (touch.IsAlive()) return;
    // It stays among the touch's receivers, which go with the touch: the widgets that hear the end
    // after it must still lose to it.
    for (std::size_t i = 0; i < watchingTouches.size(); ++i)
        if (watchingTouches[i].touch.get() == &touch) return release(i, false);
}

void WatchForTaps::release(std::size_t index, bool leaveReceivers) {
    // A copy, because the erase below destroys the entry.
    Watched watched = watchingTouches[index];
    watched.touch->TouchUpdated.Remove(watched.subscription);
    if (leaveReceivers) watched.touch->GUITouch().Remove(this);
    watchingTouches.erase(watchingTouches.begin() + static_cast<std::ptrdiff_t>(index));
}

// Also leaves the touches' receivers, unlike a normal end, since these touches may go on and other
// widgets should be able to win them. Working from the back means no entry has to shift.
void WatchForTaps::ResetTouches() {
    while (!watchingTouches.empty()) release(watchingTouches.size() - 1, true);
}

}  // namespace Tarnwick
