#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventFixture.hpp"
#include "engine/ui/RectMask.hpp"

using namespace engine;
using namespace engine::ui;
using Events = std::vector<std::string>;

namespace {
class EventRoutingTest : public uitest::EventFixture {};
}  // namespace

TEST_F(EventRoutingTest, PressesGoToTheTopmostGraphicAndBubbleToTheNearestHandler) {
    Image& panel = recorded("Panel", Rect(0, 0, 400, 400));
    Image& label = box("Label", Rect(50, 50, 100, 100), &panel);  // no handler of its own
    label.color = Color(1, 1, 1, 0);                              // clear, and still hit
    box("Behind", Rect(0, 0, 10, 10));                            // drawn later, elsewhere
    input_->pointerDown(0, {60, 60});
    input_->pointerUp(0, {60, 60});
    EXPECT_EQ(log_, (Events{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));
}

TEST_F(EventRoutingTest, AGraphicTakesHitsOnlyWhenItsContentSaysSo) {
    recorded("Under", Rect(0, 0, 400, 400));
    Image& over = recorded("Over", Rect(0, 0, 400, 400));
    over.raycastTarget = false;
    input_->pointerDown(0, {10, 10});
    EXPECT_EQ(log_, (Events{"Under:enter", "Under:down"}));
}

TEST_F(EventRoutingTest, DragAndUpGoToThePressedObjectAndAClickNeedsBothOnIt) {
    recorded("A", Rect(0, 0, 100, 100));
    recorded("B", Rect(200, 0, 100, 100));
    input_->pointerDown(0, {50, 50});
    input_->pointerMove(0, {250, 50});
    input_->pointerUp(0, {250, 50});
    EXPECT_EQ(log_, (Events{"A:enter", "A:down", "A:exit", "B:enter", "A:beginDrag", "A:drag", "A:up",
                            "A:endDrag", "B:exit"}));
}

TEST_F(EventRoutingTest, TheMouseHoversAndClicksWithoutDragging) {
    recorded("A", Rect(0, 0, 100, 100));
    input_->pointerMove(-1, {50, 50});
    input_->pointerDown(-1, {50, 50});
    input_->pointerMove(-1, {52, 51});  // under the drag threshold
    input_->pointerUp(-1, {52, 51});
    input_->pointerMove(-1, {500, 500});
    EXPECT_EQ(log_, (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventRoutingTest, SwitchingPointerInputOffSendsUpAndExitFirst) {
    recorded("A", Rect(0, 0, 100, 100));
    input_->pointerDown(0, {50, 50});
    input_->setAllowMouseInput(false);
    input_->pointerUp(0, {50, 50});
    input_->pointerDown(1, {50, 50});
    EXPECT_EQ(log_, (Events{"A:enter", "A:down", "A:up", "A:exit"}));
    step(3);  // what came while it was off is long gone
    input_->setAllowMouseInput(true);
    EXPECT_EQ(log_.size(), 4u);
    input_->pointerDown(1, {50, 50});
    EXPECT_EQ(log_.back(), "A:down");
}

// The keys had the screen and the mouse clicks: the click that takes the screen back is heard
// when pointer input is switched on in its frame or the next, and not later.
TEST_F(EventRoutingTest, AClickThatSwitchesPointerInputBackOnIsHeard) {
    recorded("A", Rect(0, 0, 100, 100));
    for (const int framesLater : {0, 1, 2}) {
        SCOPED_TRACE(framesLater);
        log_.clear();
        input_->setAllowMouseInput(false);
        input_->pointerMove(-1, {50, 50});
        input_->pointerDown(-1, {50, 50});
        input_->pointerUp(-1, {50, 50});
        EXPECT_TRUE(log_.empty());
        step(framesLater);
        input_->setAllowMouseInput(true);
        if (framesLater < 2)
            EXPECT_EQ(log_, (Events{"A:enter", "A:down", "A:up", "A:click"}));
        else
            EXPECT_TRUE(log_.empty());
        input_->pointerMove(-1, {500, 500});
    }
}

TEST_F(EventRoutingTest, NothingIsHitThroughASwitchedOffRaycasterAGroupThatBlocksNoneOrAMask) {
    Image& a = recorded("A", Rect(0, 0, 100, 100));
    raycaster_->setEnabled(false);
    input_->pointerDown(0, {50, 50});
    input_->pointerUp(0, {50, 50});
    raycaster_->setEnabled(true);
    a.sceneObject().addComponent<CanvasGroup>().blocksRaycasts = false;
    input_->pointerDown(0, {50, 50});
    input_->pointerUp(0, {50, 50});
    EXPECT_TRUE(log_.empty());
    Image& window = box("Window", Rect(400, 0, 50, 50));
    window.sceneObject().addComponent<RectMask>();
    recorded("Inside", Rect(-100, 0, 400, 50), &window);
    input_->pointerDown(0, {350, 25});  // on the child, outside its mask
    EXPECT_TRUE(log_.empty());
    input_->pointerDown(1, {420, 25});
    EXPECT_EQ(log_, (Events{"Inside:enter", "Inside:down"}));
}

TEST_F(EventRoutingTest, ALaterCanvasWithAHigherSortingOrderIsHitFirst) {
    recorded("Low", Rect(0, 0, 100, 100));
    Canvas& top = screenCanvas("Top");
    top.sortingOrder = 5;
    top.sceneObject().addComponent<GraphicRaycaster>();
    rect(top, "High", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0}).sceneObject().addComponent<Image>();
    std::vector<RaycastHit> hits;
    events_->raycastAll({50, 50}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "High");
    EXPECT_EQ(hits[1].object->name(), "Low");
}
