/*
 * Implements small development components: contact logging, a smoothed frame-rate display, touch
 * sampling, cursor hiding, and components that remove others or themselves. They work
 * independently of one another, driven by callbacks such as start, update, onEnable and the
 * trigger events, with bootstrap as a registered operation. The describe methods bind field names
 * to members.
 */
#include "tools/devkit/DeveloperComponents.hpp"

#include <fmt/format.h>

#include "config/EnvironmentController.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/values/Mathf.hpp"
#include "foundation/logging/VDebug.hpp"
#include "player/PlayerController.hpp"

ENGINE_REGISTER(zorbly::ColliderEvent);
ENGINE_REGISTER(zorbly::FPSDisplay);
ENGINE_REGISTER(zorbly::GifCreator);
ENGINE_REGISTER(zorbly::GifCreatorZorblySetup);
ENGINE_REGISTER(zorbly::HideCursorOnStart);
ENGINE_REGISTER(zorbly::HeatmapTouchCollector);
ENGINE_REGISTER(zorbly::DebugTUIOInput);
ENGINE_REGISTER(zorbly::DeleteComponentOnEnable);

namespace zorbly {

void ColliderEvent::describe(engine::Type<ColliderEvent>&) {}

void ColliderEvent::onTriggerEnter(engine::Collider& other) { Log("OnTriggerEnter", other.sceneObject()); }
void ColliderEvent::onTriggerStay(engine::Collider& other) { Log("OnTriggerStay", other.sceneObject()); }
void ColliderEvent::onTriggerExit(engine::Collider& other) { Log("OnTriggerExit", other.sceneObject()); }
void ColliderEvent::onTriggerEnter2D(engine::Collider2D& other) {
    Log("OnTriggerEnter2D", other.sceneObject());
}
void ColliderEvent::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Without a collider there is no second name to log, so the contact goes unreported.
    if (collision.collider) Log("OnCollisionEnter2D", collision.collider->sceneObject());
}

// Puts the contact first, then this object, then the other: "OnTriggerEnter Ship Coin".
void ColliderEvent::Log(const char* contact, const engine::SceneObject& other) const {
    Tarnwick::VDebug::Log(std::string(contact) + " " + sceneObject().name() + " " + other.name());
}

void FPSDisplay::describe(engine::Type<FPSDisplay>& type) { type.field<&FPSDisplay::myText>("myText"); }

void FPSDisplay::update() {
    // Looked up again on each update until a Text is found; one set beforehand is kept.
    if (!myText) myText = getComponent<engine::ui::Text>();
    const float dt = world().deltaTime();
    // A frame of zero length has no rate; leaving here avoids dividing by zero and keeps the last
    // text.
    if (dt <= 0) return;
    // Moves the shown rate towards the current one by a weight of twice the frame time. From 40
    // with dt 0.02, the current rate is 50, the weight 0.04 and the result 40.4. At a dt of 0.5 or
    // more the weight is clamped to 1, so the value lands on 1/dt instead of overshooting.
    lowPassFilterValue += (1 / dt - lowPassFilterValue) * engine::mathf::clamp01(2 * dt);
    if (myText) myText->setText(fmt::format("{:.1f}", lowPassFilterValue));
}

void GifCreator::ObjectToRender::describe(engine::Type<ObjectToRender>& type) {
    type.field<&ObjectToRender::FramesParent>("FramesParent")
        .field<&ObjectToRender::Frames>("Frames")
        .field<&ObjectToRender::FramesPerSecond>("FramesPerSecond");
}

void GifCreator::describe(engine::Type<GifCreator>& type) {
    type.field<&GifCreator::OutputDirectory>("OutputDirectory")
        .field<&GifCreator::OutputResolution>("OutputResolution")
        .field<&GifCreator::ObjectParent>("ObjectParent")
        .field<&GifCreator::DeletePngsOnCompletion>("DeletePngsOnCompletion")
        .field<&GifCreator::ResizeToFit>("ResizeToFit")
        .field<&GifCreator::ResizeStartHighScale>("ResizeStartHighScale")
        .field<&GifCreator::ResizeEmptyBorder>("ResizeEmptyBorder")
        .field<&GifCreator::CenterInFrame>("CenterInFrame")
        .field<&GifCreator::ApplyAA>("ApplyAA")
        .field<&GifCreator::ObjectsToRender>("ObjectsToRender");
}

void GifCreatorZorblySetup::describe(engine::Type<GifCreatorZorblySetup>&) {}

void HideCursorOnStart::describe(engine::Type<HideCursorOnStart>&) {}

void HideCursorOnStart::start() { engine::Input::current().setCursorVisible(false); }

void HeatmapTouchCollector::describe(engine::Type<HeatmapTouchCollector>& type) {
    type.field<&HeatmapTouchCollector::player>("player")
        .field<&HeatmapTouchCollector::heatmapInputCaptureRate>("heatmapInputCaptureRate")
        .operation<&HeatmapTouchCollector::bootstrap>("bootstrap");
}

void HeatmapTouchCollector::bootstrap() {
    // Removes the whole scene object, not just this component, unless the flag is on.
    if (!EnvironmentController::boolForKey("heatmapAnalytics")) world().destroy(sceneObject());
}

void HeatmapTouchCollector::update() {
    const engine::Input& input = engine::Input::current();
    engine::Vector2 point;
    // A touch takes precedence over the mouse, and only the first touch counts; with neither, no
    // sample is taken.
    if (!input.touches().empty())
        point = input.touches().front().position;
    else if (input.mouseButton(engine::MouseButton::left))
        point = input.mousePosition();
    else
        return;
    // With a rate of 30, samples fall on frame counts divisible by 30 while something is pressed.
    // The test for a positive rate comes first because a modulo by zero is undefined.
    if (heatmapInputCaptureRate > 0 && world().frameCount() % heatmapInputCaptureRate == 0)
        lastSample = point, ++samples;
}

void DebugTUIOInput::KeyBinding::describe(engine::Type<KeyBinding>& type) {
    type.field<&KeyBinding::key>("key").field<&KeyBinding::symbolId>("symbolId");
}

void DebugTUIOInput::describe(engine::Type<DebugTUIOInput>& type) {
    type.field<&DebugTUIOInput::bindings>("bindings");
}

// Removes this component alone as it wakes, leaving its scene object in place.
void DebugTUIOInput::awake() { world().destroy(*this); }

void DeleteComponentOnEnable::describe(engine::Type<DeleteComponentOnEnable>& type) {
    type.field<&DeleteComponentOnEnable::theComponents>("theComponents")
        .field<&DeleteComponentOnEnable::imediate>("imediate");
}

void DeleteComponentOnEnable::onEnable() {
    for (const auto& component : theComponents) {
        // Empty entries are skipped because the calls below dereference them.
        if (!component) continue;
        if (imediate)
            world().destroyImmediate(*component);
        else
            world().destroy(*component);
    }
}

}  // namespace zorbly
