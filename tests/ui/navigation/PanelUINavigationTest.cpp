#include "ui/navigation/PanelUINavigation.hpp"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

class PanelUINavigationTest : public PanelFixture {
protected:
    PanelMover& back = addPanel("Back");
    PanelMover& middle = addPanel("Middle");
    PanelMover& front = addPanel("Front");

    PanelUINavigationTest() {
        for (PanelMover* panel : {&back, &middle, &front}) {
            panel->easeIn = panel->easeOut = 0;
            panel->sceneObject().addComponent<PanelUINavigation>();
        }
        boot();
    }
    PanelUINavigation* nav(PanelMover& panel) { return panel.getComponent<PanelUINavigation>(); }
    engine::ui::Button& button(PanelMover& panel, const std::string& name, float y) {
        engine::SceneObject& object = world.createObject(name, &panel.transform());
        object.addComponent<engine::ui::RectTransform>();
        object.transform().setLocalPosition({0, y, 0});
        return object.addComponent<engine::ui::Button>();
    }
};

TEST_F(PanelUINavigationTest, TheHighestIndexIsCurrentWhateverTheOrderOfEntry) {
    middle.movePanelIn();
    EXPECT_EQ(PanelUINavigation::current(), nav(middle));
    back.movePanelIn();  // behind
    EXPECT_EQ(PanelUINavigation::current(), nav(middle));
    front.movePanelIn();
    EXPECT_EQ(PanelUINavigation::current(), nav(front));
    front.movePanelOut();
    middle.movePanelOut();
    EXPECT_EQ(PanelUINavigation::current(), nav(back));
    back.movePanelOut();
    EXPECT_FALSE(PanelUINavigation::active());
}

// A panel asked in twice while it enters is listed once, so its exit leaves nothing behind.
TEST_F(PanelUINavigationTest, APanelIsInTheStackOnceHoweverOftenItIsAskedIn) {
    middle.easeIn = middle.easeOut = 0.35f;
    middle.movePanelIn();
    step(2);
    middle.movePanelIn();  // still entering: it enters again
    step(30);
    middle.movePanelOut();
    EXPECT_FALSE(PanelUINavigation::active());
}

TEST_F(PanelUINavigationTest, StepsFollowAuthoredLinksAndSkipInactiveControlsThroughToggleSets) {
    auto& top = button(middle, "Top", 100);
    auto& hidden = button(middle, "Hidden", 50);
    auto& bottom = button(middle, "Bottom", 0);
    top.navigation.selectOnDown = &hidden;
    hidden.navigation.selectOnDown = &bottom;
    nav(middle)->defaultSelectable = &top;
    nav(middle)->manualToggleSets.push_back({{&hidden, &bottom}});
    middle.movePanelIn();
    step(2);
    hidden.sceneObject().setActive(false);
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&top, PanelUINavigation::Direction::down), &hidden);
    EXPECT_EQ(nav(middle)->firstActiveInToggleSet(&hidden, nullptr), &bottom);
    EXPECT_TRUE(nav(middle)->hasSelectable(&top));
}

TEST_F(PanelUINavigationTest, UpFromTheFirstBannerFindsNoBannerAndDownFromTheLastReturnsToTheDefault) {
    auto& main = button(middle, "Main", 0);
    auto& first = button(front, "First", 200);
    auto& second = button(front, "Second", 100);
    nav(middle)->defaultSelectable = &main;
    middle.movePanelIn();
    step(2);
    nav(middle)->setBannerButtons({&first, &second});
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&main, PanelUINavigation::Direction::up), &second);
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&second, PanelUINavigation::Direction::up), &first);
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&first, PanelUINavigation::Direction::up), nullptr);
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&second, PanelUINavigation::Direction::down), &main);
}

}  // namespace
}  // namespace zorbly::testing
