/*
 * Presses a UI button and counts the notification that comes of it. The tests add the components
 * they check to one button object, click() sends an event through the button and then through the
 * object's other click handlers, and an observer on the notification hub raises the shared counter
 * posts. The expected numbers add up over a test, so the order of presses and time steps matters.
 */
#include "ui/panels/UIEventComponents.hpp"

#include <gtest/gtest.h>

#include "engine/ui/events/EventHandlers.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "ui/PanelFixture.hpp"

namespace zorbly::testing {
namespace {

class UIEventComponentsTest : public PanelFixture {
protected:
    engine::SceneObject& object = world.createObject("Pay");
    engine::ui::Button& button = object.addComponent<engine::ui::Button>();
    int posts = 0;

    UIEventComponentsTest() {
        Tarnwick::NotificationServer::instance().addObserver(engine::Ref<engine::Object>(&root), "PayPressed",
                                                             [this] { ++posts; });
    }
    void click() {
        engine::ui::PointerEvent event;
        button.onPointerClick(event);
        // The button is itself a click handler on this object, so it is left out here or one click
        // would reach it twice.
        for (engine::Component* c : object.components())
            if (auto* handler = dynamic_cast<engine::ui::PointerClickHandler*>(c); handler && c != &button)
                handler->onPointerClick(event);
    }
};

// A disabled coin button must not pay, and a keyboard or gamepad press must.
TEST_F(UIEventComponentsTest, ANotifyingButtonPostsOncePerAcceptedPressOfAnyKind) {
    object.addComponent<DecoupledButtonClickEvent>().notification = "PayPressed";
    step();
    click();
    EXPECT_EQ(posts, 1);
    engine::ui::BaseEvent submit;
    button.onSubmit(submit);
    EXPECT_EQ(posts, 2);
    button.interactable = false;
    click();
    button.onSubmit(submit);
    EXPECT_EQ(posts, 2);
}

TEST_F(UIEventComponentsTest, ADebouncedButtonIgnoresASecondPressWithinItsTime) {
    int presses = 0;
    auto& debouncer = object.addComponent<ButtonDebouncer>();
    object.addComponent<DecoupledButtonClickEvent>().notification = "PayPressed";
    button.onClick.addListener(engine::Ref<engine::Object>(&root), [&](const engine::Value&) { ++presses; });
    (void)debouncer;
    step();
    click();  // within the first half second of the scene
    EXPECT_EQ(posts, 0);
    stepSeconds(0.6);
    click();
    // This press comes 0.3 s after the accepted one and is refused. The next comes 0.6 s after the
    // accepted one but only 0.3 s after the refused one, so a refused press must not restart the
    // wait.
    stepSeconds(0.3);
    click();
    EXPECT_EQ(posts, 1);
    stepSeconds(0.3);
    click();
    EXPECT_EQ(posts, 2);
}

}  // namespace
}  // namespace zorbly::testing
