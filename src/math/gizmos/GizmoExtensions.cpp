#include "math/gizmos/GizmoExtensions.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/physics/Collider.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/shapes/VVRect.hpp"

namespace Tarnwick {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

const std::array<Vector3, 7> GizmoExtensions::ArrowPoints{
    Vector3{0, 0, 0.5f},        {0.5f, 0, 0},    {0.125f, 0, 0}, {0.125f, 0, -0.5f},
    Vector3{-0.125f, 0, -0.5f}, {-0.125f, 0, 0}, {-0.5f, 0, 0}};
const std::array<Vector3, 6> GizmoExtensions::BlockingPoints{
    Vector3{0.5f, 0, 0.5f},     {0.125f, 0, 0.125f},  {0.125f, 0, -0.5f},
    Vector3{-0.125f, 0, -0.5f}, {-0.125f, 0, 0.125f}, {-0.5f, 0, 0.5f}};
const std::array<Vector3, 4> GizmoExtensions::SquarePoints{
    Vector3{0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}};
const std::array<Vector3, 3> GizmoExtensions::TrianglePoints{
    Vector3{0, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
engine::Camera* GizmoExtensions::GizmoCamera = nullptr;

engine::GizmoSink* GizmoExtensions::Sink() {
    engine::World* world = engine::World::currentOrNull();
    return world ? world->gizmos() : nullptr;
}

void GizmoExtensions::DrawAxis(const engine::Transform& t, float scale) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    sink->setColor(engine::Color::blue());
    sink->drawRay(t.position(), t.forward() * scale);
    sink->setColor(engine::Color::green());
    sink->drawRay(t.position(), t.up() * scale);
    sink->setColor(engine::Color::red());
    sink->drawRay(t.position(), t.right() * scale);
}

static void crossAlong(Vector3 v, float s, Vector3 forward, Vector3 up, Vector3 right) {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    for (Vector3 axis : {forward, up, right}) sink->drawLine(v + axis * s, v - axis * s);
}

void GizmoExtensions::DrawCross(Vector3 v, float s) {
    crossAlong(v, s, Vector3::forward(), Vector3::up(), Vector3::right());
}

void GizmoExtensions::DrawCross(const engine::Transform& t, float s) {
    crossAlong(t.position(), s, t.forward(), t.up(), t.right());
}

void GizmoExtensions::DrawCross(std::span<const Vector3> points, float s) {
    for (Vector3 point : points) DrawCross(point, s);
}

Matrix4x4 GizmoExtensions::ScaledTRS(Vector3 p, Quaternion r, float s) {
    s = std::max(s, std::numeric_limits<float>::denorm_min());
    return Matrix4x4::trs(p, r, {s, s, s});
}

void GizmoExtensions::DrawLoop(std::span<const Vector3> points, const Matrix4x4& m) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    for (std::size_t i = 0; i < points.size(); ++i)
        sink->drawLine(m.multiplyPoint3x4(points[i]), m.multiplyPoint3x4(points[(i + 1) % points.size()]));
}

template <std::size_t N>
static std::array<Vector3, N> scaled(const std::array<Vector3, N>& points, float s) {
    std::array<Vector3, N> out = points;
    for (Vector3& point : out) point *= s;
    return out;
}

void GizmoExtensions::DrawTriangle(Vector3 p, Quaternion r, float s) {
    Matrix4x4 m = ScaledTRS(p, r, s);
    DrawLoop(scaled(TrianglePoints, std::max(s, std::numeric_limits<float>::denorm_min())), m);
}

void GizmoExtensions::DrawArrow(Vector3 p, Quaternion r, float s) {
    Matrix4x4 m = ScaledTRS(p, r, s);
    DrawLoop(scaled(ArrowPoints, std::max(s, std::numeric_limits<float>::denorm_min())), m);
}

void GizmoExtensions::DrawSquare(Vector3 p, Quaternion r, float s) {
    DrawLoop(SquarePoints, ScaledTRS(p, r, s));
}

void GizmoExtensions::DrawBlock(Vector3 p, Quaternion r, float s) {
    DrawLoop(BlockingPoints, ScaledTRS(p, r, s));
}

void GizmoExtensions::DrawBounds(const engine::Bounds& b) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    Vector3 lo = b.min(), hi = b.max();
    auto corner = [&](int i) {
        return Vector3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    };
    // Each edge joins two corners that differ in one bit of their index.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) sink->drawLine(corner(i), corner(i | bit));
}

void GizmoExtensions::DrawVVRect(VVRect& rect) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    const auto& corners = rect.Corners();
    for (int i = 0; i < 4; ++i) sink->drawLine(Vector3(corners[i]), Vector3(corners[(i + 1) % 4]));
}

