/*
 * Drives the panel helper that finds panels by name, queues their moves and runs the queue as the
 * world updates. Requests are made by name, the world is stepped, and the results are read from
 * the panels' flags, the queue and the log. Four panels are set up so that names clash in case,
 * one panel is nested in another and one is sticky.
 */
#include "ui/panels/PanelHelper.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/StoredSettings.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

class PanelHelperTest : public PanelFixture {
protected:
    // Shop and SHOP differ in case alone, so a lookup of either name has two matches. The nested
    // panel is a child of the first, which puts it between the two in depth-first numbering.
    PanelMover& first = addPanel("Shop");
    PanelMover& nested = addPanel("ShopTitle", &first.sceneObject());
    PanelMover& twin = addPanel("SHOP");
    PanelMover& sticky = addPanel("Coins");

    PanelHelperTest() {
        sticky.sticky = true;
        for (PanelMover* panel : {&first, &nested, &twin, &sticky}) panel->easeIn = panel->easeOut = 0.2f;
        boot();
    }
    // Compares whole lines, so the expected text must match the logged one exactly, case included.
    bool logged(const std::string& line) const {
        auto lines = logTexts();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(PanelHelperTest, BootNumbersPanelsDepthFirstAndNamesIgnoreCase) {
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(nested.index, 1);
    EXPECT_EQ(twin.index, 2);
    EXPECT_EQ(panels.panelWithName("shop"), &twin);  // the later of two equal names
    EXPECT_EQ(panels.panelWithName("shoptitle"), &nested);
    // The new name is found without booting again, so the lookup goes by the name an object has
    // now.
    nested.sceneObject().setName("Heading");
    EXPECT_EQ(panels.panelWithName("HEADING"), &nested);
}

TEST_F(PanelHelperTest, AMoveInWaitsForTheNextUpdateAndTheShowingTestFollowsTheInFlag) {
    panels.moveInPanelWithName("coins", 0);
    EXPECT_FALSE(sticky.sceneObject().isActive());
    step();
    EXPECT_TRUE(sticky.sceneObject().isActive());
    // The object is active as soon as the entry starts, but the panel counts as showing once the
    // entry is complete. The 0.3 seconds below outlast the 0.2 of easeIn.
    EXPECT_FALSE(panels.panelIsShowing("Coins"));
    stepSeconds(0.3);
    EXPECT_TRUE(panels.panelIsShowing("Coins"));
    EXPECT_TRUE(panels.panelMovementQueue.empty());
}

TEST_F(PanelHelperTest, AnUnknownNameIsLoggedOnceAndAnswersNotShowing) {
    EXPECT_FALSE(panels.panelIsShowing("Nowhere"));
    // Asking whether an unknown panel shows is silent; the line is logged when a queued move is
    // processed.
    EXPECT_FALSE(logged("CANNOT FIND PANEL: >Nowhere<"));
    panels.moveInPanelWithName("Nowhere", 0.1f);
    stepSeconds(0.5);
    const auto lines = logTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CANNOT FIND PANEL: >Nowhere<"), 1);
    EXPECT_TRUE(panels.panelMovementQueue.empty());
}

TEST_F(PanelHelperTest, MoveOutAllDropsQueuedEntriesTakesOutEnteringOnesAndSparesStickyPanels) {
    panels.moveInPanelWithName("Coins", 0);
    panels.moveInPanelWithName("ShopTitle", 0);
    step();  // both entering
    // This entry still has half a second to wait when everything is moved out. Stepping a full
    // second afterwards would reveal it if it had stayed in the queue.
    panels.moveInPanelWithName("Shop", 0.5f);
    panels.moveOutAll();
    stepSeconds(1);
    EXPECT_FALSE(first.sceneObject().isActive());
    EXPECT_FALSE(sticky.panelIsIn);  // entering, so taken out although sticky
    panels.moveInPanelWithName("Coins", 0);
    stepSeconds(0.5);
    panels.moveOutAll();
    stepSeconds(0.5);
    // Here the sticky panel had finished entering, which is what spares it; the earlier call
    // caught it on the way in.
    EXPECT_TRUE(sticky.panelIsIn);
}

// The tween of an entry ends a frame or two after the panel's easeIn: a move-out-all at any frame
// of the entry, those last ones too, takes the panel out.
TEST_F(PanelHelperTest, MoveOutAllTakesOutAPanelAtEveryFrameOfItsEntry) {
    // Each pass uses the same panel, so it must end with the panel out and the queue empty for the
    // next pass to start from the same state.
    for (int frame = 1; frame <= 16; ++frame) {
        SCOPED_TRACE(frame);
        panels.moveInPanelWithName("SHOP", 0);
        step(frame);
        panels.moveOutAll();
        stepSeconds(0.5);
        EXPECT_FALSE(twin.panelIsIn);
        EXPECT_FALSE(twin.sceneObject().isActive());
        EXPECT_TRUE(panels.panelMovementQueue.empty());
    }
}

TEST_F(PanelHelperTest, GroupsComeInOneIntervalApart) {
    // Coins comes in at once and Shop after the interval of 0.5 seconds. The checks at 0.25 and
    // 0.75 seconds fall on either side of it, and Shop resolves to the twin, the later of the two
    // names.
    panels.groups.push_back({"Store", {"Coins", "Shop"}, 0.5f, 1});
    panels.moveInGroupWithName("store");
    stepSeconds(0.25);
    EXPECT_TRUE(sticky.sceneObject().isActive());
    EXPECT_FALSE(twin.sceneObject().isActive());
    stepSeconds(0.5);
    EXPECT_TRUE(twin.sceneObject().isActive());
    panels.moveInGroupWithName("Missing");
    EXPECT_TRUE(logged("CANNOT FIND GROUP: >Missing<"));
}

// A tutorial banner's analytics event is logged as its entry is processed, found or not.
TEST_F(PanelHelperTest, ATutorialBannerLogsItsTutorialEvent) {
    world.createObject("Analytics").addComponent<ZorblyAnalyticsController>();
    // No panel has this name, yet the event is stored on the next step. It is not stored by the
    // call itself, which merely queues the entry.
    panels.moveInPanelWithName("TutorialBannerDrag", 0);
    engine::StoredSettings& settings = *world.platform().settings;
    EXPECT_EQ(settings.getInt("TEBU3_TUTORIAL_GUIDE_1", 0), 0);
    step();
    EXPECT_EQ(settings.getInt("TEBU3_TUTORIAL_GUIDE_1", 0), 1);
}

}  // namespace
}  // namespace zorbly::testing
