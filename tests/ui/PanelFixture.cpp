/*
 * Builds the world that panel tests share: an animation host, a canvas root with a panel registry,
 * and on request recorded panels and a run controller. The recorders all write to the fixture's
 * one message list, which boot empties so that a test reads only what happens after it.
 */
#include "ui/PanelFixture.hpp"

#include "engine/scene/Type.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {

ENGINE_REGISTER(MessageRecorder);

void MessageRecorder::describe(engine::Type<MessageRecorder>& type) {
    type.operation<&MessageRecorder::panelWillMoveIn>("panelWillMoveIn")
        .operation<&MessageRecorder::panelDidMoveIn>("panelDidMoveIn")
        .operation<&MessageRecorder::panelWillMoveOut>("panelWillMoveOut")
        .operation<&MessageRecorder::panelDidMoveOut>("panelDidMoveOut");
}

// Without a list the message is dropped. A panel "Shop" adds entries such as
// "Shop:panelDidMoveIn".
void MessageRecorder::note(const char* message) {
    if (record) record->push_back(sceneObject().name() + ":" + message);
}

namespace {

engine::SceneObject& makeRoot(engine::World& world) {
    auto& helper = world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
    helper.linear = engine::AnimationCurve::linear(0, 0, 1, 1);
    helper.easeInEaseOut = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    helper.easeIn = engine::AnimationCurve::linear(0, 0, 1, 1);
    helper.easeOut = engine::AnimationCurve::linear(0, 0, 1, 1);
    // Rises to 1.2 half-way and settles at 1.
    helper.overshoot = engine::AnimationCurve::linear(0, 0, 1, 1);
    helper.overshoot.addKey(0.5f, 1.2f);
    engine::SceneObject& root = world.createObject("UI");
    root.addComponent<engine::ui::RectTransform>().sizeDelta = {750, 1334};
    root.addComponent<engine::ui::Canvas>();
    return root;
}

}  // namespace

// makeRoot uses the world and the registry is added to the root, so the header must keep declaring
// world, root and panels in that order.
PanelFixture::PanelFixture() : root(makeRoot(world)), panels(root.addComponent<PanelHelper>()) {
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
}

PanelMover& PanelFixture::addPanel(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject& object = world.createObject(name, &(parent ? *parent : root).transform());
    object.addComponent<engine::ui::RectTransform>();
    object.addComponent<MessageRecorder>().record = &messages;
    return object.addComponent<PanelMover>();
}

void PanelFixture::boot() {
    panels.bootstrap();
    messages.clear();
}

GameController& PanelFixture::makeGame() {
    engine::SceneObject& object = world.createObject("Game");
    // Inactive while the flag is set, so the controller cannot wake with bootOnStart still at its
    // default.
    object.setActive(false);
    auto& controller = object.addComponent<GameController>();
    controller.bootOnStart = false;
    object.setActive(true);
    return controller;
}

}  // namespace zorbly::testing