Quaternion GizmoExtensions::CircleMarkerRotation(int dir, Vector3 p, Vector3 c,
                                                 const engine::Transform& transform) {
    if (dir == 0) return Quaternion::lookRotation(p - c, transform.up());
    if (dir == 1) return Quaternion::lookRotation(c - p, transform.up());
    return Quaternion::lookRotation(Vector3::cross(c - p, transform.up()), Vector3::up());
}

void GizmoExtensions::DrawCircleArray(const engine::Transform& transform, float drawscale, int dir, int count,
                                      bool arrow) {
    const auto* collider = transform.sceneObject().getComponent<engine::Collider>();
    if (!collider || count <= 0) return;
    engine::Bounds bounds = collider->bounds();
    Matrix4x4 m = Matrix4x4::trs(bounds.center, transform.rotation(), bounds.extents);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    // The angle accumulates in single precision, so a ring may draw its first marker twice.
    for (float angle = 0; angle <= 2 * std::numbers::pi_v<float>; angle += step) {
        Vector3 p = m.multiplyPoint3x4({std::sin(angle), 0, std::cos(angle)});
        Matrix4x4 marker = dir >= 0 && dir <= 2
                               ? Matrix4x4::trs(p, CircleMarkerRotation(dir, p, bounds.center, transform),
                                                {drawscale, drawscale, drawscale})
                               : m;
        arrow ? DrawArrow(marker) : DrawBlock(marker);
    }
}

void GizmoExtensions::DrawDashedLine(Vector3 p1, Vector3 p2, float length, float gapLength) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    const float gap = gapLength == 0 ? length : gapLength;
    const float d = Vector3::distance(p1, p2);
    if (length > d) return sink->drawLine(p1, p2);
    const float dash = d / std::ceil(d / length);
    const Vector3 u = (p2 - p1).normalized();
    // A non-positive step would never end the walk.
    if (!(dash + gap > 0)) return;
    for (float s = 0; s <= d - dash; s += gap + dash) sink->drawLine(p1 + u * s, p1 + u * (s + dash));
}

void GizmoExtensions::DrawWireSquare(Vector3 pos, Vector3 extents) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    Vector3 half = Vector3{extents.x, 0, extents.z} / 2;
    sink->drawRay(pos - half, {extents.x, 0, 0});
    sink->drawRay(pos - half, {0, 0, extents.z});
    sink->drawRay(pos + half, {-extents.x, 0, 0});
    sink->drawRay(pos + half, {0, 0, -extents.z});
}

void GizmoExtensions::DrawWireSquareXY(Vector3 pos, Vector3 extents, const engine::Transform* transform) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    Vector3 r = transform ? transform->right() : Vector3::right();
    Vector3 u = transform ? transform->up() : Vector3::up();
    sink->drawRay(pos - extents / 2, Vector3::scale(r, extents));
    sink->drawRay(pos - extents / 2, Vector3::scale(u, extents));
    sink->drawRay(pos + extents / 2, Vector3::scale(-r, extents));
    sink->drawRay(pos + extents / 2, Vector3::scale(-u, extents));
}

void GizmoExtensions::DrawPolygon(Vector3 pos, float r, int corners, bool xz) {
    engine::GizmoSink* sink = Sink();
    if (!sink || r == 0) return;
    auto corner = [&](int i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        float c = r * std::cos(a), s = r * std::sin(a);
        return pos + (xz ? Vector3{c, 0, s} : Vector3{c, s, 0});
    };
    for (int i = 0; i < corners; ++i) sink->drawLine(corner(i), corner(i + 1));
}

void GizmoExtensions::DrawPlane(Vector3 pos, Vector3 normal, float scale) {
    if (engine::GizmoSink* sink = Sink()) sink->drawRay(pos, normal * scale * 0.1f);
}

void GizmoExtensions::DrawLineArray(const std::vector<Vector3>* line) {
    if (line) DrawLineArray(std::span<const Vector3>(*line));
}

void GizmoExtensions::DrawLineArray(std::span<const Vector3> line) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    for (std::size_t i = 1; i < line.size(); ++i) sink->drawLine(line[i - 1], line[i]);
}

void GizmoExtensions::DrawWireCapsule(Vector3 apos, float aradius, Vector3 bpos, float bradius) {
    engine::GizmoSink* sink = Sink();
    if (!sink) return;
    sink->drawWireSphere(apos, aradius);
    sink->drawWireSphere(bpos, bradius);
    Vector3 a = (bpos - apos).normalized();
    // Built from the position vector itself, so a capsule on a line through the origin has no width.
    Vector3 p1 = Vector3::cross(apos, a).normalized();
    Vector3 p2 = Vector3::cross(a, p1).normalized();
    for (Vector3 side : {p1, -p1, p2, -p2}) sink->drawLine(apos + side * aradius, bpos + side * bradius);
}

}  // namespace Tarnwick
