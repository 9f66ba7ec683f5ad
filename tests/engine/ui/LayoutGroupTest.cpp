/*
 * Builds small rows, columns and fitted labels on a screen canvas and checks the rectangles that
 * layout gives them. A test makes a parent with rect(), adds a group or fitter to it, hangs
 * children below with item(), runs ui().layout() and then reads box() in world coordinates, with y
 * running upwards. After a field, a size or the set of children changes, layout() runs again
 * before the next reading.
 */
#include "engine/ui/layout/LayoutGroup.hpp"

#include "engine/ui/UIFixture.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/text/Text.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class LayoutGroupTest : public uitest::UIFixture {
protected:
    // The centred anchors are just a starting point, since the group places the child. One
    // flexible value serves both axes, and the default of -1 earns no share of spare room, as
    // Fixed shows in the row test.
    RectTransform& item(RectTransform& parent, std::string name, float preferredWidth, float preferredHeight,
                        float flexible = -1) {
        RectTransform& r = rect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f});
        auto& element = r.sceneObject().addComponent<LayoutElement>();
        element.preferredWidth = preferredWidth;
        element.preferredHeight = preferredHeight;
        element.flexibleWidth = element.flexibleHeight = flexible;
        return r;
    }
    // Corners 0 and 2 are the bottom left and the top right, so two points are enough while the
    // rectangle is not rotated.
    static Rect box(const RectTransform& r) {
        const auto corners = r.worldCorners();
        return Rect::minMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};
}  // namespace

TEST_F(LayoutGroupTest, AColumnStacksItsChildrenFromTheTopWithPaddingAndSpacing) {
    RectTransform& column = rect(screenCanvas(), "Column", {0, 0}, {0, 0}, {0, 0}, {300, 1000}, {0, 0});
    auto& group = column.sceneObject().addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the children start at x 10, are 300 - 10 - 20 = 270
    // wide, and begin 30 below the top.
    group.padding = {10, 20, 30, 0};
    group.spacing = 5;
    // Off, so the rows keep their 50 and 80 instead of sharing out the rest of the 1000.
    group.childForceExpandHeight = false;
    RectTransform& a = item(column, "A", 100, 50);
    RectTransform& b = item(column, "B", 100, 80);
    // Were the inactive child counted, the preferred height would be 165 + 5 + 500 = 670 instead
    // of 165.
    RectTransform& hidden = item(column, "Hidden", 100, 500);
    hidden.sceneObject().setActive(false);
    ui().layout();
    EXPECT_EQ(box(a), Rect(10, 1000 - 30 - 50, 270, 50));  // the width expands to the column's
    EXPECT_EQ(box(b), Rect(10, 1000 - 30 - 50 - 5 - 80, 270, 80));
    // Axis 1 is the height, where children, spacing and padding add up; axis 0 is the width, where
    // the widest child counts, plus 10 + 20 of padding.
    EXPECT_FLOAT_EQ(group.preferredSize(1), 30 + 50 + 5 + 80);
    EXPECT_FLOAT_EQ(group.preferredSize(0), 100 + 30);
}

TEST_F(LayoutGroupTest, ARowSharesSpareRoomByFlexibleSizeAndShrinksToTheMinimums) {
    RectTransform& row = rect(screenCanvas(), "Row", {0, 0}, {0, 0}, {0, 0}, {600, 100}, {0, 0});
    auto& group = row.sceneObject().addComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    RectTransform& fixed = item(row, "Fixed", 100, 100);
    RectTransform& grows = item(row, "Grows", 100, 100, 1);
    RectTransform& growsMore = item(row, "GrowsMore", 100, 100, 3);
    ui().layout();
    EXPECT_FLOAT_EQ(box(fixed).width, 100);
    // The preferred widths take 300 of the 600, and the other 300 is split 1 to 3: 75 here and 225
    // for the last child, which runs from 275 to 600.
    EXPECT_FLOAT_EQ(box(grows).width, 100 + 300 * 0.25f);
    EXPECT_FLOAT_EQ(box(growsMore).x, 100 + 175);
    EXPECT_FLOAT_EQ(box(growsMore).width, 100 + 300 * 0.75f);
    // Too narrow: between the least and the wished sizes.
    for (RectTransform* r : {&fixed, &grows, &growsMore}) r->getComponent<LayoutElement>()->minWidth = 50;
    // The minimums add up to 150 and the preferred widths to 300, so 225 lies halfway and each
    // child gets 50 + 0.5 * 50 = 75. Flexible sizes play no part when there is no spare room.
    row.sizeDelta = {225, 100};
    ui().layout();
    EXPECT_FLOAT_EQ(box(fixed).width, 75);
    EXPECT_FLOAT_EQ(box(growsMore).x, 150);
}

