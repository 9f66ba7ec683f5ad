#include "math/easing/Interpolation.hpp"

#include <cmath>

namespace Tarnwick {
namespace {

using engine::Vector3;

template <class T, class S>
T cubic(T v0, T v1, T v2, T v3, S mu) {
    T a0 = v3 - v2 - v0 + v1;
    T a1 = v0 - v1 - a0;
    T a2 = v2 - v0;
    return a0 * (mu * mu * mu) + a1 * (mu * mu) + a2 * mu + v1;
}

template <class T, class S>
T catmull(T v0, T v1, T v2, T v3, S mu) {
    T a0 = v0 * S(-0.5) + v1 * S(1.5) - v2 * S(1.5) + v3 * S(0.5);
    T a1 = v0 - v1 * S(2.5) + v2 * S(2) - v3 * S(0.5);
    T a2 = v0 * S(-0.5) + v2 * S(0.5);
    return a0 * (mu * mu * mu) + a1 * (mu * mu) + a2 * mu + v1;
}

/// The tangents at the second and third of four points.
template <class T, class S>
struct Tangents {
    T m0, m1;
    Tangents(T v0, T v1, T v2, T v3, S tension, S bias)
        : m0(((v1 - v0) * (1 + bias) + (v2 - v1) * (1 - bias)) * ((1 - tension) / 2)),
          m1(((v2 - v1) * (1 + bias) + (v3 - v2) * (1 - bias)) * ((1 - tension) / 2)) {}
};

// The standard basis applied to (start point, start tangent, end point, end tangent).
template <class T, class S>
T hermiteBasis(T p0, T m0, T p1, T m1, S mu) {
    S mu2 = mu * mu, mu3 = mu2 * mu;
    return p0 * (2 * mu3 - 3 * mu2 + 1) + m0 * (mu3 - 2 * mu2 + mu) + p1 * (-2 * mu3 + 3 * mu2) +
           m1 * (mu3 - mu2);
}

template <class T, class S>
T hermiteDerivative(T p0, T m0, T p1, T m1, S mu) {
    S mu2 = mu * mu;
    return p0 * (6 * mu2 - 6 * mu) + m0 * (3 * mu2 - 4 * mu + 1) + p1 * (6 * mu - 6 * mu2) +
           m1 * (3 * mu2 - 2 * mu);
}

}  // namespace

double Interpolation::Linear(double v1, double v2, double mu) { return v1 * (1 - mu) + v2 * mu; }
Vector3 Interpolation::Linear(Vector3 v1, Vector3 v2, float mu) { return v1 * (1 - mu) + v2 * mu; }

double Interpolation::Cosine(double v1, double v2, double mu) {
    double m = (1 - std::cos(mu * 3.141592653589793)) / 2;
    return v1 * (1 - m) + v2 * m;
}

Vector3 Interpolation::Cosine(Vector3 v1, Vector3 v2, float mu) {
    float m = (1 - std::cos(mu * 3.1415927f)) / 2;
    return v1 * (1 - m) + v2 * m;
}

double Interpolation::Cubic(double v0, double v1, double v2, double v3, double mu) {
    return cubic(v0, v1, v2, v3, mu);
}
Vector3 Interpolation::Cubic(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 v3, float mu) {
    return cubic(v0, v1, v2, v3, mu);
}
double Interpolation::Catmull(double v0, double v1, double v2, double v3, double mu) {
    return catmull(v0, v1, v2, v3, mu);
}
Vector3 Interpolation::Catmull(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 v3, float mu) {
    return catmull(v0, v1, v2, v3, mu);
}

double Interpolation::Hermite(double v0, double v1, double v2, double v3, double mu, double tension,
                              double bias) {
    Tangents<double, double> m(v0, v1, v2, v3, tension, bias);
    return hermiteBasis(v1, m.m0, v2, m.m1, mu);
}

Vector3 Interpolation::Hermite(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 v3, float mu, float tension,
                               float bias) {
    Tangents<Vector3, float> m(v0, v1, v2, v3, tension, bias);
    return hermiteBasis(v1, m.m0, v2, m.m1, mu);
}

Vector3 Interpolation::HermiteTangent(Vector3 v0, Vector3 v1, Vector3 v2, Vector3 v3, float mu, float tension,
                                      float bias) {
    Tangents<Vector3, float> m(v0, v1, v2, v3, tension, bias);
    return hermiteDerivative(v1, m.m0, v2, m.m1, mu);
}

Vector3 Interpolation::HermiteK(Vector3 m0, Vector3 p0, Vector3 p1, Vector3 m1, float mu) {
    return hermiteBasis(p0, m0, p1, m1, mu);
}

Vector3 Interpolation::HermiteKTangent(Vector3 m0, Vector3 p0, Vector3 p1, Vector3 m1, float mu) {
    return hermiteDerivative(p0, m0, p1, m1, mu);
}

BernsteinPolynomial::BernsteinPolynomial(int res) : resolution(res) {
    auto n = static_cast<std::size_t>(res > 0 ? res : 0);
    b0.resize(n), b1.resize(n), b2.resize(n), b3.resize(n);
    float t = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float a = 1 - t;
        b0[i] = a * a * a;
        b1[i] = 3 * t * a * a;
        b2[i] = 3 * t * t * a;
        b3[i] = t * t * t;
        t += 1.0f / static_cast<float>(res - 1);
    }
}

}  // namespace Tarnwick
