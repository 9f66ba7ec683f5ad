/*
 * Checks how movers travel to a zone or point, announce their arrival, loiter and leave. The
 * fixture offers a single zone at (0, 1, 6) and a player target beside it at (5, 1, 6), so
 * destinations and exit directions are known in advance. fly puts a counter on the template, and
 * the launched copy then counts the arrivals its mover announces. The last test sends an ordinary
 * mover to a flee point instead.
 */
#include "world/movers/ZoneMovers.hpp"

#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/pools/ComponentObjectPool.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/zones/ZoneController.hpp"

namespace zorbly {
namespace {

// Counts the zone arrivals that the movers announce.
class ArrivalCounter : public engine::Component {
public:
    // Registers the method under the name used for the announcement, so that an arrival can reach
    // it by name.
    static void describe(engine::Type<ArrivalCounter>& type) {
        type.operation<&ArrivalCounter::enteredMovementZone>("enteredMovementZone");
    }
    void enteredMovementZone() { ++arrivals; }
    int arrivals = 0;
};
ENGINE_REGISTER(ArrivalCounter);

class ZoneMoversTest : public MoverFixture {
protected:
    ZoneMoversTest() {
        engine::SceneObject& holder = world().createObject("Zones");
        zones = &holder.addComponent<ZoneController>();
        engine::SceneObject& zone = world().createObject("Zone0", &holder.transform());
        zone.transform().setPosition({0, 1, 6});
        zones->zones.emplace_back(&zone);
        zones->bootstrap();
        // With index 0 as the sole choice, a mover that asks for another zone is given the same
        // one again and need not travel.
        zones->setZoneIndexes(GameZoneType::any, {0});
        engine::SceneObject& player = world().createObject("PlayerTarget");
        player.transform().setPosition({5, 1, 6});
        game->playerTarget = &player;
    }
    template <class M>
    M& fly(const char* name, engine::Vector3 from, std::function<void(M&)> setUp) {
        engine::SceneObject& source = moverTemplate<M>(name, std::move(setUp));
        // Added to the template before the launch, so the copy has its own counter from its first
        // frame.
        source.addComponent<ArrivalCounter>();
        return *launch(source, from).template getComponent<M>();
    }
    int arrivals(Movement& mover) { return mover.getComponent<ArrivalCounter>()->arrivals; }

    ZoneController* zones = nullptr;
};

TEST_F(ZoneMoversTest, AJumperSpendsItsLoiterTimeAtTheZoneBeforeAskingForAnother) {
    auto& jumper = fly<MovementZoneJumper>("Jumper", {0, 1, -9}, [](auto& m) {
        m.speed = 5;
        m.loiterTime = 5;
    });
    int frames = 0;
    while (!jumper.isProximal && frames < 600) step(), ++frames;
    ASSERT_TRUE(jumper.isProximal);
    EXPECT_GT(frames, 60);  // it took its time to get there
    EXPECT_EQ(arrivals(jumper), 1);
    // Loitering lasts 5 s, 300 frames. After 290 the countdown is still above zero; 20 more pass
    // its end, and a countdown re-armed at 5 has lost about 0.17 s by then, which leaves 4.83.
    step(290);
    EXPECT_GT(jumper.countDown, 0);
    step(20);
    EXPECT_GT(jumper.countDown, 4.5f);  // re-armed by the next zone request
}

TEST_F(ZoneMoversTest, AHomingMoverLeavesAfterItsLoiterTimeTowardsThePlayer) {
    auto& homer = fly<MovementZoneHoming>("Homer", {0, 1, -9}, [](auto& m) {
        m.speed = 0.5f;  // never gets there
        m.loiterTime = 5;
        m.exitSpeed = 4;
    });
    // The loiter time ends at frame 300, so 299 and 301 frames look at the mover just before and
    // just after the change.
    step(299);
    EXPECT_TRUE(homer.homingMode);
    step(2);
    EXPECT_FALSE(homer.homingMode);
    engine::Vector3 from = homer.transform().position();
    engine::Vector3 towards = (engine::Vector3(5, 1, 6) - from).normalized();
    EXPECT_NEAR(engine::Vector3::dot(homer.transform().forward(), towards), 1, 1e-3f);
    step(60);
    EXPECT_NEAR(engine::Vector3::distance(homer.transform().position(), from), 4 * speedFactor(), 0.1f);
    EXPECT_EQ(arrivals(homer), 0);
}

TEST_F(ZoneMoversTest, AHomingMoverOnTheZoneEdgeChangesAtMostEveryPointSixSeconds) {
    auto& homer = fly<MovementZoneHoming>("Edge", {0, 1, 5}, [](auto& m) {
        m.speed = 0;
        m.loiterTime = 100;
    });
    // In and out of the zone on alternate frames for 1.5 s: arrivals at about 0.1 s and 1.3 s.
    for (int frame = 0; frame < 90; ++frame) {
        // The zone is at z = 6, so the mover is 0.5 away on odd frames and 1.5 on even ones.
        // Changes are at least 0.6 s apart: in at 0.1 s, out at 0.7 s, in again at 1.3 s. The next
        // arrival would come at 2.5 s, after the loop.
        homer.transform().setPosition({0, 1, frame % 2 ? 5.5f : 4.5f});
        step();
    }
    EXPECT_EQ(arrivals(homer), 2);
}

TEST_F(ZoneMoversTest, AFrustumMoverThatStaysAtItsPointArrivesOnce) {
    engine::SceneObject& plane = world().createObject("PlayPlane");
    plane.setLayer(world().physics().layerIndex("playerInput"));
    plane.transform().setPosition({0, 1, 0});
    auto& box = plane.addComponent<engine::BoxCollider>();
    box.setSize({40, 0.01f, 40});
    auto& mover = fly<MovementFrustrum>("Frustum", {0, 1, 0}, [](auto& m) {
        m.speed = 10;
        m.viewportPosition = {0.5f, 0.75f};
    });
    step(120);
    EXPECT_TRUE(mover.isProximal);
    // Height 0.5 of the view is z = 0 and the top edge is z = 10, so 0.75 gives z = 5. The mover
    // covers that in well under the 120 frames and rests there for the remainder, yet the arrival
    // counts once.
    EXPECT_NEAR(mover.transform().position().z, 5, 0.05f);
    EXPECT_EQ(arrivals(mover), 1);
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

TEST_F(ZoneMoversTest, AFleeingMoverHeadsForAFleePointAtItsExitSpeedAndIsCulledThere) {
    engine::SceneObject& exit = world().createObject("Flee");
    exit.transform().setPosition({0, 1, 30});
    zones->fleeZones.emplace_back(&exit);
    engine::SceneObject& source = moverTemplate<MovementSimpleForward>("Fleer", [](auto& m) { m.speed = 4; });
    engine::SceneObject& enemy = launch(source, {0, 1, 0}, 90);
    enemy.sendMessage("setExitSpeed", 2.0f);
    enemy.getComponent<Movement>()->flee();
    step(60);
    // Here the exit speed is a factor on the mover's own speed, 4 * 2 = 8, unlike the homing
    // mover's exitSpeed of 4, which is the speed itself. x stays 0 although the launch faced +x,
    // so flee() must turn the mover at once.
    EXPECT_NEAR(enemy.transform().position().z, 8 * speedFactor(), 0.05f);
    EXPECT_NEAR(enemy.transform().position().x, 0, 1e-4f);
    step(180);
    EXPECT_FALSE(enemy.isActive());
    EXPECT_EQ(factory->objectPool().lentCount(), 0u);
}

}  // namespace
}  // namespace zorbly
