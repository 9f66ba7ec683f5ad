/*
 * Drives chains of segments, a remote and a spring frame by frame and checks where their
 * transforms end up. A `TrailController` records the path of the head, and the
 * `VertebraeController` places its segments along that record by their distance from the head.
 * Objects are set up while inactive and then switched on, so that the components start with their
 * fields filled in. Positions are read only after `step`, since the frame does the moving.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/chains/VertebraeController.hpp"
#include "toolkit/trails/TrailController.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

class ChainsTest : public testing_support::WorldFixture {
protected:
    /// A head at `start` with segments 1, 2 and 3 units behind it along -z, named out of order.
    VertebraeController& chain(Vector3 start) {
        auto& root = world().createObject("Snake");
        root.setActive(false);
        root.transform().setPosition(start);
        auto& origin = world().createObject("Origin", &root.transform());
        auto& trail = root.addComponent<TrailController>();
        trail.addCurve = false;
        trail.maxTrailLength = 10;
        auto& controller = root.addComponent<VertebraeController>();
        controller.trailController = &trail;
        controller.originPointOfSpline = &origin;
        // Created as C, A, B, so that the order of creation can't pass for the order by name.
        for (const char* name : {"C", "A", "B"}) {
            auto& segment = world().createObject(name, &root.transform());
            segment.addComponent<Vertebrae>();
            // The distance goes with the name, not with the turn in the loop: A sits 1 behind, B 2
            // and C 3.
            const float back = name[0] == 'A' ? 1.0f : name[0] == 'B' ? 2.0f : 3.0f;
            segment.transform().setPosition(start - Vector3{0, 0, back});
        }
        root.setActive(true);
        return controller;
    }
};

TEST_F(ChainsTest, SegmentsRegisterByNameAndFollowTheHeadsPath) {
    VertebraeController& c = chain({0, 0, 5});
    step();
    ASSERT_EQ(c.vertebrae.size(), 3u);
    EXPECT_EQ(c.vertebrae[0]->sceneObject().name(), "A");
    EXPECT_TRUE(c.vertebrae[2]->lastBone);
    EXPECT_FLOAT_EQ(c.vertebrae[1]->distanceFromHead, 2);
    EXPECT_FLOAT_EQ(c.vertebrae[0]->DistanceToParent(), 1);
    // The head turns a corner along +x; the segments end up on its path, not cutting it.
    auto& head = c.transform();
    for (int i = 1; i <= 60; ++i) {
        // Thirty frames take the head from z = 5 to z = 8, and thirty more take it from x = 0 to x
        // = 3, at 0.1 a frame.
        head.setPosition(i <= 30 ? Vector3{0, 0, 5 + i * 0.1f} : Vector3{(i - 30) * 0.1f, 0, 8});
        step();
    }
    for (int i = 0; i < 30; ++i) step();  // the head rests: the segments settle
    for (auto& segment : c.vertebrae) {
        const Vector3 p = segment->transform().position();
        // A point on the path has x = 0 or z = 8. A segment that cut the corner, say at (0.5,
        // 7.5), would meet neither.
        EXPECT_TRUE(std::abs(p.x) < 1e-3f || std::abs(p.z - 8) < 1e-3f) << p.x << " " << p.z;
    }
}

TEST_F(ChainsTest, AHeadStartingAtTheOriginWaitsForItsFirstPose) {
    VertebraeController& c = chain({0, 0, 0});
    step(3);  // nothing recorded yet: no lookup, no failure
    // Three frames at the origin leave the history empty; the first move away from it, below, adds
    // the first entry.
    EXPECT_EQ(c.trailController->history.Count(), 0);
    c.transform().setPosition({0, 0, 0.5f});
    step();
    EXPECT_EQ(c.trailController->history.Count(), 1);
}

TEST_F(ChainsTest, AHierarchicalChainFollowsChildrenThatAreSegments) {
    auto& root = world().createObject("Tail");
    root.setActive(false);
    auto& origin = world().createObject("Origin", &root.transform());
    auto& trail = root.addComponent<TrailController>();
    auto& c = root.addComponent<VertebraeController>();
    c.trailController = &trail;
    c.originPointOfSpline = &origin;
    c.sortVertebraeAlphabetically = false;
    c.sortVertebraeHierarchically = true;
    auto& first = world().createObject("Z", &root.transform());
    first.transform().setLocalPosition({0, 0, -1});
    c.firstVertebrae = &first.addComponent<Vertebrae>();
    auto& second = world().createObject("Y", &first.transform());
    second.addComponent<Vertebrae>();
    auto& plain =
        world().createObject("Plain", &first.transform());  // not a segment: skipped with its children
    // X is a segment, but it hangs below an object that isn't one, so the walk never reaches it.
    // Only Z and Y are counted.
    world().createObject("X", &plain.transform()).addComponent<Vertebrae>();
    root.setActive(true);
    step();
    ASSERT_EQ(c.vertebrae.size(), 2u);
    EXPECT_EQ(c.vertebrae[1]->sceneObject().name(), "Y");
    EXPECT_EQ(second.transform().parent(), &root.transform());  // every segment hangs from the controller
}

TEST_F(ChainsTest, ARemoteHandsOverItsNamedPartOnce) {
    // The part lies two levels below the target and bears the holder's own name, which is how it
    // is found.
    auto& other = world().createObject("Other");
    auto& part = world().createObject("Wing", &world().createObject("Body", &other.transform()).transform());
    auto& holder = world().createObject("Wing");
    holder.setActive(false);
    holder.transform().setPosition({3, 0, 0});
    holder.addComponent<VertebreaRemote>().target = &other;
    holder.setActive(true);
    step(2);
    EXPECT_EQ(part.transform().parent(), &holder.transform());
    // The part was made at the origin, so (3, 0, 0) shows that it took over the holder's place and
    // not just its parent.
    EXPECT_EQ(part.transform().position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(VertebreaRemote::GetTransformByName(other.transform(), "wing"), nullptr);
}

TEST_F(ChainsTest, ASpringPullsTowardsItsAnchorsWithoutFrameTimeInTheVelocity) {
    auto& anchor = world().createObject("Anchor");
    auto& bob = world().createObject("Bob");
    bob.setActive(false);
    bob.transform().setPosition({1, 0, 0});
    auto& spring = bob.addComponent<SpringTransform>();
    spring.positions = {&anchor};
    // Without gravity the anchor's pull is all that changes the velocity.
    spring.useGravity = false;
    bob.setActive(true);
    step();
    EXPECT_NEAR(spring.velocity.x, -2.09f, 1e-5);
    // The frame time enters only here: a velocity of -2.09 moves the bob by 2.09 / 60, to about
    // 0.965. The velocity itself took the whole pull in one frame.
    EXPECT_NEAR(bob.transform().position().x, 1 - 2.09f / 60, 1e-5);

    spring.maintainDistance = true;  // one anchor: the target is where it is
    // Cleared so that what is left after the next frame can only come from the spring's pull,
    // which must now be nothing.
    spring.velocity = {};
    step();
    EXPECT_NEAR(spring.velocity.x, 0, 1e-6);
}

}  // namespace
}  // namespace Tarnwick
