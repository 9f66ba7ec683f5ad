#include "engine/ui/widgets/ScrollRect.hpp"

#include "engine/ui/EventFixture.hpp"
#include "engine/ui/RectMask.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
/// A 300 x 300 view at the canvas's bottom left onto a column 900 high, its top at the view's top.
class ScrollRectTest : public uitest::EventFixture {
protected:
    ScrollRectTest() {
        RectTransform& view = rect(*canvas_, "View", {0, 0}, {0, 0}, {0, 0}, {300, 300}, {0, 0});
        view.sceneObject().addComponent<Image>();
        view.sceneObject().addComponent<RectMask>();
        content_ = &rect(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 900}, {0, 1});
        box("Row", Rect(0, 0, 300, 900), content_);
        scroll_ = &view.sceneObject().addComponent<ScrollRect>();
        scroll_->content = content_;
        scroll_->horizontal = false;
        scroll_->onValueChanged.connect([this](Vector2 p) { changes_.push_back(p.y); });
    }

    /// Drags from (150, 100) up by `rise` over `frames` frames, and lets go.
    void drag(float rise, int frames) {
        input_->pointerDown(0, {150, 100});
        for (int i = 1; i <= frames; ++i) {
            input_->pointerMove(0, {150, 100 + rise * static_cast<float>(i) / static_cast<float>(frames)});
            step();
        }
        input_->pointerUp(0, {150, 100 + rise});
    }

    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<float> changes_;
};
}  // namespace

TEST_F(ScrollRectTest, TheNormalisedPositionRunsFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
    scroll_->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 600);
    scroll_->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentThenItGlidesOnAndSlowsDown) {
    drag(200, 10);
    const float released = content_->anchoredPosition().y;
    EXPECT_NEAR(released, 200 - 20, 1);  // followed the finger from where the drag began
    const float speed = scroll_->velocity().y;
    EXPECT_GT(speed, 600);
    step(30);
    EXPECT_GT(content_->anchoredPosition().y, released);
    EXPECT_LT(scroll_->velocity().y, speed / 2);
    EXPECT_FALSE(changes_.empty());
    EXPECT_LT(changes_.back(), 1);
    step(600);
    EXPECT_EQ(scroll_->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, PulledPastAnEdgeItStretchesLessAndSpringsBack) {
    scroll_->inertia = false;
    drag(-200, 5);  // down, past the top edge
    const float pulled = content_->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // less than the finger went
    step(120);
    EXPECT_NEAR(content_->anchoredPosition().y, 0, 0.5f);
    scroll_->movementType = MovementType::clamped;
    drag(-200, 5);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsWhereThePointerIs) {
    scroll_->scrollSensitivity = 10;
    input_->scroll({150, 150}, {0, -3});  // towards the player: further down the list
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 30);
    input_->scroll({600, 600}, {0, -3});  // not over the view
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 30);
}
