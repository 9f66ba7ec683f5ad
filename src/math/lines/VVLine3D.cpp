/*
 * Keeps a segment's direction, length and unit direction in step with its ends and answers
 * closest-point and intersection queries. The intersection methods read the stored direction
 * instead of subtracting the ends, so Updated must run after any change of an end and before they
 * are called.
 */
#include "math/lines/VVLine3D.hpp"

#include <limits>

#include "engine/scene/GizmoSink.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "math/vectors/Vector3Extensions.hpp"

namespace Tarnwick {

using engine::Vector3;

void VVLine3D::Updated() {
    direction_ = b_ - a_;
    distance_ = direction_.magnitude();
    directionNormalised_ = direction_.normalized();
}

Vector3 VVLine3D::ClosestPointTo(Vector3 p) const {
    const Vector3 pa = p - a_, v = b_ - a_;
    // For a (0, 0, 0), b (4, 0, 0) and p (1, 2, 0), t is 4 / 16 = 0.25 and the result is (1, 0,
    // 0).
    const float t = Vector3::dot(pa, v) / Vector3::dot(v, v);
    if (t < 0) return a_;
    if (t > 1) return b_;
    return a_ + v * t;
}

bool VVLine3D::GetIntersection(const VVLine3D& other, Vector3& intersection, bool includeEndPoints) const {
    return Vector3Extensions::LineLineIntersection(intersection, a_, direction_, other.a_, other.direction_,
                                                   0.00001f, includeEndPoints);
}

const VVLine3D* VVLine3D::FindFirstIntersection(const VVLine3D& line, std::span<const VVLine3D> segments,
                                                Vector3& bestIntersection) {
    float best = std::numeric_limits<float>::max();
    const VVLine3D* result = nullptr;
    for (const VVLine3D& segment : segments) {
        Vector3 point;
        if (!Vector3Extensions::LineLineIntersection(point, line.a_, line.direction_, segment.a_,
                                                     segment.direction_, 0.00001f, true))
            continue;
        // The result points into the caller's span, so it is good only while those segments stay
        // in place.
        if (float d = Vector3::distance(line.a_, point); d < best)
            best = d, result = &segment, bestIntersection = point;
    }
    return result;
}

void VVLine3D::GizmoDraw() const {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    // With no sink to draw to, the call does nothing.
    if (!sink) return;
    GizmoExtensions::DrawCross(a_, 0.02f);
    GizmoExtensions::DrawCross(b_, 0.02f);
    sink->drawLine(a_, b_);
}

}  // namespace Tarnwick
