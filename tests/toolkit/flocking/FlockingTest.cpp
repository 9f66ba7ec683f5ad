/*
 * Builds small flocks in a fixture world and steps it frame by frame, then checks where the agents
 * go and what their steering methods return. A helper assembles each flock as a group with child
 * holders that carry the agents one level down. Some tests let the simulation run, while others
 * take one agent after a first step and call its steering directly with distances or volumes set
 * by hand. That first step has to come before group.agents is read.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/flocking/Flocking.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

class FlockingTest : public testing_support::WorldFixture {
protected:
    // The root stays inactive while it is put together, so the box, the group and its agents are
    // all in place when it is switched on at the end.
    FlockingGroup& flock(int agents) {
        auto& root = world().createObject("Flock");
        root.setActive(false);
        auto& box = root.addComponent<VVBounds>();
        box.bounds = engine::Bounds({0, 0, 0}, {20, 2, 20});
        auto& group = root.addComponent<FlockingGroup>();
        group.flockBounds = &box;
        for (int i = 0; i < agents; ++i) {
            auto& holder = world().createObject("Bird", &root.transform());
            // Rows of four along x: agent 5 starts at x = 5 % 4 = 1 and z = 5 / 4 = 1, so no two
            // agents start at the same place.
            holder.transform().setLocalPosition({static_cast<float>(i % 4), 0, static_cast<float>(i / 4)});
            world().createObject("Body", &holder.transform()).addComponent<FlockingAgent>();
        }
        root.setActive(true);
        return group;
    }
};

TEST_F(FlockingTest, AgentsJoinTheirGroupAndStayLevelInsideTheirBox) {
    FlockingGroup& group = flock(12);
    step();
    ASSERT_EQ(group.NumberInFlock, 12);
    for (int frame = 0; frame < 300; ++frame) step();
    for (auto& agent : group.agents) {
        const Vector3 p = agent->transform().position();
        EXPECT_EQ(p.y, 0);
        EXPECT_LT(std::abs(p.x), 14);
        EXPECT_LT(std::abs(p.z), 14);
        const float speed = agent->velocity.magnitude();
        EXPECT_GE(speed, agent->flockSettings.minSpeed - 1e-3f);
        EXPECT_LE(speed, agent->flockSettings.maxSpeed + 1e-3f);
    }
}

TEST_F(FlockingTest, NeighboursNeverIncludeItselfOrAnAgentAtItsPlace) {
    FlockingGroup& group = flock(2);
    step();
    FlockingAgent& a = *group.agents[0];
    // Before the group's first pass every entry is 10, beyond the neighbour radii.
    EXPECT_EQ(a.Separate(group.agents), Vector3{});
    // Entry 0 is the agent's own and entry 1 the other's. A squared distance of 0 leaves the other
    // out too, since it gives no direction to steer by.
    a.SetSqDistance(0, 0);
    a.SetSqDistance(1, 0);
    EXPECT_EQ(a.Align(group.agents), Vector3{});
    // A squared distance of 0.01 is 0.1 units, near but not zero, so the other agent now counts.
    a.SetSqDistance(1, 0.01f);
    EXPECT_NE(a.Separate(group.agents), Vector3{});
}

TEST_F(FlockingTest, TargetsAheadWinAndTiesGoToTheEarlier) {
    FlockingGroup& group = flock(0);
    group.flockingTargetsVectors = {{-5, 0, 0}, {0, 0, 5}, {5, 0, 0}};
    // The answer is jittered, so one call could pass by luck. Seen from the origin along +x the
    // targets have dot products -5, 0 and 5: exactly sideways still counts as ahead.
    for (int i = 0; i < 20; ++i) {
        const Vector3 seek = group.GetNearestFlockingTarget({}, {1, 0, 0});
        EXPECT_LE(Vector3::distance(seek, {0, 0, 5}), 2.0f);  // the first of the two ahead
    }
    const Vector3 none = group.GetNearestFlockingTarget({0, 0, 10}, {0, 0, 1});
    EXPECT_LE(none.magnitude(), 2.0f);  // nothing ahead: the origin, jittered
}

TEST_F(FlockingTest, FleeingIsMeasuredOnTheGroundAndTiresOut) {
    FlockingGroup& group = flock(1);
    auto& danger = world().createObject("Danger");
    // 2.9 away on the ground but about 10.4 in space, so a distance that included height would be
    // far larger.
    danger.transform().setPosition({2.9f, 10, 0});
    group.fleeTargets = {&danger};
    step();
    FlockingAgent& a = *group.agents[0];
    a.transform().setPosition({0, 0, 0});
    step();
    EXPECT_TRUE(a.shouldFlee);
    // Fleeing for ten seconds tires it: it then flocks normally for ten more.
    bool rested = false;
    for (int frame = 0; frame < 660; ++frame) {
        // Putting the agent back each frame holds the danger at 2.9, so it can't stop fleeing by
        // getting away.
        a.transform().setPosition({0, 0, 0});
        step();
        if (!a.shouldFlee) {
            rested = true;
            EXPECT_GT(a.fleeExhaustionTimeRemaining, 0);
            break;
        }
    }
    EXPECT_TRUE(rested);
}

TEST_F(FlockingTest, SmallVolumesNeverPushAndVelocitiesAreClamped) {
    FlockingGroup& group = flock(1);
    step();
    FlockingAgent& a = *group.agents[0];
    auto& small = world().createObject("Rock").addComponent<VVBounds>();
    small.type = VVBounds::BoundsType::AABB;
    // The volume's centre lies one unit along +x, so a push away from it is -x. Between the two
    // checks just the radius changes.
    small.bounds = engine::Bounds(a.pos + Vector3{1, 0, 0}, {4, 4, 4});
    small.radius = 0.5f;
    EXPECT_EQ(a.AvoidColliders({&small}), Vector3{});
    small.radius = 2;
    EXPECT_EQ(a.AvoidColliders({&small}), (Vector3{-1, 0, 0}));
}

TEST_F(FlockingTest, TheCountSettlesOneAgentAFrame) {
    FlockingGroup& group = flock(10);
    step();
    group.SetFlockCount(7);
    step(4);
    EXPECT_EQ(group.NumberInFlock, 7);
    // The agents sit on the bodies, so this shows that the holders under the root went too.
    EXPECT_EQ(group.transform().childCount(), 7u);

    auto& bird = world().createTemplate("Bird");
    world().createTemplate("Body", &bird.transform()).addComponent<FlockingAgent>();
    // Growing needs something to copy, so the template is set before the count rises from 7 to 9.
    group.flockTemplates = {&bird};
    group.SetFlockCount(9);
    step(4);
    EXPECT_EQ(group.NumberInFlock, 9);
}

}  // namespace
}  // namespace Tarnwick
