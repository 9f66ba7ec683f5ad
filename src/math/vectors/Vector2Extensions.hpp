#pragma once
#include <span>

#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// 2-D tests, intersections and distances. The XY, XZ and YZ forms take 3-D vectors and use only
/// the two components they name. Endpoints count as on a segment; parallel segments never meet.
class Vector2Extensions {
public:
    static float SqDistance(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude(); }
    static float SqrMagnitude(engine::Vector2 a) { return a.x * a.x + a.y * a.y; }
    static bool Approximately(engine::Vector2 v, engine::Vector2 other);
    static engine::Vector2 Limit(engine::Vector2 vector, float max);
    static engine::Vector2 GetMin(std::span<const engine::Vector2> l);
    static engine::Vector2 GetMax(std::span<const engine::Vector2> l);
    static float CalculateTotalLength(std::span<const engine::Vector2> l);

    /// True when c lies strictly left of the directed line from a to b.
    static bool IsLeft(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    static bool IsLeft(float x1, float y1, float x2, float y2, float x3, float y3);
    static bool IsLeftXY(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static bool IsLeftXZ(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static bool IsLeftYZ(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

    /// Segment p1-p2 against p3-p4; writes the crossing only when there is one.
    static bool LineIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                 engine::Vector2 p4, engine::Vector2& intersection);
    static bool LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                 float y4, engine::Vector2& intersection);
    /// Write only the two components they name.
    static bool LineIntersectionXY(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                   engine::Vector3 p4, engine::Vector3& intersection);
    static bool LineIntersectionXZ(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                   engine::Vector3 p4, engine::Vector3& intersection);
    static bool LineIntersectionYZ(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                   engine::Vector3 p4, engine::Vector3& intersection);

    /// Crossings of the infinite line through the points with the circle: 0, 1 or 2; missing
    /// points are (NaN, NaN). Points closer than about 0.0003 make no line.
    static int FindLineCircleIntersections(float cx, float cy, float radius, engine::Vector2 point1,
                                           engine::Vector2 point2, engine::Vector2& intersection1,
                                           engine::Vector2& intersection2);
    static bool TestLineAgainstCircle(engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 center,
                                      float radius);
    static engine::Vector2 ClosestPointOnCircle(engine::Vector2 pos, engine::Vector2 center, float radius);
    static engine::Vector2 ClosestPointOnLineToPoint(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    static float PointToLineDistanceSq(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    static float PointToLineDistanceSq(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b,
                                       engine::Vector2& closestPointOnLine);
    static float PointToLineDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
    static float PointToLineDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b,
                                     engine::Vector2& closestPointOnLine);
    /// The shortest distance between two segments and the closest pair of points.
    static float LineToLineDistance(engine::Vector2 aStart, engine::Vector2 aEnd, engine::Vector2 bStart,
                                    engine::Vector2 bEnd, engine::Vector2& aClose, engine::Vector2& bClose);
};

}  // namespace Tarnwick
