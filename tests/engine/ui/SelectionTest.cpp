#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventFixture.hpp"
#include "engine/ui/widgets/Button.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class SelectionTest : public uitest::EventFixture {
protected:
    /// A button with an image at `area` that counts its clicks.
    Button& button(std::string name, Rect area) {
        Image& image = box(std::move(name), area);
        Button& made = image.sceneObject().addComponent<Button>();
        made.onClick.addListener(
            &made, [this, &made](const Value&) { clicks_.push_back(made.sceneObject().name()); });
        return made;
    }
    std::vector<std::string> clicks_;
};
}  // namespace

TEST_F(SelectionTest, AButtonClicksOnAClickOnSubmitWhileUsableAndFromCode) {
    Button& ok = button("Ok", Rect(0, 0, 200, 100));
    input_->pointerDown(0, {50, 50});
    input_->pointerUp(0, {50, 50});
    EXPECT_EQ(events_->currentSelected(), &ok.sceneObject());  // pressing selects it
    input_->submit();
    ok.setInteractable(false);
    input_->submit();
    input_->pointerDown(0, {50, 50});
    input_->pointerUp(0, {50, 50});
    ok.click();  // from code, whatever its state
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Ok", "Ok", "Ok"}));
}

TEST_F(SelectionTest, AGroupThatForbidsInteractionDisablesTheButtonsBeneathIt) {
    Button& ok = button("Ok", Rect(0, 0, 200, 100));
    auto& group = ok.sceneObject().addComponent<CanvasGroup>();
    group.interactable = false;
    ok.select();
    input_->submit();
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(ok.currentState(), SelectionState::disabled);
}

TEST_F(SelectionTest, PressingNothingClearsTheSelectionAndThereIsOnlyOne) {
    Button& a = button("A", Rect(0, 0, 100, 100));
    Button& b = button("B", Rect(200, 0, 100, 100));
    a.select();
    b.select();
    EXPECT_FALSE(a.isSelected());
    EXPECT_EQ(b.currentState(), SelectionState::selected);
    input_->pointerDown(0, {600, 600});
    EXPECT_EQ(events_->currentSelected(), nullptr);
}

TEST_F(SelectionTest, StepsFollowExplicitLinksOrTheNearestControlThatWay) {
    // A grid:  TL  TR
    //          BL  BR      with an explicit link from BR up to TL.
    Button& tl = button("TL", Rect(100, 600, 100, 50));
    Button& tr = button("TR", Rect(400, 600, 100, 50));
    Button& bl = button("BL", Rect(100, 300, 100, 50));
    Button& br = button("BR", Rect(400, 300, 100, 50));
    br.navigation.mode = NavigationMode::explicitLinks;
    br.navigation.selectOnUp = &tl;
    struct Step {
        Button* from;
        MoveDirection direction;
        Button* to;
    };
    const Step steps[] = {{&tl, MoveDirection::right, &tr}, {&tl, MoveDirection::down, &bl},
                          {&bl, MoveDirection::right, &br}, {&tr, MoveDirection::left, &tl},
                          {&br, MoveDirection::up, &tl},    {&br, MoveDirection::left, nullptr},
                          {&tl, MoveDirection::up, nullptr}};
    for (const Step& step : steps) {
        step.from->select();
        input_->navigate(step.direction);
        Button* expected = step.to ? step.to : step.from;  // a dead end keeps the selection
        EXPECT_EQ(events_->currentSelected(), &expected->sceneObject())
            << step.from->sceneObject().name() << " " << static_cast<int>(step.direction);
    }
}

TEST_F(SelectionTest, NavigationSelectsTheFirstControlAndLeavesTheSelectionToExternalCode) {
    Button& a = button("A", Rect(100, 600, 100, 50));
    button("B", Rect(100, 300, 100, 50));
    events_->firstSelected = &a.sceneObject();
    input_->externalNavigation = true;
    input_->navigate(MoveDirection::down);
    EXPECT_EQ(events_->currentSelected(), nullptr);
    input_->externalNavigation = false;
    input_->navigate(MoveDirection::down);
    EXPECT_EQ(events_->currentSelected(), &a.sceneObject());
    input_->navigate(MoveDirection::down);
    EXPECT_EQ(events_->currentSelected()->name(), "B");
}

TEST_F(SelectionTest, HighlightedAndPressedLooksTintTheTargetGraphic) {
    Button& ok = button("Ok", Rect(0, 0, 200, 100));
    ok.colors.fadeDuration = 0;
    const Graphic& graphic = *ok.getComponent<Graphic>();
    input_->pointerMove(-1, {50, 50});
    EXPECT_EQ(ok.currentState(), SelectionState::highlighted);
    EXPECT_EQ(graphic.tint(), ok.colors.highlightedColor);
    input_->pointerDown(-1, {50, 50});
    EXPECT_EQ(graphic.tint(), ok.colors.pressedColor);
    input_->pointerUp(-1, {50, 50});
    input_->pointerMove(-1, {500, 500});
    EXPECT_EQ(graphic.tint(), ok.colors.selectedColor);  // the press selected it
    EXPECT_EQ(graphic.color, Color(1, 1, 1, 1));         // the game's colour is left alone
}
