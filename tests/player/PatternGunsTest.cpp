/*
 * Runs each pattern gun alone and checks its timing and aim by the count of bullets in flight and
 * the gun's own yaw. A gun turns its object and then fires, so the yaw left behind tells which
 * step of the pattern came last. Frames are stepped to just before or just after a due time, at
 * sixty to the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/World.hpp"
#include "player/PlayerFixture.hpp"
#include "player/PlayerHooks.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/PatternGuns.hpp"

namespace zorbly {
namespace {

class PatternGunsTest : public PlayerFixture {
protected:
    // Every gun gets the same shot at a low speed, so bullets fired early are still in flight when
    // the total is counted.
    template <class G>
    G& gun() {
        engine::SceneObject& object = world().createObject("Gun");
        object.transform().setPosition({0, 1, 0});
        G& made = object.addComponent<G>();
        made.bulletTemplate = shot->getComponent<Bullet>();
        made.bulletSpeed = 1;
        return made;
    }
    // Angles are read as 0 to 360; this brings them to -180 to 180, so 330 reads as -30.
    static float yaw(const AutoGun& g) {
        float y = g.transform().localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(PatternGunsTest, APatternRepeatsItsKeyframesAtTheirTimes) {
    auto& pattern = gun<PatternGun>();
    pattern.isPlayer = true;
    GunshotKeyframe left;
    left.time = 0.5f;
    left.yAngle = -30;
    GunshotKeyframe right;
    right.time = 1;
    right.yAngle = 30;
    right.shouldShoot = false;  // it only turns the gun
    pattern.pattern = {left, right};
    pattern.restart();
    // One frame past each due time: 31 frames pass the 0.5 s key, 61 the 1 s key, and 91 the first
    // key again, as the pattern starts over after its last keyframe.
    step(31);
    EXPECT_NEAR(yaw(pattern), -30, 0.01f);
    EXPECT_EQ(bulletsInFlight(), 1);
    step(30);
    EXPECT_NEAR(yaw(pattern), 30, 0.01f);
    EXPECT_EQ(bulletsInFlight(), 1);
    step(30);
    EXPECT_NEAR(yaw(pattern), -30, 0.01f);
    EXPECT_EQ(bulletsInFlight(), 2);
}

// The level's shot delay stretches an enemy's wait for its first shot; a player's pattern keeps its own.
TEST_F(PatternGunsTest, TheLevelsShotDelayStretchesAnEnemysFirstShot) {
    // Three times the 0.5 s delay is 1.5 s, so the enemies' guns must be silent at 0.6 and 1.1 s
    // and shooting at 1.6 s.
    PlayerHooks::current().shotDelayMultiplier = [] { return 3.0f; };
    auto& plain = gun<AutoGun>();
    auto& pattern = gun<PatternGun>();
    auto& players = gun<PatternGun>();
    players.isPlayer = true;
    GunshotKeyframe frame;
    frame.shouldShoot = false;
    for (PatternGun* g : {&pattern, &players}) g->pattern = {frame};
    // The casts give the list one element type, without which the loop could not deduce it.
    for (AutoGun* g :
         {static_cast<AutoGun*>(&plain), static_cast<AutoGun*>(&pattern), static_cast<AutoGun*>(&players)}) {
        g->initialShotDelay = 0.5f;
        g->restart();
    }
    step(36);  // 0.6 s: past the player's own wait, well short of three times it
    EXPECT_FALSE(plain.isShooting);
    EXPECT_FALSE(pattern.isShooting);
    EXPECT_TRUE(players.isShooting);
    step(30);  // 1.1 s
    EXPECT_FALSE(plain.isShooting);
    EXPECT_FALSE(pattern.isShooting);
    step(30);  // 1.6 s
    EXPECT_TRUE(plain.isShooting);
    EXPECT_TRUE(pattern.isShooting);
}

TEST_F(PatternGunsTest, ABurstKeepsATenthOfASecondBetweenShots) {
    auto& burst = gun<BurstGun>();
    burst.bulletCount = 3;
    // 0.05 s would be 3 frames, but the gun holds to 0.1 s, 6 frames: one bullet after 5 frames,
    // two after 7.
    burst.burstInterval = 0.05f;
    burst.shootBullet();
    EXPECT_EQ(bulletsInFlight(), 1);
    step(5);
    EXPECT_EQ(bulletsInFlight(), 1);
    step(2);
    EXPECT_EQ(bulletsInFlight(), 2);
}

TEST_F(PatternGunsTest, ASweepAlternatesItsDirectionAndASprayNeedsAnActiveGun) {
    auto& sweep = gun<SweepGun>();
    engine::SceneObject& left = world().createObject("L");
    left.transform().setPosition({-5, 1, 5});
    engine::SceneObject& right = world().createObject("R");
    right.transform().setPosition({5, 1, 5});
    sweep.leftTargetTransform = &left;
    sweep.rightTargetTransform = &right;
    sweep.shootBullet();
    step(70);
    // The flag has flipped by the end of one sweep, so the next runs the other way.
    EXPECT_FALSE(sweep.leftToRight);
    EXPECT_EQ(bulletsInFlight(), 5);

    auto& spray = gun<SprayGun>();
    spray.sceneObject().setActive(false);
    // The call on the inactive gun must leave nothing waiting, or its bullets would join the five
    // fired after it is switched on.
    spray.shootBullet();
    step(70);
    EXPECT_EQ(bulletsInFlight(), 5);
    spray.sceneObject().setActive(true);
    spray.shootBullet();
    step(70);
    EXPECT_EQ(bulletsInFlight(), 10);
}

// The player's spray fires the plain one-bullet shot at each turn of its arc, not the player
// gun's shot from every firing point.
TEST_F(PatternGunsTest, ThePlayersSprayFiresOneBulletAtEachTurnOfItsArc) {
    auto& spray = gun<PlayerSprayGun>();
    engine::SceneObject& point = world().createObject("Point");
    // Two firing points tell the shots apart: firing from each would put two bullets out at the
    // first turn instead of one.
    spray.firingTransforms = {&spray.sceneObject(), &point};
    spray.shootBullet();
    // The arc climbs by 18 degrees for three shots, then comes back between those angles, from 4.5
    // to -13.5.
    const float yaws[] = {-22.5f, -4.5f, 13.5f, 4.5f, -13.5f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(yaw(spray), yaws[i], 0.01f) << "bullet " << i;
        EXPECT_EQ(bulletsInFlight(), i + 1);
        step(13);
    }
    EXPECT_EQ(bulletsInFlight(), 5);
}

}  // namespace
}  // namespace zorbly
