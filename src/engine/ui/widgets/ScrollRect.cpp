/*
 * Turns drags, wheel steps and leftover velocity into positions for the content. Each path works
 * out a wanted anchored position, corrects it with `offsetToBounds` as the movement type asks, and
 * writes it through `moveContent`, which leaves locked axes alone. Once a frame `lateUpdate`
 * glides if no drag is on, measures the drag's velocity from the change since the last frame, and
 * reports movement to listeners. Bounds are measured afresh in the viewport's space at each use.
 */
#include "engine/ui/widgets/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_REGISTER(ScrollRect);

void ScrollRect::describe(Type<ScrollRect>& type) {
    type.field<&ScrollRect::content>("content")
        .field<&ScrollRect::viewport>("viewport")
        .field<&ScrollRect::horizontal>("horizontal")
        .field<&ScrollRect::vertical>("vertical")
        .field<&ScrollRect::movementType>("movementType")
        .field<&ScrollRect::elasticity>("elasticity")
        .field<&ScrollRect::inertia>("inertia")
        .field<&ScrollRect::decelerationRate>("decelerationRate")
        .field<&ScrollRect::scrollSensitivity>("scrollSensitivity");
}

RectTransform* ScrollRect::view() const {
    if (RectTransform* chosen = viewport.get()) return chosen;
    return getComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const { return view() ? view()->rect() : Rect(); }

/// The content's rectangle in the viewport's space, grown to the view's size about its pivot where
/// it is smaller, so that small content rests where its pivot puts it.
Rect ScrollRect::contentBounds() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return {};
    // Starts inside out, so the first corner sets both ends.
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (const Vector3 corner : c->worldCorners()) {
        const Vector2 p = v->worldToLocal(corner);
        low = Vector2::min(low, p);
        high = Vector2::max(high, p);
    }
    const Rect view = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // A view 100 high over content 60 high with pivot 1 misses 40: the low edge drops by 40
        // and the top stays.
        const float missing = view.size()[axis] - (high[axis] - low[axis]);
        if (missing <= 0) continue;
        low[axis] -= missing * c->pivot[axis];
        high[axis] += missing * (1 - c->pivot[axis]);
    }
    return Rect::minMaxRect(low.x, low.y, high.x, high.y);
}

/// How far the content, moved by `delta`, must go back to have no gap at an edge of the view.
Vector2 ScrollRect::offsetToBounds(Vector2 delta) const {
    if (movementType == MovementType::unrestricted) return {};
    const Rect view = viewBounds(), bounds = contentBounds();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves(axis)) continue;
        const float low = bounds.min()[axis] + delta[axis], high = bounds.max()[axis] + delta[axis];
        // The bounds are never smaller than the view, so a gap can open at one end at a time. With
        // a view of 0 to 100 and content of -50 to 150, a delta of 70 puts the low edge at 20 and
        // gives -20.
        if (low > view.min()[axis])
            offset[axis] = view.min()[axis] - low;
        else if (high < view.max()[axis])
            offset[axis] = view.max()[axis] - high;
    }
    return offset;
}

float ScrollRect::normalizedPosition(int axis) const {
    const Rect view = viewBounds(), bounds = contentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (hidden <= 0) return view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
    return (view.min()[axis] - bounds.min()[axis]) / hidden;
}

