#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventFixture.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/events/Dispatch.hpp"
#include "support/AllocationCounter.hpp"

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

namespace {
/// Counts drags without writing anything down, and on a press sends a click to another object.
class DragCounter : public Component, public DragHandler, public PointerDownHandler {
public:
    int drags = 0;
    SceneObject* clickOnPress = nullptr;
    void onDrag(PointerEvent&) override { ++drags; }
    void onPointerDown(PointerEvent& event) override {
        if (clickOnPress) execute(clickOnPress, &PointerClickHandler::onPointerClick, event);
    }
};
}  // namespace

// A finger held down and moved sends an event every frame: once the lists of the first drag are
// made, the hits and the handlers' copies take nothing from the heap.
TEST_F(EventRoutingTest, AWarmDragAllocatesNothingAndAnEventSentFromAHandlerLeavesTheOuterWalkWhole) {
    recorded("Other", Rect(300, 300, 100, 100));
    Image& pad = box("Pad", Rect(0, 0, 200, 200));
    for (int i = 0; i < 8; ++i) box("Under " + std::to_string(i), Rect(0, 0, 10, 10), &pad);
    auto& counter = pad.sceneObject().addComponent<DragCounter>();
    input_->pointerDown(0, {20, 20});
    for (int x = 40; x < 60; ++x) input_->pointerMove(0, {static_cast<float>(x), 20});
    {
        const testing_support::AllocationCounter allocations;
        for (int x = 60; x < 160; ++x) input_->pointerMove(0, {static_cast<float>(x), 20});
        EXPECT_EQ(allocations.count(), 0u);
    }
    EXPECT_EQ(counter.drags, 120);
    input_->pointerUp(0, {160, 20});

    // Each handler of the pressed object is called once, around the walk over the other's.
    SceneObject& other = *world().find("Other");
    counter.clickOnPress = &other;
    auto& second = pad.sceneObject().addComponent<uitest::PointerRecorder>();
    second.log = &log_;
    log_.clear();
    input_->pointerDown(1, {20, 20});
    EXPECT_EQ(log_, (Events{"Pad:enter", "Other:click", "Pad:down"}));
}
