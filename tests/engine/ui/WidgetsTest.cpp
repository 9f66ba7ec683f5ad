/*
 * Drives a slider and a group of toggles with simulated pointer, navigation and submit input, then
 * checks the values and states that result. The fixture builds each widget on a box placed at
 * fixed coordinates, so the pointer positions in the tests can be worked out by hand. The slider's
 * change listener appends to values_, which lets a test compare the whole sequence of events at
 * once.
 */
#include "engine/scene/World.hpp"
#include "engine/ui/EventFixture.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "engine/ui/widgets/Toggle.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class WidgetsTest : public uitest::EventFixture {
protected:
    /// A slider 400 wide from x = 100, its handle moving along the whole of it.
    Slider& slider() {
        Image& track = box("Track", Rect(100, 100, 400, 40));
        RectTransform& handle = rect(track.rectTransform(), "Handle", {0, 0}, {0, 1}, {}, {20, 0});
        Slider& made = track.sceneObject().addComponent<Slider>();
        made.handleRect = &handle;
        made.onValueChanged.addListener(&made, [this](const Value& v) { values_.push_back(v.asFloat()); });
        return made;
    }
    Toggle& toggle(std::string name, Rect area, ToggleGroup* group) {
        Toggle& made = box(std::move(name), area).sceneObject().addComponent<Toggle>();
        made.group = group;
        made.setEnabled(false);  // joins its group when enabled
        made.setEnabled(true);
        return made;
    }
    std::vector<float> values_;
};
}  // namespace

TEST_F(WidgetsTest, ASliderFollowsThePointerAndStepsAlongItsAxis) {
    Slider& s = slider();
    s.maxValue = 10;
    // x = 200 lies 100 into the 400-wide track, a quarter of the way, so a range of 0 to 10 gives
    // 2.5.
    input_->pointerDown(0, {200, 120});
    EXPECT_FLOAT_EQ(s.value(), 2.5f);
    input_->pointerMove(0, {700, 120});  // past the end, still dragging it
    EXPECT_FLOAT_EQ(s.value(), 10);
    input_->pointerUp(0, {700, 120});
    ui().layout();
    EXPECT_FLOAT_EQ(s.handleRect->anchorMin.x, 1);
    // Navigation acts on the selected widget, so the slider is selected first; one move left then
    // takes 10 to 9.
    s.select();
    input_->navigate(MoveDirection::left);
    EXPECT_FLOAT_EQ(s.value(), 9);
    s.wholeNumbers = true;
    // With whole numbers on, 3.4 is stored and reported as 3.
    s.setValue(3.4f);
    EXPECT_EQ(values_, (std::vector<float>{2.5f, 10, 9, 3}));
    s.setValue(3);  // no change, no event
    EXPECT_EQ(values_.size(), 4u);
}

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    auto& group = world().createObject("Group").addComponent<ToggleGroup>();
    Toggle& a = toggle("A", Rect(0, 0, 100, 100), &group);
    Toggle& b = toggle("B", Rect(200, 0, 100, 100), &group);
    a.setIsOn(true);
    // x = 250 falls inside B, which spans 200 to 300; the press and release together make the
    // click.
    input_->pointerDown(0, {250, 50});
    input_->pointerUp(0, {250, 50});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    b.select();
    input_->submit();  // the last one on stays on
    EXPECT_TRUE(b.isOn());
    group.allowSwitchOff = true;
    input_->submit();
    EXPECT_FALSE(group.anyOn());
}
