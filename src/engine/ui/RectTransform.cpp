/*
 * Turns anchors, pivot and size into a rectangle, and keeps the transform's local position and the
 * anchored position in step. Position queries run a sync that walks from the topmost rectangle
 * down, giving each one the reference point its anchors make in the parent. The position and
 * reference point last written are remembered, which is how a move made from outside is told from
 * a change in the parent. Sizes are computed without reading any position.
 */
#include "engine/ui/RectTransform.hpp"

#include <vector>

#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine::ui {

ENGINE_REGISTER(RectTransform);

void RectTransform::describe(Type<RectTransform>& type) {
    type.field<&RectTransform::anchorMin>("anchorMin")
        .field<&RectTransform::anchorMax>("anchorMax")
        .field<&RectTransform::pivot>("pivot")
        .field<&RectTransform::anchoredPosition_>("anchoredPosition")
        .field<&RectTransform::sizeDelta>("sizeDelta");
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    // Only the direct parent counts, so a plain object in between ends the chain and makes this
    // rectangle a top one.
    return parent ? parent->sceneObject().getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    // A screen canvas's rectangle is the screen's, whenever it is asked.
    if (!parent)
        if (const Canvas* canvas = getComponent<Canvas>())
            canvas->driveRoot(const_cast<RectTransform&>(*this));
    return rectWithin(parent ? parent->rect().size() : Vector2{});
}

Rect RectTransform::rectWithin(Vector2 parentSize) const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 200 *
    // 0.5 + 10 = 110; a pivot of 0.5 then puts the left edge at -55.
    const Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return Rect(pivot * size * -1.0f, size);
}

Vector2 RectTransform::anchorReferenceWithin(const Rect& area) const {
    const Vector2 low = area.min() + area.size() * anchorMin;
    const Vector2 high = area.min() + area.size() * anchorMax;
    return low + (high - low) * pivot;
}

void RectTransform::place(Vector2 position) const {
    Vector3 local = transform().localPosition();
    local.x = position.x;
    local.y = position.y;
    transform().setLocalPosition(local);
    // Remembered so that the next sync does not take this write for an outside move.
    written_ = position;
}

// Exact comparisons on purpose: any other writer of the transform leaves other numbers behind.
void RectTransform::syncSelf(Vector2 reference) const {
    const Vector3 local = transform().localPosition();
    // On the first sync the anchored position wins over whatever the transform holds.
    if (!placed_) {
        place(reference + anchoredPosition_);
        placed_ = true;
    } else if (local.x != written_.x || local.y != written_.y) {
        written_ = {local.x, local.y};
        anchoredPosition_ = written_ - reference;
    } else if (reference.x != reference_.x || reference.y != reference_.y) {
        place(reference + anchoredPosition_);
    }
    reference_ = reference;
}

void RectTransform::sync() const {
    // Ancestors first: a child's reference point depends on their sizes only, but its world
    // position on their positions. Placing moves no size, so each rectangle is worked out once,
    // within its parent's, on the way down.
    thread_local std::vector<const RectTransform*> chain;
    // Entries below `base` belong to a sync already under way on this thread; a nested call
    // appends its own and trims back to here at the end.
    const std::size_t base = chain.size();
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    const Canvas* topCanvas = nullptr;
    Rect area;
    for (std::size_t i = chain.size(); i > base; --i) {
        const RectTransform& r = *chain[i - 1];
        const Canvas* canvas = r.getComponent<Canvas>();
        if (canvas) canvas->driveRoot(const_cast<RectTransform&>(r));
        if (i == chain.size()) {
            topCanvas = canvas;
            r.syncSelf({});
            continue;
        }
        if (i + 1 == chain.size()) {
            // The top's rectangle, asked for after it was placed: a screen canvas takes the screen's
            // place back.
            const RectTransform& top = *chain.back();
            if (topCanvas) topCanvas->driveRoot(const_cast<RectTransform&>(top));
            area = top.rectWithin({});
        }
        // `area` is still the parent's rectangle on this line and becomes this one's on the next,
        // so the order matters.
        r.syncSelf(r.anchorReferenceWithin(area));
        area = r.rectWithin(area.size());
    }
    chain.resize(base);
}

Vector2 RectTransform::anchoredPosition() const {
    sync();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    // Brings `reference_` up to date, since the placement below builds on it.
    sync();
    anchoredPosition_ = position;
    place(reference_ + position);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (Vector2::one() - pivot); }

void RectTransform::setOffsetMin(Vector2 offset) {
    // Reading the offset also syncs, so the direct use of `anchoredPosition_` below is current.
    // With pivot 0.5, size delta 100 and position 0, moving the lower offset from -50 to -70 gives
    // size delta 120 and position -10, and the upper offset stays at 50.
    const Vector2 change = offset - offsetMin();
    sizeDelta -= change;
    setAnchoredPosition(anchoredPosition_ + change * (Vector2::one() - pivot));
}

void RectTransform::setOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta += change;
    setAnchoredPosition(anchoredPosition_ + change * pivot);
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    // An outside move is taken in under the old anchors first; the second sync then places the
    // object from the new reference point with its anchored position kept.
    sync();
    anchorMin = min;
    anchorMax = max;
    sync();
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    // For a parent 200 wide and anchors spanning half of it, a size of 150 leaves a delta of 50.
    if (axis == 0)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::stretchToParent() {
    setAnchors(Vector2::zero(), Vector2::one());
    sizeDelta = Vector2::zero();
    setAnchoredPosition(Vector2::zero());
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    sync();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.xMin(), r.yMin(), 0}), t.transformPoint({r.xMin(), r.yMax(), 0}),
            t.transformPoint({r.xMax(), r.yMax(), 0}), t.transformPoint({r.xMax(), r.yMin(), 0})};
}

Vector2 RectTransform::worldToLocal(Vector3 world) const {
    sync();
    const Vector3 local = transform().inverseTransformPoint(world);
    return {local.x, local.y};
}

bool RectTransform::containsWorldPoint(Vector3 world) const {
    const Rect r = rect();
    const Vector2 p = worldToLocal(world);
    // Points on the edges count as inside.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine::ui
