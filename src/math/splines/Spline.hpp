#pragma once
#include <span>
#include <vector>

#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"
#include "math/easing/Easing.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Tarnwick {

/// How a spline eases its parameter: in, out, both or not at all.
struct SplineEasing {
    EasingType ease = EasingType::Linear;
    bool easeIn = false, easeOut = false;
};

/// A curve picked by the number of points of a path: a point, a line, a quadratic or cubic Bezier,
/// or a Catmull-Rom curve through five or more. The parameter may be eased.
class Spline {
public:
    /// A list of points; built from points, transforms or scene objects (their world positions).
    class Path {
    public:
        Path() = default;
        Path(std::vector<engine::Vector3> points) : path(std::move(points)) {}
        static Path fromTransforms(std::span<const engine::Transform* const> transforms);
        static Path fromObjects(std::span<const engine::SceneObject* const> objects);

        int Length() const { return static_cast<int>(path.size()); }
        /// Throws std::out_of_range outside the path.
        engine::Vector3 operator[](int index) const { return path.at(static_cast<std::size_t>(index)); }
        operator std::span<const engine::Vector3>() const { return path; }

        std::vector<engine::Vector3> path;
    };

    /// t held to 0..1, then eased.
    static float Ease(float t, EasingType ease = EasingType::Linear, bool easeIn = false,
                      bool easeOut = false);
    static engine::Vector3 Interp(std::span<const engine::Vector3> path, float t, SplineEasing easing = {});
    static engine::Vector3 InterpConstantSpeed(std::span<const engine::Vector3> path, float t,
                                               SplineEasing easing = {});
    static engine::Vector3 Velocity(std::span<const engine::Vector3> path, float t, SplineEasing easing = {});
    /// The first point, all the points, the last point again.
    static std::vector<engine::Vector3> Wrap(std::span<const engine::Vector3> points);
    /// Moves along the path by this frame's time x maxSpeed, stepping the path position by
    /// 1 / smoothnessFactor past goals within reach.
    static engine::Vector3 MoveOnPath(std::span<const engine::Vector3> path, engine::Vector3 currentPosition,
                                      float& pathPosition, float maxSpeed, float smoothnessFactor,
                                      SplineEasing easing = {});
    /// Also the look rotation along the move, identity when it did not move.
    static engine::Vector3 MoveOnPath(std::span<const engine::Vector3> path, engine::Vector3 currentPosition,
                                      float& pathPosition, engine::Quaternion& rotation, float maxSpeed,
                                      float smoothnessFactor, SplineEasing easing = {});
    static engine::Quaternion RotationBetween(std::span<const engine::Vector3> path, float t1, float t2,
                                              SplineEasing easing = {});
    static void GizmoDraw(std::span<const engine::Vector3> points, float t, SplineEasing easing = {});

private:
    template <class Many>
    static engine::Vector3 Dispatch(std::span<const engine::Vector3> path, float t, Many many);
};

}  // namespace Tarnwick
