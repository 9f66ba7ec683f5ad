#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/values/Vector3.hpp"
#include "math/lines/VVLine3D.hpp"

namespace Tarnwick {

/// A triangle in space with its centroid, unit normal and circumcircle in the x-y plane kept as
/// they were last worked out, and optional edge lines.
class VVTriangle3D {
public:
    VVTriangle3D(engine::Vector3 a_, engine::Vector3 b_, engine::Vector3 c_, bool generateLines = false);
    /// Corners at 0, 120 and 240 degrees about y, in the x-z plane.
    static VVTriangle3D CreateEquilateral(engine::Vector3 center, float radius);

    /// The vertices only: the stored centroid, normal, lines and circle stay.
    void Set(engine::Vector3 a2, engine::Vector3 b2, engine::Vector3 c2) { a = a2, b = b2, c = c2; }
    engine::Vector3 ComputeCentroid() { return centroid = (a + b + c) / 3; }
    /// Normalised (a - c) x (a - b); zero for a triangle with no area.
    engine::Vector3 ComputeNormal() { return normal = engine::Vector3::cross(a - c, a - b).normalized(); }
    void GenerateLines();
    /// The nearest point of the outline.
    engine::Vector3 GetClosestPointTo(engine::Vector3 p) const;
    /// The nearest point of the filled triangle.
    engine::Vector3 ClosestPointOnSurface(engine::Vector3 p) const;
    /// False when either triangle has no edge lines.
    bool IntersectsLine(const VVLine3D& line, bool includeEndPoints) const;
    bool IntersectsTriangle(const VVTriangle3D& triangle, bool includeEndPoints) const;
    /// Edges count as inside; a point off the plane is judged by its projection.
    bool ContainsPoint(engine::Vector3 p) const;
    /// Stores the circle of a, b and c in the x-y plane; true when p lies in or on it.
    bool CircumCircle(engine::Vector3 p);
    /// False, with nothing written, when all three y are equal.
    static bool CircumCircle(float xp, float yp, float x1, float y1, float x2, float y2, float x3, float y3,
                             engine::Vector3& circle, float& radius);
    bool SharesVertexWith(const VVTriangle3D& triangle) const;
    /// Swaps a and c and works out the normal again.
    VVTriangle3D& FlipVertexOrder();
    engine::Vector3 FromBarycentric(engine::Vector3 w) const { return a * w.x + b * w.y + c * w.z; }
    engine::Vector3 ToBarycentric(engine::Vector3 p) const;
    /// c, b, a from `offset`; a new list of three without one.
    std::vector<engine::Vector3> GetVertexArray() const;
    void GetVertexArray(std::vector<engine::Vector3>& array, std::size_t offset) const;
    std::vector<engine::Vector3> GetNormalArray() const { return {normal, normal, normal}; }
    void GetNormalArray(std::vector<engine::Vector3>& array, std::size_t offset) const;
    void DrawGizmos() const;
    std::string toString() const;
    std::string toStringBetter() const;

    engine::Vector3 a, b, c;
    std::optional<std::array<VVLine3D, 3>> lines;
    engine::Vector3 normal, centroid;
    engine::Vector3 circumcenter;
    float radius = 0;
};

}  // namespace Tarnwick
