#pragma once
#include <optional>
#include <vector>

#include "engine/values/Vector3.hpp"
#include "math/shapes/VVTriangle3D.hpp"

namespace Tarnwick {

/// Delaunay triangles of points in the x-y plane, by insertion in order of x with circumcircle
/// tests. Every triangle runs clockwise (x right, y up); the points keep their z.
class Triangulate {
public:
    /// Sorts the caller's list by x. Fewer than three points give no triangle.
    static std::vector<VVTriangle3D> triangulate(std::vector<engine::Vector3>& pxyz);
    /// circle = (centre x, centre y, radius); true when p lies in or on it.
    static bool circumCircle(engine::Vector3 p, const VVTriangle3D& t, engine::Vector3& circle);

private:
    struct Edge {
        engine::Vector3 a, b;
        bool marked = false;
    };
    static void Insert(engine::Vector3 p, std::vector<VVTriangle3D>& triangles, std::vector<bool>& complete);
    static void MarkShared(std::vector<Edge>& edges);
};

}  // namespace Tarnwick
