#pragma once
#include <array>

#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "math/lines/VVLine2D.hpp"

namespace Tarnwick {

/// A rectangle in the plane with a centre, a size and a rotation in degrees. Its corners and sides
/// are worked out again on the first query after a change.
class VVRect {
public:
    VVRect() = default;
    explicit VVRect(const engine::Rect& rect);
    VVRect(float cx, float cy, float width, float height, float rot);

    float X() const { return cx_; }
    float Y() const { return cy_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    float Rot() const { return rot_; }
    void SetX(float v) { cx_ = v, isDirty_ = true; }
    void SetY(float v) { cy_ = v, isDirty_ = true; }
    void SetWidth(float v) { width_ = v, isDirty_ = true; }
    void SetHeight(float v) { height_ = v, isDirty_ = true; }
    void SetRot(float v) { rot_ = v, isDirty_ = true; }
    engine::Vector2 Center() const { return {cx_, cy_}; }

    /// Counter-clockwise from (-w/2, -h/2) before the rotation; side i runs from corner i to i + 1.
    const std::array<engine::Vector2, 4>& Corners();
    std::array<VVLine2D, 4>& Sides();
    /// With a positive size, a point on a side is outside.
    bool Contains(engine::Vector2 p);
    /// The hit nearest the line's a; the lower side on a tie. None is (0, 0) and no side.
    bool Intersects(const VVLine2D& line, engine::Vector2& firstIntersection, VVLine2D*& intersectedSide);
    /// The side nearest (p.x, p.y); the lower one on a tie.
    VVLine2D& GetClosestSide(engine::Vector3 p);
    VVRect GetBoundingRect();
    engine::Rect ToEngineRect();
    void ResolveCalculations();
    engine::Vector2 GetCorner(float hw, float hh) const;

private:
    void Extremes(engine::Vector2& lo, engine::Vector2& hi);
    float cx_ = 0, cy_ = 0, width_ = 0, height_ = 0, rot_ = 0;
    bool isDirty_ = true;
    std::array<engine::Vector2, 4> corners_{};
    std::array<VVLine2D, 4> sides_{};
};

/// An axis-aligned rectangle by its edges; `top` is the smaller y where y grows downwards.
class VVViewportRect {
public:
    VVViewportRect(float left_, float right_, float top_, float bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_) {}
    VVViewportRect(engine::Vector2 bottomLeft, engine::Vector2 topRight)
        : left(bottomLeft.x), right(topRight.x), top(topRight.y), bottom(bottomLeft.y) {}

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    engine::Vector2 Center() const { return {left + Width() * 0.5f, top + Height() * 0.5f}; }

    float left, right, top, bottom;
};

}  // namespace Tarnwick
