#pragma once
#include <span>

#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// A segment in space whose length and direction follow every change of its ends.
class VVLine3D {
public:
    VVLine3D() = default;
    VVLine3D(engine::Vector3 p1, engine::Vector3 p2) : a_(p1), b_(p2) { Updated(); }

    engine::Vector3 A() const { return a_; }
    engine::Vector3 B() const { return b_; }
    void SetA(engine::Vector3 a) { a_ = a, Updated(); }
    void SetB(engine::Vector3 b) { b_ = b, Updated(); }
    void Set(engine::Vector3 p1, engine::Vector3 p2) { a_ = p1, b_ = p2, Updated(); }
    void Reset() { Set({}, {}); }
    void Updated();

    float GetLength() const { return distance_; }
    /// b - a, not normalised.
    engine::Vector3 GetDirection() const { return direction_; }
    engine::Vector3 GetNormalizedDirection() const { return directionNormalised_; }
    /// Not clamped: t outside 0..1 extrapolates.
    engine::Vector3 GetPositionAlongLine(float t) const { return a_ + (b_ - a_) * t; }
    engine::Vector3 GetHalfWay() const { return (a_ + b_) * 0.5f; }
    /// The nearest point of the segment; NaN for a segment of no length.
    engine::Vector3 ClosestPointTo(engine::Vector3 p) const;
    /// This line is held to its segment, the other runs on without end through its a.
    bool GetIntersection(const VVLine3D& other, engine::Vector3& intersection, bool includeEndPoints) const;
    /// The segment that the line meets nearest its a; the earlier one on a tie. `bestIntersection`
    /// is written only when one is found.
    static const VVLine3D* FindFirstIntersection(const VVLine3D& line, std::span<const VVLine3D> segments,
                                                 engine::Vector3& bestIntersection);
    void GizmoDraw() const;

private:
    engine::Vector3 a_, b_;
    float distance_ = 0;
    engine::Vector3 direction_, directionNormalised_;
};

}  // namespace Tarnwick
