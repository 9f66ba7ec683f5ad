#pragma once
#include <vector>

#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Interpolation between two or four points: linear, cosine, cubic, Catmull-Rom and Hermite (with
/// tension and bias, or with given tangents), with the Hermite derivatives. Scalars are doubles;
/// vectors are floats. The segment of the four-point forms runs from the second point to the third.
class Interpolation {
public:
    static double Linear(double v1, double v2, double mu);
    static engine::Vector3 Linear(engine::Vector3 v1, engine::Vector3 v2, float mu);
    static double Cosine(double v1, double v2, double mu);
    static engine::Vector3 Cosine(engine::Vector3 v1, engine::Vector3 v2, float mu);
    static double Cubic(double v0, double v1, double v2, double v3, double mu);
    static engine::Vector3 Cubic(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2,
                                 engine::Vector3 v3, float mu);
    static double Catmull(double v0, double v1, double v2, double v3, double mu);
    static engine::Vector3 Catmull(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2,
                                   engine::Vector3 v3, float mu);
    /// Tension 0 gives the Catmull-Rom tangents and 1 zero tangents; a positive bias weights the
    /// earlier neighbour.
    static double Hermite(double v0, double v1, double v2, double v3, double mu, double tension, double bias);
    static engine::Vector3 Hermite(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2,
                                   engine::Vector3 v3, float mu, float tension, float bias);
    static engine::Vector3 HermiteTangent(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2,
                                          engine::Vector3 v3, float mu, float tension, float bias);
    /// From p0 to p1 with the tangents m0 and m1.
    static engine::Vector3 HermiteK(engine::Vector3 m0, engine::Vector3 p0, engine::Vector3 p1,
                                    engine::Vector3 m1, float mu);
    static engine::Vector3 HermiteKTangent(engine::Vector3 m0, engine::Vector3 p0, engine::Vector3 p1,
                                           engine::Vector3 m1, float mu);
};

/// The four cubic Bernstein basis functions sampled at `resolution` evenly spaced parameters from
/// 0 to 1.
class BernsteinPolynomial {
public:
    explicit BernsteinPolynomial(int res);

    int resolution;
    std::vector<float> b0, b1, b2, b3;
};

}  // namespace Tarnwick
