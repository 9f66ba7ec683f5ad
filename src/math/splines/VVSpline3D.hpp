#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/values/Vector3.hpp"
#include "math/easing/Interpolation.hpp"

namespace Tarnwick {

/// A tension spline through a list of points, sampled into a polyline.
class VVSpline3D {
public:
    static constexpr float DEFAULT_TIGHTNESS = 0.25f;

    VVSpline3D() = default;
    explicit VVSpline3D(std::span<const engine::Vector3> rawPoints) {
        Setup(rawPoints, nullptr, DEFAULT_TIGHTNESS);
    }
    VVSpline3D(std::span<const engine::Vector3> rawPoints, std::shared_ptr<BernsteinPolynomial> b,
               float tightness) {
        Setup(rawPoints, std::move(b), tightness);
    }

    void Setup(std::span<const engine::Vector3> rawPoints, std::shared_ptr<BernsteinPolynomial> b,
               float tightness);
    void UpdateCoefficients();
    VVSpline3D& SetTightness(float tightness);
    float GetTightness() const { return tightness_; }
    void Add(float x, float y, float z) { Add({x, y, z}); }
    void Add(engine::Vector3 point) { pointList_.push_back(point); }
    int GetNumPoints() const { return static_cast<int>(pointList_.size()); }
    std::vector<engine::Vector3>& GetPointList() { return pointList_; }
    void SetPointList(std::span<const engine::Vector3> list) { pointList_.assign(list.begin(), list.end()); }
    /// The handle offsets; the ends keep none. Needs three points.
    void FindCPoints();
    /// (n - 1) x res + 1 points, the first and last the ends of the curve.
    std::vector<engine::Vector3> ToLineStrip3D(int res);
    void DrawGizmos() const;

private:
    std::vector<engine::Vector3> pointList_;
    std::shared_ptr<BernsteinPolynomial> bernstein_;
    std::vector<engine::Vector3> delta_, coeffA_;
    std::vector<float> bi_;
    float tightness_ = DEFAULT_TIGHTNESS;
    float invTightness_ = 1 / DEFAULT_TIGHTNESS;
};

}  // namespace Tarnwick
