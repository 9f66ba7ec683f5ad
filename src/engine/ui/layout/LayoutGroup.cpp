/*
 * Arranges an object's children in a row or a column. For each axis, `calculateLayoutInput` first
 * sums up what the children need and stores it in `totals_`; `setLayout` then gives out the actual
 * space and places them. On the axis the children follow, they share the space one after another;
 * on the other, each is fitted on its own. The stacking step reads the stored totals, so the
 * calculation for that axis must come first and be repeated when children change.
 */
#include "engine/ui/layout/LayoutGroup.hpp"

#include <algorithm>

#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine::ui {

ENGINE_REGISTER(HorizontalOrVerticalLayoutGroup);
ENGINE_REGISTER(HorizontalLayoutGroup);
ENGINE_REGISTER(VerticalLayoutGroup);

void RectOffset::describe(Type<RectOffset>& type) {
    type.field<&RectOffset::left>("left")
        .field<&RectOffset::right>("right")
        .field<&RectOffset::top>("top")
        .field<&RectOffset::bottom>("bottom");
}

void HorizontalOrVerticalLayoutGroup::describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
    type.field<&HorizontalOrVerticalLayoutGroup::padding>("padding")
        .field<&HorizontalOrVerticalLayoutGroup::spacing>("spacing")
        .field<&HorizontalOrVerticalLayoutGroup::childAlignment>("childAlignment")
        .field<&HorizontalOrVerticalLayoutGroup::childControlWidth>("childControlWidth")
        .field<&HorizontalOrVerticalLayoutGroup::childControlHeight>("childControlHeight")
        .field<&HorizontalOrVerticalLayoutGroup::childForceExpandWidth>("childForceExpandWidth")
        .field<&HorizontalOrVerticalLayoutGroup::childForceExpandHeight>("childForceExpandHeight")
        .field<&HorizontalOrVerticalLayoutGroup::reverseArrangement>("reverseArrangement");
}
void HorizontalLayoutGroup::describe(Type<HorizontalLayoutGroup>&) {}
void VerticalLayoutGroup::describe(Type<VerticalLayoutGroup>&) {}

