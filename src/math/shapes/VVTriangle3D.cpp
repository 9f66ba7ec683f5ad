/*
 * Holds a triangle's vertices together with derived values, and answers nearest-point, crossing,
 * containment and barycentric queries. The constructor fills the centroid and normal; the edge
 * lines and the circumcircle wait for GenerateLines and CircumCircle. Queries on the surface work
 * from the vertices as they are now, while the crossing tests read the stored lines and the normal
 * arrays and gizmos read stored results. After Set, call the Compute methods and GenerateLines
 * again before using those.
 */
#include "math/shapes/VVTriangle3D.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/GizmoSink.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "math/vectors/Vector3Extensions.hpp"

namespace Tarnwick {

using engine::Vector3;

VVTriangle3D::VVTriangle3D(Vector3 a_, Vector3 b_, Vector3 c_, bool generateLines) : a(a_), b(b_), c(c_) {
    ComputeCentroid();
    ComputeNormal();
    if (generateLines) GenerateLines();
}

// `radius` runs from the centre to a corner, not to a side. No edge lines are made, and the stored
// normal points along -y.
VVTriangle3D VVTriangle3D::CreateEquilateral(Vector3 center, float radius) {
    return {center + Vector3{0, 0, 1} * radius, center + Vector3{0.8660254f, 0, -0.50000006f} * radius,
            center + Vector3{-0.86602545f, 0, -0.4999999f} * radius};
}

void VVTriangle3D::GenerateLines() { lines = std::array{VVLine3D(a, b), VVLine3D(b, c), VVLine3D(c, a)}; }

// The edges are built here from the vertices, so the stored lines are not needed. On a tie the
// earlier edge wins.
Vector3 VVTriangle3D::GetClosestPointTo(Vector3 p) const {
    Vector3 best = VVLine3D(a, b).ClosestPointTo(p);
    for (const VVLine3D& edge : {VVLine3D(b, c), VVLine3D(c, a)}) {
        Vector3 q = edge.ClosestPointTo(p);
        if ((q - p).sqrMagnitude() < (best - p).sqrMagnitude()) best = q;
    }
    return best;
}

// Finds which part of the triangle p is nearest to: first the corners, then the edges, then the
// inside. Each nom and denom pair measures how far p lies along an edge from either end, and a
// value of zero or less means it is not past that end.
Vector3 VVTriangle3D::ClosestPointOnSurface(Vector3 p) const {
    const Vector3 ab = b - a, ac = c - a, bc = c - b;
    const float snom = Vector3::dot(p - a, ab), sdenom = Vector3::dot(p - b, a - b);
    const float tnom = Vector3::dot(p - a, ac), tdenom = Vector3::dot(p - c, a - c);
    if (snom <= 0 && tnom <= 0) return a;
    const float unom = Vector3::dot(p - b, bc), udenom = Vector3::dot(p - c, b - c);
    if (sdenom <= 0 && unom <= 0) return b;
    if (tdenom <= 0 && udenom <= 0) return c;
    const Vector3 n = Vector3::cross(ab, ac);
    // vc, va and vb are scaled signed areas of the triangles p forms with ab, bc and ca. One that
    // is zero or less puts p's projection on or beyond that edge.
    const float vc = Vector3::dot(n, Vector3::cross(a - p, b - p));
    // The two terms add up to the squared length of ab, so the quotient is the fraction along it.
    // For a (0, 0, 0), b (4, 0, 0), c (0, 4, 0) and p (1, -2, 0) they are 4 and 12, which gives
    // (1, 0, 0).
    if (sdenom >= 0 && snom >= 0 && vc <= 0) return a + ab * (snom / (snom + sdenom));
    const float va = Vector3::dot(n, Vector3::cross(b - p, c - p));
    if (udenom >= 0 && unom >= 0 && va <= 0) return b + bc * (unom / (unom + udenom));
    const float vb = Vector3::dot(n, Vector3::cross(c - p, a - p));
    if (tdenom >= 0 && tnom >= 0 && vb <= 0) return a + ac * (tnom / (tnom + tdenom));
    // The areas become weights that sum to 1, and c takes the remainder. Their dot products with n
    // drop p's height above the plane.
    const float u = va / (va + vb + vc), v = vb / (va + vb + vc);
    return a * u + b * v + c * (1 - u - v);
}

bool VVTriangle3D::IntersectsLine(const VVLine3D& line, bool includeEndPoints) const {
    if (!lines) return false;
    // Only the three edges are tested, not the filled surface. The second check throws out a hit
    // beyond an edge's ends.
    for (const VVLine3D& edge : *lines) {
        Vector3 h;
        if (!line.GetIntersection(edge, h, includeEndPoints) ||
            !Vector3Extensions::IsPointBetweenTwoPoints(h, edge.A(), edge.B(), 0.00001f))
            continue;
        return includeEndPoints || (!Vector3Extensions::Approximately(h, edge.A()) &&
                                    !Vector3Extensions::Approximately(h, edge.B()));
    }
    return false;
}

bool VVTriangle3D::IntersectsTriangle(const VVTriangle3D& triangle, bool includeEndPoints) const {
    if (!triangle.lines) return false;
    for (const VVLine3D& edge : *triangle.lines)
        if (IntersectsLine(edge, includeEndPoints)) return true;
    return false;
}

// Solves p - a = u * (c - a) + v * (b - a) in the plane, so u belongs to c and v to b. For a (0,
// 0, 0), b (4, 0, 0), c (0, 4, 0) and p (1, 2, 0), u is 0.5 and v is 0.25: inside.
bool VVTriangle3D::ContainsPoint(Vector3 p) const {
    const Vector3 e0 = c - a, e1 = b - a, e2 = p - a;
    const float d00 = Vector3::dot(e0, e0), d01 = Vector3::dot(e0, e1), d02 = Vector3::dot(e0, e2);
    const float d11 = Vector3::dot(e1, e1), d12 = Vector3::dot(e1, e2);
    const float inv = 1 / (d00 * d11 - d01 * d01);
    const float u = (d11 * d02 - d01 * d12) * inv, v = (d00 * d12 - d01 * d02) * inv;
    return u >= 0 && v >= 0 && u + v <= 1;
}

bool VVTriangle3D::CircumCircle(Vector3 p) {
    // When all three y are equal the call below writes nothing, so the centre stays zero and
    // `radius` keeps its former value.
    circumcenter = {};
    return CircumCircle(p.x, p.y, a.x, a.y, b.x, b.y, c.x, c.y, circumcenter, radius);
}

bool VVTriangle3D::CircumCircle(float xp, float yp, float x1, float y1, float x2, float y2, float x3,
                                float y3, Vector3& circle, float& radius) {
    // The smallest positive float, so `< eps` holds only for a difference of exactly zero. These
    // branches keep the slope divisions below from dividing by zero.
    constexpr float eps = std::numeric_limits<float>::denorm_min();
    if (std::abs(y1 - y2) < eps && std::abs(y2 - y3) < eps) return false;
    float xc, yc;
    // The centre is where two perpendicular bisectors cross; a level edge has an upright one,
    // which fixes xc at its midpoint. For (0, 0), (4, 0) and (0, 2), xc is 2, m2 is 2, yc is 1 and
    // rsqr is 5.
    if (std::abs(y2 - y1) < eps) {
        const float m2 = -(x3 - x2) / (y3 - y2);
        xc = (x1 + x2) / 2;
        yc = (y2 + y3) / 2 + m2 * (xc - (x2 + x3) / 2);
    } else {
        const float m1 = -(x2 - x1) / (y2 - y1), mx1 = (x1 + x2) / 2, my1 = (y1 + y2) / 2;
        if (std::abs(y3 - y2) < eps) {
            xc = (x2 + x3) / 2;
        } else {
            const float m2 = -(x3 - x2) / (y3 - y2);
            xc = (m1 * mx1 - m2 * (x2 + x3) / 2 + (y2 + y3) / 2 - my1) / (m1 - m2);
        }
        yc = my1 + m1 * (xc - mx1);
    }
    const float rsqr = (x2 - xc) * (x2 - xc) + (y2 - yc) * (y2 - yc);
    radius = std::sqrt(rsqr);
    circle = {xc, yc, 0};
    return (xp - xc) * (xp - xc) + (yp - yc) * (yp - yc) <= rsqr;
}

bool VVTriangle3D::SharesVertexWith(const VVTriangle3D& t) const {
    for (Vector3 mine : {a, b, c})
        for (Vector3 theirs : {t.a, t.b, t.c})
            if (Vector3Extensions::Approximately(mine, theirs)) return true;
    return false;
}

// The centroid does not depend on the order, and any stored lines still cover the same three
// edges.
VVTriangle3D& VVTriangle3D::FlipVertexOrder() {
    std::swap(a, c);
    ComputeNormal();
    return *this;
}

Vector3 VVTriangle3D::ToBarycentric(Vector3 p) const {
    const Vector3 m = Vector3::cross(b - a, c - a);
    const Vector3 n = m.normalized();
    // n is m at unit length, so this is twice the triangle's area. The areas below are signed: a
    // point outside gets a negative weight. The weights are for a, b and c in that order, as
    // FromBarycentric takes them.
    const float area = Vector3::dot(n, m);
    const float u = Vector3::dot(n, Vector3::cross(b - p, c - p)) / area;
    const float v = Vector3::dot(n, Vector3::cross(c - p, a - p)) / area;
    return {u, v, 1 - u - v};
}

// This order winds the same way as the stored normal, which is (a - c) x (a - b).
std::vector<Vector3> VVTriangle3D::GetVertexArray() const { return {c, b, a}; }

void VVTriangle3D::GetVertexArray(std::vector<Vector3>& array, std::size_t offset) const {
    // Grows the list when needed and never shrinks it; entries outside the three slots keep their
    // values.
    if (array.size() < offset + 3) array.resize(offset + 3);
    array[offset] = c, array[offset + 1] = b, array[offset + 2] = a;
}

void VVTriangle3D::GetNormalArray(std::vector<Vector3>& array, std::size_t offset) const {
    if (array.size() < offset + 3) array.resize(offset + 3);
    // One normal for all three corners, so use the same offset as for the vertices.
    array[offset] = array[offset + 1] = array[offset + 2] = normal;
}

void VVTriangle3D::DrawGizmos() const {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    sink->drawLine(a, b);
    sink->drawLine(b, c);
    sink->drawLine(c, a);
    GizmoExtensions::DrawCross(centroid, 0.1f);
    sink->drawLine(centroid, centroid + normal);
    // Centre and radius are zero until CircumCircle has stored a circle.
    GizmoExtensions::DrawWireCircle(circumcenter, radius);
}

static std::string text(Vector3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

std::string VVTriangle3D::toString() const {
    return "VVTriangle3D: " + text(a) + "," + text(b) + "," + text(c);
}

std::string VVTriangle3D::toStringBetter() const {
    return "VVTriangle3D: " + Vector3Extensions::ToStringBetter(a) + "," +
           Vector3Extensions::ToStringBetter(b) + "," + Vector3Extensions::ToStringBetter(c);
}

}  // namespace Tarnwick
