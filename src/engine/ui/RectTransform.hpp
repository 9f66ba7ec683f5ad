#pragma once
#include <array>

#include "engine/scene/Component.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

/// The rectangle of an interface object within its parent's: anchors that pin its corners to
/// shares of the parent's rectangle, a pivot, the pivot's position from the anchors, and a size
/// beyond the anchors' span. Units are the canvas's, y up. The object's local position is the
/// pivot's position in the parent's space and stays consistent both ways: moving the transform
/// moves the anchored position, and a parent that changes size carries its children along.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};  // shares of the parent's rectangle, (0, 0) its bottom left
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};  // share of its own rectangle
    Vector2 sizeDelta{100, 100};

    /// The pivot's position relative to the anchors' reference point.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);
    /// The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 offset);
    void setOffsetMax(Vector2 offset);
    void setAnchors(Vector2 min, Vector2 max);
    /// Makes the rectangle `size` wide (axis 0) or high (axis 1) with its anchors as they are.
    void setSizeWithCurrentAnchors(int axis, float size);
    /// Stretches it over the whole parent with no offsets.
    void stretchToParent();

    /// The rectangle in its own space: the pivot at the origin.
    Rect rect() const;
    /// The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;
    /// A point of the world (a screen point, for a screen canvas) in this rectangle's space, seen
    /// straight along the canvas's forward axis.
    Vector2 worldToLocal(Vector3 world) const;
    bool containsWorldPoint(Vector3 world) const;

    /// The parent's rectangle, or none at the top of an interface.
    RectTransform* parentRect() const;

    /// Brings the local position up to date with the parent's size, the anchors and what moved the
    /// transform, for this object and its ancestors. Every query does it; the interface's pass does
    /// it once a frame for all.
    void sync() const;

    static void describe(Type<RectTransform>& type);

private:
    // The rectangle, and the point its anchors give, within a parent rectangle already worked out.
    Rect rectWithin(Vector2 parentSize) const;
    Vector2 anchorReferenceWithin(const Rect& area) const;
    void syncSelf(Vector2 reference) const;
    void place(Vector2 position) const;

    // The authored anchored position, and the truth while nothing else moves the transform.
    mutable Vector2 anchoredPosition_{};
    // What this rectangle last wrote into the transform, and against which reference point.
    mutable bool placed_ = false;
    mutable Vector2 written_{};
    mutable Vector2 reference_{};
};

}  // namespace engine::ui
