/*
 * Feeds raw key, mouse, touch and gamepad events into input and checks what a frame then reports.
 * Events wait until the world steps, and when one key, finger or pad button goes down and up
 * before a step, the second change is kept for the next frame. The tests therefore queue events,
 * step, and read, then step again to see a release. No hardware is involved: the fixture plays the
 * part of the window, and a stub takes the requests meant for the system pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/input/InputFixture.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"

namespace input_tests {
namespace {

using engine::Key;
using engine::MouseButton;
using engine::PadAxis;
using engine::PadButton;
using engine::TouchPhase;
using engine::Vector2;

// One key's answers for a single frame, compared as a whole so that a stray edge fails a test just
// as a missing one does.
struct Edges {
    bool down, held, up;
    friend bool operator==(const Edges&, const Edges&) = default;
};

class Keys : public InputFixture {
protected:
    Edges space() {
        return {input().keyDown(Key::Space), input().key(Key::Space), input().keyUp(Key::Space)};
    }
};

// Both events are queued before the first step, yet the release shows a frame later. Applied
// together they would leave the key up, and the press would never be seen.
TEST_F(Keys, APressAndReleaseBetweenTwoFramesAreSeenInTurn) {
    tap(Key::Space);
    step();
    EXPECT_EQ(space(), (Edges{true, true, false}));
    step();
    EXPECT_EQ(space(), (Edges{false, false, true}));
    step();
    EXPECT_EQ(space(), (Edges{false, false, false}));
}

TEST_F(Keys, CatchingUpSeesAPressOnce) {
    events().key(Key::Space, true);
    int presses = 0;
    // Only one of the four steps may report the press, so the sum is 1 + 0 + 0 + 0 although the
    // key stays held throughout.
    for (int frame = 0; frame < 4; ++frame) {
        world().step();
        presses += input().keyDown(Key::Space);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(input().key(Key::Space));
    // Time for 3.5 frames gives three whole steps; the key is held through them without becoming a
    // new press.
    EXPECT_EQ(world().advance(3.5 / 60.0), 3);
    EXPECT_FALSE(input().keyDown(Key::Space));
}

TEST_F(Keys, EitherSideHoldsTheSharedKeyAndRepeatsAreNoPresses) {
    events().key(Key::LeftShift, true);
    events().key(Key::RightShift, true);
    step();
    EXPECT_TRUE(input().keyDown(Key::Shift));
    // Shift outlives this release because the right key still holds it; it goes up only when the
    // last of the two does.
    events().key(Key::LeftShift, false);
    events().key(Key::RightShift, true);  // a repeat
    step();
    EXPECT_TRUE(input().key(Key::Shift));
    EXPECT_FALSE(input().keyDown(Key::RightShift));
    events().key(Key::RightShift, false);
    step();
    EXPECT_TRUE(input().keyUp(Key::Shift));
}

TEST_F(Keys, NamesRoundTripAndStoredKeysIgnoreWhatIsNoKey) {
    // Two keys sharing a name would fail here, since the name could parse back to only one of
    // them.
    for (int k = 0; k < engine::keyCount; ++k) EXPECT_EQ(engine::parseKey(engine::keyName(Key(k))), Key(k));
    EXPECT_EQ(engine::keyName(Key::LeftArrow), "LeftArrow");
    // Pins the number itself, so a key inserted ahead of CapsLock that shifts the values is
    // noticed.
    EXPECT_EQ(int(Key::CapsLock), 110);
    engine::StoredSettings& settings = *world().platform().settings;
    engine::storeKey(settings, "Fire_key", Key::A);
    EXPECT_EQ(settings.getString("Fire_key"), "A");
    EXPECT_EQ(engine::storedKey(settings, "Fire_key"), Key::A);
    // Text that names no key and a setting never written both answer nullopt, so a caller needs
    // just one fallback.
    settings.setString("Fly Up_key", "space");
    EXPECT_EQ(engine::storedKey(settings, "Fly Up_key"), std::nullopt);
    EXPECT_EQ(engine::storedKey(settings, "Fly Down_key"), std::nullopt);
}

TEST_F(InputFixture, LosingFocusReleasesEverythingHeld) {
    events().key(Key::A, true);
    events().mouseButton(MouseButton::right, true);
    events().touch(3, TouchPhase::began, {10, 10});
    events().padAdded(7, "Pad", engine::DeviceStyle::otherPad);
    events().padButton(7, PadButton::face1, true);
    step();
    // Focus and pause both report the loss before a single step, and that step must show the
    // releases although no release event was fed.
    world().sendApplicationFocus(false);
    world().sendApplicationPause(true);
    step();
    EXPECT_TRUE(input().keyUp(Key::A));
    EXPECT_TRUE(input().mouseButtonUp(MouseButton::right));
    EXPECT_TRUE(input().pads()[0].buttons[0].released);
    // The finger is cancelled, not ended, and stays listed for this one frame so that readers can
    // see it go.
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::cancelled);
    EXPECT_FALSE(input().anyNonMouseHeld());
    step();
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputFixture, TouchesAndTheMouseReachTheInterfaceAsPointers) {
    using Kind = engine::PointerInput::Kind;
    events().mouseMoved({5, 6}, {1, 1});
    events().mouseButton(MouseButton::left, true);
    events().touch(0, TouchPhase::began, {100, 200});
    // Began and ended arrive together, but a touch shows one phase a frame, so the end waits for
    // the second step.
    events().touch(0, TouchPhase::ended, {100, 200});
    step();
    std::vector<std::pair<Kind, int>> seen;
    for (const engine::PointerInput& e : input().pointerInputs()) seen.emplace_back(e.kind, e.pointer);
    // The mouse is pointer -1 and the finger is pointer 0. The finger's up is absent until the
    // next frame, in step with its phase.
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, int>>{{Kind::move, -1}, {Kind::down, -1}, {Kind::down, 0}}));
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::began);
    step();
    ASSERT_EQ(input().pointerInputs().size(), 1u);
    EXPECT_EQ(input().pointerInputs()[0].kind, Kind::up);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::ended);
    // Fingers leave the mouse alone: it is still at {5, 6} after a touch at {100, 200}.
    EXPECT_EQ(input().mousePosition(), (Vector2{5, 6}));
    // With multi-touch off, the first finger down is kept and the second is ignored instead of
    // replacing it.
    input().setMultiTouch(false);
    events().touch(1, TouchPhase::began, {1, 1});
    events().touch(2, TouchPhase::began, {2, 2});
    step();
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].finger, 1);
    // Positions are not clamped to the window. The delta agrees with the last position: -40 - 5 =
    // -45 and 3000 - 6 = 2994.
    events().mouseMoved({-40, 3000}, {-45, 2994});  // outside the window
    step();
    EXPECT_EQ(input().mousePosition(), (Vector2{-40, 3000}));
    EXPECT_EQ(input().mouseDelta(), (Vector2{-45, 2994}));
}

// Taps are counted as a phone counts them: a touch that begins soon after a tap close by counts
// on; a late, distant, dragged or held touch starts again. At 96 dpi the radius is 24 pixels, and
// a frame is 1/60 s.
TEST_F(InputFixture, TouchesCountTapsThatFollowCloseBy) {
    struct Touch {
        Vector2 at;
        int pauseFrames;  // before it begins
        int holdFrames;
        Vector2 dragTo;  // where it lifts, relative to where it began
        int count;       // as seen while it is down and when it lifts
    };
    // In the triple tap, {110, 95} lies about 11 pixels from the first tap and counts on, while
    // the 30 pixels of "too far" exceed the radius of 24. After the drag, the next touch begins
    // exactly where the finger lifted, so it is the drag and not the distance that resets the
    // count.
    const struct {
        const char* name;
        std::vector<Touch> touches;
    } cases[] = {
        {"one tap", {{{100, 100}, 0, 2, {}, 1}}},
        {"a triple tap", {{{100, 100}, 0, 2, {}, 1}, {{110, 95}, 10, 2, {}, 2}, {{104, 100}, 10, 2, {}, 3}}},
        {"too late", {{{100, 100}, 0, 2, {}, 1}, {{100, 100}, 30, 2, {}, 1}}},
        {"too far", {{{100, 100}, 0, 2, {}, 1}, {{130, 100}, 5, 2, {}, 1}}},
        {"after a drag", {{{100, 100}, 0, 2, {40, 0}, 1}, {{140, 100}, 5, 2, {}, 1}}},
        {"after a hold", {{{100, 100}, 0, 40, {}, 1}, {{100, 100}, 5, 2, {}, 1}}},
        {"on after a miss",
         {{{100, 100}, 0, 2, {}, 1}, {{300, 300}, 5, 2, {}, 1}, {{300, 300}, 5, 2, {}, 2}}},
    };
    int finger = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        step(60);  // a pause that ends any count of the case before
        for (const Touch& t : c.touches) {
            step(t.pauseFrames);
            // A new finger number for every touch shows that the count follows place and time, not
            // the finger.
            events().touch(++finger, TouchPhase::began, t.at);
            step();
            ASSERT_EQ(input().touches().size(), 1u);
            EXPECT_EQ(input().touches()[0].tapCount, t.count);
            // The step that showed the beginning was already one held frame, so one fewer remains
            // before the lift.
            step(t.holdFrames - 1);
            events().touch(finger, TouchPhase::ended, t.at + t.dragTo);
            step();
            EXPECT_EQ(input().touches()[0].tapCount, t.count);
            // Lets the ended touch leave the list, or the next one would not be alone in it.
            step();
        }
    }
    // A touch taken away by a lost focus is no tap to count on from.
    events().touch(++finger, TouchPhase::began, {300, 300});
    step();
    world().sendApplicationPause(true);
    step(2);
    world().sendApplicationPause(false);
    events().touch(++finger, TouchPhase::began, {300, 300});
    step();
    EXPECT_EQ(input().touches()[0].tapCount, 1);
}

TEST_F(InputFixture, GamepadsComeAndGoWithTheirStyleAndDeadZones) {
    events().padAdded(4, "Wireless Controller", engine::DeviceStyle::playStation);
    events().padAxis(4, PadAxis::leftX, 0.15f);
    events().padAxis(4, PadAxis::rightTrigger, 0.05f);
    step();
    ASSERT_EQ(input().devices().size(), 3u);
    // The pad comes third, behind two devices that are listed without being added here.
    EXPECT_EQ(engine::styleName(input().devices()[2].style), "PlayStation");
    const engine::Pad& pad = *input().activePad();
    EXPECT_EQ(input().stick(pad, false), Vector2{});
    EXPECT_EQ(input().trigger(pad, true), 0);
    EXPECT_FALSE(input().anyNonMouseHeld());
    events().padAxis(4, PadAxis::leftX, 0.6f);
    step();
    // The value is rescaled beyond the dead zone, not passed through. A zone of 0.2 stretched to
    // full range would give (0.6 - 0.2) / 0.8 = 0.5.
    EXPECT_NEAR(input().stick(*input().activePad(), false).x, 0.5f, 1e-5f);
    events().padButton(4, PadButton::face2, true);
    events().padRemoved(4);
    step();  // the press is seen before the pad goes
    EXPECT_TRUE(input().pads()[0].buttons[1].pressed);
    // The same id returns while the old pad is still leaving. The old one must first show its
    // release and disconnection for a frame; the new one appears a frame later with nothing held.
    events().padAdded(4, "Wireless Controller", engine::DeviceStyle::playStation);
    step();
    EXPECT_TRUE(input().pads()[0].buttons[1].released);
    EXPECT_FALSE(input().pads()[0].connected);
    EXPECT_EQ(input().devices().size(), 3u);
    step();
    EXPECT_EQ(input().pads().size(), 1u);
    EXPECT_TRUE(input().pads()[0].connected);
    EXPECT_FALSE(input().pads()[0].buttons[1].held);
}

/// Remembers what input asked of the system pointer.
struct PointerStub : engine::MouseControl {
    // Each starts opposite to what the test expects, so no check can pass without a call.
    bool visible = true, confined = false, relative = false;
    void setCursorVisible(bool v) override { visible = v; }
    void setConfined(bool c) override { confined = c; }
    void setRelative(bool r) override { relative = r; }
};

TEST_F(InputFixture, PointerSettingsReachTheWindow) {
    auto stub = std::make_shared<PointerStub>();
    // Set before there is any control to tell, so input has to remember it and pass it on when the
    // control is attached.
    input().setCursorVisible(false);
    input().setMouseControl(stub);
    input().setCursorConfined(true);
    input().setRelativeMouse(true);
    EXPECT_FALSE(stub->visible);
    EXPECT_TRUE(stub->confined && stub->relative);
}

}  // namespace
}  // namespace input_tests