void ScrollRect::setNormalizedPosition(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = viewBounds(), bounds = contentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of `normalizedPosition`: with 100 hidden and a view starting at 0, a value of
    // 0.25 wants the content's low edge at -25. The value is not clamped, so one outside 0 to 1
    // moves the content past an edge.
    const float wantedMin = view.min()[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    position[axis] += wantedMin - bounds.min()[axis];
    moveContent(position);
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalizedPosition(0, position.x);
    setNormalizedPosition(1, position.y);
}

void ScrollRect::moveContent(Vector2 anchoredPosition) {
    RectTransform* c = content.get();
    if (!c) return;
    // Starts from the present position so that an axis that may not move keeps its value.
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (moves(axis)) position[axis] = anchoredPosition[axis];
    c->setAnchoredPosition(position);
}

Vector2 ScrollRect::localPoint(Vector2 screenPoint) const {
    return view() ? view()->worldToLocal({screenPoint.x, screenPoint.y, 0}) : screenPoint;
}

void ScrollRect::onBeginDrag(PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    // `onDrag` measures from these two starting points, not from the last event, so its
    // corrections at the edges do not add up over a drag.
    pointerStart_ = localPoint(event.position);
    contentStart_ = content->anchoredPosition();
}

namespace {
/// How far content pulled `stretch` past an edge shows: less and less as it is pulled further.
float rubber(float stretch, float viewSize) {
    // A stretch of 100 in a view of 100 shows as about 35, and no stretch shows as much as the
    // view's whole size. The lower limit on the divisor guards against an empty view.
    return (1 - 1 / (std::abs(stretch) * 0.55f / std::max(viewSize, 1e-3f) + 1)) * viewSize *
           mathf::sign(stretch);
}
}  // namespace

void ScrollRect::onDrag(PointerEvent& event) {
    if (!dragging_ || !content) return;
    Vector2 position = contentStart_ + (localPoint(event.position) - pointerStart_);
    // The bounds are those of the content where it is now, so the delta is taken from there and
    // not from the drag's start.
    const Vector2 offset = offsetToBounds(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::elastic) {
        const Rect view = viewBounds();
        // The offset has just put the content back at its edge; this lets it out again by the
        // softened amount. The offset points inwards, hence the subtraction.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubber(offset[axis], view.size()[axis]);
    }
    moveContent(position);
}

// The velocity is kept for `glide` to carry on with.
void ScrollRect::onEndDrag(PointerEvent&) { dragging_ = false; }

// A wheel turned away from the player (y above 0) shows what lies above, as a drag downwards would.
void ScrollRect::onScroll(PointerEvent& event) {
    if (!content) return;
    Vector2 delta = event.scrollDelta;
    // A view that scrolls one way takes whichever wheel axis turned more: with only `vertical`
    // set, (3, 1) scrolls by 3.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    Vector2 position = content->anchoredPosition() - delta * scrollSensitivity;
    // Elastic content may be wheeled past its edge; `glide` brings it back.
    if (movementType == MovementType::clamped)
        position += offsetToBounds(position - content->anchoredPosition());
    moveContent(position);
}

/// Between drags: springs back from past an edge, or glides on and slows down.
void ScrollRect::glide(float deltaTime) {
    const Vector2 offset = offsetToBounds({});
    if (velocity_ == Vector2::zero() && offset == Vector2::zero()) return;
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // The spring comes before inertia, and works even with inertia off.
        if (movementType == MovementType::elastic && offset[axis] != 0) {
            float speed = velocity_[axis];
            position[axis] = mathf::smoothDamp(position[axis], position[axis] + offset[axis], speed,
                                               elasticity, deltaTime);
            // The remaining speed feeds the next frame's step; below one unit a second it is
            // dropped so that the motion ends.
            velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
        } else if (inertia) {
            // The power makes the slowing independent of the frame rate: at 0.135, a velocity of
            // 1000 is 135 after one second, however many frames that took.
            velocity_[axis] *= std::pow(decelerationRate, deltaTime);
            if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
            position[axis] += velocity_[axis] * deltaTime;
        } else {
            velocity_[axis] = 0;
        }
    }
    if (movementType == MovementType::clamped)
        position += offsetToBounds(position - content->anchoredPosition());
    moveContent(position);
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    const float deltaTime = world().unscaledDeltaTime();
    // Must run before the position is read, so that this frame's glide is reported in this frame.
    if (!dragging_) glide(deltaTime);
    const Vector2 position = content->anchoredPosition();
    // Blends towards the latest speed, by a fifth in a frame of 0.02 seconds. One jerky frame
    // counts for little, and a pointer held still before release lets the velocity die away.
    if (dragging_ && inertia && hasPrevious_)
        velocity_ = Vector2::lerp(velocity_, (position - previous_) / deltaTime, deltaTime * 10);
    // Compares positions, so moves made by other code are reported too. The first frame has
    // nothing to compare with and stays silent.
    if (hasPrevious_ && !(position.x == previous_.x && position.y == previous_.y))
        onValueChanged(normalizedPosition());
    // Holds the position read before the listeners ran, so a move made by a listener is reported
    // in the next frame.
    previous_ = position;
    hasPrevious_ = true;
}

}  // namespace engine::ui
