/*
 * Feeds raw touch, mouse and gamepad events into a world with a canvas, a full-screen panel and an
 * event system, and checks what reaches the play-plane collector at the far end. An event is
 * queued first and takes effect during the following step, so the checks come after stepping. The
 * controller manager sits beside that path and switches pointer input off and on according to the
 * device used last.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/events/GraphicRaycaster.hpp"
#include "engine/ui/events/UIInputModule.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "input/ControllerSupportManager.hpp"
#include "input/InputWorld.hpp"
#include "input/TouchEventCollector.hpp"
#include "input/UIEventCollector.hpp"

namespace zorbly {
namespace {

// The in-play touch panel as the player meets it: a full-screen element over the play field that
// hands the finger to the play-plane collector, with keys and a gamepad beside it.
class TouchPanel : public testing::InputWorld {
protected:
    TouchPanel() {
        // A portrait screen, set before the canvas exists. The finger at x 375 used below is its
        // horizontal centre.
        engine::Screen::current().width = 750;
        engine::Screen::current().height = 1334;
        engine::SceneObject& canvasObject = world().createObject("Canvas");
        canvasObject.addComponent<engine::ui::RectTransform>();
        canvasObject.addComponent<engine::ui::CanvasScaler>();
        auto& canvas = canvasObject.addComponent<engine::ui::Canvas>();
        raycaster = &canvasObject.addComponent<engine::ui::GraphicRaycaster>();
        engine::SceneObject& panel = world().createObject("GameTouchControlPanel", &canvas.transform());
        auto& area = panel.addComponent<engine::ui::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the panel over its parent, so
        // a press anywhere on the screen falls inside it.
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        area.sizeDelta = {0, 0};
        panel.addComponent<engine::ui::Image>();
        panel.addComponent<UIEventCollector>();
        engine::SceneObject& events = world().createObject("EventSystem");
        events.addComponent<engine::ui::EventSystem>();
        module = &events.addComponent<engine::ui::UIInputModule>();
        collector = &world().createObject("PlayPlane").addComponent<TouchEventCollector>();
        controllers = &world().createObject("Controllers").addComponent<ControllerSupportManager>();
        hub().addObserver(collector->objectRef(), "FirstPlayerInputNotification", [this] { ++runsStarted; });
        // Two frames pass before arming, so the panel, the event system and the collector are
        // already running when the notification goes out.
        step(2);
        hub().postNotification("GameTouchInputWillMoveInNotification");
    }
    static Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
    engine::ui::GraphicRaycaster* raycaster = nullptr;
    engine::ui::UIInputModule* module = nullptr;
    TouchEventCollector* collector = nullptr;
    ControllerSupportManager* controllers = nullptr;
    int runsStarted = 0;
};

TEST_F(TouchPanel, AFingerOnThePanelStartsTheRunAndLosingFocusLiftsIt) {
    events().touch(0, engine::TouchPhase::began, {375, 300});
    step();
    EXPECT_TRUE(collector->touchIsDown);
    // 30 frames are half a second at 60 per second. The finger landed in the first frame after
    // arming, so the delayed start falls due within this stretch.
    step(30);
    EXPECT_EQ(runsStarted, 1);
    events().touch(0, engine::TouchPhase::moved, {400, 320});
    step();
    EXPECT_TRUE(collector->touchIsDown);
    // No ended phase is sent for the finger. Losing focus alone has to release the touch, or the
    // collector would stay pressed after the player has left.
    events().focusLost();
    step();
    EXPECT_FALSE(collector->touchIsDown);
    EXPECT_EQ(runsStarted, 1);
}

// The press that takes the screen back from the pad is the press the player meant: it lands.
TEST_F(TouchPanel, AGamepadTurnsPointerInputOffAndTheMouseTurnsItBackOn) {
    events().padAdded(1, "Pad", engine::DeviceStyle::xboxOne);
    events().padButton(1, engine::PadButton::face1, true);
    step(2);
    EXPECT_EQ(controllers->LastInputType, ControllerSupportManager::InputType::Controller);
    EXPECT_TRUE(controllers->fireIsPressed());
    // Pointer input is closed in two places, the raycaster and the module's mouse flag, and both
    // must reopen later.
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_FALSE(module->allowMouseInput());
    // The pad button is let go in the same batch as the mouse press, so a button still held down
    // cannot claim the last input type back during the two frames.
    events().padButton(1, engine::PadButton::face1, false);
    events().mouseButton(engine::MouseButton::left, true);
    step(2);
    EXPECT_EQ(controllers->LastInputType, ControllerSupportManager::InputType::MouseOrTouch);
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_TRUE(module->allowMouseInput());
    // The fixture's arming is still in force here, so the press that reopened the raycaster can
    // also reach the collector without a second click.
    EXPECT_TRUE(collector->touchIsDown);
}

}  // namespace
}  // namespace zorbly
