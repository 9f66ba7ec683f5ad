/*
 * Checks how panels carrying a PanelUINavigation component share one current panel and how that
 * component picks the next control for a direction. Three overlapping panels enter and leave in no
 * time, so a test can read the shared stack right after each call. The lookup tests put buttons on
 * the panels by height, bring the panels in, step the world and then ask one panel's component
 * directly, whichever panel is current. The later tests cover what hangs on the selection: the
 * default control, the frame around it and the repeated selection when a panel settles.
 */
#include "ui/navigation/PanelUINavigation.hpp"

#include <gtest/gtest.h>

#include "economy/vending/VendingButtonController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "input/ControllerSupportManager.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {

/// Counts the selections its control takes.
class SelectCounter : public engine::Component, public engine::ui::SelectHandler {
public:
    // Tests reset this to zero before the call they measure, since setting the selection on the
    // event system may count as well.
    int selections = 0;
    static void describe(engine::Type<SelectCounter>&) {}
    void onSelect(engine::ui::BaseEvent&) override { ++selections; }
};
ENGINE_REGISTER(SelectCounter);

namespace {

class PanelUINavigationTest : public PanelFixture {
protected:
    // The order of these three members matters: panels are numbered in the order they are created,
    // so back gets the lowest index and front the highest.
    PanelMover& back = addPanel("Back");
    PanelMover& middle = addPanel("Middle");
    PanelMover& front = addPanel("Front");

    PanelUINavigationTest() {
        // With both times at zero a move completes inside the call, so the tests can assert on the
        // next line without stepping. A test that needs a panel halfway sets its own times.
        for (PanelMover* panel : {&back, &middle, &front}) {
            panel->easeIn = panel->easeOut = 0;
            panel->sceneObject().addComponent<PanelUINavigation>();
        }
        // Booting comes last, once the three panels have their times and their navigation
        // component.
        boot();
    }
    // The result is used unchecked in the tests, which holds for these three panels because the
    // constructor gives each one the component.
    PanelUINavigation* nav(PanelMover& panel) { return panel.getComponent<PanelUINavigation>(); }
    // The button becomes a child of the panel, which is what makes it one of that panel's own
    // controls. A larger y is higher up, so a button at 200 lies above one at 0.
    engine::ui::Button& button(PanelMover& panel, const std::string& name, float y) {
        engine::SceneObject& object = world.createObject(name, &panel.transform());
        object.addComponent<engine::ui::RectTransform>().setAnchoredPosition({0, y});
        return object.addComponent<engine::ui::Button>();
    }
};

TEST_F(PanelUINavigationTest, TheHighestIndexIsCurrentWhateverTheOrderOfEntry) {
    middle.movePanelIn();
    EXPECT_EQ(PanelUINavigation::current(), nav(middle));
    // Back enters last but has index 0, below middle's 1, so it joins the stack without becoming
    // current.
    back.movePanelIn();  // behind
    EXPECT_EQ(PanelUINavigation::current(), nav(middle));
    front.movePanelIn();
    EXPECT_EQ(PanelUINavigation::current(), nav(front));
    front.movePanelOut();
    middle.movePanelOut();
    // Back was listed under the others all along, so it takes over without entering again.
    EXPECT_EQ(PanelUINavigation::current(), nav(back));
    back.movePanelOut();
    EXPECT_FALSE(PanelUINavigation::active());
}

// A panel asked in twice while it enters is listed once, so its exit leaves nothing behind.
TEST_F(PanelUINavigationTest, APanelIsInTheStackOnceHoweverOftenItIsAskedIn) {
    // The entry needs a real duration here, or the second request would find the panel already in
    // rather than still entering.
    middle.easeIn = middle.easeOut = 0.35f;
    middle.movePanelIn();
    step(2);
    middle.movePanelIn();  // still entering: it enters again
    step(30);
    // The exit takes 0.35 seconds, yet the next line expects an empty stack at once: a panel
    // leaves the stack when its exit starts, not when it ends.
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
    // A toggle set lists controls that stand in for one another, in the order in which they are
    // tried.
    nav(middle)->manualToggleSets.push_back({{&hidden, &bottom}});
    middle.movePanelIn();
    step(2);
    hidden.sceneObject().setActive(false);
    // The direction lookup itself returns the linked control even though it is now inactive.
    // Replacing it is a second step, made through the toggle set: hidden is inactive, so the next
    // member, bottom, is the answer.
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&top, PanelUINavigation::Direction::down), &hidden);
    EXPECT_EQ(nav(middle)->firstActiveInToggleSet(&hidden, nullptr), &bottom);
    EXPECT_TRUE(nav(middle)->hasSelectable(&top));
}

