#pragma once
#include "engine/values/Vector2.hpp"

namespace Tarnwick {

class VVLine3D;

/// A segment in the plane with its unit normal and midpoint worked out on first read after a change.
class VVLine2D {
public:
    VVLine2D() = default;
    VVLine2D(engine::Vector2 a, engine::Vector2 b) : a_(a), b_(b) {}

    engine::Vector2 A() const { return a_; }
    engine::Vector2 B() const { return b_; }
    void SetA(engine::Vector2 a) { a_ = a, isDirty_ = true; }
    void SetB(engine::Vector2 b) { b_ = b, isDirty_ = true; }
    /// The direction turned a quarter clockwise: it points to the side that is not left.
    engine::Vector2 Normal();
    engine::Vector2 Center();
    void ResolveCalculations();
    /// The x and z of the other line's ends.
    void SetFromXZ(const VVLine3D& other);

    /// Strictly left of the directed line from a to b.
    bool IsLeft(engine::Vector2 p) const;
    /// A point on the line counts as not left.
    bool SameSide(engine::Vector2 p, engine::Vector2 q) const { return IsLeft(p) == IsLeft(q); }
    /// Ends count. Collinear segments meet at this a when it lies on the other, else at the first
    /// of the other's ends that lies on this one. On a miss `intersection` is left as it was.
    bool GetIntersection(const VVLine2D& other, engine::Vector2& intersection) const;
    bool Intersects(const VVLine2D& other) const;
    float LineToLineDistance(const VVLine2D& other, engine::Vector2& closestPoint,
                             engine::Vector2& otherClosestPoint) const;
    /// The distance to the nearest point of the segment.
    float LineToPointDistance(engine::Vector2 p, engine::Vector2& closestPoint) const;
    /// The same by another route: NaN for a segment of no length.
    float LineToPointDistance(engine::Vector2 p) const;

    /// (b - a) . (p - b): positive when p lies beyond b.
    static float Dot(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p);
    static float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p);

private:
    bool Covers(engine::Vector2 p) const;
    engine::Vector2 a_, b_;
    engine::Vector2 normal_, mid_;
    bool isDirty_ = true;
};

}  // namespace Tarnwick
