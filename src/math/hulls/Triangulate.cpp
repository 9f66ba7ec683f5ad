/*
 * Triangulates points by adding them one at a time to a list that starts with a single oversized
 * triangle. For each point, Insert removes the triangles whose circumcircle holds it and joins the
 * point to the outline of the hole. The complete flags run parallel to the triangle list and rely
 * on points arriving in ascending x, which the sort in triangulate provides.
 */
#include "math/hulls/Triangulate.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"
#include "math/vectors/Vector3Extensions.hpp"

namespace Tarnwick {

using engine::Vector3;

bool Triangulate::circumCircle(Vector3 p, const VVTriangle3D& t, Vector3& circle) {
    constexpr float eps = std::numeric_limits<float>::denorm_min();
    // The smallest positive float as limit means this holds only when all three y values are
    // equal; circle is then left unwritten.
    if (std::abs(t.a.y - t.b.y) < eps && std::abs(t.b.y - t.c.y) < eps) {
        if (engine::World* world = engine::World::currentOrNull())
            world->log().info("CircumCircle: Points are coincident.");
        return false;
    }
    Vector3 centre;
    float radius = 0;
    VVTriangle3D::CircumCircle(p.x, p.y, t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, centre, radius);
    circle = {centre.x, centre.y, radius};
    return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <= radius * radius;
}

// An edge met twice, in either direction, lies between two removed triangles and so inside the
// hole. Both copies are marked, which leaves just the outline for Insert.
void Triangulate::MarkShared(std::vector<Edge>& edges) {
    for (std::size_t j = 0; j < edges.size(); ++j)
        for (std::size_t k = j + 1; k < edges.size() && !edges[j].marked; ++k) {
            Edge &ej = edges[j], &ek = edges[k];
            if (ek.marked) continue;
            if ((ej.a == ek.b && ej.b == ek.a) || (ej.a == ek.a && ej.b == ek.b))
                ej.marked = ek.marked = true;
        }
}

void Triangulate::Insert(Vector3 p, std::vector<VVTriangle3D>& triangles, std::vector<bool>& complete) {
    std::vector<Edge> edges;
    // Running backwards lets the erase below shift only entries already visited.
    for (std::size_t j = triangles.size(); j-- > 0;) {
        if (complete[j]) continue;
        // For a flat triangle circumCircle writes nothing, and the NaN makes the comparison with
        // p.x false, so the triangle is not marked complete.
        Vector3 circle{std::numeric_limits<float>::quiet_NaN(), 0, 0};
        const bool inside = circumCircle(p, triangles[j], circle);
        // Points come in order of x: a circle wholly to the left can take no later point.
        if (p.x > circle.x + circle.z) complete[j] = true;
        if (!inside) continue;
        // This refers into the vector, so the edges must be copied out before the erase.
        const VVTriangle3D& t = triangles[j];
        edges.push_back({t.a, t.b});
        edges.push_back({t.b, t.c});
        edges.push_back({t.c, t.a});
        triangles.erase(triangles.begin() + static_cast<std::ptrdiff_t>(j));
        complete.erase(complete.begin() + static_cast<std::ptrdiff_t>(j));
    }
    MarkShared(edges);
    for (const Edge& e : edges) {
        if (e.marked) continue;
        triangles.emplace_back(e.a, e.b, p);
        complete.push_back(false);
    }
}

std::vector<VVTriangle3D> Triangulate::triangulate(std::vector<Vector3>& pxyz) {
    std::stable_sort(pxyz.begin(), pxyz.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
    if (pxyz.empty()) return {};
    const Vector3 lo = Vector3Extensions::GetMin(pxyz), hi = Vector3Extensions::GetMax(pxyz);
    const float xmid = (lo.x + hi.x) / 2, ymid = (lo.y + hi.y) / 2;
    const float dx = hi.x - lo.x, dy = hi.y - lo.y;
    const float dmax = dy >= dx ? dy : dx;
    // Points spanning 0..10 in x and y give dmax 10 and the corners (-15, -5), (5, 25) and (25,
    // -5), in clockwise order.
    const VVTriangle3D super({xmid - 2 * dmax, ymid - dmax, 0}, {xmid, ymid + 2 * dmax, 0},
                             {xmid + 2 * dmax, ymid - dmax, 0});
    std::vector<VVTriangle3D> triangles{super};
    std::vector<bool> complete{false};
    for (Vector3 p : pxyz) Insert(p, triangles, complete);
    // The corners of the starting triangle are not input points, so whatever still touches one is
    // dropped.
    std::erase_if(triangles, [&](const VVTriangle3D& t) { return t.SharesVertexWith(super); });
    return triangles;
}

}  // namespace Tarnwick
