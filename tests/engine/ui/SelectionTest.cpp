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

// A screen of rows of unequal widths, as the hangar has them: an arrow goes to the nearest control
// whose rectangle lies that way from the edge of the one it leaves, so Up from any button of the
// bottom row reaches the wide button above it, not the one in line with it further up.
TEST_F(SelectionTest, AnArrowGoesToTheNearestControlLyingThatWay) {
    //   OPTIONS MISSIONS TROPHIES
    //   PILOTS        BOOST
    //      [    PLAY     ]
    //   PR  GO  GI  SC  EX
    Button& options = button("Options", Rect(44, 908, 200, 100));
    Button& missions = button("Missions", Rect(256, 908, 200, 100));
    Button& trophies = button("Trophies", Rect(468, 908, 200, 100));
    Button& pilots = button("Pilots", Rect(50, 800, 300, 100));
    Button& boost = button("Boost", Rect(400, 800, 300, 100));
    Button& play = button("Play", Rect(100, 260, 500, 140));
    Button& prizes = button("Prizes", Rect(20, 100, 120, 100));
    Button& gold = button("Gold", Rect(160, 100, 120, 100));
    Button& gift = button("Gift", Rect(300, 100, 120, 100));
    Button& scores = button("Scores", Rect(440, 100, 120, 100));
    Button& exit = button("Exit", Rect(580, 100, 120, 100));
    struct Step {
        Button* from;
        MoveDirection direction;
        Button* to;  // none: a dead end
    };
    const Step steps[] = {
        {&prizes, MoveDirection::up, &play},
        {&exit, MoveDirection::up, &play},
        {&gift, MoveDirection::up, &play},
        {&play, MoveDirection::down, &gift},  // the one in line
        {&play, MoveDirection::up, &pilots},
        {&boost, MoveDirection::down, &play},
        {&pilots, MoveDirection::right, &boost},
        {&prizes, MoveDirection::right, &gold},
        {&gold, MoveDirection::left, &prizes},
        {&prizes, MoveDirection::down, nullptr},
        {&prizes, MoveDirection::left, nullptr},
        {&pilots, MoveDirection::up, &options},
        {&play, MoveDirection::left, nullptr},  // Prizes is below it, not beside it
        {&boost, MoveDirection::up, &trophies},
        {&options, MoveDirection::up, nullptr},
        // Along the top row, not down a corner to the row just below, which starts a little nearer.
        {&missions, MoveDirection::right, &trophies},
        {&missions, MoveDirection::left, &options},
    };
    for (const Step& step : steps) {
        step.from->select();
        input_->navigate(step.direction);
        Button* expected = step.to ? step.to : step.from;
        EXPECT_EQ(events_->currentSelected(), &expected->sceneObject())
            << step.from->sceneObject().name() << " " << static_cast<int>(step.direction);
    }
    // With a gap in the row (the gift taken, a label in its place), right still goes along the
    // row: the wide button above, whose middle lies that way, lies above.
    gift.sceneObject().setActive(false);
    gold.select();
    input_->navigate(MoveDirection::right);
    EXPECT_EQ(events_->currentSelected(), &scores.sceneObject());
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
