#include "engine/render/RenderFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
/// Interfaces drawn through the off-screen driver on a 160 x 90 screen, one canvas unit a pixel.
class UIPixelTest : public rendertest::PixelFixture {
protected:
    UIPixelTest() {
        camera({0, 0, -10}).backgroundColor = Color::black();
        SceneObject& root = world().createObject("Canvas");
        root.addComponent<RectTransform>();
        canvas_ = &root.addComponent<Canvas>();
    }

    ui::Image& image(Component& parent, Rect area, Color colour) {
        SceneObject& object = world().createObject("Image", &parent.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = area.size();
        rect.setAnchoredPosition(area.position());
        auto& drawn = object.addComponent<ui::Image>();
        drawn.color = colour;
        return drawn;
    }

    Canvas* canvas_ = nullptr;
};
}  // namespace

TEST_F(UIPixelTest, LaterSiblingsDrawOverEarlierOnes) {
    image(*canvas_, Rect(10, 10, 60, 40), Color::red());
    image(*canvas_, Rect(40, 20, 60, 40), Color::blue());
    const engine::Image frame = drawFrame();
    EXPECT_EQ(at(frame, 20, 15).r, 255);
    EXPECT_EQ(at(frame, 50, 30).b, 255);
    EXPECT_EQ(at(frame, 50, 30).r, 0);
    EXPECT_EQ(at(frame, 120, 30).b, 0);
}

TEST_F(UIPixelTest, AMaskClipsWhatIsBeneathItAndGroupsFadeIt) {
    ui::Image& frameImage = image(*canvas_, Rect(20, 20, 40, 40), Color(0, 0, 0, 0));
    frameImage.sceneObject().addComponent<RectMask>();
    image(frameImage, Rect(-20, -20, 200, 200), Color::green());  // far bigger than its mask
    ui::Image& faded = image(*canvas_, Rect(100, 20, 40, 40), Color::white());
    faded.sceneObject().addComponent<CanvasGroup>().alpha = 0.5f;
    const engine::Image frame = drawFrame();
    EXPECT_EQ(at(frame, 30, 30).g, 255);
    EXPECT_EQ(at(frame, 10, 30).g, 0);  // left of the mask
    EXPECT_EQ(at(frame, 30, 70).g, 0);  // above it
    EXPECT_NEAR(at(frame, 120, 40).r, 128, 2);
}
