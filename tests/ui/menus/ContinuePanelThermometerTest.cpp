/*
 * Runs the countdown of the continue banner through its three endings: time running out, a tap
 * that shortens it, and a banner already leaving. The fixture wires the counter and the length of
 * the count, then boots. Tests move the banner in, let time pass, and read the number shown, the
 * banner's state or the log.
 */
#include "ui/menus/ContinuePanelThermometer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

class ContinuePanelThermometerTest : public PanelFixture {
protected:
    MenuController& menus = root.addComponent<MenuController>();
    PanelMover& banner = addPanel("ContinueBannerThermometer");
    ContinuePanelThermometer& countdown = banner.sceneObject().addComponent<ContinuePanelThermometer>();
    engine::ui::Text& counter =
        world.createObject("Counter", &banner.transform()).addComponent<engine::ui::Text>();

    ContinuePanelThermometerTest() {
        // The length, the counter and the step are set before boot, so the countdown starts up
        // with its values in place.
        EnvironmentController::addEnvironmentValueForKey("5", "continue popup seconds");
        countdown.counter = &counter;
        countdown.timeIncrement = 1;
        boot();
    }
    // The decline moves every panel out; that is how it shows here.
    bool declined() { return banner.onTheWayOut || !banner.sceneObject().isActive(); }
};

TEST_F(ContinuePanelThermometerTest, TheCountRunsDownAndDeclinesOnceAtTheEnd) {
    banner.movePanelIn();
    stepSeconds(0.5);
    EXPECT_EQ(counter.text, "5");
    // At 2.6 seconds two numbers have gone, 5 to 3; the further 4 seconds outlast the remaining
    // three.
    stepSeconds(2.1);
    EXPECT_EQ(counter.text, "3");
    stepSeconds(4);
    EXPECT_TRUE(declined());
}

TEST_F(ContinuePanelThermometerTest, ATapSkipsTwoNumbersButOnlyOnceTheBannerIsIn) {
    banner.movePanelIn();
    countdown.tapToGoAwayWasTapped();  // still entering: ignored
    // By now the banner has arrived and the count still stands at 5, so the early tap took nothing
    // off. The next one takes two at once, without waiting for a frame.
    stepSeconds(0.45);
    EXPECT_EQ(counter.text, "5");
    countdown.tapToGoAwayWasTapped();
    EXPECT_EQ(counter.text, "3");
}

TEST_F(ContinuePanelThermometerTest, NothingDeclinesAgainWhileTheBannerLeaves) {
    banner.movePanelIn();
    stepSeconds(0.5);
    banner.movePanelOut();
    countdown.tapToGoAwayWasTapped();
    countdown.exit();
    stepSeconds(0.5);
    EXPECT_FALSE(banner.sceneObject().isActive());
    // The banner leaves here in any case, so its state cannot tell whether a decline was added;
    // the log can.
    const auto lines = logTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "DO NOT CONTINUE PRESSED"), 0);
}

}  // namespace
}  // namespace zorbly::testing
