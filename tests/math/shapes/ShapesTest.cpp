/*
 * Checks rectangles, spheres, triangles and an area outlined by transforms, mostly with small
 * figures whose answers can be worked out by hand. Closest points on a triangle are instead
 * compared with seeded random samples, since the true nearest point must beat all of them. Only
 * the enclosed area needs a world, because its corners are scene objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Random.hpp"
#include "math/shapes/VVRect.hpp"
#include "math/shapes/VVSphere.hpp"
#include "math/shapes/VVTransformEnclosedArea.hpp"
#include "math/shapes/VVTriangle3D.hpp"
#include "support/WorldFixture.hpp"

namespace Tarnwick {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(VVRect, SettersResolveOnTheNextQuery) {
    VVRect rect;
    // Position is the centre: 2 by 2 around (5, 5) covers 4 to 6 on both axes, so (6, 5) lies
    // exactly on the right side and counts as outside.
    rect.SetX(5), rect.SetY(5), rect.SetWidth(2), rect.SetHeight(2);
    EXPECT_TRUE(rect.Contains({5.5f, 4.5f}));
    EXPECT_FALSE(rect.Contains({6, 5}));  // on a side
    rect.SetWidth(-2);
    EXPECT_TRUE(rect.Contains({6, 5}));
    // A quarter turn puts the square back on its own outline but moves each corner one place
    // along, so only a comparison by index shows the rotation. The tolerance absorbs sine and
    // cosine rounding.
    VVRect turned(0, 0, 2, 2, 90);
    const Vector2 expected[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(Vector2::distance(turned.Corners()[i], expected[i]), 1e-5f);
}

TEST(VVRect, IntersectionsAndNearestSides) {
    VVRect rect(0, 0, 2, 2, 0);
    Vector2 hit;
    VVLine2D* side = nullptr;
    // The line passes through both the left and the right side. The crossing nearer its start is
    // reported, so reversing the line below gives the opposite side.
    EXPECT_TRUE(rect.Intersects(VVLine2D({-5, 0}, {5, 0}), hit, side));
    EXPECT_EQ(side, &rect.Sides()[3]);
    EXPECT_EQ(hit, (Vector2{-1, 0}));
    EXPECT_TRUE(rect.Intersects(VVLine2D({5, 0}, {-5, 0}), hit, side));
    EXPECT_EQ(side, &rect.Sides()[1]);
    // A miss overwrites what the previous hit left behind: the point becomes zero and the side
    // null.
    EXPECT_FALSE(rect.Intersects(VVLine2D({-5, 5}, {5, 5}), hit, side));
    EXPECT_EQ(hit, Vector2{});
    EXPECT_EQ(side, nullptr);
    // The nearest point of the square is its corner (1, -1), which sides 0 and 1 share; the lower
    // index wins the tie.
    EXPECT_EQ(&rect.GetClosestSide({2, -2, 7}), &rect.Sides()[0]);  // as near to side 1
    // Turned by 45 degrees, the square is as wide as its diagonal, 2 * sqrt(2). Half of that left
    // of the centre at x = 1 gives the left edge, 1 - sqrt(2).
    VVRect tilted(1, 1, 2, 2, 45);
    EXPECT_FLOAT_EQ(tilted.GetBoundingRect().Width(), 2 * std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(tilted.ToEngineRect().x, 1 - std::sqrt(2.0f));
    // The two corners may come in either vertical order; the height still comes out positive.
    VVViewportRect viewport(Vector2{0, 1}, Vector2{1, 0});
    EXPECT_EQ(viewport.Width(), 1);
    EXPECT_EQ(viewport.Height(), 1);
    EXPECT_EQ(viewport.Center(), (Vector2{0.5f, 0.5f}));
}

TEST(VVSphere, RayCrossingsInTheirOrder) {
    VVSphere sphere;
    struct Case {
        Vector3 origin;
        bool hit;
        float first, second;
    };
    // The default sphere has radius 1 around the origin. Crossings behind the ray's start are
    // still reported, as negative distances: from z = 5 looking along +z, the surface lies at -4
    // and -6. In these cases the nearer crossing comes first, and from the centre the one ahead
    // precedes the one behind. The last ray passes at height 2 and misses.
    for (Case c : {Case{{0, 0, -5}, true, 4, 6}, Case{{0, 0, 0}, true, 1, -1}, Case{{0, 0, 5}, true, -4, -6},
                   Case{{0, 2, -5}, false, 0, 0}}) {
        auto d = sphere.IntersectRayDistance(engine::Ray(c.origin, {0, 0, 1}));
        ASSERT_EQ(d.has_value(), c.hit);
        if (d) {
            EXPECT_FLOAT_EQ((*d)[0], c.first);
            EXPECT_FLOAT_EQ((*d)[1], c.second);
        }
    }
    // A point exactly on the surface counts as contained.
    EXPECT_TRUE(sphere.ContainsPoint({0, 1, 0}));
    EXPECT_EQ((*sphere.IntersectRayPositions(engine::Ray({0, 0, -5}, {0, 0, 1})))[0], (Vector3{0, 0, -1}));
}

TEST(VVSphere, SurfaceDistancesIncludingOppositePoints) {
    VVSphere unit;
    EXPECT_EQ(unit.SurfaceDistanceBetween({0.3f, 0.2f}, {0.3f, 0.2f}), 0);
    EXPECT_NEAR(unit.SurfaceDistanceBetween({0, 0}, {std::numbers::pi_v<float>, 0}), std::numbers::pi, 1e-6);
    // Antipodes whose cosine rounds below -1.
    EXPECT_NEAR(unit.SurfaceDistanceBetween({0.7f, 0.4f}, {0.7f - std::numbers::pi_v<float>, -0.4f}),
                std::numbers::pi, 1e-3);
    // The triangle lies in the plane y = 1, so it only touches the sphere at its top, and touching
    // counts as an intersection.
    VVTriangle3D face({-1, 1, -1}, {1, 1, -1}, {0, 1, 1});
    Vector3 touch;
    EXPECT_TRUE(unit.IntersectSphereTriangle(face, touch));
    EXPECT_EQ(touch, (Vector3{0, 1, 0}));
}

TEST(VVTriangle3D, StoredValuesFollowOnlyWhenAsked) {
    VVTriangle3D t({0, 0, 0}, {0, 2, 0}, {2, 0, 0});
    Vector3 normal = t.normal, centroid = t.centroid;
    // Reversing the winding turns the normal round, while the centroid, a mean of the corners,
    // does not depend on their order.
    t.FlipVertexOrder();
    EXPECT_EQ(t.normal, -normal);
    EXPECT_EQ(t.centroid, centroid);
    std::vector<Vector3> array(6, Vector3{9, 9, 9});
    // Writing starts at index 3 and fills three entries, with c first and a last; the entries
    // before the offset keep their old value.
    t.GetVertexArray(array, 3);
    EXPECT_EQ(array[0], (Vector3{9, 9, 9}));
    EXPECT_EQ(array[3], t.c);
    EXPECT_EQ(array[5], t.a);
    EXPECT_EQ(t.GetNormalArray()[2], t.normal);
    Vector3 circle;
    float radius = 0;
    // The first pair is the point tested, the next three are the corners. The right angle at (0,
    // 0) puts the centre in the middle of the hypotenuse, (1, 1), with radius sqrt(2). The point
    // (2, 2) is exactly that far away, so the rim counts as inside.
    EXPECT_TRUE(VVTriangle3D::CircumCircle(2, 2, 0, 0, 2, 0, 0, 2, circle, radius));
    EXPECT_EQ(circle, (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(radius, 1.4142135f);
    // All three corners have y = 2, and no circle passes through three points on one line.
    EXPECT_FALSE(VVTriangle3D::CircumCircle(0, 0, 0, 2, 1, 2, 3, 2, circle, radius));
    EXPECT_FALSE(VVTriangle3D({0, 0, 0}, {1, 1, 0}, {2, 2, 0}).ContainsPoint({5, 1, 0}));
    // This line runs within the triangle's own plane, which is not reported as an intersection.
    EXPECT_FALSE(VVTriangle3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).IntersectsLine(VVLine3D({}, {1, 1, 0}), true));
}

TEST(VVTriangle3D, ClosestPointsAreNoFurtherThanAnySampledPoint) {
    engine::Random random(1234);
    for (int trial = 0; trial < 200; ++trial) {
        auto point = [&] {
            return Vector3{random.range(-3.f, 3.f), random.range(-3.f, 3.f), random.range(-3.f, 3.f)};
        };
        VVTriangle3D t(point(), point(), point());
        Vector3 p = point();
        Vector3 onSurface = t.ClosestPointOnSurface(p), onOutline = t.GetClosestPointTo(p);
        // Projecting the offset from a onto the unit normal gives the distance from the plane. The
        // normal is worked out from the corners here, not taken from the triangle's stored one.
        EXPECT_NEAR(Vector3::dot(onSurface - t.a, Vector3::cross(t.b - t.a, t.c - t.a).normalized()), 0,
                    1e-3);
        for (int k = 0; k < 30; ++k) {
            float u = random.value(), v = random.value();
            // Folds the unit square onto the half where u + v <= 1, so that no weight is negative
            // and the sample stays in the triangle: (0.8, 0.7) becomes (0.2, 0.3), leaving 0.5 for
            // the third weight.
            if (u + v > 1) u = 1 - u, v = 1 - v;
            Vector3 sample = t.FromBarycentric({u, v, 1 - u - v});
            EXPECT_LE(Vector3::distance(p, onSurface), Vector3::distance(p, sample) + 1e-4f);
            Vector3 edge = Vector3::lerp(t.a, t.b, u);
            EXPECT_LE(Vector3::distance(p, onOutline), Vector3::distance(p, edge) + 1e-4f);
        }
        Vector3 w = t.ToBarycentric(onSurface);
        EXPECT_LT(Vector3::distance(t.FromBarycentric(w), onSurface), 1e-3f);
    }
}

class EnclosedAreaTest : public testing_support::WorldFixture {};

TEST_F(EnclosedAreaTest, InsideAConvexOutlineSeenFromAbove) {
    engine::SceneObject& area = world().createObject("Area");
    auto& enclosed = area.addComponent<VVTransformEnclosedArea>();
    // Without corners the area shuts nothing out, so even a far point is inside.
    EXPECT_TRUE(enclosed.IsInside(Vector3{100, 0, 100}));
    // The first corner is repeated at the end, so the list itself closes the square.
    for (Vector3 corner : {Vector3{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 0, 0}}) {
        engine::SceneObject& dot = world().createObject("Corner");
        dot.transform().setPosition(corner);
        enclosed.transforms.emplace_back(&dot);
    }
    engine::SceneObject& inside = world().createObject("Inside");
    inside.transform().setPosition({2, 0, 2});
    enclosed.inside = &inside;
    // Height plays no part: at y = 50 the point still lies over the square, while x = 5 is beyond
    // its side at 4.
    EXPECT_TRUE(enclosed.IsInside(Vector3{1, 50, 3}));
    EXPECT_FALSE(enclosed.IsInside(Vector3{5, 0, 3}));
}

}  // namespace
}  // namespace Tarnwick
