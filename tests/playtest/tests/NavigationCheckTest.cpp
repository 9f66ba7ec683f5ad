#include "NavigationCheck.hpp"

#include <gtest/gtest.h>

#include "LayoutCheck.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/events/GraphicRaycaster.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
using playtest::auditNavigation;
using playtest::LayoutFault;
using playtest::NavigationFault;
namespace {

/// A screen of a few buttons in front, with the focus frame of the menus over it.
class NavigationAuditTest : public PanelFixture {
public:  // to the planted faults' recipes
    PanelMover& screen = addPanel("Screen");
    PanelUINavigation& nav = screen.sceneObject().addComponent<PanelUINavigation>();
    engine::ui::EventSystem& events = world.createObject("Events").addComponent<engine::ui::EventSystem>();
    UINavFrame* frame = nullptr;
    engine::ui::Image* edge = nullptr;  // the focus frame's picture

    NavigationAuditTest() {
        screen.easeIn = screen.easeOut = 0;
        engine::SceneObject& frameObject = world.createObject("NavFrame", &root.transform());
        auto& frameRect = frameObject.addComponent<engine::ui::RectTransform>();
        frame = &frameObject.addComponent<UINavFrame>();
        frame->rtf = &frameRect;
        edge = &world.createObject("Edge", &frameObject.transform()).addComponent<engine::ui::Image>();
        edge->color = engine::Color(1, 0.76f, 0, 1);
        edge->setEnabled(false);
        frame->images = {edge};
        boot();
    }
    engine::ui::Button& button(const std::string& name, engine::Vector2 at,
                               engine::Color colour = {0.2f, 0.3f, 0.6f, 1}) {
        engine::SceneObject& object = world.createObject(name, &screen.transform());
        auto& rect = object.addComponent<engine::ui::RectTransform>();
        rect.setAnchoredPosition(at);
        rect.sizeDelta = {200, 100};
        object.addComponent<engine::ui::Image>().color = colour;
        return object.addComponent<engine::ui::Button>();
    }
    /// A panel drawn in front of the screen, which takes no keys of its own.
    PanelMover& panelInFront(const std::string& name) {
        if (!root.getComponent<engine::ui::GraphicRaycaster>())
            root.addComponent<engine::ui::GraphicRaycaster>();
        PanelMover& panel = addPanel(name);
        panel.index = screen.index + 1;
        return panel;
    }
    /// A setting's row under a first control: its ON shown, its OFF hidden in the same place.
    engine::SceneObject& setting() {
        nav.defaultSelectable = &button("Top", {0, 300});
        engine::SceneObject& row = world.createObject("Sound", &screen.transform());
        row.addComponent<engine::ui::RectTransform>();
        button("On", {0, 100}).transform().setParent(&row.transform());
        button("Off", {0, 100}).transform().setParent(&row.transform());
        row.transform().child(1).sceneObject().setActive(false);
        return row;
    }
    /// A back button on the screen, as every screen but the hangar has.
    void addBack() {
        auto& back = button("Back", {-250, 500});
        back.sceneObject().addComponent<BackButton>();
    }
    std::vector<NavigationFault> audit() {
        screen.movePanelIn();
        step(3);
        return auditNavigation();
    }
    static std::string text(const std::vector<NavigationFault>& faults) {
        std::string out;
        for (const NavigationFault& fault : faults) out += describe(fault) + "\n";
        return out;
    }
};

// A column and a row, each control reached, each arrow to its neighbour, the frame around each.
TEST_F(NavigationAuditTest, AScreenWalkedByPositionHasNoFault) {
    auto& top = button("Top", {0, 300});
    button("Middle", {0, 150});
    button("Left", {-120, 0});
    button("Right", {120, 0});
    addBack();
    nav.defaultSelectable = &top;
    const auto faults = audit();
    EXPECT_TRUE(faults.empty()) << text(faults);
    EXPECT_EQ(events.currentSelected(), nullptr) << "the selection is put back as it was";
}

// A default control hidden (equip, swapped for rent and buy) hands the keys to the first of the
// screen's own controls that shows, and the next press presses what the focus rings.
TEST_F(NavigationAuditTest, AHiddenDefaultHandsTheKeysToTheFirstControlShown) {
    auto& hidden = button("Hidden", {0, 300});
    auto& shown = button("Shown", {0, 150});
    button("Below", {0, 0});
    addBack();
    hidden.sceneObject().setActive(false);
    nav.defaultSelectable = &hidden;
    const auto faults = audit();
    EXPECT_TRUE(faults.empty()) << text(faults);
    EXPECT_EQ(nav.keysStartOn(), &shown);
}

// A planted fault, and what the audit must say of it.
struct Planted {
    const char* name;
    void (*plant)(NavigationAuditTest&);
    const char* element;
    const char* message;
};

class PlantedFaultTest : public NavigationAuditTest, public ::testing::WithParamInterface<Planted> {};

// Each planted fault fails the layout walk's check of the screen, named on the control it concerns.
TEST_P(PlantedFaultTest, FailsTheScreensCheckWithItsControl) {
    GetParam().plant(*this);
    addBack();
    screen.movePanelIn();
    step(3);
    const playtest::LaidOutScreen laidOut{world, "fixture", "English", {540, 960}, {&screen.sceneObject()}};
    const std::vector<LayoutFault> faults = playtest::checkScreen(laidOut);
    bool named = false;
    std::string all;
    for (const LayoutFault& fault : faults) {
        all += fault.line() + "\n";
        named = named || (fault.kind == "navigation" && fault.path == GetParam().element &&
                          fault.message.find(GetParam().message) != std::string::npos);
    }
    EXPECT_TRUE(named) << all;
}

using Mode = engine::ui::NavigationMode;

const Planted planted[] = {
    {"unreached",
     [](NavigationAuditTest& t) {
         auto& top = t.button("Top", {0, 300});
         auto& bottom = t.button("Bottom", {0, 100});
         t.button("Aside", {400, 100});
         for (auto* linked : {&top, &bottom}) linked->navigation.mode = Mode::explicitLinks;
         top.navigation.selectOnDown = &bottom;
         bottom.navigation.selectOnUp = &top;
         t.nav.defaultSelectable = &top;
     },
     "/UI/Screen/Aside", "no arrow reaches it from Top"},
    {"focusLostInTheColour",
     [](NavigationAuditTest& t) {
         t.nav.defaultSelectable = &t.button("Plain", {0, 300});
         t.button("Gold", {0, 100}, engine::Color(1, 0.78f, 0.05f, 1));  // the frame's own colour
     },
     "/UI/Screen/Gold", "the focus frame does not stand out from its colour"},
    {"focusFrameSeeThrough",
     [](NavigationAuditTest& t) {
         t.nav.defaultSelectable = &t.button("Plain", {0, 300});
         t.edge->color.a = 0;
     },
     "/UI/Screen/Plain", "has the selection, but no focus frame shows it"},
    {"focusFrameMissesItsControl",  // a frame that cannot take a control's size
     [](NavigationAuditTest& t) {
         t.nav.defaultSelectable = &t.button("Wide", {0, 300});
         t.frame->rtf = nullptr;
     },
     "/UI/Screen/Wide", "the focus frame is not around it"},
    {"defaultNotShown",  // and nothing else of the screen can be pressed to stand in for it
     [](NavigationAuditTest& t) {
         auto& hidden = t.button("Hidden", {0, 300});
         t.button("Shown", {0, 100}).interactable = false;
         hidden.sceneObject().setActive(false);
         t.nav.defaultSelectable = &hidden;
     },
     "/UI/Screen", "the keys start on no control that is shown: its default control is Hidden"},
    {"underAPanelInFront",  // a control that the keys reach under the backdrop of a dialog in front
     [](NavigationAuditTest& t) {
         t.nav.defaultSelectable = &t.button("Covered", {0, 300});
         PanelMover& dialog = t.panelInFront("Dialog");
         auto& wash = *dialog.getComponent<engine::ui::RectTransform>();
         wash.anchorMin = {0, 0};
         wash.anchorMax = {1, 1};
         wash.sizeDelta = {0, 0};
         dialog.sceneObject().addComponent<engine::ui::Image>().color = {0, 0, 0, 0.4f};
     },
     "/UI/Screen/Covered", "Dialog is drawn over it, so the pointer cannot press it"},
    {"settingWithoutAToggleSet",  // a setting's ON and OFF in one place, no set to hand the selection on
     [](NavigationAuditTest& t) { t.setting(); }, "/UI/Screen/Sound/On",
     "takes turns with Off in its place, but the two form no toggle set"},
    {"noDefault",  // the keys have nothing to start on: they do nothing on this screen
     [](NavigationAuditTest& t) {
         t.button("Shown", {0, 100});
     },
     "/UI/Screen", "the keys start on no control that is shown: its default control is none"},
};

INSTANTIATE_TEST_SUITE_P(NavigationAudit, PlantedFaultTest, ::testing::ValuesIn(planted),
                         [](const auto& info) { return std::string(info.param.name); });

// A setting whose buttons form a toggle set passes: the press that swaps them hands the selection
// from one to the other.
TEST_F(NavigationAuditTest, ASettingsButtonsInAToggleSetPass) {
    nav.toggleSetParents = {&setting()};
    addBack();
    const auto faults = audit();
    EXPECT_TRUE(faults.empty()) << text(faults);
}

// A dialog's own back button under its other button, as the question before the game closes has
// it: up from CANCEL is QUIT, not the shared buttons over the screen, and the audit holds it to that.
TEST_F(NavigationAuditTest, ADialogsOwnBackButtonStepsUpToTheButtonAboveIt) {
    auto& quit = button("Quit", {0, 300});
    auto& cancel = button("Cancel", {0, 150});
    cancel.sceneObject().addComponent<BackButton>();
    cancel.sceneObject().addComponent<ExitButton>();  // Escape presses it
    nav.defaultSelectable = &cancel;
    const auto faults = audit();
    EXPECT_EQ(nav.stepTarget(&cancel, engine::ui::MoveDirection::up), &quit);
    EXPECT_TRUE(faults.empty()) << text(faults);
}

TEST_F(NavigationAuditTest, BackMustLeaveEveryScreenButThoseThatMayStay) {
    nav.defaultSelectable = &button("Only", {0, 0});
    auto faults = audit();
    ASSERT_EQ(faults.size(), 1u) << text(faults);
    EXPECT_EQ(faults[0].message, "back does not leave this screen");
    EXPECT_TRUE(auditNavigation({.backMayStay = true}).empty());
}

}  // namespace
}  // namespace zorbly::testing
