#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/World.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/GunshotAnimation.hpp"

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

// Bound to a gun's warning of its next shot, the body's squeeze ends as the shot goes; it then
// pops out and settles back.
TEST_F(GunBatteryTest, AGunBodySquashEndsItsSqueezeAsTheShotGoesThenPopsAndSettles) {
    engine::SceneObject& body = world().createObject("Body");
    auto& squash = world().createObject("Gun").addComponent<GunshotAnimationZBoing>();
    squash.animatedObject = &body;
    squash.sceneObject().sendMessage("gunWillShoot", 0.5f);
    std::vector<float> depths;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        depths.push_back(body.transform().localScale().z);
    }
    const auto squeezed = std::min_element(depths.begin(), depths.end());
    EXPECT_NEAR(*squeezed, 0.9f, 0.01f);
    EXPECT_NEAR(static_cast<int>(squeezed - depths.begin()), 30, 2);  // half a second in
    EXPECT_TRUE(std::all_of(depths.begin(), depths.begin() + 17, [](float z) { return z == 1; }));
    EXPECT_NEAR(*std::max_element(squeezed, depths.end()), 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(depths.back(), 1);
}

}  // namespace
}  // namespace zorbly
