/*
 * Tests points, other volumes and lines against a box or a sphere, and finds points on its
 * surface. UpdateBounds copies the object's position into bounds.center, which box tests read,
 * while the sphere's point test reads the transform directly. A box against a sphere comes down to
 * a closest point in the box, whose place is also drawn as a gizmo cross. Box line tests and
 * closest points off an edge or corner share the slab test in entryAlong.
 */
#include "math/bounds/VVBounds.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "math/lines/VVLine3D.hpp"

namespace Tarnwick {

using engine::Vector3;

ENGINE_REGISTER(VVBounds);

/// The slab test on the ray's whole line: the entry distance, negative from inside the box; none
/// when the forward half-line misses.
static std::optional<float> entryAlong(const engine::Bounds& box, const engine::Ray& ray) {
    const Vector3 lo = box.min(), hi = box.max();
    // For a box from -1 to 1 on each axis and a ray from (-3, 0, 0) with direction (1, 0, 0), the
    // x slab gives enter 2 and leave 4; y and z change nothing, so the result is 2.
    float enter = -engine::mathf::infinity, leave = engine::mathf::infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // Dividing by a zero direction could give NaN, so a ray parallel to the slab is settled by
        // its origin alone.
        if (direction == 0) {
            if (origin < lo[axis] || origin > hi[axis]) return std::nullopt;
            continue;
        }
        const float t0 = (lo[axis] - origin) / direction, t1 = (hi[axis] - origin) / direction;
        enter = std::fmax(enter, std::fmin(t0, t1));
        leave = std::fmin(leave, std::fmax(t0, t1));
    }
    // A negative leave means that the box lies behind the origin. enter stays infinite when the
    // direction is zero on all three axes, which leaves no line to measure.
    if (!(enter <= leave) || leave < 0 || std::isinf(enter)) return std::nullopt;
    return enter;
}

void VVBounds::describe(engine::Type<VVBounds>& type) {
    // "type" names the component class in content, so the volume's kind goes by another name there.
    type.field<&VVBounds::type>("boundsType")
        .field<&VVBounds::bounds>("bounds")
        .field<&VVBounds::radius>("radius");
}

Vector3 VVBounds::Center() const { return transform().position(); }

// Moves the object only. bounds.center keeps the old place until UpdateBounds next runs, so call
// that first if a box test must see the move in the same frame.
void VVBounds::SetCenter(Vector3 center) { transform().setPosition(center); }

void VVBounds::UpdateBounds() { bounds.center = transform().position(); }

Vector3 VVBounds::GetRandomPoint() const {
    engine::Random& random = engine::World::current().random();
    const Vector3 lo = bounds.min(), hi = bounds.max();
    const float x = random.range(lo.x, hi.x);
    const float y = random.range(lo.y, hi.y);
    const float z = random.range(lo.z, hi.z);
    return {x, y, z};
}

bool VVBounds::Contains(Vector3 p) const {
    if (type == BoundsType::AABB) return bounds.contains(p);
    if (type == BoundsType::Sphere) return Vector3::distance(p, transform().position()) <= radius;
    return false;
}

bool VVBounds::Contains(const engine::Transform& t) const { return Contains(t.position()); }

static void markTouch(Vector3 q, engine::Color colour) {
    if (engine::GizmoSink* sink = GizmoExtensions::Sink()) {
        sink->setColor(colour);
        GizmoExtensions::DrawCross(q, 0.2f);
    }
}

static void logUncaught() { engine::World::current().log().info("Didn't Catch Contains Check!"); }

bool VVBounds::Contains(const VVBounds& other) const {
    const bool box = type == BoundsType::AABB, otherBox = other.type == BoundsType::AABB;
    const bool sphere = type == BoundsType::Sphere, otherSphere = other.type == BoundsType::Sphere;
    if (box && otherSphere) {
        // A box from -1 to 1 and a sphere at (3, 0, 0) with radius 2 just touch: q is (1, 0, 0),
        // at distance 2.
        Vector3 q = GetClosestPointInOrOnBounds(other.bounds.center);
        markTouch(q, engine::Color::yellow());
        return Vector3::distance(q, other.bounds.center) <= other.radius;
    }
    if (box && otherBox) return bounds.intersects(other.bounds);
    if (sphere && otherBox) {
        Vector3 q = other.GetClosestPointInOrOnBounds(bounds.center);
        markTouch(q, engine::Color::magenta());
        return Vector3::distance(bounds.center, q) <= radius;
    }
    if (sphere && otherSphere) return Vector3::distance(Center(), other.Center()) <= radius + other.radius;
    // Reached only when one of the two types is neither box nor sphere.
    logUncaught();
    return false;
}

