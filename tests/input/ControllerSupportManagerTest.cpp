/*
 * Tests how keyboard, pad and mouse events become game actions, a last-used device and a
 * navigation direction. A test may store settings, then calls make to start the manager, feeds
 * events, and steps the world so that they take effect before it reads the results. The order
 * matters: stored keys are set before make, and a change of device needs two steps to show.
 */
#include "engine/platform/Platform.hpp"
#include "input/ControllerSupportManager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Binding.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"
#include "input/InputWorld.hpp"

namespace zorbly {
namespace {

using engine::Key;
using InputType = ControllerSupportManager::InputType;
using Nav = ControllerSupportManager::NavDirection;

class ControllerSupport : public testing::InputWorld {
protected:
    // Must run before actions() or any use of manager, which is null until then. The step gives
    // the new component a first frame.
    ControllerSupportManager& make() {
        manager = &world().createObject("Controllers").addComponent<ControllerSupportManager>();
        step();
        return *manager;
    }
    ControllerSupportManager::InputModuleActions& actions() { return *manager->PlayerActions(); }
    engine::StoredSettings& settings() { return *world().platform().settings; }
    ControllerSupportManager* manager = nullptr;
};

TEST_F(ControllerSupport, StoredKeysWinOverDefaultsForFlyingButNotForMenus) {
    settings().setString("Fly Left_key", "A");
    settings().setString("Fly Up_key", "NoSuchKey");  // keeps its default
    make();
    press(Key::A);
    step();
    // The stored key drives the action, its discrete twin and the Fly axis alike, while the menu
    // action ignores it.
    EXPECT_TRUE(actions().FlyLeft.isHeld());
    EXPECT_TRUE(actions().FlyDiscreteLeft.isHeld());
    EXPECT_LT(actions().Fly.x(), 0);
    EXPECT_FALSE(actions().UINavigateLeft.isHeld());
    release(Key::A);
    // The left arrow now only navigates, since the stored A replaced it for flying. The up arrow
    // still flies, because the unknown key name was passed over.
    press(Key::LeftArrow);
    press(Key::UpArrow);
    step();
    EXPECT_TRUE(actions().UINavigateLeft.isHeld());
    EXPECT_FALSE(actions().FlyLeft.isHeld());
    EXPECT_TRUE(actions().FlyUp.isHeld());
}

TEST_F(ControllerSupport, InputTypeFollowsTheLastDeviceAndSubscribersHearItFirst) {
    make();
    std::vector<std::pair<InputType, InputType>> heard;  // (new, LastInputType at the call)
    // The object reference identifies the subscription and is passed again below to remove it.
    manager->addInputTypeChanged(manager->objectRef(),
                                 [&](InputType type) { heard.emplace_back(type, manager->LastInputType); });
    press(Key::Space);
    step(2);  // the type is decided in the frame after the input
    EXPECT_EQ(manager->LastInputType, InputType::Keyboard);
    events().padAdded(1, "Pad", engine::DeviceStyle::xboxOne);
    events().padButton(1, engine::PadButton::face2, true);
    step(2);
    EXPECT_EQ(manager->LastInputType, InputType::Controller);
    events().mouseButton(engine::MouseButton::left, true);
    step(2);
    EXPECT_EQ(manager->LastInputType, InputType::MouseOrTouch);
    EXPECT_EQ(manager->LastNonMouseInputType, InputType::Controller);
    // Each second value is the device before the change, so subscribers run before LastInputType
    // is updated. The first pair also shows that the manager starts out as MouseOrTouch.
    const std::vector<std::pair<InputType, InputType>> expected{
        {InputType::Keyboard, InputType::MouseOrTouch},
        {InputType::Controller, InputType::Keyboard},
        {InputType::MouseOrTouch, InputType::Controller}};
    EXPECT_EQ(heard, expected);
    manager->removeInputTypeChanged(manager->objectRef());
    // This switches from mouse back to keyboard, which would add a fourth entry if the
    // subscription were still there.
    press(Key::B);
    step(2);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ControllerSupport, ReversedFireFiresWhileTheKeyIsUp) {
    make();
    // The mode is also written to the settings, as 1 for reversed.
    manager->SetFireButtonMode(true);
    EXPECT_EQ(settings().getInt("ReverseFire"), 1);
    press(Key::Space);
    step(2);
    ASSERT_EQ(manager->LastInputType, InputType::Keyboard);
    EXPECT_FALSE(manager->fireIsPressed());
    // In reversed mode letting go counts as the press: fireWasPressed is true in this frame and
    // fireWasReleased is not.
    release(Key::Space);
    step();
    EXPECT_TRUE(manager->fireWasPressed());
    EXPECT_TRUE(manager->fireIsPressed());
    EXPECT_FALSE(manager->fireWasReleased());
    manager->SetFireButtonMode(false);
    // The key is up, so normal mode reads as not pressed at once, without another step.
    EXPECT_FALSE(manager->fireIsPressed());
    EXPECT_FALSE(manager->fireIsReversed());
}

TEST_F(ControllerSupport, NavigationNeedsOneAxisToLeadClearly) {
    make();
    struct Case {
        float x, y;
        Nav expected;
    };
    // Equal axes give no direction, yet a lead of 0.01 is enough, as 0.6 against 0.59 gives right.
    // A lone 0.4 is too weak. Positive y means up.
    const Case cases[] = {{0.6f, 0.6f, Nav::none}, {0.6f, 0.59f, Nav::right}, {0.4f, 0, Nav::none},
                          {0, -0.9f, Nav::down},   {-0.7f, 0.2f, Nav::left},  {0.1f, 0.8f, Nav::up}};
    events().padAdded(1, "Pad", engine::DeviceStyle::xboxOne);
    for (const Case& c : cases) {
        // Both axes are set for each case, so nothing carries over from the one before, and the
        // step starts a new frame for the direction.
        events().padAxis(1, engine::PadAxis::leftX, c.x);
        events().padAxis(1, engine::PadAxis::leftY, c.y);
        step();
        EXPECT_EQ(manager->currentNavDirection(), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(ControllerSupport, FlyKeysNavigateWhenTheKeyboardWasUsedLast) {
    settings().setString("Fly Right_key", "D");
    make();
    press(Key::D);
    step(2);
    ASSERT_EQ(manager->LastInputType, InputType::Keyboard);
    step();  // a new frame, so that the direction is worked out afresh
    EXPECT_EQ(manager->currentNavDirection(), Nav::right);
}

TEST_F(ControllerSupport, RebindingRefusesTakenKeysAndEscapeCancels) {
    make();
    std::vector<Key> results;
    int cancels = 0;
    // The callbacks hold references to results and cancels, so both must outlive the listening.
    auto rebind = [&](engine::Action& action) {
        actions().RebindKey(
            action, [&](Key key) { results.push_back(key); }, [&] { ++cancels; });
    };
    rebind(actions().Fire);
    press(Key::UpArrow);  // Fly Up has it
    step();
    // A key taken by another fly action is refused without ending the attempt: neither callback
    // has to run, and listening goes on.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(actions().isListening());
    release(Key::UpArrow);
    press(Key::Return);  // Submit has it, but it is no fly key
    step(2);
    ASSERT_EQ(results, std::vector<Key>{Key::Return});
    // Success stores the key by name and replaces the old binding, so Space no longer fires.
    EXPECT_EQ(settings().getString("Fire_key"), "Return");
    EXPECT_TRUE(actions().Fire.hasBinding(engine::Binding::of(Key::Return)));
    EXPECT_FALSE(actions().Fire.hasBinding(engine::Binding::of(Key::Space)));

    rebind(actions().FlyLeft);
    // Return is let go first, leaving Escape as the only key down for this attempt.
    release(Key::Return);
    press(Key::Escape);
    step();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(actions().isListening());
}

// The discrete twin keeps the key it was made with until the set is made again.
TEST_F(ControllerSupport, ARebindLeavesTheDiscreteTwinOnItsOldKey) {
    make();
    actions().RebindKey(
        actions().FlyLeft, [](Key) {}, [] {});
    press(Key::J);
    step(2);
    // With J up, the left arrow alone tells the two apart: FlyLeft has moved to J, while the twin
    // still answers to the arrow.
    release(Key::J);
    press(Key::LeftArrow);
    step();
    EXPECT_TRUE(actions().FlyDiscreteLeft.isHeld());
    EXPECT_FALSE(actions().FlyLeft.isHeld());
    // actions() asks the manager on each call, so the checks below read the set it holds after
    // this restart.
    manager->setEnabled(false);
    manager->setEnabled(true);
    step();
    press(Key::J);
    step();
    EXPECT_TRUE(actions().FlyDiscreteLeft.isHeld());
}

}  // namespace
}  // namespace zorbly