TEST_F(LayoutGroupTest, AReversedRowPutsItsFirstChildLastAndKeepsItsAlignment) {
    RectTransform& row = rect(screenCanvas(), "Row", {0, 0}, {0, 0}, {0, 0}, {600, 100}, {0, 0});
    auto& group = row.sceneObject().addComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    group.spacing = 10;
    group.childAlignment = TextAnchor::middleRight;
    group.reverseArrangement = true;
    RectTransform& first = item(row, "First", 100, 100);
    RectTransform& second = item(row, "Second", 200, 100);
    ui().layout();
    // The block is 100 + 10 + 200 = 310 wide and ends at the right edge in either order, from 290
    // to 600; reversing swaps the children within it.
    EXPECT_FLOAT_EQ(box(first).x, 500);
    EXPECT_FLOAT_EQ(box(second).x, 500 - 10 - 200);
    group.reverseArrangement = false;
    ui().layout();
    EXPECT_FLOAT_EQ(box(first).x, 600 - 310);
    EXPECT_FLOAT_EQ(box(second).x, 400);
}

TEST_F(LayoutGroupTest, AlignmentPlacesChildrenThatDoNotFillTheGroup) {
    RectTransform& row = rect(screenCanvas(), "Row", {0, 0}, {0, 0}, {0, 0}, {600, 100}, {0, 0});
    auto& group = row.sceneObject().addComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::lowerRight;
    RectTransform& a = item(row, "A", 100, 40);
    ui().layout();
    EXPECT_EQ(box(a), Rect(500, 0, 100, 40));
}

TEST_F(LayoutGroupTest, AFitterSizesATextToItsLinesAtItsWidth) {
    // The height of 10 is too small for the text, so the fitter has to change it; the 240 stays
    // because just the vertical fit is set.
    RectTransform& label = rect(screenCanvas(), "Label", {0, 1}, {0, 1}, {0, 0}, {240, 10}, {0, 1});
    Text& text = label.sceneObject().addComponent<Text>();
    text.text = "A longer line of words that has to wrap";
    auto& fitter = label.sceneObject().addComponent<ContentSizeFitter>();
    fitter.verticalFit = FitMode::preferredSize;
    ui().layout();
    EXPECT_GT(text.lineCount(), 1);
    EXPECT_FLOAT_EQ(label.rect().height, text.layout().size.y);
    EXPECT_FLOAT_EQ(label.rect().width, 240);
    // The preferred width is that of the unwrapped text, so the label widens until the words fit
    // on one line.
    fitter.horizontalFit = FitMode::preferredSize;
    ui().layout();
    EXPECT_EQ(text.lineCount(), 1);
}

// A column that fits its height to its rows places them in the height it ends up with, in the
// same pass: a frame laid out once looks as one laid out twice (drawn frames lay out again).
TEST_F(LayoutGroupTest, AFittedColumnPlacesItsRowsInItsNewSizeInOnePass) {
    RectTransform& column = rect(screenCanvas(), "Column", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 0});
    auto& group = column.sceneObject().addComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    column.sceneObject().addComponent<ContentSizeFitter>().verticalFit = FitMode::preferredSize;
    RectTransform& top = item(column, "Top", 100, 50);
    ui().layout();
    // The column's pivot is its centre, so growing from 50 to 120 lifts its top edge by 35. A row
    // placed against the old height would miss that edge until the next layout.
    item(column, "Added", 100, 70);
    ui().layout();
    const Rect once = box(top);
    EXPECT_FLOAT_EQ(column.rect().height, 120);
    EXPECT_FLOAT_EQ(once.y + once.height, box(column).y + box(column).height) << "the top row at the top";
    ui().layout();
    EXPECT_EQ(box(top), once);
}
