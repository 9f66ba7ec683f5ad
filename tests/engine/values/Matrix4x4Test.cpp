/*
 * Checks the 4x4 transform matrix: building it from parts, multiplying, inverting and projecting.
 * Points and directions are run through the matrices because that shows the order of operations,
 * which is easy to get backwards. Directions ignore the translation, while points take it.
 */
#include "engine/values/Matrix4x4.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    Matrix4x4 m = Matrix4x4::trs({10, 0, 0}, Quaternion::euler(0, 90, 0), {2, 2, 2});
    // Forward is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by 10 to reach x = 12.
    EXPECT_EQ(m.multiplyPoint3x4(Vector3::forward()), Vector3(12, 0, 0));
    EXPECT_EQ(m.multiplyPoint(Vector3::forward()), Vector3(12, 0, 0));
    EXPECT_EQ(m.multiplyVector(Vector3::forward()), Vector3(2, 0, 0));
    EXPECT_EQ(m(0, 3), 10) << "column-major: the translation is the last column";
    // Column 3 starts at 3 × 4 = 12, so this is the same element as row 0, column 3.
    EXPECT_EQ(m.m[12], 10);
}

TEST(Matrix4x4, ProductAppliesTheRightFactorFirst) {
    Matrix4x4 move = Matrix4x4::translate({0, 0, 5}), turn = Matrix4x4::rotate(Quaternion::euler(0, 90, 0));
    // The move comes first and puts the origin at z = 5, which the turn then swings round to x =
    // 5.
    EXPECT_EQ((turn * move).multiplyPoint(Vector3::zero()), Vector3(5, 0, 0));
    EXPECT_EQ((move * turn).multiplyPoint(Vector3::zero()), Vector3(0, 0, 5));
}

TEST(Matrix4x4, InverseAndTranspose) {
    Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::euler(10, 20, 30), {1, 2, 3});
    Vector3 p{4, 5, 6};
    Vector3 back = m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
    EXPECT_EQ(m.transpose()(1, 3), m(3, 1));
    EXPECT_EQ(Matrix4x4::scale({0, 1, 1}).inverse(), Matrix4x4{}) << "a singular matrix has no inverse";
    EXPECT_NEAR(Matrix4x4::scale({2, 3, 4}).determinant(), 24, 1e-5f);
}

TEST(Matrix4x4, PerspectiveLooksDownPositiveZ) {
    Matrix4x4 p = Matrix4x4::perspective(90, 1, 1, 100);
    // The near plane maps to depth -1 and the far plane to 1. A 90-degree view at depth 1 is 1
    // wide on either side, so x = 1 lands on the edge.
    EXPECT_NEAR(p.multiplyPoint({0, 0, 1}).z, -1, 1e-5f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, 100}).z, 1, 1e-4f);
    EXPECT_NEAR(p.multiplyPoint({1, 0, 1}).x, 1, 1e-5f);
    Matrix4x4 o = Matrix4x4::orthographic(-2, 2, -1, 1, 0, 10);
    EXPECT_EQ(o.multiplyPoint({2, 1, 10}), Vector3(1, 1, 1));
}

TEST(Matrix4x4, LookAtPlacesTheEyeFacingTheTarget) {
    // The view runs straight down, so the up hint must be another direction; Vector3::up would be
    // parallel to the view and fix no roll.
    Matrix4x4 m = Matrix4x4::lookAt({0, 10, 0}, {0, 0, 0}, Vector3::forward());
    EXPECT_EQ(m.multiplyPoint3x4(Vector3::zero()), Vector3(0, 10, 0));
    EXPECT_EQ(m.multiplyVector(Vector3::forward()), Vector3::down());
}

}  // namespace
}  // namespace engine
