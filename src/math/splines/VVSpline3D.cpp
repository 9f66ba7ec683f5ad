/*
 * Solves for a handle offset at each inner point, then samples one cubic Bezier per pair of
 * neighbouring points into a polyline. The point list is the lasting state; the coefficient arrays
 * are scratch space that UpdateCoefficients must size to it before FindCPoints indexes them, and
 * ToLineStrip3D makes the two calls in that order.
 */
#include "math/splines/VVSpline3D.hpp"

#include "engine/scene/GizmoSink.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

namespace Tarnwick {

using engine::Vector3;

void VVSpline3D::Setup(std::span<const Vector3> rawPoints, std::shared_ptr<BernsteinPolynomial> b,
                       float tightness) {
    pointList_.insert(pointList_.end(), rawPoints.begin(), rawPoints.end());
    bernstein_ = std::move(b);
    tightness_ = tightness;
    UpdateCoefficients();
}

void VVSpline3D::UpdateCoefficients() {
    coeffA_.assign(pointList_.size(), {});
    // Zeroing also sets the offsets of the two end points, which FindCPoints reads but never
    // writes.
    delta_.assign(pointList_.size(), {});
    bi_.assign(pointList_.size(), 0);
    invTightness_ = 1 / tightness_;
}

VVSpline3D& VVSpline3D::SetTightness(float tightness) {
    tightness_ = tightness;
    invTightness_ = 1 / tightness;
    return *this;
}

void VVSpline3D::FindCPoints() {
    const int n = GetNumPoints();
    if (n < 3) return;
    const auto& p = pointList_;
    // Solves delta[i-1] + delta[i] / tightness + delta[i+1] = p[i+1] - p[i-1] by a forward sweep
    // and back substitution. For x values 0, 4, 8 and tightness 0.25 the middle offset is 8 x 0.25
    // = 2.
    bi_[1] = -tightness_;
    coeffA_[1] = (p[2] - p[0] - delta_[0]) * tightness_;
    for (int i = 2; i < n - 1; ++i) {
        bi_[i] = -1 / (invTightness_ + bi_[i - 1]);
        coeffA_[i] = -(p[i + 1] - p[i - 1] - coeffA_[i - 1]) * bi_[i];
    }
    for (int i = n - 2; i > 0; --i) delta_[i] = coeffA_[i] + delta_[i + 1] * bi_[i];
}

std::vector<Vector3> VVSpline3D::ToLineStrip3D(int res) {
    UpdateCoefficients();
    res = std::max(res, 1);
    if (!bernstein_ || bernstein_->resolution != res + 1)
        bernstein_ = std::make_shared<BernsteinPolynomial>(res + 1);
    FindCPoints();
    std::vector<Vector3> strip;
    const auto& b = *bernstein_;
    // A segment leaves out its end point, which the next one supplies; three points at res 4 give
    // 2 x 4 + 1 = 9.
    for (std::size_t i = 0; i + 1 < pointList_.size(); ++i) {
        const Vector3 p = pointList_[i], q = pointList_[i + 1];
        const Vector3 c1 = p + delta_[i], c2 = q - delta_[i + 1];
        for (int k = 0; k < res; ++k)
            strip.push_back(p * b.b0[k] + c1 * b.b1[k] + c2 * b.b2[k] + q * b.b3[k]);
    }
    if (!pointList_.empty()) strip.push_back(pointList_.back());
    return strip;
}

void VVSpline3D::DrawGizmos() const {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    sink->setColor(engine::Color::magenta());
    GizmoExtensions::DrawLineArray(std::span<const Vector3>(pointList_));
}

}  // namespace Tarnwick
