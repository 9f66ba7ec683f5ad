/*
 * Checks the way from raw input events to the handlers of interface objects, using one log of what
 * those objects heard. Pointers travel from the mouse and fingers to whatever lies under them.
 * Navigation travels from keys through actions and a feed component to the selected object, so the
 * feed needs its actions assigned and something selected before the keys are pressed. Events are
 * queued first and take effect when the world steps.
 */
#include <gtest/gtest.h>

#include "engine/input/ActionSet.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/UIActionFeed.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/EventFixture.hpp"

namespace input_tests {
namespace {

using engine::Key;

/// Writes down the navigation its object gets while selected.
class NavigationRecorder : public engine::Component,
                           public engine::ui::MoveHandler,
                           public engine::ui::SubmitHandler,
                           public engine::ui::CancelHandler {
public:
    // Must be set before the first event, as the handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    void onMove(engine::ui::AxisEvent& event) override {
        log->push_back("move " + std::to_string(int(event.direction)));
    }
    void onSubmit(engine::ui::BaseEvent&) override { log->push_back("submit"); }
    void onCancel(engine::ui::BaseEvent&) override { log->push_back("cancel"); }
};

/// The interface of a scene, fed by input as the window feeds it.
class InterfaceFeed : public uitest::EventFixture {
protected:
    InterfaceFeed() { world().addSystem(input); }
    engine::InputEvents& events() { return input->events(); }
    void tap(Key k) {
        events().key(k, true);
        events().key(k, false);
    }
    std::shared_ptr<engine::Input> input = std::make_shared<engine::Input>();
};

TEST_F(InterfaceFeed, TheMouseAndFingersReachTheInterface) {
    recorded("box", {100, 100, 200, 200});
    events().mouseMoved({150, 150}, {});
    events().mouseButton(engine::MouseButton::left, true);
    step();
    events().mouseButton(engine::MouseButton::left, false);
    events().touch(0, engine::TouchPhase::began, {120, 120});
    step();
    events().touch(0, engine::TouchPhase::ended, {120, 120});
    step();
    // The mouse is released in the frame the finger lands, and its up and click come first. The
    // finger gets an exit because it is gone once lifted; the mouse stays over the box and gets
    // none.
    EXPECT_EQ(log_, (std::vector<std::string>{"box:enter", "box:down", "box:up", "box:click",  // the mouse
                                              "box:enter", "box:down", "box:up", "box:click", "box:exit"}));
}

TEST_F(InterfaceFeed, ActionsNavigateSubmitAndCancel) {
    engine::ActionSet set;
    // The returned references are used after further actions are added, so the set must keep its
    // actions in place.
    auto key = [&set](const char* name, Key k) -> engine::Action& {
        engine::Action& action = set.add(name);
        action.addBinding(engine::Binding::of(k));
        return action;
    };
    engine::Action &left = key("left", Key::LeftArrow), &right = key("right", Key::RightArrow);
    engine::Action &down = key("down", Key::DownArrow), &up = key("up", Key::UpArrow);
    auto& feed = input_->sceneObject().addComponent<engine::UIActionFeed>();
    feed.moveAction = &set.addTwoAxis("move", left, right, down, up);
    feed.submitAction = &key("submit", Key::Return);
    feed.cancelAction = &key("cancel", Key::Escape);
    engine::SceneObject& target = world().createObject("target");
    target.addComponent<NavigationRecorder>().log = &log_;
    events_->setSelected(&target);

    events().key(Key::DownArrow, true);
    // At 60 frames a second the moves fall on frames 1, 31 and 37. The next would be on 43, so 42
    // steps give exactly three.
    step(42);  // a move at once, then after half a second, then every tenth
    events().key(Key::DownArrow, false);
    events().key(Key::LeftArrow, true);
    events().key(Key::UpArrow, true);  // a diagonal goes nowhere
    step(3);
    tap(Key::Return);
    // A tap takes two frames, one for the press and one for the release, and must submit only
    // once.
    step(2);
    tap(Key::Escape);
    step(2);
    const std::string down3 = "move " + std::to_string(int(engine::ui::MoveDirection::down));
    EXPECT_EQ(log_, (std::vector<std::string>{down3, down3, down3, "submit", "cancel"}));
}

}  // namespace
}  // namespace input_tests
