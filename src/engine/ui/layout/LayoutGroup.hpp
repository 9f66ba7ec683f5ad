#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine::ui {

class RectTransform;

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float along(int axis) const { return axis == 0 ? left + right : top + bottom; }

    static void describe(Type<RectOffset>& type);
};

/// Lays its active children out in a row (horizontal) or a column (vertical, top down): each gets
/// its wished size, then a share of what is left by its flexible size, or its least when room is
/// short. Children that it does not size keep theirs and are aligned in their cells. As a layout
/// input it wishes the sum of its children along its axis and the largest across. Reversed, the
/// last child comes first (a row of a right-to-left language).
class HorizontalOrVerticalLayoutGroup : public Component, public LayoutInput, public LayoutController {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::upperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void calculateLayoutInput(int axis) override;
    float minSize(int axis) const override { return totals_[axis].min; }
    float preferredSize(int axis) const override { return totals_[axis].preferred; }
    float flexibleSize(int axis) const override { return totals_[axis].flexible; }
    void setLayout(int axis) override;

    static void describe(Type<HorizontalOrVerticalLayoutGroup>& type);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    /// Fills `items_` with the children it lays out; the list is kept so that a warm layout does
    /// not allocate.
    const std::vector<RectTransform*>& children();
    Sizes childSizes(const RectTransform& child, int axis) const;
    float alignment(int axis) const;
    float startOffset(int axis, float requiredSpace) const;
    void across(const std::vector<RectTransform*>& items, int axis);
    void along(const std::vector<RectTransform*>& items, int axis);
    void place(RectTransform& child, int axis, float position, float size) const;

    bool vertical_;
    Sizes totals_[2];
    std::vector<RectTransform*> items_;
};

/// A row of children, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void describe(Type<HorizontalLayoutGroup>& type);
};

/// A column of children, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void describe(Type<VerticalLayoutGroup>& type);
};

}  // namespace engine::ui