// The banners form a column above the panel's own controls, listed from top to bottom. Up from
// main enters it at the last banner, another up reaches the first, and a further up gives null
// instead of wrapping round.
TEST_F(PanelUINavigationTest, UpFromTheFirstBannerFindsNoBannerAndDownFromTheLastReturnsToTheDefault) {
    auto& main = button(middle, "Main", 0);
    auto& first = button(back, "First", 200);
    auto& second = button(back, "Second", 100);
    nav(middle)->defaultSelectable = &main;
    back.movePanelIn();
    middle.movePanelIn();
    step(2);
    // The banner buttons are children of back, not of middle, so they take part in middle's
    // navigation through this call rather than by belonging to the panel.
    nav(middle)->setBannerButtons({&first, &second});
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&main, PanelUINavigation::Direction::up), &second);
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&second, PanelUINavigation::Direction::up), &first);
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&first, PanelUINavigation::Direction::up), nullptr);
    // The way down out of the banners leads to the default selectable, not to whichever control
    // was left before.
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&second, PanelUINavigation::Direction::down), &main);
}

// Controls that find their neighbours by position step among the panel's own controls and those
// of its linked panels, never onto a nearer control of another panel; a written link still wins.
TEST_F(PanelUINavigationTest, StepsByPositionStayInThePanelAndItsLinkedPanels) {
    auto& top = button(middle, "Top", 200);
    auto& bottom = button(middle, "Bottom", 0);
    auto& elsewhere = button(back, "Elsewhere", 100);  // nearer, but on a panel of its own
    auto& linkedRow = button(front, "LinkedRow", -200);
    nav(middle)->defaultSelectable = &top;
    // Front is the current panel once all three are in, but the lookups below ask middle's
    // component, so the answers concern middle's controls.
    front.movePanelIn();
    back.movePanelIn();
    middle.movePanelIn();
    step(2);
    using D = PanelUINavigation::Direction;
    // Elsewhere is 100 below top and bottom is 200 below, so a plain search by distance would pick
    // elsewhere.
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&top, D::down), &bottom);
    // LinkedRow lies below bottom and its panel is in, but that panel is not linked yet, so there
    // is nowhere to go.
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&bottom, D::down), nullptr);
    nav(middle)->linkedPanels.push_back(&front.sceneObject());
    // The refresh follows the change to the linked panels so that the controls of the new panel
    // are taken in before the next lookup.
    nav(middle)->refreshNavigation();
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&bottom, D::down), &linkedRow);
    // A written link may lead to a panel that is neither this one nor linked to it, and it takes
    // effect without a refresh.
    top.navigation.selectOnDown = &elsewhere;
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&top, D::down), &elsewhere);
    // A control that navigates horizontally has no step down, although linkedRow was found from
    // the same place a moment ago.
    bottom.navigation.mode = engine::ui::NavigationMode::horizontal;
    EXPECT_EQ(nav(middle)->nextSelectableForDirection(&bottom, D::down), nullptr);
}

// A screen whose way on is one of several shared buttons starts on the one shown with it, even
// when that one comes in after the screen.
TEST_F(PanelUINavigationTest, TheDefaultIsTheFirstShownCandidateAskedAgainWhenTheGraphIsBuilt) {
    auto& toOptions = button(back, "ToOptions", 0);
    auto& toHangar = button(back, "ToHangar", 0);
    // The panel holding the candidates has to be in, or its buttons could not be shown whatever
    // their own active flags say.
    back.movePanelIn();
    auto& chooser = middle.sceneObject().addComponent<FirstShownDefaultSelectable>();
    chooser.candidates = {&toOptions, &toHangar};
    toOptions.sceneObject().setActive(false);
    toHangar.sceneObject().setActive(false);
    middle.movePanelIn();
    // With both candidates inactive the chooser leaves the default null instead of falling back on
    // a hidden button.
    EXPECT_EQ(nav(middle)->defaultSelectable.get(), nullptr);
    toHangar.sceneObject().setActive(true);
    // Activating the button does not stand in for this call: building the graph again is what
    // repeats the choice. ToOptions comes first but is still inactive, so toHangar wins.
    nav(middle)->refreshNavigation();
    EXPECT_EQ(nav(middle)->defaultSelectable.get(), &toHangar);
}

