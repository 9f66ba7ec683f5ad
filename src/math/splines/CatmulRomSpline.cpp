/*
 * Maps t to one window of four neighbouring points and evaluates a cubic that runs between the
 * middle two. Interp and Velocity give each segment an equal share of t, while InterpConstantSpeed
 * gives longer chords more.
 */
#include "math/splines/CatmulRomSpline.hpp"

#include <cmath>

#include "engine/values/Mathf.hpp"
#include "math/splines/CurveGizmo.hpp"

namespace Tarnwick {

using engine::Vector3;

int CatmulRomSpline::SegmentOf(std::span<const Vector3> pts, float t, float& u) {
    const int s = static_cast<int>(pts.size()) - 3;
    // n points make n - 3 segments. With five points, t = 0.75 gives k = 1 and u = 0.5; the clamp
    // puts t = 1 at the end of segment 1 instead of in a segment 2 that does not exist. Needs at
    // least four points, which the callers check.
    const int k = engine::mathf::clamp(engine::mathf::floorToInt(t * static_cast<float>(s)), 0, s - 1);
    u = t * static_cast<float>(s) - static_cast<float>(k);
    return k;
}

Vector3 CatmulRomSpline::Segment(std::span<const Vector3> pts, int k, float u) {
    const Vector3 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
    // Equals b at u = 0 and c at u = 1, so neighbouring segments meet.
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u +
            b * 2) *
           0.5f;
}

Vector3 CatmulRomSpline::Interp(std::span<const Vector3> pts, float t) {
    if (pts.size() < 4) return {};
    float u = 0;
    int k = SegmentOf(pts, t, u);
    return Segment(pts, k, u);
}

Vector3 CatmulRomSpline::Velocity(std::span<const Vector3> pts, float t) {
    if (pts.size() < 4) return {};
    float u = 0;
    int k = SegmentOf(pts, t, u);
    const Vector3 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
    return (-a + b * 3 - c * 3 + d) * (1.5f * u * u) + (a * 2 - b * 5 + c * 4 - d) * u + (c - a) * 0.5f;
}

Vector3 CatmulRomSpline::InterpConstantSpeed(std::span<const Vector3> pts, float t) {
    const int n = static_cast<int>(pts.size());
    if (n < 4) return {};
    float total = 0;
    // The outer chords count too; they are zero when the end points are doubled, as Spline::Wrap
    // does.
    for (int i = 0; i + 1 < n; ++i) total += (pts[i + 1] - pts[i]).sqrMagnitude();
    float start = 0;
    for (int j = 0; j <= n - 4; ++j) {
        const float w = (pts[j + 2] - pts[j + 1]).sqrMagnitude();
        // With doubled ends and inner squared chords 1 and 4, the first segment ends at t = 0.2,
        // and t = 0.6 falls at f = 0.5 in the second.
        const float f = (t - start / total) / ((start + w) / total - start / total);
        if (w > 0 && f >= 0 && f <= 1) return Segment(pts, j, f);
        start += w;
    }
    // Reached when no segment takes t, for instance when all points coincide; gives pts[n - 2].
    return Segment(pts, n - 4, 1);
}

void CatmulRomSpline::GizmoDraw(std::span<const Vector3> pts, float t) {
    drawCurveGizmo([&](float s) { return Interp(pts, s); }, [&](float s) { return Velocity(pts, s); }, t);
}

}  // namespace Tarnwick