bool VVBounds::Contains(const VVLine3D& line3D, Vector3& hit) const {
    hit = {};
    if (type == BoundsType::AABB) {
        engine::Ray ray(line3D.A(), line3D.B() - line3D.A());
        std::optional<float> distance = entryAlong(bounds, ray);
        if (!distance) return false;
        hit = line3D.A() + ray.direction * *distance;
        return true;
    }
    if (type == BoundsType::Sphere) {
        Vector3 q = line3D.ClosestPointTo(Center());
        // For a sphere, hit is the line's closest point to the centre, not the place where the
        // line enters. The negated <= also makes a NaN distance a miss.
        if (!(Vector3::distance(q, Center()) <= radius)) return false;
        hit = q;
        return true;
    }
    logUncaught();
    return false;
}

Vector3 VVBounds::GetClosestPointInOrOnBounds(Vector3 p) const {
    return Contains(p) ? p : GetClosestPointOnBounds(p);
}

Vector3 VVBounds::GetClosestPointOnBounds(Vector3 p) const {
    if (type == BoundsType::Sphere) return bounds.center + (p - bounds.center).normalized() * radius;
    if (type == BoundsType::AABB) return GetClosestPointAABB(p);
    engine::World::current().log().error("Invalid bounds type");
    return p;
}

// Zero counts as positive, so a point level with the centre goes to the upper face.
static float signOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

Vector3 VVBounds::GetClosestPointAABB(Vector3 p) const {
    const Vector3 c = bounds.center, e = bounds.extents, d = p - c;
    if (bounds.contains(p)) {
        int axis = 0;
        float gaps[3];
        // Each gap is the distance to the nearer face on that axis. With extents (2, 1, 3) and p
        // at (1.5, 0, 0) from the centre, the gaps are 0.5, 1 and 3, so x moves out to 2. A tie
        // keeps the lower axis.
        for (int i = 0; i < 3; ++i) gaps[i] = e[i] - std::abs(d[i]);
        for (int i = 1; i < 3; ++i)
            if (gaps[i] < gaps[axis]) axis = i;
        p[axis] += gaps[axis] * signOf(d[axis]);
        return p;
    }
    // Out of range on one axis only: straight onto that face.
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 probe = p;
        // With this axis moved to the centre, contains tests just the other two. p is known to be
        // outside here, so passing means that this axis alone is out of range.
        probe[axis] = c[axis];
        if (!bounds.contains(probe)) continue;
        p[axis] = c[axis] + e[axis] * signOf(d[axis]);
        return p;
    }
    return CrossingTowards(p);
}

Vector3 VVBounds::CrossingTowards(Vector3 p) const {
    const Vector3 c = bounds.center;
    // A ray from the centre pointing away from p enters the box behind its origin, towards p.
    engine::Ray ray(c, (c - p) * 1000);
    // The ray starts inside the box, so the entry distance is negative and getPoint steps back
    // towards p. Extents of 1 and p at (2, 2, 0) from the centre give (1, 1, 0).
    std::optional<float> distance = entryAlong(bounds, ray);
    return distance ? ray.getPoint(*distance) : c;
}

float VVBounds::ClosestDist(Vector3, float centerDelta, float, float& closestDist, Vector3& closestDelta) {
    const float d = std::abs(centerDelta);
    if (!(closestDist > d)) return 0;
    closestDist = d;
    closestDelta = {};
    return d;
}

std::string VVBounds::ToString() const {
    const Vector3 c = bounds.center, e = bounds.extents;
    return fmt::format(
        "Type:{} Bounds:Center: ({:.2f}, {:.2f}, {:.2f}), Extents: ({:.2f}, {:.2f}, {:.2f}) Radius:{}",
        type == BoundsType::AABB ? "AABB" : (type == BoundsType::Sphere ? "Sphere" : "Unknown"), c.x, c.y,
        c.z, e.x, e.y, e.z, radius);
}

void VVBounds::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    sink->setColor(engine::Color::yellow());
    if (type == BoundsType::Sphere) sink->drawWireSphere(Center(), radius);
    if (type == BoundsType::AABB) sink->drawWireCube(bounds.center, bounds.size());
}

}  // namespace Tarnwick
