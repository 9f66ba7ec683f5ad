/*
 * Evaluates a path of any length by choosing a curve from its number of points, after easing t.
 * Interp and InterpConstantSpeed share that choice through Dispatch, and Velocity repeats it, so a
 * change to one must be made in the other. MoveOnPath walks an object along the result frame by
 * frame, with the caller keeping the path position between calls.
 */
#include "math/splines/Spline.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "math/splines/Beziers.hpp"
#include "math/splines/CatmulRomSpline.hpp"
#include "math/splines/CurveGizmo.hpp"

namespace Tarnwick {

using engine::Vector3;

// Positions are read once, here: the path does not follow transforms that move later. No pointer
// may be null.
Spline::Path Spline::Path::fromTransforms(std::span<const engine::Transform* const> transforms) {
    Path p;
    for (const engine::Transform* t : transforms) p.path.push_back(t->position());
    return p;
}

Spline::Path Spline::Path::fromObjects(std::span<const engine::SceneObject* const> objects) {
    Path p;
    for (const engine::SceneObject* o : objects) p.path.push_back(o->transform().position());
    return p;
}

float Spline::Ease(float t, EasingType ease, bool easeIn, bool easeOut) {
    // Clamping first holds every query to the ends of the path. With neither flag set, `ease` is
    // ignored.
    t = engine::mathf::clamp01(t);
    if (easeIn && easeOut) return Easing::EaseInOut(t, ease);
    if (easeIn) return Easing::EaseIn(t, ease);
    if (easeOut) return Easing::EaseOut(t, ease);
    return t;
}

template <class Many>
Vector3 Spline::Dispatch(std::span<const Vector3> p, float t, Many many) {
    // Three or four points form one Bezier whose middle points only pull the curve; from five on,
    // the curve passes through every point. Five points wrap to seven, which gives four segments,
    // one per neighbouring pair.
    switch (p.size()) {
        case 0:
            return {};
        case 1:
            return p[0];
        case 2:
            return Vector3::lerp(p[0], p[1], t);
        case 3:
            return QuadBez::Interp(p[0], p[2], p[1], t);
        case 4:
            return CubicBez::Interp(p[0], p[3], p[1], p[2], t);
        default: {
            std::vector<Vector3> wrapped = Wrap(p);
            return many(wrapped, t);
        }
    }
}

Vector3 Spline::Interp(std::span<const Vector3> path, float t, SplineEasing e) {
    return Dispatch(path, Ease(t, e.ease, e.easeIn, e.easeOut),
                    [](std::span<const Vector3> w, float s) { return CatmulRomSpline::Interp(w, s); });
}

// Differs from Interp only from five points on.
Vector3 Spline::InterpConstantSpeed(std::span<const Vector3> path, float t, SplineEasing e) {
    return Dispatch(path, Ease(t, e.ease, e.easeIn, e.easeOut), [](std::span<const Vector3> w, float s) {
        return CatmulRomSpline::InterpConstantSpeed(w, s);
    });
}

// The derivative at the eased t; the rate of the easing itself is not multiplied in.
Vector3 Spline::Velocity(std::span<const Vector3> p, float t, SplineEasing e) {
    t = Ease(t, e.ease, e.easeIn, e.easeOut);
    switch (p.size()) {
        case 0:
        case 1:
            return {};
        case 2:
            return p[1] - p[0];
        case 3:
            return QuadBez::Velocity(p[0], p[2], p[1], t);
        case 4:
            return CubicBez::Velocity(p[0], p[3], p[1], p[2], t);
        default:
            return CatmulRomSpline::Velocity(Wrap(p), t);
    }
}

// Catmull-Rom runs from the second point to the last but one, so doubling the ends makes it reach
// the first and last given points.
std::vector<Vector3> Spline::Wrap(std::span<const Vector3> points) {
    if (points.empty()) return {};
    std::vector<Vector3> wrapped{points.front()};
    wrapped.insert(wrapped.end(), points.begin(), points.end());
    wrapped.push_back(points.back());
    return wrapped;
}

Vector3 Spline::MoveOnPath(std::span<const Vector3> path, Vector3 current, float& pathPosition,
                           float maxSpeed, float smoothnessFactor, SplineEasing e) {
    // The distance allowed in this frame. `pathPosition` is both input and output: pass the same
    // variable back on the next frame.
    float budget = engine::World::current().deltaTime() * maxSpeed;
    pathPosition = engine::mathf::clamp01(pathPosition);
    Vector3 goal = Interp(path, pathPosition, e);
    float distance = Vector3::distance(current, goal);
    // Each goal within reach is paid for from the budget and replaced by one 1 / smoothnessFactor
    // further on. With a budget of 1 and goals 0.4 and then 0.8 away, the first leaves 0.6, and
    // the final move covers that much of the second. A factor of zero steps straight to the end.
    while (distance <= budget && pathPosition < 1) {
        budget -= distance;
        current = goal;
        const float next = engine::mathf::clamp01(pathPosition + 1 / smoothnessFactor);
        // A step that does not advance (a negative or NaN smoothness) would never end the walk.
        if (!(next > pathPosition)) break;
        pathPosition = next;
        goal = Interp(path, pathPosition, e);
        distance = Vector3::distance(current, goal);
    }
    if (distance != 0) current = Vector3::moveTowards(current, goal, budget);
    return current;
}

Vector3 Spline::MoveOnPath(std::span<const Vector3> path, Vector3 current, float& pathPosition,
                           engine::Quaternion& rotation, float maxSpeed, float smoothnessFactor,
                           SplineEasing e) {
    Vector3 next = MoveOnPath(path, current, pathPosition, maxSpeed, smoothnessFactor, e);
    // Without movement there is no direction to look in, so the rotation falls back to identity
    // instead of keeping its former value.
    const bool still = next.x == current.x && next.y == current.y && next.z == current.z;
    rotation = still ? engine::Quaternion::identity() : engine::Quaternion::lookRotation(next - current);
    return next;
}

engine::Quaternion Spline::RotationBetween(std::span<const Vector3> path, float t1, float t2,
                                           SplineEasing e) {
    // Looks from the point at t1 towards the point at t2; swapping them turns it round. The two
    // points must differ to give a direction.
    return engine::Quaternion::lookRotation(Interp(path, t2, e) - Interp(path, t1, e), Vector3::up());
}

void Spline::GizmoDraw(std::span<const Vector3> points, float t, SplineEasing e) {
    // Both callbacks ease their parameter, so the 20 pieces are shorter where the easing is slow.
    drawCurveGizmo([&](float s) { return Interp(points, s, e); },
                   [&](float s) { return Velocity(points, s, e); }, t);
}

}  // namespace Tarnwick
