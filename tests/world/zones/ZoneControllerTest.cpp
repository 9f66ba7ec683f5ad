/*
 * Checks how movers share a fixed set of zones: who holds a zone, which zones a group may draw,
 * and when a mover stops looking. The fixture places sixteen zones so that a zone's x position
 * equals its index. A mover registers with a zone group and an action, and on later frames the
 * controller calls that action with the chosen zone, from which the test reads the index back.
 */
#include "world/zones/ZoneController.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/World.hpp"
#include "world/movers/Movement.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

class ZoneControllerTest : public MoverFixture {
protected:
    ZoneControllerTest() {
        engine::SceneObject& holder = world().createObject("Zones");
        zones = &holder.addComponent<ZoneController>();
        for (int i = 0; i < 16; ++i) {
            engine::SceneObject& zone = world().createObject("Zone" + std::to_string(i), &holder.transform());
            zone.transform().setPosition({static_cast<float>(i), 1, 0});
            zones->zones.emplace_back(&zone);
        }
        // The flee zone sits in its own list, apart from the sixteen. Both lists are filled before
        // bootstrap.
        zones->fleeZones.emplace_back(&world().createObject("Flee", &holder.transform()));
        zones->bootstrap();
    }
    Movement& mover(const std::string& name) { return world().createObject(name).addComponent<Movement>(); }
    // Registers a mover that records the zone it is pointed at each frame.
    void look(Movement& m, GameZoneType type, int& target) {
        // The action keeps a reference to the caller's variable, so that variable must outlive the
        // frames in which the mover is looking.
        zones->lookingForZone(m, type,
                              [&target](engine::Transform& t) { target = static_cast<int>(t.position().x); });
    }
    ZoneController* zones = nullptr;
};

TEST_F(ZoneControllerTest, TheFirstMoverInAZoneHoldsItAndALaterOneDrawsAgain) {
    int first = -1, second = -1;
    Movement& a = mover("A");
    Movement& b = mover("B");
    look(a, GameZoneType::midCenter, first);
    // Registered after A, so B comes second in line for zone 4, the only one this group yields.
    look(b, GameZoneType::midCenter, second);
    step(3);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(zones->lookers()[0]->zoneIndex, 4);
    EXPECT_EQ(zones->lookers()[1]->zoneIndex, -1);  // draws again next frame, and gets 4 again
    // Re-registering keeps a mover's place, and so its priority.
    look(a, GameZoneType::midCenter, first);
    step();
    // Had A been added anew it would stand behind B, which could then take the zone.
    EXPECT_EQ(zones->lookers()[0]->theMover.get(), &a);
}

TEST_F(ZoneControllerTest, GroupsKeepToTheirZones) {
    std::set<int> backWall, any;
    for (int i = 0; i < 200; ++i) {
        backWall.insert(zones->randomZoneIndex(GameZoneType::backWall));
        any.insert(zones->randomZoneIndex(GameZoneType::any));
    }
    EXPECT_EQ(backWall, (std::set<int>{9, 10, 11, 12, 13}));
    EXPECT_FALSE(any.contains(14) || any.contains(15));
    // Fourteen zones remain once 14 and 15 are barred. With even draws, 200 tries miss one of them
    // only about five times in a million.
    EXPECT_EQ(any.size(), 14u);
    for (int i = 0; i < 50; ++i) EXPECT_NE(zones->randomZoneIndex(GameZoneType::rightSix), 4);
}

TEST_F(ZoneControllerTest, RemovedAndDestroyedMoversStopLooking) {
    int target = -1, other = -1;
    Movement& a = mover("A");
    Movement& b = mover("B");
    look(a, GameZoneType::back, target);
    look(b, GameZoneType::front, other);
    step();
    zones->remove(a);
    // B is destroyed without being removed first, so the controller itself has to notice that the
    // mover is gone.
    world().destroy(b.sceneObject());
    step(2);
    EXPECT_TRUE(zones->lookers().empty());
    EXPECT_EQ(zones->fleeTarget()->name(), "Flee");

    // The movers that look next take the dropped lookers' room, in the order they come, and only
    // their own actions are called.
    int third = -1, fourth = -1;
    Movement& c = mover("C");
    Movement& d = mover("D");
    look(c, GameZoneType::midCenter, third);
    look(d, GameZoneType::back, fourth);
    // The first step already pointed both variables at zones. Resetting them makes a late call to
    // a dropped mover's action visible below.
    target = other = -1;
    step(3);
    ASSERT_EQ(zones->lookers().size(), 2u);
    EXPECT_EQ(zones->lookers()[0]->theMover.get(), &c);
    EXPECT_EQ(zones->lookers()[1]->theMover.get(), &d);
    EXPECT_EQ(third, 4);
    // Only checks that some zone was chosen, since this group does not promise a particular one.
    EXPECT_NE(fourth, -1);
    EXPECT_EQ(target, -1);
    EXPECT_EQ(other, -1);
}

}  // namespace
}  // namespace zorbly
