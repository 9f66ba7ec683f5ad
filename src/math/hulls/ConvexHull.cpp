#include "math/hulls/ConvexHull.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarnwick {

using engine::Vector2;
constexpr double pi = std::numbers::pi;

double ConvexHull::ComputeAngle(Vector2 p) {
    const double x = p.x, y = p.y;
    if (x > 0) return y > 0 ? std::atan(x / y) : (y == 0 ? pi / 2 : std::atan(x / y) + pi);
    if (x == 0) return y >= 0 ? 0 : pi;
    return y > 0 ? std::atan(x / y) + 2 * pi : (y == 0 ? 3 * pi / 2 : std::atan(x / y) + pi);
}

Vector2 ConvexHull::CH2Init(std::span<const Vector2> points) {
    Vector2 best = points.front();
    for (Vector2 p : points)
        if (p.x < best.x) best = p;
    return best;
}

std::optional<Vector2> ConvexHull::CH2Step(Vector2 current, std::span<const Vector2> points, double& rot) {
    std::optional<Vector2> best;
    double bestDelta = 4 * pi, bestAngle = 0;
    for (Vector2 p : points) {
        if (p == current) continue;
        const double angle = ComputeAngle({p.x - current.x, -(p.y - current.y)});
        double delta = 2 * pi - (rot - angle);
        if (delta >= 2 * pi) delta -= 2 * pi;
        if (delta < bestDelta) best = p, bestDelta = delta, bestAngle = angle;
    }
    if (best) rot = bestAngle;
    return best;
}

std::optional<std::vector<Vector2>> ConvexHull::CH2(std::span<const Vector2> inputPoints, bool removeFirst) {
    std::vector<Vector2> points(inputPoints.begin(), inputPoints.end());
    if (points.empty()) return std::nullopt;
    if (points.size() == 1) return points;
    const Vector2 first = CH2Init(points);
    std::vector<Vector2> result{first};
    double rot = 0;
    Vector2 current = first;
    for (;;) {
        std::optional<Vector2> next = CH2Step(current, points, rot);
        if (!(current == first && !removeFirst)) {
            auto found = std::find_if(points.begin(), points.end(), [&](Vector2 p) { return p == current; });
            // A point that equals nothing, not even itself (NaN), cannot be walked past.
            if (found == points.end()) return result;
            points.erase(found);
        }
        if (next) result.push_back(current = *next);
        if (points.empty() || !next || *next == first) return result;
    }
}

}  // namespace Tarnwick
