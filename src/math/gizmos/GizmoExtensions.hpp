#pragma once
#include <array>
#include <span>
#include <vector>

#include "engine/values/Bounds.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class GizmoSink;
class Transform;
}  // namespace engine

namespace Tarnwick {

class VVRect;

/// Editor-gizmo outlines built from line segments: crosses, axes, circles, squares, boxes, arrows,
/// dashed lines, polylines and capsules. Each draws in the gizmo colour and matrix of the moment
/// (only `DrawAxis` sets the colour), and nothing draws while the world has no gizmo sink.
class GizmoExtensions {
public:
    static const std::array<engine::Vector3, 7> ArrowPoints;
    static const std::array<engine::Vector3, 6> BlockingPoints;
    static const std::array<engine::Vector3, 4> SquarePoints;
    static const std::array<engine::Vector3, 3> TrianglePoints;

    /// A camera slot that nothing reads.
    static engine::Camera* GizmoCamera;
    static bool IsGizmoCamera() { return false; }

    /// Forward in blue, up in green, right in red; the colour is left red.
    static void DrawAxis(const engine::Transform& t, float scale);
    static void DrawCross(engine::Vector3 v, float s);
    static void DrawCross(const engine::Transform& t, float s);
    static void DrawCross(std::span<const engine::Vector3> points, float s);
    /// The outline's points are scaled by s before the matrix scales them again: it grows with s x s.
    static void DrawTriangle(engine::Vector3 p, engine::Quaternion r, float s);
    static void DrawTriangle(const engine::Matrix4x4& m) { DrawLoop(TrianglePoints, m); }
    static void DrawArrow(engine::Vector3 p, engine::Quaternion r, float s);
    static void DrawArrow(const engine::Matrix4x4& m) { DrawLoop(ArrowPoints, m); }
    static void DrawSquare(engine::Vector3 p, engine::Quaternion r, float s);
    static void DrawBlock(engine::Vector3 p, engine::Quaternion r, float s);
    static void DrawBlock(const engine::Matrix4x4& m) { DrawLoop(BlockingPoints, m); }
    static void DrawBounds(const engine::Bounds& b);
    static void DrawVVRect(VVRect& rect);
    /// A ring of `count` arrows or blocks on the ellipse around the collider of the transform's object.
    /// `dir` 0 points them outwards, 1 inwards, 2 along the ring.
    static void DrawCircleArray(const engine::Transform& transform, float drawscale, int dir, int count,
                                bool arrow);
    static void DrawDashedLine(engine::Vector3 p1, engine::Vector3 p2, float length, float gapLength = 0);
    static void DrawWireSquare(engine::Vector3 pos, engine::Vector3 extents);
    static void DrawWireSquareXY(engine::Vector3 pos, engine::Vector3 extents,
                                 const engine::Transform* transform = nullptr);
    static void DrawWireCircle(engine::Vector3 pos, float r) { DrawPolygon(pos, r, 8, false); }
    static void DrawWireCircleXZ(engine::Vector3 pos, float r) { DrawPolygon(pos, r, 24, true); }
    static void DrawPlane(engine::Vector3 pos, engine::Vector3 normal, float scale);
    static void DrawLineArray(const std::vector<engine::Vector3>* line);
    static void DrawLineArray(std::span<const engine::Vector3> line);
    static void DrawWireCapsule(engine::Vector3 apos, float aradius, engine::Vector3 bpos, float bradius);

    /// The world's sink, or none outside the editor.
    static engine::GizmoSink* Sink();

private:
    static void DrawLoop(std::span<const engine::Vector3> points, const engine::Matrix4x4& m);
    static void DrawPolygon(engine::Vector3 pos, float r, int corners, bool xz);
    static engine::Matrix4x4 ScaledTRS(engine::Vector3 p, engine::Quaternion r, float s);
    static engine::Quaternion CircleMarkerRotation(int dir, engine::Vector3 p, engine::Vector3 c,
                                                   const engine::Transform& transform);
};

}  // namespace Tarnwick
