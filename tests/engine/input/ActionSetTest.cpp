/*
 * Raw input events are fed in through the fixture, and step() makes the action set take them up.
 * Tests therefore queue events first, step, and then read the actions; events queued before the
 * same step count as one frame. A small set of actions is built once for each test, covering
 * edges, two-axis values and the last kind of input used. The later tests listen for a new binding
 * and watch which hooks the listener calls.
 */
#include <gtest/gtest.h>

#include "engine/input/ActionSet.hpp"
#include "engine/input/InputFixture.hpp"

namespace input_tests {
namespace {

using engine::Binding;
using engine::InputKind;
using engine::Key;
using engine::MouseDirection;
using engine::PadControl;
using engine::Vector2;

/// A small set like the game's: fly in four directions, fire, and mouse movement.
class Actions : public InputFixture {
protected:
    Actions() {
        // Gives the action a stick direction, a d-pad direction and a key, and returns it by
        // reference. Those references, and the pointers fly and fire, are used after more actions
        // are added, so the set has to keep its actions in place.
        auto make = [this](const char* name, Key key, PadControl stick, PadControl dpad) -> engine::Action& {
            engine::Action& action = set.add(name);
            action.addBinding(Binding::of(stick));
            action.addBinding(Binding::of(dpad));
            action.addBinding(Binding::of(key));
            return action;
        };
        engine::Action& left =
            make("Fly Left", Key::LeftArrow, PadControl::leftStickLeft, PadControl::dpadLeft);
        engine::Action& right =
            make("Fly Right", Key::RightArrow, PadControl::leftStickRight, PadControl::dpadRight);
        engine::Action& down =
            make("Fly Down", Key::DownArrow, PadControl::leftStickDown, PadControl::dpadDown);
        engine::Action& up = make("Fly Up", Key::UpArrow, PadControl::leftStickUp, PadControl::dpadUp);
        // The order is negative x, positive x, negative y, positive y: left reads as -1 on x and
        // up as +1 on y.
        fly = &set.addTwoAxis("Fly", left, right, down, up);
        fire = &set.add("Fire");
        fire->addBinding(Binding::of(PadControl::face1));
        fire->addBinding(Binding::of(PadControl::rightTrigger));
        fire->addBinding(Binding::of(Key::Space));
        for (MouseDirection d :
             {MouseDirection::left, MouseDirection::right, MouseDirection::up, MouseDirection::down})
            set.add("Mouse").addBinding(Binding::of(d));
        // The pad has to be known before a test sends events for it, so it is added and stepped
        // here. Its number, 1, is the one used by the pad events below.
        events().padAdded(1, "Pad", engine::DeviceStyle::xboxOne);
        step();
    }
    engine::ActionSet set;
    engine::TwoAxisAction* fly = nullptr;
    engine::Action* fire = nullptr;
};

TEST_F(Actions, AnyBindingDrivesTheActionWithBothEdges) {
    events().key(Key::Space, true);
    step();
    EXPECT_TRUE(fire->wasPressed() && fire->isHeld());
    // The button goes down in the same frame in which the key goes up. At least one binding is
    // held throughout, so the action sees neither a release nor a new press.
    events().padButton(1, engine::PadButton::face1, true);
    events().key(Key::Space, false);
    step();
    EXPECT_TRUE(fire->isHeld());
    EXPECT_FALSE(fire->wasPressed() || fire->wasReleased());
    events().padButton(1, engine::PadButton::face1, false);
    step();
    EXPECT_TRUE(fire->wasReleased());
    events().padAxis(1, engine::PadAxis::rightTrigger, 0.55f);
    step();
    // A raw 0.55 reads as 0.5, so the trigger's travel is rescaled and not passed on as it is.
    EXPECT_NEAR(fire->value(), 0.5f, 1e-5f);
}

TEST_F(Actions, TwoAxesComeFromKeysOrTheStickAndNeverPassOne) {
    events().key(Key::LeftArrow, true);
    events().key(Key::UpArrow, true);
    step();
    // Left and up together are (-1, 1), of length 1.414. Divided by that length, each side becomes
    // 0.7071.
    EXPECT_NEAR(fly->x(), -0.70710678f, 1e-5f);
    EXPECT_NEAR(fly->y(), 0.70710678f, 1e-5f);
    events().key(Key::LeftArrow, false);
    events().key(Key::UpArrow, false);
    // The keys are let go in the same frame, so what is read next comes from the stick alone.
    events().padAxis(1, engine::PadAxis::leftX, 0.6f);
    events().padAxis(1, engine::PadAxis::leftY, -0.1f);  // inside the dead zone with x: rescaled with it
    step();
    const Vector2 v = fly->value();
    EXPECT_GT(v.x, 0.4f);
    EXPECT_LT(v.y, 0.0f);
    engine::TwoAxisAction& stick = set.addStick("Stick", false);
    // The new stick is read with no step in between and already gives exactly what the four bound
    // directions give.
    EXPECT_EQ(stick.value(), v);
}

// The cases run in order on one set, and what is pressed in one stays down for the next. They
// cannot be reordered or run singly.
TEST_F(Actions, LastInputKindFollowsWhatThePlayerUsed) {
    struct Case {
        const char* what;
        std::function<void(engine::InputEvents&)> feed;
        InputKind expected;
    };
    using E = engine::InputEvents;
    const std::vector<Case> cases = {
        {"key", [](E& e) { e.key(Key::Space, true), e.key(Key::Space, false); }, InputKind::key},
        {"mouse motion",
         [](E& e) {
             // The position comes first, then the movement since the last event.
             e.mouseMoved({50, 50}, {30, 0});
         },
         InputKind::mouse},
        {"pad button", [](E& e) { e.padButton(1, engine::PadButton::face1, true); }, InputKind::pad},
        {"mouse motion while a pad button is held",
         [](E& e) {
             // The button from the case before is still down, so a nudge of the mouse does not
             // take over.
             e.mouseMoved({60, 50}, {10, 0});
         },
         InputKind::pad},
        {"touch while a pad button is held",
         [](E& e) {
             // A touch counts as mouse input and does take over, even with the pad button held.
             // Only mere motion is held back.
             e.touch(0, engine::TouchPhase::began, {1, 1});
         },
         InputKind::mouse},
        {"stick",
         [](E& e) {
             // The button is let go first, so in the next case it is the stick alone that keeps
             // the pad in charge.
             e.padButton(1, engine::PadButton::face1, false), e.padAxis(1, engine::PadAxis::leftX, 1);
         },
         InputKind::pad},
        {"mouse motion while the stick is held",
         [](E& e) {
             e.mouseMoved({70, 50}, {10, 0});
         },
         InputKind::pad},
        {"mouse motion once the stick is back",
         [](E& e) {
             // The stick returns to rest and the mouse moves in one frame, and that is enough for
             // the mouse to take over.
             e.padAxis(1, engine::PadAxis::leftX, 0), e.mouseMoved({80, 50}, {10, 0});
         },
         InputKind::mouse},
        {"a key held", [](E& e) { e.key(Key::LeftArrow, true); }, InputKind::key},
        {"mouse button while a key is held", [](E& e) { e.mouseButton(engine::MouseButton::left, true); },
         InputKind::mouse},
    };
    for (const Case& c : cases) {
        const std::uint64_t tick = set.inputTick();
        c.feed(events());
        // The second step brings no new events, so the kind also has to last through a quiet
        // frame.
        step(2);
        EXPECT_EQ(set.lastInputKind(), c.expected) << c.what;
        // The tick moves on in every case, also where the kind stays as it was.
        EXPECT_GT(set.inputTick(), tick) << c.what;
    }
}

class Rebinding : public Actions {
protected:
    /// Listens for a replacement of the fire key, accepting keys but Escape.
    void listen() {
        engine::BindingListener listener;
        // The key that goes away once another is accepted; the action's pad bindings are not named
        // here.
        listener.replacing = Binding::of(Key::Space);
        // The answer decides: true takes the binding, false leaves the set listening for the next
        // one.
        listener.found = [this](const Binding& b) {
            heard.push_back("found " + b.name());
            return b.isKey() && b.key() != Key::Escape;
        };
        listener.added = [this](const Binding& b) { heard.push_back("added " + b.name()); };
        listener.rejected = [this](const Binding& b, engine::BindingRejection) {
            heard.push_back("rejected " + b.name());
        };
        // The listener is moved into the set and outlives this call. Its hooks hold only the
        // fixture, not the local variable.
        set.listenForBinding(*fire, std::move(listener));
    }
    // The hooks write here in the order they are called, so one comparison checks both the calls
    // and their order.
    std::vector<std::string> heard;
};

TEST_F(Rebinding, ANewKeyReplacesTheOldOneWithoutFiring) {
    listen();
    // Another action has this key, so it is rejected before the found hook is even asked.
    events().key(Key::UpArrow, true);  // used by Fly Up
    step();
    events().padButton(1, engine::PadButton::face4, true);  // refused by the game
    step();
    EXPECT_TRUE(set.isListening());
    events().key(Key::A, true);
    step();
    // The arrow key has no "found" entry, and face4 has one but no "rejected": a refusal by the
    // hook is not reported back to it.
    EXPECT_EQ(heard, (std::vector<std::string>{"rejected UpArrow", "found face4", "found A", "added A"}));
    EXPECT_FALSE(set.isListening());
    EXPECT_TRUE(fire->hasBinding(Binding::of(Key::A)));
    EXPECT_FALSE(fire->hasBinding(Binding::of(Key::Space)));
    EXPECT_TRUE(fire->isHeld());
    // A was already down when it became a binding. The action is held from then on, but has no
    // press to report, so choosing a key does not fire.
    EXPECT_FALSE(fire->wasPressed());
    events().key(Key::A, false);
    // Space goes down as A comes up. Were it still bound, the action would stay held.
    events().key(Key::Space, true);
    step(2);
    EXPECT_FALSE(fire->isHeld());
}

TEST_F(Rebinding, DuplicatesPassWhenTheSetAllowsThem) {
    // Now the arrow key reaches the found hook instead of being rejected first.
    set.allowDuplicates = true;
    listen();
    events().key(Key::UpArrow, true);
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"found UpArrow", "added UpArrow"}));
    // Fly Up keeps its key: the binding is shared, not taken away.
    EXPECT_TRUE(set.find("Fly Up")->hasBinding(Binding::of(Key::UpArrow)));
}

TEST_F(Rebinding, AListenerMayStopOrRestartListeningFromItsHook) {
    engine::BindingListener listener;
    // The hook ends the listening while the set is in the middle of calling it, so the set must
    // not count on its listener after the call returns.
    listener.found = [this](const Binding&) {
        set.stopListening();
        return false;
    };
    set.listenForBinding(*fire, std::move(listener));
    events().key(Key::B, true);
    // A second key in the same frame comes when listening has already ended, and must not reach
    // the old listener.
    events().key(Key::C, true);
    step();
    EXPECT_FALSE(set.isListening());
    EXPECT_FALSE(fire->hasBinding(Binding::of(Key::B)));
}

}  // namespace
}  // namespace input_tests
