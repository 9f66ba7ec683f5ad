/*
 * Tests the geometry under the physics without any world: overlap of two shapes, rays against
 * shapes and single triangles, closest points and bounds. Shapes are built from a matrix by
 * sphereAt and boxAt, so position, turn and scale are already worked in when a query runs. The
 * larger tests are tables of named cases, and the name is printed when a case fails.
 */
#include "engine/physics/Shape.hpp"

#include <gtest/gtest.h>

#include "engine/values/Quaternion.hpp"

namespace engine {
namespace {

Matrix4x4 at(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
    return Matrix4x4::trs(position, Quaternion::euler(euler), scale);
}
// The radius is given before scaling; the shape ends up with it multiplied by the scale.
Shape sphereAt(Vector3 position, float radius, Vector3 scale = Vector3::one()) {
    return Shape::sphere(at(position, {}, scale), {}, radius);
}
Shape boxAt(Vector3 position, Vector3 euler = {}, Vector3 size = Vector3::one()) {
    return Shape::box(at(position, euler), {}, size);
}

TEST(Shape, Overlaps) {
    struct Case {
        const char* what;
        Shape a, b;
        bool overlap;
    };
    // Touching is not overlapping: radii of 0.5 and 0.5 at a distance of exactly 1 give false. A
    // scale of 1, 3, 1 makes a radius of 1.5, which with 0.5 reaches past 1.9. Off the box's
    // corner the gap is 0.08 * sqrt(2) = 0.113, more than the radius of 0.1, although the bounds
    // overlap.
    const Case cases[] = {
        {"spheres apart", sphereAt({0, 0, 0}, 0.5f), sphereAt({1.1f, 0, 0}, 0.5f), false},
        {"spheres overlapping", sphereAt({0, 0, 0}, 0.5f), sphereAt({0.9f, 0, 0}, 0.5f), true},
        {"spheres touching", sphereAt({0, 0, 0}, 0.5f), sphereAt({1, 0, 0}, 0.5f), false},
        {"sphere scaled by its largest axis", sphereAt({0, 0, 0}, 0.5f, {1, 3, 1}),
         sphereAt({0, 1.9f, 0}, 0.5f), true},
        {"sphere at a box's face", sphereAt({0, 0, 0.55f}, 0.1f), boxAt({0, 0, 0}), true},
        {"sphere off a box's corner, inside its bounds", sphereAt({0.58f, 0, 0.58f}, 0.1f), boxAt({0, 0, 0}),
         false},
        {"sphere inside a box", sphereAt({0.1f, 0, 0}, 0.01f), boxAt({0, 0, 0}), true},
        {"sphere by a turned box's corner", sphereAt({0.75f, 0, 0}, 0.1f), boxAt({0, 0, 0}, {0, 45, 0}),
         true},
        {"sphere by a turned box's side", sphereAt({0.45f, 0, 0.45f}, 0.1f), boxAt({0, 0, 0}, {0, 45, 0}),
         false},
        {"boxes overlapping", boxAt({0, 0, 0}), boxAt({0.9f, 0, 0.9f}), true},
        {"turned boxes whose bounds overlap", boxAt({0, 0, 0}, {0, 45, 0}),
         boxAt({1.3f, 0, 1.3f}, {0, 45, 0}), false},
        {"a box through a turned one", boxAt({0, 0, 0}, {0, 0, 0}, {3, 0.1f, 0.1f}),
         boxAt({1, 0, 0}, {30, 40, 50}), true},
        {"apart in height only", boxAt({0, 0, 0}), sphereAt({0, 0.7f, 0}, 0.1f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overlap(c.a, c.b), c.overlap) << c.what;
        // The answer must not depend on the order, which matters where a sphere meets a box and
        // the two sides are of different kinds.
        EXPECT_EQ(overlap(c.b, c.a), c.overlap) << c.what << ", the other way round";
    }
}

TEST(Shape, RaysHitTheFirstCrossingOfTheSurface) {
    struct Case {
        const char* what;
        Shape shape;
        Ray ray;
        float maxDistance;
        std::optional<float> distance;
        Vector3 normal;
    };
    // An empty distance means a miss, which is also the answer for a ray that starts inside. The
    // turned box has its corner at -0.707; at z = 0.1 its face lies 0.1 further in, at -0.607, so
    // a ray from -3 travels 2.393, which is 3.1 - sqrt(0.5).
    const Case cases[] = {
        {"sphere ahead", sphereAt({0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, 1}), 10, 4, {0, 0, -1}},
        {"sphere beyond the length", sphereAt({0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, 1}), 3.9f, {}, {}},
        {"sphere behind", sphereAt({0, 0, -5}, 1), Ray({0, 0, 0}, {0, 0, 1}), 10, {}, {}},
        {"from inside a sphere", sphereAt({0, 0, 0}, 1), Ray({0, 0, 0}, {0, 0, 1}), 10, {}, {}},
        {"box from above", boxAt({0, 0, 0}), Ray({0, 10, 0}, {0, -1, 0}), 20, 9.5f, {0, 1, 0}},
        {"box from its left", boxAt({0, 0, 0}), Ray({-3, 0.2f, 0}, {1, 0, 0}), 20, 2.5f, {-1, 0, 0}},
        {"box passed by", boxAt({0, 0, 0}), Ray({-3, 0.6f, 0}, {1, 0, 0}), 20, {}, {}},
        {"turned box, onto a face",
         boxAt({0, 0, 0}, {0, 45, 0}),
         Ray({-3, 0, 0.1f}, {1, 0, 0}),
         20,
         3.1f - std::sqrt(0.5f),
         {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
        {"from inside a box", boxAt({0, 0, 0}), Ray({0, 0, 0}, {1, 0, 0}), 20, {}, {}},
    };
    for (const Case& c : cases) {
        const auto hit = raycast(c.shape, c.ray, c.maxDistance);
        // Has to stop the test on a mismatch, since the expected distance is read below and may be
        // empty.
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.what;
        EXPECT_TRUE(hit->point == c.ray.getPoint(*c.distance)) << c.what;
        // For unit normals a dot product near 1 means the same direction.
        EXPECT_NEAR(Vector3::dot(hit->normal, c.normal), 1, 1e-3f) << c.what;
    }
}

TEST(Shape, RaysHitFrontFacesOfTrianglesOnly) {
    const Vector3 a{0, 0, 0}, b{0, 0, 1}, c{1, 0, 0};  // faces up: (b - a) x (c - a) = +y
    // A miss becomes -1, which fails the comparison instead of reading an empty result.
    EXPECT_NEAR(raycastTriangle(Ray({0.2f, 5, 0.2f}, {0, -1, 0}), a, b, c, 10).value_or(-1), 5, 1e-5f);
    EXPECT_FALSE(raycastTriangle(Ray({0.2f, -5, 0.2f}, {0, 1, 0}), a, b, c, 10));
    // The long edge runs along x + z = 1, and 0.8 + 0.8 lies beyond it though still inside the
    // triangle's bounds.
    EXPECT_FALSE(raycastTriangle(Ray({0.8f, 5, 0.8f}, {0, -1, 0}), a, b, c, 10));
    EXPECT_FALSE(raycastTriangle(Ray({0.2f, 5, 0.2f}, {0, -1, 0}), a, b, c, 4));
}

TEST(Shape, ClosestPointAndBounds) {
    // The quarter turn about y swaps the sides, so the box is 4 along x and 2 along z and spans -1
    // to 3 in x.
    const Shape box = boxAt({1, 0, 0}, {0, 90, 0}, {2, 1, 4});
    // A point already inside comes back unchanged.
    EXPECT_TRUE(closestPoint(box, {1, 0, 0.2f}) == Vector3(1, 0, 0.2f));
    EXPECT_TRUE(closestPoint(box, {10, 0, 0}) == Vector3(3, 0, 0));
    EXPECT_TRUE(box.bounds().size() == Vector3(4, 1, 2));
    const Shape sphere = sphereAt({0, 2, 0}, 0.5f, {2, -4, 1});
    // The largest scale counts by its absolute value: 0.5 * 4 = 2, so a mirrored axis does not
    // make the radius negative.
    EXPECT_FLOAT_EQ(sphere.radius, 2);
    EXPECT_TRUE(closestPoint(sphere, {0, 10, 0}) == Vector3(0, 4, 0));
}

}  // namespace
}  // namespace engine
