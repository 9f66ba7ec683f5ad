/*
 * Drives a UI input module from queued key and mouse events and reads its answers directly, with
 * no interface objects listening. The keys reach it through actions that the fixture binds and
 * assigns, and every answer belongs to the latest step.
 */
#include <gtest/gtest.h>

#include "engine/input/ActionSet.hpp"
#include "engine/input/InputFixture.hpp"
#include "engine/input/UIInputModule.hpp"

namespace input_tests {
namespace {

using engine::Key;
using engine::MoveDirection;

class Navigation : public InputFixture {
protected:
    Navigation() {
        auto key = [this](const char* name, Key k) -> engine::Action& {
            engine::Action& action = set.add(name);
            action.addBinding(engine::Binding::of(k));
            return action;
        };
        engine::Action &left = key("left", Key::LeftArrow), &right = key("right", Key::RightArrow);
        engine::Action &down = key("down", Key::DownArrow), &up = key("up", Key::UpArrow);
        module = &world().createObject("events").addComponent<engine::UIInputModule>();
        module->moveAction = &set.addTwoAxis("move", left, right, down, up);
        module->submitAction = &key("submit", Key::Return);
    }
    /// The frames, counted from 1, in which a move came, over `frames` steps.
    std::vector<int> moveFrames(int frames) {
        std::vector<int> out;
        for (int i = 1; i <= frames; ++i) {
            step();
            // Holds a direction only in frames where a move is due, not for as long as the key is
            // down.
            if (module->move()) out.push_back(i);
        }
        return out;
    }
    engine::ActionSet set;
    engine::UIInputModule* module = nullptr;
};

TEST_F(Navigation, AHeldMoveRepeatsAfterTheDelay) {
    events().key(Key::DownArrow, true);
    step();
    EXPECT_EQ(module->move(), MoveDirection::down);
    EXPECT_EQ(module->move(), MoveDirection::down);  // the same for every reader
    // Counting starts after the first move's frame: 30 frames are the half-second delay, then a
    // move comes every 6.
    EXPECT_EQ(moveFrames(42), (std::vector<int>{30, 36, 42}));
    events().key(Key::DownArrow, false);
    events().key(Key::LeftArrow, true);
    events().key(Key::UpArrow, true);  // a diagonal goes nowhere
    EXPECT_TRUE(moveFrames(3).empty());
}

TEST_F(Navigation, SubmitAndPointersFollowTheModule) {
    events().key(Key::Return, true);
    events().mouseButton(engine::MouseButton::left, true);
    step();
    EXPECT_TRUE(module->submitted());
    EXPECT_EQ(module->pointerEvents().size(), 1u);
    int cleared = 0;
    module->pointerSelectionCleared = [&cleared] { ++cleared; };
    // Takes effect without another step: the press already gathered for this frame disappears too.
    module->setAllowMouseInput(false);
    module->clearPointerSelection();
    EXPECT_TRUE(module->pointerEvents().empty());
    // Between them, the two calls run the callback exactly once.
    EXPECT_EQ(cleared, 1);
    // The fixture assigns no cancel action, and the module must then answer false.
    EXPECT_FALSE(module->cancelled());
}

}  // namespace
}  // namespace input_tests
