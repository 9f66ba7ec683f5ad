/*
 * Checks that a `Text` component measures and wraps by its own rectangle in canvas units, and that
 * its best-fit size follows changes to the text. Each test builds its label on a new screen canvas
 * and then asks the component for sizes and lines, with no frame drawn in between.
 */
#include "engine/ui/text/Text.hpp"

#include "engine/ui/UIFixture.hpp"
#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/FontFace.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class TextTest : public uitest::UIFixture {
protected:
    // Both anchors are the same point, so `size` is the size of the rectangle and not a margin
    // around it. The component belongs to its scene object, and callers only borrow the reference.
    Text& label(std::string value, Vector2 size) {
        Text& made = rect(screenCanvas(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size)
                         .sceneObject()
                         .addComponent<Text>();
        made.text = std::move(value);
        return made;
    }
};
}  // namespace

TEST_F(TextTest, PreferredSizesAndLinesFollowTheRectangleAndNotTheScreen) {
    Text& text = label("Collect coins to unlock new pilots", {300, 100});
    const float width = text.preferredWidth();
    EXPECT_GT(width, 300);
    const int lines = text.lineCount();
    EXPECT_GE(lines, 2);
    EXPECT_FLOAT_EQ(text.preferredHeight(), text.layout().size.y);
    setScreen(1920, 1080);  // the same canvas units at another scale
    EXPECT_FLOAT_EQ(text.preferredWidth(), width);
    EXPECT_EQ(text.lineCount(), lines);
    const std::vector<std::uint32_t> starts = text.lineStarts();
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(starts.front(), 0u);
    // The second line starts just after the space at which the text was broken.
    EXPECT_EQ(text.text[starts[1] - 1], ' ');
}

TEST_F(TextTest, BestFitShrinksALongTextIntoItsRectangleAndAChangeRedoesTheLayout) {
    Text& text = label("PLAY", {400, 80});
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = 60;
    EXPECT_EQ(text.fontSizeUsed(), 60);
    // Only the public field is assigned, with no call to announce it, so the next query has to
    // notice the new text instead of answering from the old layout.
    text.text = "PLAY AGAIN FOR A BONUS OF ONE HUNDRED COINS";
    EXPECT_LT(text.fontSizeUsed(), 40);
    EXPECT_LE(text.layout().size.y, 80);
    EXPECT_FALSE(text.layout().wordsBroken);
}

TEST_F(TextTest, AFontRecordPutsItsFamiliesFirst) {
    Font plain;
    plain.families = {"DejaVu Sans", "Quicksand:bold"};
    EXPECT_EQ(plain.faceFor('A').face->family(), "DejaVu Sans");
    Font missing;
    missing.families = {"No Such Family Anywhere"};
    // No face of its own is found, yet looking up a character must still give one.
    EXPECT_EQ(missing.primaryFace(), nullptr);
    EXPECT_NE(missing.faceFor('A').face, nullptr);  // any installed font that has it
}
