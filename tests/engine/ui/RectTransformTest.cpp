/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles and world
 * corners below a canvas that scales with the screen. rect() is in canvas units measured from the
 * pivot, while worldCorners() is in screen pixels from the bottom left; the two scales agree on
 * the 750 x 1334 screen that tests have unless they call setScreen(). Positions and sizes are read
 * straight after a change, without a layout pass, except in the safe area test, whose component
 * works through ui().layout().
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/ui/SafeArea.hpp"
#include "engine/ui/UIFixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class RectTransformTest : public uitest::UIFixture {};

// Comparing side by side allows a few units of float rounding and tells which side is off, where
// == on the whole rectangle would do neither.
void expectRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The tolerance is absolute because many expected values are 0, where a relative one leaves no
// room for rounding. z is not compared.
void expectPoint(Vector3 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}
}  // namespace

TEST_F(RectTransformTest, TheScalerKeepsTheHeightSoWiderWindowsHaveMoreUnitsAcross) {
    struct Case {
        int width, height;
        float scale, unitsAcross;
    };
    // The scale is height / 1334 and the units across are width / scale: 1920 x 1080 gives about
    // 0.81 and 2371.6 units.
    const Case cases[] = {{750, 1334, 1, 750},
                          {540, 960, 960 / 1334.0f, 540 / (960 / 1334.0f)},
                          {1920, 1080, 1080 / 1334.0f, 1920 / (1080 / 1334.0f)},
                          {1500, 2668, 2, 750}};
    Canvas& canvas = screenCanvas();
    for (const Case& c : cases) {
        setScreen(c.width, c.height);
        const RectTransform& root = *canvas.getComponent<RectTransform>();
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(root.rect().width, c.unitsAcross, 1e-2f);
        EXPECT_NEAR(root.rect().height, 1334, 1e-2f);
        // The canvas's world units are screen pixels from the bottom left.
        const auto corners = root.worldCorners();
        expectPoint(corners[0], 0, 0);
        expectPoint(corners[2], static_cast<float>(c.width), static_cast<float>(c.height));
    }
}

// Shrinking keeps the whole reference on the screen, the height where the window is wider than
// the reference and the width where it is narrower, and follows the window as it is resized.
TEST_F(RectTransformTest, AShrinkingCanvasKeepsTheReferenceWholeAtEveryShapeAndAfterAResize) {
    struct Case {
        int width, height;
        float unitsAcross, unitsHigh;
    };
    // 375 x 812 is narrower than the reference, so the width sets the scale: 375 / 750 = 0.5, and
    // 812 / 0.5 = 1624 units high. 540 x 960 is wider by a hair (0.5625 against 0.5622), so there
    // the height decides. The first shape comes back later to show that the result depends on the
    // present window, not on the one before.
    const Case cases[] = {{375, 812, 750, 750 * 812 / 375.0f},   {540, 960, 540 / (960 / 1334.0f), 1334},
                          {540, 1200, 750, 750 * 1200 / 540.0f}, {1920, 1080, 1920 / (1080 / 1334.0f), 1334},
                          {375, 812, 750, 750 * 812 / 375.0f},   {1536, 2048, 1536 / (2048 / 1334.0f), 1334}};
    Canvas& canvas = screenCanvas();
    canvas.getComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::shrink;
    for (const Case& c : cases) {
        setScreen(c.width, c.height);
        const Rect units = canvas.getComponent<RectTransform>()->rect();
        EXPECT_NEAR(units.width, c.unitsAcross, 1e-2f) << c.width << "x" << c.height;
        EXPECT_NEAR(units.height, c.unitsHigh, 1e-1f) << c.width << "x" << c.height;
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndItsCorners) {
    Canvas& canvas = screenCanvas();  // 750 x 1334 units, one pixel each
    // Pinned to the top-left corner, 200 x 80, pivot at its own top left, 10 in and 20 down.
    RectTransform& badge = rect(canvas, "Badge", {0, 1}, {0, 1}, {10, -20}, {200, 80}, {0, 1});
    // The pivot is the rectangle's own origin, so with a top-left pivot it reaches from 0 to 200
    // across and from -80 up to 0.
    expectRect(badge.rect(), Rect(0, -80, 200, 80));
    const auto corners = badge.worldCorners();
    expectPoint(corners[0], 10, 1334 - 100);
    expectPoint(corners[2], 210, 1334 - 20);
    // Stretched across the bottom with 16 units of margin each side, 120 high.
    RectTransform& bar = rect(canvas, "Bar", {0, 0}, {1, 0}, {0, 60}, {-32, 120});
    // The anchors span 750 and the size delta adds to that span: 750 - 32 = 718. The centre pivot
    // puts the left edge at -359, and the centre at 60 puts the bottom edge on the screen's.
    expectRect(bar.rect(), Rect(-359, -60, 718, 120));
    expectPoint(bar.worldCorners()[0], 16, 0);
    // Each offset runs from an anchor to the matching corner: the right edge at 734 is 16 short of
    // the anchor at 750.
    EXPECT_EQ(bar.offsetMin(), Vector2(16, 0));
    EXPECT_EQ(bar.offsetMax(), Vector2(-16, 120));
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    Canvas& canvas = screenCanvas();
    RectTransform& panel = rect(canvas, "Panel", {0, 0}, {1, 1});
    panel.setOffsetMin({20, 40});
    panel.setOffsetMax({-20, -40});
    expectRect(panel.rect(), Rect(-355, -627, 710, 1254));
    expectPoint(panel.worldCorners()[0], 20, 40);
    // Moving one corner changes both the size delta and the anchored position, here to (-20, -40)
    // and (10, 20); changing the size alone would move the lower-left corner too.
    panel.setOffsetMax({0, 0});
    expectPoint(panel.worldCorners()[0], 20, 40);
    expectPoint(panel.worldCorners()[2], 750, 1334);
}

TEST_F(RectTransformTest, TheLocalPositionAndTheAnchoredPositionFollowEachOther) {
    Canvas& canvas = screenCanvas();
    RectTransform& panel = rect(canvas, "Panel", {0.5f, 0}, {0.5f, 0}, {0, 100});
    // The local position counts from the parent's pivot, the middle of the canvas, so the bottom
    // anchor lies at -667.
    EXPECT_EQ(panel.transform().localPosition(), Vector3(0, -667 + 100, 0));
    panel.transform().setLocalPosition({30, 0, 5});  // as a panel mover slides it
    // Seen from the bottom anchor, a local y of 0 is 667 up.
    EXPECT_EQ(panel.anchoredPosition(), Vector2(30, 667));
    EXPECT_EQ(panel.transform().localPosition().z, 5);
    // The anchored position covers x and y alone, so the depth of 5 set above has to survive it.
    panel.setAnchoredPosition({0, 0});
    EXPECT_EQ(panel.transform().localPosition(), Vector3(0, -667, 5));
}

TEST_F(RectTransformTest, AParentThatChangesSizeCarriesItsChildrenAlong) {
    Canvas& canvas = screenCanvas();
    RectTransform& corner = rect(canvas, "TopRight", {1, 1}, {1, 1}, {-50, -50});
    setScreen(1920, 1080);  // 2371 units across, 1334 up
    const float across = 1920 / (1080 / 1334.0f);
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-50, -50));
    EXPECT_NEAR(corner.transform().localPosition().x, across / 2 - 50, 1e-2f);
    // The panel is 100 units square with a centre pivot 50 in from the corner, so its own corner
    // meets the screen's at any scale.
    expectPoint(corner.worldCorners()[2], 1920 - 0 * 1.0f, 1080);
}

