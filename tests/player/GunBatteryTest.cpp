#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/GunBattery.hpp"

namespace zorbly {
namespace {

class GunBatteryTest : public PlayerFixture {};

TEST_F(GunBatteryTest, HoldingFiresTheTenSlotsTwelveStepsASecond) {
    startRun();
    player->touchDown();
    step(60);
    // A step fires at once and then every 1/12 s (5 frames): 13 steps in 60 frames, each firing
    // the slot's default gun once, and the sequence has wrapped past its ten slots.
    EXPECT_EQ(bulletsInFlight(), 13);
    EXPECT_EQ(battery->firingIndex, 3);
    player->touchUp();
    step(30);
    EXPECT_EQ(bulletsInFlight(), 13);
    // A new touch goes on with the next slot.
    player->touchDown();
    EXPECT_EQ(battery->firingIndex, 4);
}

}  // namespace
}  // namespace zorbly
