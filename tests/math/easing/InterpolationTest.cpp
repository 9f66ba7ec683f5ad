/*
 * Compares the interpolation forms with one another and with values worked out by hand. The
 * general Hermite form is tied to its simpler relatives, its tangent is checked against a numeric
 * slope, and the sampled cubic basis is checked point by point.
 */
#include "math/easing/Interpolation.hpp"

#include <gtest/gtest.h>

namespace Tarnwick {
namespace {

using engine::Vector3;

TEST(Interpolation, HermiteReducesToCatmullRomAndToZeroTangents) {
    Vector3 v0{0, 0, 0}, v1{1, 2, 0}, v2{3, 1, 1}, v3{4, 4, 2};
    for (float mu : {0.0f, 0.25f, 0.5f, 0.9f}) {
        EXPECT_EQ(Interpolation::Hermite(v0, v1, v2, v3, mu, 0, 0),
                  Interpolation::Catmull(v0, v1, v2, v3, mu));
        // The value 1 removes both tangents, so v0 and v3 no longer matter and HermiteK with zero
        // tangents must agree.
        EXPECT_EQ(Interpolation::Hermite(v0, v1, v2, v3, mu, 1, 0),
                  Interpolation::HermiteK(Vector3::zero(), v1, v2, Vector3::zero(), mu));
        EXPECT_NEAR(Interpolation::Hermite(0.0, 1.0, 3.0, 4.0, mu, 0.0, 0.0),
                    Interpolation::Catmull(0.0, 1.0, 3.0, 4.0, mu), 1e-12);
    }
    // Whatever the two shape parameters are, the curve passes through v1 at 0 and v2 at 1.
    EXPECT_EQ(Interpolation::Hermite(v0, v1, v2, v3, 0, 0.3f, 0.2f), v1);
    EXPECT_EQ(Interpolation::Hermite(v0, v1, v2, v3, 1, 0.3f, 0.2f), v2);
}

TEST(Interpolation, TangentIsTheDerivative) {
    Vector3 v0{0, 0, 0}, v1{1, 2, 0}, v2{3, 1, 1}, v3{4, 4, 2};
    float mu = 0.4f, h = 0.001f;
    // A central difference: the change over 2h = 0.002 approximates the slope at mu.
    Vector3 numeric = (Interpolation::Hermite(v0, v1, v2, v3, mu + h, 0.2f, -0.3f) -
                       Interpolation::Hermite(v0, v1, v2, v3, mu - h, 0.2f, -0.3f)) /
                      (2 * h);
    Vector3 tangent = Interpolation::HermiteTangent(v0, v1, v2, v3, mu, 0.2f, -0.3f);
    EXPECT_LT((numeric - tangent).magnitude(), 1e-2f);
}

TEST(Interpolation, TwoPointForms) {
    EXPECT_DOUBLE_EQ(Interpolation::Linear(2.0, 4.0, 0.25), 2.5);
    EXPECT_DOUBLE_EQ(Interpolation::Cosine(2.0, 4.0, 0.5), 3.0);
    EXPECT_EQ(Interpolation::Cosine(Vector3{0, 0, 0}, Vector3{2, 2, 2}, 1), (Vector3{2, 2, 2}));
}

TEST(BernsteinPolynomial, SamplesTheCubicBasis) {
    BernsteinPolynomial basis(5);
    // These are (1 - t)^3 at t = 0, 0.25, 0.5, 0.75 and 1, for example 0.75^3 = 0.421875. b3 is
    // the same list reversed.
    std::vector<float> expected{1, 0.421875f, 0.125f, 0.015625f, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(basis.b0[i], expected[i], 1e-6);
        EXPECT_NEAR(basis.b3[i], expected[4 - i], 1e-6);
    }
    // One sample leaves no interval to divide by, and must still land on t = 0.
    BernsteinPolynomial single(1);
    EXPECT_EQ(single.b0, std::vector<float>{1});
}

}  // namespace
}  // namespace Tarnwick
