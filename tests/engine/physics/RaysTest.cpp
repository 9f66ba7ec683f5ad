/*
 * Casts rays and spheres into a world of box, sphere and mesh colliders and checks which are
 * found, where and in what order. Rays::add places an object, sets its layer and gives it a
 * collider; queries then go through the world's Physics, mostly without stepping first, so they
 * must see colliders and transforms as they stand at the call. The mesh tests share floorMesh and
 * keep the mesh alive themselves, as the collider is handed a plain pointer.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace engine {
namespace {

class Rays : public testing_support::WorldFixture {
protected:
    // The base fixture is built before this member, so the world already exists when the reference
    // is bound.
    Physics& physics = world().physics();
    static constexpr LayerMask everything{~0u};

    template <class C = BoxCollider>
    C& add(std::string name, Vector3 at, int layer = 0) {
        SceneObject& object = world().createObject(std::move(name));
        object.transform().setPosition(at);
        object.setLayer(layer);
        return object.addComponent<C>();
    }
    // Turns a miss into "none", so a test can compare names without first checking that something
    // was hit.
    static std::string nameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->object->name() : "none";
    }
};

TEST_F(Rays, TheNearestHitWithinTheLengthOnTheLayersAsked) {
    add("Far", {0, 0, 10});
    add("Near", {0, 0, 5}, 3);
    add<SphereCollider>("Aside", {3, 0, 2});
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    const auto hit = physics.raycast(ahead, 100, everything);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Near");
    // The default box is one unit wide, so its near face is at 5 - 0.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_TRUE(hit->point == Vector3(0, 0, 4.5f));
    EXPECT_TRUE(hit->normal == Vector3(0, 0, -1));
    EXPECT_EQ(hit->collider, hit->object->getComponent<Collider>());
    // Only bit 0 is asked for, so Near on layer 3 is passed over and the ray goes on to Far.
    EXPECT_EQ(nameOf(physics.raycast(ahead, 100, LayerMask{1u << 0})), "Far");
    EXPECT_EQ(nameOf(physics.raycast(ahead, 4.4f, everything)), "none");
    EXPECT_EQ(nameOf(physics.raycast(Ray({0, 0, 0}, {0, 0, -1}), 100, everything)), "none");
    EXPECT_EQ(nameOf(physics.raycast(Ray({0, 0, 0}, {3, 0, 2}), 100, everything)), "Aside");
}

TEST_F(Rays, AllHitsNearestFirstInAListThatIsReused) {
    add("C", {0, 0, 9});
    add("A", {0, 0, 3});
    add("B", {0, 0, 6});
    // The near faces are at 2.5, 5.5 and 8.5, so a length of 8 leaves out C. They are added out of
    // order to show that the hits are sorted.
    const std::vector<RaycastHit>& hits = physics.raycastAll(Ray({0, 0, 0}, {0, 0, 1}), 8, everything);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "A");
    EXPECT_EQ(hits[1].object->name(), "B");
    // The list belongs to physics and is refilled by the next call: this miss empties the hits
    // held above. A caller that needs them longer must copy them.
    EXPECT_EQ(&physics.raycastAll(Ray({0, 0, 0}, {0, 1, 0}), 8, everything), &hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(Rays, DisabledCollidersAndUnusableRaysHitNothing) {
    auto& box = add("Box", {0, 0, 5});
    box.setEnabled(false);
    EXPECT_FALSE(physics.raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, everything));
    box.setEnabled(true);
    Ray nowhere;
    // The direction is written straight to the field, so the query itself has to cope with a ray
    // that goes nowhere.
    nowhere.direction = Vector3::zero();
    EXPECT_FALSE(physics.raycast(nowhere, 100, everything));
    // A length that is not a number or is negative counts as a miss, while an infinite one below
    // is valid.
    EXPECT_FALSE(physics.raycast(Ray({0, 0, 0}, {0, 0, 1}), NAN, everything));
    EXPECT_FALSE(physics.raycast(Ray({0, 0, 0}, {0, 0, 1}), -1, everything));
    EXPECT_TRUE(physics.raycast(Ray({0, 0, 0}, {0, 0, 1}), INFINITY, everything));
}

TEST_F(Rays, ARayAgainstOneColliderIgnoresTheRest) {
    auto& far = add<SphereCollider>("Far", {0, 0, 10}, 5);
    add("Near", {0, 0, 5});
    far.sceneObject().transform().setLocalScale({2, 2, 2});
    const auto hit = Physics::raycast(far, Ray({0, 0, 0}, {0, 0, 1}), 100);
    ASSERT_TRUE(hit);
    // Doubling the scale makes the radius 1, so the surface is at 10 - 1; Near stands in front but
    // is not consulted.
    EXPECT_FLOAT_EQ(hit->distance, 9);
    EXPECT_EQ(hit->collider, &far);
}

TEST_F(Rays, CollidersOverlappingASphere) {
    add("In", {0, 0, 1});
    add<SphereCollider>("Edge", {0, 0, -1.4f});
    add("Out", {0, 0, 3});
    // Starts with a null entry to show that overlapSphere replaces what the list held instead of
    // adding to it.
    std::vector<Collider*> found{nullptr};
    physics.overlapSphere({0, 0, 0}, 1, everything, found);
    // Edge reaches in because 1.4 is less than the two radii, 1 + 0.5; Out only begins at 2.5.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->sceneObject().name(), "In");
    EXPECT_EQ(found[1]->sceneObject().name(), "Edge");
}

// A square of 2 by 2 facing up, the way the play plane and the terrain are hit.
std::unique_ptr<Mesh> floorMesh() {
    auto mesh = std::make_unique<Mesh>();
    mesh->setVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    // The winding decides the front: for 0, 1, 2 the cross product of the edges points to +y.
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    mesh->recalculateBounds();
    return mesh;
}

TEST_F(Rays, MeshCollidersAreHitOnTheirFrontFacesThroughTheirTransforms) {
    const std::unique_ptr<Mesh> mesh = floorMesh();
    auto& floor = add<MeshCollider>("Floor", {0, 1, 0});
    floor.mesh = mesh.get();
    // Stretches the square to 3 either way, so the ray at 2.5 hits and the one at 3.5 passes
    // beside it.
    floor.transform().setLocalScale({3, 1, 3});
    const auto hit = physics.raycast(Ray({2.5f, 11, 2.5f}, {0, -1, 0}), 100, everything);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 10);
    EXPECT_TRUE(hit->point == Vector3(2.5f, 1, 2.5f));
    EXPECT_TRUE(hit->normal == Vector3(0, 1, 0));
    EXPECT_FALSE(physics.raycast(Ray({0, -5, 0}, {0, 1, 0}), 100, everything)) << "from behind";
    EXPECT_FALSE(physics.raycast(Ray({3.5f, 11, 0}, {0, -1, 0}), 100, everything)) << "beside it";
    // A negative scale reverses the winding in the world, yet the face must still count as facing
    // up.
    floor.transform().setLocalScale({-3, 1, 3});
    EXPECT_TRUE(physics.raycast(Ray({2.5f, 11, 2.5f}, {0, -1, 0}), 100, everything)) << "mirrored";
    floor.transform().setEulerAngles({0, 0, 90});  // now facing -x
    const auto side = physics.raycast(Ray({-10, 1.5f, 0}, {1, 0, 0}), 100, everything);
    ASSERT_TRUE(side);
    EXPECT_FLOAT_EQ(side->distance, 10);
    EXPECT_TRUE(side->normal == Vector3(-1, 0, 0));
    floor.mesh = nullptr;
    EXPECT_FALSE(physics.raycast(Ray({-10, 1.5f, 0}, {1, 0, 0}), 100, everything)) << "without a mesh";
}

TEST_F(Rays, MeshCollidersMakeNoContacts) {
    const std::unique_ptr<Mesh> mesh = floorMesh();
    auto& floor = add<MeshCollider>("Floor", {0, 0, 0});
    floor.mesh = mesh.get();
    add<SphereCollider>("Ball", {0, 0, 0});
    world().step();
    world().step();
    EXPECT_EQ(physics.contactCount(), 0u);
    std::vector<Collider*> found;
    physics.overlapSphere({0, 0, 0}, 1, everything, found);
    // The sphere lies right on the mesh, but only Ball is found: mesh colliders answer rays and
    // stay out of overlap queries.
    EXPECT_EQ(found.size(), 1u);
}

}  // namespace
}  // namespace engine