TEST(DuplicateKeyComparerTest, SortsDescendingAndPutsALaterEqualKeyFirst) {
    SortedWithDuplicates<float, std::string> byHeight{DuplicateKeyComparer<float>{true}};
    // After the first three entries the order is b, c, a, because the second 10 goes in front of
    // the first. Then d lands between 30 and 10, and e goes in front of b.
    for (const auto& [y, name] : {std::pair{10.f, "a"}, {30.f, "b"}, {10.f, "c"}, {20.f, "d"}, {30.f, "e"}})
        byHeight.add(y, name);
    EXPECT_EQ(byHeight.values(), (std::vector<std::string>{"e", "b", "d", "c", "a"}));
    SortedWithDuplicates<int, std::string> ascending{DuplicateKeyComparer<int>{false}};
    // The rule for equal keys does not depend on the direction: the later z still precedes x when
    // sorting upwards.
    for (const auto& [key, name] : {std::pair{2, "x"}, {1, "y"}, {2, "z"}}) ascending.add(key, name);
    EXPECT_EQ(ascending.values(), (std::vector<std::string>{"y", "z", "x"}));
}

// The frame marks the keyboard's selection, but not on the carousel's own row, which shows its
// choice itself.
TEST_F(PanelUINavigationTest, TheNavigationFrameHidesOnTheCarouselsOwnRow) {
    auto& events = world.createObject("Events").addComponent<engine::ui::EventSystem>();
    auto& play = button(middle, "Play", 0);
    auto& row = button(middle, "CarouselRow", 100);
    nav(middle)->defaultSelectable = &play;
    auto& bar = middle.sceneObject().addComponent<VendingButtonController>();
    bar.carouselNavSelectable = &row.sceneObject();
    middle.movePanelIn();
    step(2);
    bar.panelWillMoveIn();
    engine::SceneObject& frameObject = world.createObject("Frame", &root.transform());
    frameObject.addComponent<engine::ui::RectTransform>();
    auto& frame = frameObject.addComponent<UINavFrame>();
    auto& edge = world.createObject("Edge", &frameObject.transform()).addComponent<engine::ui::Image>();
    frame.images = {&edge};
    constexpr int keyboard = static_cast<int>(ControllerSupportManager::InputType::Keyboard);

    events.setSelected(&play.sceneObject());
    frame.updateVisibility(false, keyboard);
    EXPECT_TRUE(edge.enabled());
    // Both calls of updateVisibility get the same arguments, so the selection alone accounts for
    // the different result.
    events.setSelected(&row.sceneObject());
    frame.updateVisibility(false, keyboard);
    EXPECT_FALSE(edge.enabled());
}

// A panel that settles in makes its selection again when the selection's picture is not the
// highlighted one: at once, and once more a frame later; a selection shown otherwise than by a
// picture is left as it is, and nothing is told of the panel's arrival.
TEST_F(PanelUINavigationTest, ASettledPanelSelectsAgainWhenItsPictureIsNotTheHighlightedOne) {
    auto& events = world.createObject("Events").addComponent<engine::ui::EventSystem>();
    int arrivals = 0;
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(engine::Ref<engine::Object>(&root),
                    PanelUINavigation::CURRENT_UI_PANEL_MOVED_IN_NOTIFICATION, [&arrivals] { ++arrivals; });
    auto& pictured = button(middle, "Pictured", 0);
    auto& image = pictured.sceneObject().addComponent<engine::ui::Image>();
    image.sprite = &engine::Texture::white();
    // The counter sits on the button's own object, which is where the select event is delivered.
    auto& counter = pictured.sceneObject().addComponent<SelectCounter>();
    middle.movePanelIn();
    step(2);
    struct Case {
        engine::TextureSource* highlighted;
        int selectionsAtOnce;
        // Tells a repeat in a later frame from the one made at once, which the test wipes out by
        // clearing the selection.
        bool selectedAFrameLater;  // after other code cleared the selection in the meantime
    };
    // The image shows white. A highlighted sprite of softDot differs from it and calls for one new
    // selection, while white matches and calls for none.
    for (const Case& c :
         {Case{&engine::Texture::softDot(), 1, true}, Case{&engine::Texture::white(), 0, false}}) {
        pictured.spriteState.highlightedSprite = c.highlighted;
        events.setSelected(&pictured.sceneObject());
        counter.selections = 0;
        nav(middle)->panelDidMoveIn();
        EXPECT_EQ(counter.selections, c.selectionsAtOnce);
        EXPECT_EQ(events.currentSelected(), &pictured.sceneObject());
        // Clearing the selection here exposes the delayed repeat: in the first case it comes back
        // within two frames, in the second it stays empty.
        events.setSelected(nullptr);
        step(2);
        EXPECT_EQ(events.currentSelected() == &pictured.sceneObject(), c.selectedAFrameLater);
    }
    EXPECT_EQ(arrivals, 2);

    auto& worded = button(middle, "Worded", 100);
    // The target graphic is a text, so there is no picture to compare with the highlighted one.
    // The count of arrivals staying at 2 shows that this path also skips the notification.
    worded.targetGraphic = &worded.sceneObject().addComponent<engine::ui::Text>();
    events.setSelected(&worded.sceneObject());
    nav(middle)->panelDidMoveIn();
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace zorbly::testing
