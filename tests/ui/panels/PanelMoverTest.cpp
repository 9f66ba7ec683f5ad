/*
 * Follows a single panel through its entries and exits, checking the messages it sends, its in and
 * leaving flags, and its position. The constructor sets a show position and boots, which parks the
 * panel far below the screen and inactive. From there each test requests moves, steps time to
 * reach a certain point and compares what happened. Much of the file is about requests that arrive
 * at awkward moments: during an exit, inside a handler, while suppressed or after the panel was
 * switched off.
 */
#include "ui/panels/PanelMover.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/panels/PanelComponents.hpp"

namespace zorbly::testing {
namespace {

using Messages = std::vector<std::string>;

class PanelMoverTest : public PanelFixture {
protected:
    PanelMover& panel = addPanel("Banner");

    PanelMoverTest() {
        // A y of 100 cannot be mistaken for the origin or for the parked position, which is below
        // -1000.
        panel.showPosition = {0, 100, 0};
        boot();
    }
    float y() const { return panel.transform().localPosition().y; }
};

/// Calls `cancelMoveIn` from its own will-move-in handler.
class LastMomentCanceller : public engine::Component {
public:
    // Registers the handler under the name of the message, so that the panel's will-move-in
    // message can reach it.
    static void describe(engine::Type<LastMomentCanceller>& type) {
        type.operation<&LastMomentCanceller::panelWillMoveIn>("panelWillMoveIn");
    }
    // Runs while movePanelIn is still on the call stack, so the entry is cancelled from inside
    // itself.
    void panelWillMoveIn() { getComponent<PanelMover>()->cancelMoveIn(); }
};
ENGINE_REGISTER(LastMomentCanceller);

TEST_F(PanelMoverTest, BootParksWithBothOutMessagesAndEntrySlidesToTheShowPosition) {
    EXPECT_FALSE(panel.sceneObject().isActive());
    EXPECT_LT(y(), -1000);

    bool completed = false;
    panel.movePanelIn([&] { completed = true; });
    // Taking the messages also empties the record, so each later comparison covers just what was
    // sent since the one before.
    EXPECT_EQ(takeMessages(), Messages{"Banner:panelWillMoveIn"});
    EXPECT_TRUE(panel.sceneObject().isActive());
    // The object is already active here, but the in-flag waits for the end of the slide, together
    // with the callback and the did-move-in message.
    EXPECT_FALSE(panel.panelIsIn);
    stepSeconds(0.5);
    EXPECT_TRUE(panel.panelIsIn);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(y(), 100);
    EXPECT_EQ(takeMessages(), Messages{"Banner:panelDidMoveIn"});

    panel.movePanelIn();  // already in: nothing at all
    EXPECT_TRUE(takeMessages().empty());

    panel.movePanelOut();
    stepSeconds(0.5);
    EXPECT_EQ(takeMessages(), (Messages{"Banner:panelWillMoveOut", "Banner:panelDidMoveOut"}));
    EXPECT_FALSE(panel.panelIsIn);
    EXPECT_FALSE(panel.sceneObject().isActive());
}

TEST_F(PanelMoverTest, AnEntryOfNoTimeIsCompleteWhenTheCallReturns) {
    // Nothing is stepped in this test: both messages and the flag must come from the call alone.
    panel.easeIn = 0;
    panel.movePanelIn();
    EXPECT_TRUE(panel.panelIsIn);
    EXPECT_EQ(takeMessages(), (Messages{"Banner:panelWillMoveIn", "Banner:panelDidMoveIn"}));
}

// The distance is twice the size of the root's rectangle, and the axis that is not replaced keeps
// its value from the show position, as does z. From the top, {10, 20, 3} becomes {10, h, 3}. A
// panel that has no slide direction, or that fades, is put to the right.
TEST_F(PanelMoverTest, OffscreenPositionsReplaceOneAxisAndNoneSlidesFromTheRight) {
    panel.showPosition = {10, 20, 3};
    const engine::Rect screen = root.getComponent<engine::ui::RectTransform>()->rect();
    const float w = 2 * screen.width, h = 2 * screen.height;
    // With a width of zero the left and right positions would be the same and the comparisons
    // would prove little.
    ASSERT_GT(w, 0);
    EXPECT_EQ(panel.offscreenPosition(PanelTransitionType::fromTop), (engine::Vector3{10, h, 3}));
    EXPECT_EQ(panel.offscreenPosition(PanelTransitionType::fromBottom), (engine::Vector3{10, -h, 3}));
    EXPECT_EQ(panel.offscreenPosition(PanelTransitionType::fromLeft), (engine::Vector3{-w, 20, 3}));
    EXPECT_EQ(panel.offscreenPosition(PanelTransitionType::none), (engine::Vector3{w, 20, 3}));
    EXPECT_EQ(panel.offscreenPosition(PanelTransitionType::fadeIn), (engine::Vector3{w, 20, 3}));
}

TEST_F(PanelMoverTest, AnOvershootingCurveCarriesThePanelPastItsShowPosition) {
    panel.moveInCurve = AnimationCurveType::overshoot;
    panel.movePanelIn();
    // The peak lies somewhere inside the movement, so the height is sampled after each frame
    // instead of being read at the end.
    float highest = y();
    for (int i = 0; i < 30; ++i) {
        step();
        highest = std::max(highest, y());
    }
    EXPECT_GT(highest, 100);
    EXPECT_FLOAT_EQ(y(), 100);
}

TEST_F(PanelMoverTest, ASuppressedEntrySwallowsOneRequestWithinASecond) {
    panel.suppressNextMoveIn();
    panel.movePanelIn();
    EXPECT_FALSE(panel.sceneObject().isActive());
    // The first request used up the suppression, so this one goes through although no time has
    // passed between them.
    panel.movePanelIn();
    EXPECT_TRUE(panel.sceneObject().isActive());
}

// A second request while the panel re-enters from an exit must not freeze it part-way.
TEST_F(PanelMoverTest, ARefusedRequestDuringAReEntryLeavesTheEntryRunning) {
    // The first entry is immediate to get the panel in quickly; the longer time set afterwards
    // applies to the re-entry, which has to last long enough to be interrupted.
    panel.easeIn = 0;
    panel.movePanelIn();
    panel.easeIn = 0.35f;
    panel.movePanelOut();
    step(5);
    panel.movePanelIn();  // re-entry: the in-flag is still set
    step(5);
    panel.movePanelIn();  // refused: in and not on its way out
    // The delayed form of the request has to be refused in the same way, even with a delay of
    // zero.
    panel.movePanelInAfterDelay(0);
    // Drops the messages up to here, so the final check proves that the running entry ends once
    // and does not start again.
    takeMessages();
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(y(), 100);
    EXPECT_EQ(takeMessages(), Messages{"Banner:panelDidMoveIn"});
}

TEST_F(PanelMoverTest, AReEntryFromAnExitStartsAgainFromOffscreen) {
    panel.easeIn = 0;
    panel.movePanelIn();
    panel.movePanelOut();
    step(5);
    takeMessages();
    // With no duration the panel would be at its show position when the call returns, and the
    // starting point could not be seen.
    panel.easeIn = 0.35f;
    panel.movePanelIn();
    EXPECT_EQ(takeMessages(), Messages{"Banner:panelWillMoveIn"});
    EXPECT_LT(y(), -1000);
}

TEST_F(PanelMoverTest, ACancelInTheWillMoveInHandlerParksThePanel) {
    panel.sceneObject().addComponent<LastMomentCanceller>();
    bool completed = false;
    panel.movePanelIn([&] { completed = true; });
    // The will-move-in message has already gone out when the handler cancels, so the pair of out
    // messages follows it. The outer call must then notice that it was cancelled and neither
    // activate nor move the panel.
    EXPECT_EQ(takeMessages(),
              (Messages{"Banner:panelWillMoveIn", "Banner:panelWillMoveOut", "Banner:panelDidMoveOut"}));
    EXPECT_FALSE(panel.sceneObject().isActive());
    EXPECT_FALSE(panel.panelIsIn);
    stepSeconds(0.5);
    EXPECT_FALSE(completed);
}

TEST_F(PanelMoverTest, ASuppressedExitSwallowsEveryRequestOfItsFrameOnly) {
    panel.easeIn = 0;
    panel.movePanelIn();
    panel.suppressNextMoveOut();
    panel.movePanelOut();
    // Unlike a suppressed entry, a suppressed exit is not used up by the first request: it
    // swallows this one too and ends with the frame.
    panel.movePanelOut();
    EXPECT_FALSE(panel.onTheWayOut);
    step();
    panel.movePanelOut();
    EXPECT_TRUE(panel.onTheWayOut);
}

TEST_F(PanelMoverTest, AnExitOfAnInactivePanelDoesNotUseUpTheSuppression) {
    panel.suppressNextMoveOut();
    // The panel is inactive, so this request does nothing and the suppression remains for the real
    // exit below. No frame is stepped in between, since that would end the suppression.
    panel.movePanelOut();
    panel.easeIn = 0;
    panel.movePanelIn();
    panel.movePanelOut();
    EXPECT_FALSE(panel.onTheWayOut);
}

// A panel whose exit is cut short, parked or switched off with every panel around it, has left:
// it is neither in nor leaving, and the next entry brings it in whole.
TEST_F(PanelMoverTest, AnExitCutShortLeavesThePanelOutAndItComesInAgain) {
    // Each cut ends an exit by a different route, and the loop expects the same state after all of
    // them.
    const std::vector<std::pair<const char*, std::function<void()>>> cuts = {
        {"parked", [this] { panel.forcePark(); }},
        {"switched off", [this] { panel.sceneObject().setActive(false); }},
        {"its parent switched off",
         [this] {
             // The parent is switched on again at once, so the panel has to clear its flags on the
             // way off rather than wait for its own flag to change.
             panel.transform().parent()->sceneObject().setActive(false);
             panel.transform().parent()->sceneObject().setActive(true);
         }},
    };
    for (const auto& [how, cut] : cuts) {
        SCOPED_TRACE(how);
        panel.easeIn = 0;
        panel.movePanelIn();
        ASSERT_TRUE(panel.panelIsIn);
        panel.movePanelOut();
        stepSeconds(0.1);
        // Makes sure that the cut falls inside the exit; had the exit already ended, the checks
        // after it would pass for the wrong reason.
        ASSERT_TRUE(panel.onTheWayOut);
        cut();
        EXPECT_FALSE(panel.onTheWayOut);
        EXPECT_FALSE(panel.panelIsIn);
        panel.easeIn = 0.35f;
        panel.movePanelIn();
        stepSeconds(0.5);
        EXPECT_TRUE(panel.panelIsIn);
        EXPECT_FALSE(panel.onTheWayOut);
        EXPECT_FLOAT_EQ(y(), 100);
        // Returns the panel to its parked state and discards its messages before the next cut.
        panel.forcePark();
        takeMessages();
    }
}

TEST_F(PanelMoverTest, ParkingAnOutPanelSendsNothingButAForcedParkDoes) {
    panel.park();
    EXPECT_TRUE(takeMessages().empty());
    // A forced park sends the out messages even though the panel is already out, so handlers may
    // hear of an exit with no entry before it.
    panel.forcePark();
    EXPECT_EQ(takeMessages(), (Messages{"Banner:panelWillMoveOut", "Banner:panelDidMoveOut"}));
}

TEST_F(PanelMoverTest, AFadingPanelFadesItsGroupBothWays) {
    PanelMover& fader = addPanel("Fader");
    fader.moveInTransitionType = fader.moveOutTransitionType = PanelTransitionType::fadeIn;
    auto& group = fader.sceneObject().addComponent<engine::ui::CanvasGroup>();
    // The alpha is set before bootstrap, which records it as the level to fade back to. An entry
    // therefore ends at 0.8 and not at 1.
    group.alpha = 0.8f;
    // This panel was added after the fixture had booted, so it has to be set up by hand.
    fader.bootstrap();
    EXPECT_FLOAT_EQ(fader.startingAlpha, 0.8f);
    fader.movePanelIn();
    EXPECT_LT(group.alpha, 0.1f);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(group.alpha, 0.8f);
    fader.movePanelOut();
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(fader.sceneObject().isActive());
}

TEST_F(PanelMoverTest, AFollowerBringsItsLedPanelInEvenWhenItLeftFirst) {
    PanelMover& led = addPanel("Led");
    led.easeIn = 0;
    led.bootstrap();
    panel.easeIn = 0;
    panel.sceneObject().addComponent<PanelMoverFollower>().panelToLead = &led;
    panel.movePanelIn();
    panel.movePanelOut();
    // The led panel is brought in a little later, not within the follower's call. By then the
    // follower has already left, and that does not call the entry off.
    EXPECT_FALSE(led.panelIsIn);
    stepSeconds(0.2);
    EXPECT_TRUE(led.panelIsIn);
}

}  // namespace
}  // namespace zorbly::testing
