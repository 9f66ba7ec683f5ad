#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/InputFixture.hpp"
#include "engine/platform/StoredSettings.hpp"

namespace input_tests {
namespace {

using engine::Key;
using engine::MouseButton;
using engine::PadAxis;
using engine::PadButton;
using engine::TouchPhase;
using engine::Vector2;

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
    for (int frame = 0; frame < 4; ++frame) {
        world().step();
        presses += input().keyDown(Key::Space);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(input().key(Key::Space));
    EXPECT_EQ(world().advance(3.5 / 60.0), 3);
    EXPECT_FALSE(input().keyDown(Key::Space));
}

TEST_F(Keys, EitherSideHoldsTheSharedKeyAndRepeatsAreNoPresses) {
    events().key(Key::LeftShift, true);
    events().key(Key::RightShift, true);
    step();
    EXPECT_TRUE(input().keyDown(Key::Shift));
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
    for (int k = 0; k < engine::keyCount; ++k) EXPECT_EQ(engine::parseKey(engine::keyName(Key(k))), Key(k));
    EXPECT_EQ(engine::keyName(Key::LeftArrow), "LeftArrow");
    EXPECT_EQ(int(Key::CapsLock), 110);
    engine::StoredSettings& settings = *world().platform().settings;
    engine::storeKey(settings, "Fire_key", Key::A);
    EXPECT_EQ(settings.getString("Fire_key"), "A");
    EXPECT_EQ(engine::storedKey(settings, "Fire_key"), Key::A);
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
    world().sendApplicationFocus(false);
    world().sendApplicationPause(true);
    step();
    EXPECT_TRUE(input().keyUp(Key::A));
    EXPECT_TRUE(input().mouseButtonUp(MouseButton::right));
    EXPECT_TRUE(input().pads()[0].buttons[0].released);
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
    events().touch(0, TouchPhase::ended, {100, 200});
    step();
    std::vector<std::pair<Kind, int>> seen;
    for (const engine::PointerInput& e : input().pointerInputs()) seen.emplace_back(e.kind, e.pointer);
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, int>>{{Kind::move, -1}, {Kind::down, -1}, {Kind::down, 0}}));
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::began);
    step();
    ASSERT_EQ(input().pointerInputs().size(), 1u);
    EXPECT_EQ(input().pointerInputs()[0].kind, Kind::up);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::ended);
    EXPECT_EQ(input().mousePosition(), (Vector2{5, 6}));
    events().mouseMoved({-40, 3000}, {-45, 2994});  // outside the window
    step();
    EXPECT_EQ(input().mousePosition(), (Vector2{-40, 3000}));
    EXPECT_EQ(input().mouseDelta(), (Vector2{-45, 2994}));
}

TEST_F(InputFixture, GamepadsComeAndGoWithTheirStyleAndDeadZones) {
    events().padAdded(4, "Wireless Controller", engine::DeviceStyle::playStation);
    events().padAxis(4, PadAxis::leftX, 0.15f);
    events().padAxis(4, PadAxis::rightTrigger, 0.05f);
    step();
    ASSERT_EQ(input().devices().size(), 3u);
    EXPECT_EQ(engine::styleName(input().devices()[2].style), "PlayStation");
    const engine::Pad& pad = *input().activePad();
    EXPECT_EQ(input().stick(pad, false), Vector2{});
    EXPECT_EQ(input().trigger(pad, true), 0);
    EXPECT_FALSE(input().anyNonMouseHeld());
    events().padAxis(4, PadAxis::leftX, 0.6f);
    step();
    EXPECT_NEAR(input().stick(*input().activePad(), false).x, 0.5f, 1e-5f);
    events().padButton(4, PadButton::face2, true);
    events().padRemoved(4);
    step();  // the press is seen before the pad goes
    EXPECT_TRUE(input().pads()[0].buttons[1].pressed);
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
    bool visible = true, confined = false, relative = false;
    void setCursorVisible(bool v) override { visible = v; }
    void setConfined(bool c) override { confined = c; }
    void setRelative(bool r) override { relative = r; }
};

TEST_F(InputFixture, PointerSettingsReachTheWindow) {
    auto stub = std::make_shared<PointerStub>();
    input().setCursorVisible(false);
    input().setMouseControl(stub);
    input().setCursorConfined(true);
    input().setRelativeMouse(true);
    EXPECT_FALSE(stub->visible);
    EXPECT_TRUE(stub->confined && stub->relative);
}

}  // namespace
}  // namespace input_tests
