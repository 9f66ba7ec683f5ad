/*
 * Draws small interfaces into an off-screen frame and reads the pixels back, to check draw order,
 * clipping, fading, the sharpness of text, outlines and the debug overlay. The fixture sets up a
 * black camera and a bare canvas; tests add images and texts to it, call `drawFrame` and look at
 * single pixels or count them by colour thresholds. The last test skips the frame and compares the
 * shared glyph atlas with freshly rendered glyphs.
 */
#include "engine/render/RenderFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/DebugOverlay.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/MeshEffects.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/values/Utf8.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
/// A developer tool that shows one label every frame.
class LabelTool : public Component {
public:
    // `begin` comes before the label in each update, so the overlay's controls are stated anew for
    // every frame.
    void update() override {
        DebugOverlay::current().begin();
        DebugOverlay::current().label("HELLO");
    }
};

/// Interfaces drawn through the off-screen driver on a 160 x 90 screen, one canvas unit a pixel.
class UIPixelTest : public rendertest::PixelFixture {
protected:
    UIPixelTest() {
        // A black background makes undrawn pixels zero in each channel, which the tests below take
        // as "nothing here".
        camera({0, 0, -10}).backgroundColor = Color::black();
        SceneObject& root = world().createObject("Canvas");
        root.addComponent<RectTransform>();
        canvas_ = &root.addComponent<Canvas>();
    }

    ui::Image& image(Component& parent, Rect area, Color colour) {
        SceneObject& object = world().createObject("Image", &parent.transform());
        auto& rect = object.addComponent<RectTransform>();
        // With anchors and pivot at the parent's lower-left corner, `area` reads as pixels right
        // and up from that corner. The parent may be another image, and then the area is relative
        // to that one.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = area.size();
        rect.setAnchoredPosition(area.position());
        auto& drawn = object.addComponent<ui::Image>();
        drawn.color = colour;
        return drawn;
    }

    Text& text(std::string value, Rect area, int size) {
        SceneObject& object = world().createObject("Text", &canvas_->transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = area.size();
        rect.setAnchoredPosition(area.position());
        auto& drawn = object.addComponent<Text>();
        drawn.text = std::move(value);
        drawn.fontSize = size;
        return drawn;
    }

    /// Pixels along row `y` whose red lies strictly between dark and light: the blur of edges.
    static int partialPixels(const engine::Image& frame, int y, int x0, int x1) {
        int count = 0;
        // Each comparison adds 0 or 1. Both limits are left out, so neither the black ground nor a
        // fully lit stem counts.
        for (int x = x0; x < x1; ++x) count += at(frame, x, y).r > 40 && at(frame, x, y).r < 215;
        return count;
    }

    Canvas* canvas_ = nullptr;
};
}  // namespace

TEST_F(UIPixelTest, LaterSiblingsDrawOverEarlierOnes) {
    image(*canvas_, Rect(10, 10, 60, 40), Color::red());
    image(*canvas_, Rect(40, 20, 60, 40), Color::blue());
    const engine::Image frame = drawFrame();
    // The first image spans x 10 to 70 and y 10 to 50, the second x 40 to 100 and y 20 to 60. The
    // pixel (20, 15) is in the first alone, (50, 30) in both and (120, 30) in neither.
    EXPECT_EQ(at(frame, 20, 15).r, 255);
    EXPECT_EQ(at(frame, 50, 30).b, 255);
    EXPECT_EQ(at(frame, 50, 30).r, 0);
    EXPECT_EQ(at(frame, 120, 30).b, 0);
}

TEST_F(UIPixelTest, AMaskClipsWhatIsBeneathItAndGroupsFadeIt) {
    // The mask's own image is fully transparent, so any green in the frame comes from the child.
    ui::Image& frameImage = image(*canvas_, Rect(20, 20, 40, 40), Color(0, 0, 0, 0));
    frameImage.sceneObject().addComponent<RectMask>();
    // Relative to the mask at (20, 20) this starts at the screen's corner and covers the whole
    // screen, so both pixels outside the mask would be green if it did not clip.
    image(frameImage, Rect(-20, -20, 200, 200), Color::green());  // far bigger than its mask
    ui::Image& faded = image(*canvas_, Rect(100, 20, 40, 40), Color::white());
    faded.sceneObject().addComponent<CanvasGroup>().alpha = 0.5f;
    const engine::Image frame = drawFrame();
    EXPECT_EQ(at(frame, 30, 30).g, 255);
    EXPECT_EQ(at(frame, 10, 30).g, 0);  // left of the mask
    EXPECT_EQ(at(frame, 30, 70).g, 0);  // above it
    // White at half alpha over black is 127.5, and the tolerance covers rounding either way.
    EXPECT_NEAR(at(frame, 120, 40).r, 128, 2);
}

TEST_F(UIPixelTest, TextIsDrawnSharpAtTheSizeItIsSeen) {
    // Four screen pixels a canvas unit: a 16-unit "l" is drawn from a 64-pixel glyph.
    auto& scaler = canvas_->sceneObject().addComponent<CanvasScaler>();
    scaler.scaleMode = ScaleMode::constantPixelSize;
    scaler.constantScaleFactor = 4;
    // In pixels the rectangle spans x 40 to 120 and y 0 to 88, so row 40 crosses the stem of the
    // letter.
    text("l", Rect(10, 0, 20, 22), 16).color = Color::white();
    const engine::Image frame = drawFrame();
    int lit = 0;
    for (int x = 0; x < 160; ++x) lit += at(frame, x, 40).r > 215;
    EXPECT_GE(lit, 4);                               // the stem, some pixels wide
    // A stem has two edges, so this allows about two blurred pixels for each. A 16-pixel glyph
    // stretched four times would smear its edges over more.
    EXPECT_LE(partialPixels(frame, 40, 0, 160), 4);  // with crisp edges
}

