/*
 * Keeps four corners and four sides cached behind one dirty flag and answers containment,
 * crossing, nearest-side and bounding-box queries from them. The setters store a value and raise
 * the flag; each query calls ResolveCalculations before it reads the cache, so the queries cannot
 * be const. References and side pointers handed out point into that cache, so a change followed by
 * a query rewrites what they show.
 */
#include "math/shapes/VVRect.hpp"

#include <cmath>
#include <limits>

namespace Tarnwick {

using engine::Vector2;

VVRect::VVRect(const engine::Rect& rect)
    : cx_(rect.center().x), cy_(rect.center().y), width_(rect.width), height_(rect.height) {
    ResolveCalculations();
}

VVRect::VVRect(float cx, float cy, float width, float height, float rot)
    : cx_(cx), cy_(cy), width_(width), height_(height), rot_(rot) {
    ResolveCalculations();
}

const std::array<Vector2, 4>& VVRect::Corners() {
    ResolveCalculations();
    return corners_;
}

std::array<VVLine2D, 4>& VVRect::Sides() {
    ResolveCalculations();
    return sides_;
}

// Works from the fields, not the cache, so it is right even while the flag is up. With the centre
// at (0, 0) and a rotation of 90, the offset (2, 1) lands on (-1, 2).
Vector2 VVRect::GetCorner(float hw, float hh) const {
    const float r = rot_ * 0.017453292f;
    const float c = std::cos(r), s = std::sin(r);
    return {cx_ + (c * hw - s * hh), cy_ + (c * hh + s * hw)};
}

void VVRect::ResolveCalculations() {
    if (!isDirty_) return;
    const float hw = width_ * 0.5f, hh = height_ * 0.5f;
    corners_ = {GetCorner(-hw, -hh), GetCorner(hw, -hh), GetCorner(hw, hh), GetCorner(-hw, hh)};
    for (int i = 0; i < 4; ++i) sides_[i] = VVLine2D(corners_[i], corners_[(i + 1) % 4]);
    isDirty_ = false;
}

bool VVRect::Contains(Vector2 p) {
    ResolveCalculations();
    // The centre serves as the known inside point, so the test does not depend on the direction in
    // which the sides run.
    for (const VVLine2D& side : sides_)
        if (!side.SameSide(p, Center())) return false;
    return true;
}

bool VVRect::Intersects(const VVLine2D& line, Vector2& firstIntersection, VVLine2D*& intersectedSide) {
    ResolveCalculations();
    firstIntersection = {};
    intersectedSide = nullptr;
    float best = std::numeric_limits<float>::max();
    bool hit = false;
    for (VVLine2D& side : sides_) {
        Vector2 h;
        if (!side.GetIntersection(line, h)) continue;
        hit = true;
        if (float d = Vector2::distance(line.A(), h); d < best)
            best = d, firstIntersection = h, intersectedSide = &side;
    }
    return hit;
}

VVLine2D& VVRect::GetClosestSide(engine::Vector3 p) {
    ResolveCalculations();
    const Vector2 q{p.x, p.y};
    VVLine2D* best = &sides_[0];
    float d = best->LineToPointDistance(q);
    for (int i = 1; i < 4; ++i)
        if (float di = sides_[i].LineToPointDistance(q); di < d) d = di, best = &sides_[i];
    return *best;
}

void VVRect::Extremes(Vector2& lo, Vector2& hi) {
    ResolveCalculations();
    // Starting from a corner, not from zero, keeps the origin from stretching the box.
    lo = hi = corners_[0];
    for (Vector2 c : corners_) lo = Vector2::min(lo, c), hi = Vector2::max(hi, c);
}

VVRect VVRect::GetBoundingRect() {
    Vector2 lo, hi;
    Extremes(lo, hi);
    // A 4 by 2 rectangle at (0, 0) turned by 90 has lo (-1, -2) and hi (1, 2), which gives 2 by 4
    // with no rotation.
    return {lo.x + (hi.x - lo.x) * 0.5f, lo.y + (hi.y - lo.y) * 0.5f, hi.x - lo.x, hi.y - lo.y, 0};
}

engine::Rect VVRect::ToEngineRect() {
    Vector2 lo, hi;
    Extremes(lo, hi);
    // The engine's rectangle starts at its minimum corner, where VVRect takes a centre.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Tarnwick
