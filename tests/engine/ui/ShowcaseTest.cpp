// The showcase panel from content, in Latin, Japanese and Arabic, drawn at a phone's and a wide
// window's shape. With ZORBLY_SCREENSHOTS set to a folder, the frames are also written there.
#include <cstdlib>
#include <fstream>

#include "engine/assets/Content.hpp"
#include "engine/render/RenderFixture.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class ShowcaseTest : public rendertest::PixelFixture {
protected:
    ShowcaseTest() { world().loadScene("engine/ui/showcase"); }

    // The size is set before the step, so that the step and the drawing both work with the new
    // shape. The world stays in that state, and screenRect() read afterwards matches the returned
    // frame.
    engine::Image frameAt(int width, int height) {
        screen().width = width;
        screen().height = height;
        world().step();
        engine::Image frame = drawFrame();
        // An unset variable gives null and nothing is written. The stream does not create the
        // folder, so it must exist already.
        if (const char* folder = std::getenv("ZORBLY_SCREENSHOTS"))
            std::ofstream(std::string(folder) + "/panel-" + std::to_string(width) + "x" +
                              std::to_string(height) + ".png",
                          std::ios::binary)
                << encodePng(frame);
        return frame;
    }

    /// The screen rectangle of a named object.
    Rect screenRect(std::string_view name) {
        // The name must belong to an object with a RectTransform, as neither pointer is checked.
        const auto corners = world().find(name)->getComponent<RectTransform>()->worldCorners();
        return Rect::minMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

// The order matters: the overlap check below takes the first four, and leaves out Label, which
// comes last.
const char* const texts[] = {"Title", "Latin", "Japanese", "Arabic", "Label"};
}  // namespace

TEST_F(ShowcaseTest, ThePanelAndItsFontsLoad) {
    // ASSERT ends the test at once if the scene did not load, before the lookups below are
    // dereferenced.
    ASSERT_NE(world().find("Panel"), nullptr);
    EXPECT_NE(world().find("Japanese")->getComponent<Text>()->font.get(), nullptr);
    EXPECT_NE(world().find("Arabic")->getComponent<Text>()->font.get(), nullptr);
}

TEST_F(ShowcaseTest, NoTextIsCutOffOrOverlapsAnotherAtEitherShape) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1920, 1080}}) {
        const engine::Image frame = frameAt(width, height);
        const Rect panel = screenRect("Panel");
        EXPECT_GE(panel.yMin(), 0) << width;
        EXPECT_LE(panel.yMax(), static_cast<float>(height)) << width;
        EXPECT_GE(panel.xMin(), 0) << width;
        for (const char* name : texts) {
            const Text& text = *world().find(name)->getComponent<Text>();
            const Rect area = screenRect(name);
            // Both heights are in canvas units, so the comparison holds at any scale; the 0.01
            // absorbs rounding.
            EXPECT_LE(text.layout().size.y, text.getComponent<RectTransform>()->rect().height + 0.01f)
                << name;
            EXPECT_FALSE(text.layout().wordsBroken) << name;
            EXPECT_TRUE(panel.contains(area.center())) << name;
            // Something of the text is drawn: pixels of its colour inside its rectangle.
            int inked = 0;
            // Every second pixel of every second row is sampled, a quarter of the area. A blue
            // value below 120 counts as ink, which relies on the text being darker in blue than
            // what lies behind it.
            for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); y += 2)
                for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); x += 2)
                    inked += at(frame, x, y).b < 120;
            EXPECT_GT(inked, 20) << name << " at " << width;
        }
        // Starting b at a + 1 compares each pair once, six pairs for four texts, and never a text
        // with itself.
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) EXPECT_FALSE(screenRect(texts[a]).overlaps(screenRect(texts[b])));
    }
}