TEST_F(UIPixelTest, AnOutlineSurroundsTheGlyphsInItsColour) {
    Text& plain = text("I", Rect(10, 10, 60, 70), 64);
    plain.color = Color::white();
    // Placed exactly 80 pixels to the right of the plain letter, so the loop below can read both
    // halves of the screen with one x.
    Text& outlined = text("I", Rect(90, 10, 60, 70), 64);
    outlined.color = Color::white();
    auto& outline = outlined.sceneObject().addComponent<Outline>();
    outline.effectColor = Color::red();
    outline.effectDistance = {3, 3};
    const engine::Image frame = drawFrame();
    // The plain letter is the control: it must show white and no red at all, so that the red on
    // the other side can only come from the outline.
    int redPlain = 0, redOutlined = 0, white = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 80; ++x) {
            const Color32 p = at(frame, x, y), q = at(frame, x + 80, y);
            redPlain += p.r > 200 && p.g < 60;
            redOutlined += q.r > 200 && q.g < 60;
            white += p.r > 200 && p.g > 200;
        }
    EXPECT_GT(white, 50);
    EXPECT_EQ(redPlain, 0);
    EXPECT_GT(redOutlined, 40);
}

TEST_F(UIPixelTest, TheOverlayDrawsItsControlsOverEverything) {
    image(*canvas_, Rect(0, 0, 160, 90), Color::blue());
    world().createObject("Tool").addComponent<LabelTool>();
    const engine::Image frame = drawFrame();
    int dark = 0, light = 0;
    // The window is where the label is expected, near the upper left, as y counts from the bottom
    // of the 90-pixel screen.
    for (int y = 50; y < 74; ++y)
        for (int x = 16; x < 80; ++x) {
            const Color32 p = at(frame, x, y);
            // Leaves out the plain blue beneath, whose blue is 255, and the light letters, whose
            // red is high.
            dark += p.b < 200 && p.r < 60;
            light += p.r > 200 && p.g > 200;
        }
    EXPECT_GT(dark, 100);  // its box, darker than the blue beneath
    EXPECT_GT(light, 30);  // and its letters
    // A pixel far from the label keeps the image's blue, so the overlay covers no more than its
    // controls.
    EXPECT_EQ(at(frame, 150, 10).b, 255);
}

TEST_F(UIPixelTest, GlyphsNewInAFrameDoNotMoveTheTextsDrawnBeforeThem) {
    Text& first = text("HI", Rect(10, 10, 100, 70), 48);
    first.color = Color::white();
    const auto lit = [](const engine::Image& frame) {
        int count = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x) count += at(frame, x, y).r > 200;
        return count;
    };
    const int alone = lit(drawFrame());
    // Without this, two empty frames would compare as equal and the test would prove nothing.
    ASSERT_GT(alone, 100);
    // Drawn after it and off the screen: enough large new glyphs to make the atlas grow.
    std::string many;
    for (char32_t c = 0x4e00; c < 0x4e00 + 120; ++c) appendUtf8(many, c);
    // The text follows the first one among its siblings and lies above the 90-pixel screen, so it
    // adds no lit pixels itself. A changed count can then only mean that the first text lost its
    // place in the atlas.
    text(many, Rect(0, 400, 2000, 2000), 90).color = Color::white();
    EXPECT_EQ(lit(drawFrame()), alone);
}

// The atlas keeps one byte a pixel: each glyph's coverage where its entry says, through growing.
TEST_F(UIPixelTest, TheGlyphAtlasKeepsEachGlyphsCoverageWhereItsEntrySays) {
    GlyphAtlas& atlas = GlyphAtlas::current();
    const FontFace& face = *FontFace::byName("Droid Sans Fallback");
    // Asks the atlas for the glyph's entry, renders the same glyph apart from it and compares the
    // two byte by byte, the bitmap being stored row after row.
    const auto matches = [&](std::uint32_t glyph, int size) {
        const GlyphAtlas::Entry entry = atlas.glyph(face, glyph, size);
        const GlyphBitmap bitmap = face.render(glyph, size);
        int wrong = 0;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                wrong += atlas.coverage(entry.x + x, entry.y + y) != bitmap.coverage[y * bitmap.width + x];
        // An empty bitmap would have no wrong pixels, so the width is checked too.
        return bitmap.width > 0 && wrong == 0;
    };
    const std::uint32_t first = face.glyphIndex(U'A');
    ASSERT_TRUE(matches(first, 40));
    const int height = atlas.height();
    // Adds large glyphs until the atlas changes its height, with 400 as a limit so that the loop
    // ends even if it never does.
    for (char32_t c = 0x4e00; atlas.height() == height && c < 0x4e00 + 400; ++c)
        atlas.glyph(face, face.glyphIndex(c), 90);
    // The checks after this only mean something once the atlas has grown.
    ASSERT_GT(atlas.height(), height);
    EXPECT_TRUE(matches(first, 40)) << "kept where it was";
    EXPECT_TRUE(matches(face.glyphIndex(0x4e00 + 3), 90));
    // A position outside the atlas reads as no coverage.
    EXPECT_EQ(atlas.coverage(-1, 0), 0);
}