// The first look below a new canvas places the canvas too, and the canvas then takes the screen's
// place back before its children are placed within it.
TEST_F(RectTransformTest, ANewCanvasFirstSeenThroughADeepChildStaysOnTheScreen) {
    Canvas& canvas = screenCanvas();
    RectTransform& panel = rect(canvas, "Panel", {0, 0}, {1, 1}, {}, {0, 0});
    expectPoint(canvas.transform().position(), 375, 667);
    expectPoint(panel.transform().position(), 375, 667);
    RectTransform& item = rect(panel, "Item", {0, 0}, {0, 0}, {10, 20}, {100, 100});
    expectPoint(item.worldCorners()[0], 10 - 50, 20 - 50);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPoseOrTheAnchoredPosition) {
    Canvas& canvas = screenCanvas();
    RectTransform& left = rect(canvas, "Left", {0, 0}, {0, 1}, {150, 0}, {300, 0});
    RectTransform& right = rect(canvas, "Right", {1, 0}, {1, 1}, {-150, 0}, {300, 0});
    RectTransform& item = rect(left, "Item", {0, 0}, {0, 0}, {50, 50});
    const Vector3 before = item.worldCorners()[0];
    // Keeping the world pose means a new anchored position: Right's left edge is at 450, so an
    // item centred at x 50 now stands at -400 from its anchor.
    item.transform().setParent(&right.transform(), true);
    expectPoint(item.worldCorners()[0], before.x, before.y);
    item.transform().setParent(&left.transform(), false);
    const Vector2 anchored = item.anchoredPosition();
    item.transform().setParent(&right.transform(), false);
    EXPECT_EQ(item.anchoredPosition(), anchored);
    // With the anchored position kept, the corner follows from the new parent: 450 is Right's left
    // edge and 50 is half the item's size.
    expectPoint(item.worldCorners()[0], 450 + anchored.x - 50, anchored.y - 50);
}

TEST_F(RectTransformTest, TheSafeAreaPullsItsRectangleClearOfTheNotch) {
    setScreen(1080, 2340);
    // The area is in screen pixels, 100 off the bottom and 130 off the top. A canvas unit is 2340
    // / 1334, about 1.75 pixels here, so margins taken as units would miss the corners below.
    Screen::current().safeArea = Rect(0, 100, 1080, 2340 - 100 - 130);
    Canvas& canvas = screenCanvas();
    RectTransform& safe = rect(canvas, "Safe", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    safe.sceneObject().addComponent<SafeArea>();
    ui().layout();
    const auto corners = safe.worldCorners();
    expectPoint(corners[0], 0, 100);
    expectPoint(corners[2], 1080, 2340 - 130);
    // Without a safe area the rectangle goes back to filling the canvas.
    Screen::current().safeArea.reset();
    ui().layout();
    expectPoint(safe.worldCorners()[0], 0, 0);
}