// Refills the one shared list, so the returned reference shows the result of the latest call.
// Inactive children, those without a rectangle and those that ignore layout take no space.
const std::vector<RectTransform*>& HorizontalOrVerticalLayoutGroup::children() {
    std::vector<RectTransform*>& out = items_;
    out.clear();
    for (Transform* child : transform().children()) {
        if (!child->sceneObject().isActiveInHierarchy()) continue;
        RectTransform* rect = child->sceneObject().getComponent<RectTransform>();
        if (rect && !layout::ignored(*rect)) out.push_back(rect);
    }
    if (reverseArrangement) std::ranges::reverse(out);
    return out;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                   int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes sizes;
    if (control) {
        sizes = {layout::minSize(child, axis), layout::preferredSize(child, axis),
                 layout::flexibleSize(child, axis)};
    } else {
        // A child whose size is not controlled keeps its current size, which serves as both
        // minimum and preferred.
        sizes.min = sizes.preferred = child.sizeDelta[axis];
    }
    // Forced expansion gives a share of at least 1; a larger share of the child's own stays.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::calculateLayoutInput(int axis) {
    const std::vector<RectTransform*>& items = children();
    // True for the width of a column and the height of a row, where children do not follow one
    // another.
    const bool acrossAxis = vertical_ != (axis == 1);
    const float pad = padding.along(axis);
    // Padding is counted once here; an empty group asks for its padding alone.
    Sizes total{pad, pad, 0};
    for (const RectTransform* child : items) {
        const Sizes s = childSizes(*child, axis);
        if (acrossAxis) {
            // Across, the neediest child decides; along, the needs add up.
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // Each child added one spacing, but there is one gap fewer than children: three children with
    // spacing 10 added 30 and need 20.
    if (!acrossAxis && !items.empty()) total.min -= spacing, total.preferred -= spacing;
    total.preferred = std::max(total.preferred, total.min);
    totals_[axis] = total;
}

float HorizontalOrVerticalLayoutGroup::alignment(int axis) const {
    // The alignments run row by row over a three by three grid, upper left first.
    const int anchor = static_cast<int>(childAlignment);
    // Value 5 gives column 2 and row 1, so 1.0 across and 0.5 down: the right edge, halfway down.
    const int column = anchor % 3, row = anchor / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

/// From the start edge (left, or top) to where content of that size begins.
float HorizontalOrVerticalLayoutGroup::startOffset(int axis, float requiredSpace) const {
    const float available = getComponent<RectTransform>()->rect().size()[axis];
    // With 200 available, 100 required and padding of 10 on both sides, the surplus is 80; centred
    // content then starts at 10 + 40 = 50.
    const float surplus = available - requiredSpace - padding.along(axis);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment(axis);
}

/// Anchors the child to the top-left corner and puts it `position` in from the left (or down from
/// the top) edge.
void HorizontalOrVerticalLayoutGroup::place(RectTransform& child, int axis, float position,
                                            float size) const {
    // Both anchors meet in one point on the axis, so `sizeDelta` is the size itself and no longer
    // depends on the parent's.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.sizeDelta[axis] = size;
    Vector2 anchored = child.anchoredPosition();
    // The anchored position refers to the pivot, and y grows upwards. At 10 from the top with size
    // 40 and pivot 0.5, y is -10 - 20 = -30.
    anchored[axis] = axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
    child.setAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::setLayout(int axis) {
    const std::vector<RectTransform*>& items = children();
    if (vertical_ != (axis == 1))
        across(items, axis);
    else
        along(items, axis);
}

void HorizontalOrVerticalLayoutGroup::across(const std::vector<RectTransform*>& items, int axis) {
    const float size = getComponent<RectTransform>()->rect().size()[axis];
    const float inner = size - padding.along(axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    for (RectTransform* child : items) {
        const Sizes s = childSizes(*child, axis);
        // A size of 200 with 20 of padding leaves 180. A child with minimum 50 and preferred 100
        // gets 100, or the full 180 if it is flexible; with a minimum of 190 it gets 190 and
        // overflows.
        const float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
        const float start = startOffset(axis, required);
        if (control)
            place(*child, axis, start, required);
        else
            place(*child, axis, start + (required - child->sizeDelta[axis]) * alignment(axis),
                  child->sizeDelta[axis]);
    }
}

void HorizontalOrVerticalLayoutGroup::along(const std::vector<RectTransform*>& items, int axis) {
    const float size = getComponent<RectTransform>()->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const Sizes& total = totals_[axis];
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    // With spare room and no child to take it, the whole block is aligned. The padding is taken
    // off because `startOffset` subtracts it again.
    if (surplus > 0 && total.flexible == 0)
        position = startOffset(axis, total.preferred - padding.along(axis));
    // A surplus of 90 over shares of 1 and 2 gives 30 a share, so the children grow by 30 and 60.
    if (surplus > 0 && total.flexible > 0) perFlexible = surplus / total.flexible;
    // How far children get from minimum to preferred. With totals of 110 and 210 and a size of 160
    // it is 0.5, so a child between 50 and 100 gets 75. Equal totals would divide by zero.
    const float shortfall = total.min != total.preferred
                                ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                                : 0.0f;
    for (RectTransform* child : items) {
        const Sizes s = childSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * shortfall + s.flexible * perFlexible;
        if (control)
            place(*child, axis, position, childSize);
        else
            place(*child, axis, position + (childSize - child->sizeDelta[axis]) * alignment(axis),
                  child->sizeDelta[axis]);
        // Moves on by the space allotted, even where an uncontrolled child keeps another size
        // inside it.
        position += childSize + spacing;
    }
}

}  // namespace engine::ui
