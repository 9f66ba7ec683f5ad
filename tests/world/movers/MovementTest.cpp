/*
 * Checks the movement rules that the movers share: heading and speed, pausing, culling, freezing
 * and speed messages. Most tests launch a copy of a template, advance the world with step, and
 * compare the position or the mover's state with a value worked out by hand. Sixty steps make one
 * second, and expected distances carry speedFactor() because they scale with the world speed. The
 * treadmill test uses no template and drives a scene object directly.
 */
#include "world/movers/Movement.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/movers/MovementTreadmill.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

class MovementTest : public MoverFixture {
protected:
    engine::SceneObject& straight =
        moverTemplate<MovementSimpleForward>("Straight", [](auto& m) { m.speed = 6; });
    MoverDriver& driverOf(engine::SceneObject& object) { return *object.getComponent<MoverDriver>(); }
};

TEST_F(MovementTest, FliesAlongItsRestartHeadingAtTheWorldSpeed) {
    engine::SceneObject& enemy = launch(straight, {0, 1, 0}, 90);  // facing +x
    step(60);
    EXPECT_NEAR(enemy.transform().position().x, 6 * speedFactor(), 0.05f);
    // Turned by someone else, it keeps to the heading it had at restart.
    enemy.transform().setEulerAngles({0, 0, 0});
    // The object now faces +z, so a mover that read its transform every frame would gain 6 * 0.5 =
    // 3 units of z, times the world factor, in these 30 frames.
    step(30);
    EXPECT_NEAR(enemy.transform().position().z, 0, 1e-4f);
}

TEST_F(MovementTest, NothingMovesOrCountsDownWhilePaused) {
    engine::SceneObject& enemy = launch(straight, {0, 1, 0});
    game->gameIsPaused = true;
    step(120);
    EXPECT_EQ(enemy.transform().position(), engine::Vector3(0, 1, 0));
    auto* mover = enemy.getComponent<Movement>();
    // 0.6 is the full culling delay: 120 paused frames, two seconds, have taken nothing from it.
    EXPECT_FLOAT_EQ(mover->cullingCountdown, 0.6f);
    EXPECT_FLOAT_EQ(mover->playTime, 0);
}

TEST_F(MovementTest, AnArrivingEnemyIsKeptAndALeavingOneCulledSoonAfterItIsGone) {
    // From 30 units below the screen towards it, then through it and out of the top.
    engine::SceneObject& enemy = launch(straight, {0, 1, -30});
    auto* mover = enemy.getComponent<Movement>();
    int frame = 0;
    while (!mover->hasBeenVisible && frame < 600) step(), ++frame;
    ASSERT_TRUE(mover->hasBeenVisible);
    EXPECT_EQ(driverOf(enemy).culls, 0);
    while (enemy.isActive() && frame < 1200) step(), ++frame;
    EXPECT_EQ(driverOf(enemy).culls, 1);
    // Culled 0.6 s after it left the top edge at z = 10.
    float zAtCull = enemy.transform().position().z;
    EXPECT_NEAR(zAtCull, 10 + 6 * speedFactor() * 0.6f, 0.3f);
    EXPECT_TRUE(factory->objectPool().activeItems().empty());
}

// Distance alone is not enough. The parked object is 20 units out but has speed 0, so it stays;
// the other starts at 12, already past ten, and flies along +x, so it is gone within 45 frames.
TEST_F(MovementTest, AnUnseenObjectIsCulledOnlyWhileMovingAwayBeyondTenUnits) {
    auto& still = moverTemplate<MovementSimpleForward>("Still", [](auto& m) { m.speed = 0; });
    engine::SceneObject& parked = launch(still, {20, 1, 0});
    step(300);
    EXPECT_EQ(driverOf(parked).culls, 0);

    engine::SceneObject& leaving = launch(straight, {12, 1, 0}, 90);
    step(45);
    EXPECT_EQ(driverOf(leaving).culls, 1);
    EXPECT_EQ(factory->objectPool().activeItems().size(), 1u);
}

TEST_F(MovementTest, MakingPeaceFreezesUntilRestart) {
    engine::SceneObject& enemy = launch(straight, {0, 1, 0});
    enemy.sendMessage("makeYourPeace");
    // The end of a pause must not wake the mover: the freeze is separate from the pause and lasts
    // until restart().
    game->gameIsPaused = true;
    step(10);
    game->gameIsPaused = false;
    step(30);
    EXPECT_EQ(enemy.transform().position(), engine::Vector3(0, 1, 0));
    enemy.getComponent<Movement>()->restart();
    step(10);
    EXPECT_GT(enemy.transform().position().z, 0.5f);
}

TEST_F(MovementTest, MessagesSetSpeeds) {
    engine::SceneObject& enemy = launch(straight, {0, 1, 0});
    enemy.sendMessage("setSpeed", 2.0f);
    enemy.sendMessage("setExitSpeed", 3.0f);
    auto* mover = enemy.getComponent<Movement>();
    EXPECT_FLOAT_EQ(mover->speed, 2);
    EXPECT_FLOAT_EQ(mover->fleeSpeedFactor, 3);
}

TEST_F(MovementTest, TheTreadmillSlidesAlongItsParentsZAndIsNeverCulled) {
    engine::SceneObject& parent = world().createObject("Parent");
    // An offset of 100 puts the root far off the screen, and also tells local from world space:
    // local x must still read 0.
    parent.transform().setPosition({100, 0, 0});
    engine::SceneObject& root = world().createObject("Root", &parent.transform());
    auto& treadmill = root.addComponent<MovementTreadmill>();
    treadmill.speed = -6;
    for (int i = 0; i < 60; ++i) {
        // The test itself calls updatePosition once per frame, so 60 calls at speed -6 add up to
        // -6 times the world factor.
        treadmill.updatePosition();
        step();
    }
    EXPECT_NEAR(root.transform().localPosition().z, -6 * speedFactor(), 0.05f);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 0);
    EXPECT_TRUE(root.isActive());
}

}  // namespace
}  // namespace zorbly
