/*
 * Fires bullets, guns and coins by hand and reads the result from the bullet pool, the coin's own
 * fields or the game's purse. Much of it turns on reuse: a pooled object must come back with
 * nothing left over from its last life, whether that ended in an explosion, a clear or an
 * interrupted flight. Time moves in frames through step(), sixty to the second, so the order of
 * firing, clearing and stepping decides what each check sees. The last test counts allocations to
 * show that firing from warm pools builds nothing new.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/PlayerHooks.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/bullets/BulletKinds.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/PatternGuns.hpp"
#include "player/pickups/Powerup.hpp"
#include "support/AllocationCounter.hpp"
#include "world/movers/Movement.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {
namespace {

class BulletTest : public PlayerFixture {
protected:
    // A new gun object is made at each call, so shots fired one after another share no gun state.
    engine::SceneObject& gunAt(engine::Vector3 at) {
        engine::SceneObject& gun = world().createObject("Gun");
        gun.transform().setPosition(at);
        return gun;
    }
    // Returns the bullet at the back of the pool's active list, which is where the one just taken
    // out stands. Call it before another shot goes out, or the back of the list is a different
    // bullet.
    Bullet& fire(engine::SceneObject& pattern, engine::Vector3 at = {0, 1, 0}) {
        BulletController::shootBullet(pattern.getComponent<Bullet>(), gunAt(at).transform(), 2, -1, "player");
        return *bullets->objectPool().activeItems().back()->getComponent<Bullet>();
    }
    // Goes through the notification server as the game does, so whoever observes the clear reacts,
    // rather than the test emptying the pool itself.
    static void clearTheGame() {
        Tarnwick::NotificationServer::instance().postNotification("GameShouldClearNotification");
    }
};

TEST_F(BulletTest, AnExplosionsCleanUpNeverEndsTheBulletsNextFlight) {
    Bullet& first = fire(*shot);
    first.explode(first.sceneObject());
    EXPECT_TRUE(first.isExploded);
    // The clear pools the bullet while its explosion's clean-up is still pending. If that clean-up
    // outlived the flight it belongs to, it would switch off the second flight some frames later.
    clearTheGame();
    step();
    Bullet& again = fire(*shot);
    ASSERT_EQ(&again, &first);  // the same object, out of the pool again
    EXPECT_FALSE(again.isExploded);
    step(150);  // past the first flight's clean-up time
    EXPECT_TRUE(again.sceneObject().isActive());
}

// Going out happens in two stages: the object is inactive by frame 3, and by frame 16 the pool no
// longer lists it as active. Code that walks the active list can therefore meet a bullet that is
// already switched off.
TEST_F(BulletTest, ABulletLeavingTheFieldIsPooledWithinAFifthOfASecond) {
    Bullet& fast = fire(bulletTemplate("fast", 60), {0, 1, 11});
    step(3);
    EXPECT_FALSE(fast.sceneObject().isActive());
    step(13);
    EXPECT_TRUE(bullets->objectPool().activeItems().empty());
}

TEST_F(BulletTest, ADestructorAbsorbsItsHitsThenBlowsUpItsOwnBullet) {
    engine::SceneObject& mine = bulletTemplate("mine", 0.01f);
    // Hit points are set on the template, before firing, so the fired copy starts with all 3.
    mine.addComponent<BulletDestructor>().hitPoints = 3;
    Bullet& target = fire(mine);
    auto* destructor = target.getComponent<BulletDestructor>();
    for (int hit = 1; hit <= 3; ++hit) {
        Bullet& incoming = fire(*shot);
        destructor->onTriggerEnter(*incoming.getComponent<engine::Collider>());
        EXPECT_TRUE(incoming.isExploded);
        EXPECT_EQ(target.isExploded, hit == 3);
        // The repeated contact shows that one bullet costs one hit point. If it counted, hit 1
        // would take two points and the first contact of hit 2 the third, so the target would blow
        // up one bullet early.
        destructor->onTriggerEnter(*incoming.getComponent<engine::Collider>());  // exploded: ignored
    }
    // A reset is what readies a bullet for its next flight, so the destructor has to refill with
    // it; otherwise a reused bullet would start at 0 points.
    target.reset();
    EXPECT_EQ(destructor->currentHP, 3);
}

// A fan turns its own gun object for each shot and leaves it at the last angle, so the yaw read
// afterwards is that of the last bullet. Five bullets over 360 degrees stand 72 degrees apart.
TEST_F(BulletTest, AFanOfOneFiresStraightAheadAndAFanSpreadsEvenly) {
    engine::SceneObject& gunObject = world().createObject("Fan");
    auto& fan = gunObject.addComponent<RadialGun>();
    fan.bulletTemplate = shot->getComponent<Bullet>();
    fan.bulletSpeed = 1;
    fan.bulletCount = 1;
    fan.shootBullet();
    EXPECT_FLOAT_EQ(gunObject.transform().localEulerAngles().y, 0);
    fan.bulletCount = 5;
    fan.arcLengthDegrees = 360;
    fan.shootBullet();
    float yaw = gunObject.transform().localEulerAngles().y;
    // Adding 360 and taking the remainder makes -180 and 180 the same: 180 + 360 = 540 leaves 180,
    // and -180 + 360 is 180 already.
    EXPECT_NEAR(std::fmod(yaw + 360, 360), 180, 0.01f);  // the last of -108, -36, 36, 108, 180
    // One bullet from the fan of one and five from the second; none has been stepped out of the
    // field.
    EXPECT_EQ(bulletsInFlight(), 6);
}

TEST_F(BulletTest, NoBulletDamageAbilityMeansNoRedBulletsAndNoBattlePointMeansNoShot) {
    // The hook gives a present value of 0, not an empty optional, so the refusal comes from the
    // magnitude and not from a missing answer.
    PlayerHooks::current().abilityMagnitude = [](PilotAbilityType, std::string_view, std::string_view) {
        return std::optional<float>(0);
    };
    engine::SceneObject& gunObject = world().createObject("Multi");
    auto& multi = gunObject.addComponent<PlayerGunMultiBullet>();
    multi.bulletTemplate = shot->getComponent<Bullet>();
    multi.redBulletTemplate = shot->getComponent<Bullet>();
    EXPECT_FALSE(multi.increaseBulletDamage());
    multi.shootBullet();  // a battery gun that lists no firing point
    EXPECT_EQ(bulletsInFlight(), 0);
    multi.firingTransforms.emplace_back(&gunObject);
    multi.shootBullet();
    EXPECT_EQ(bulletsInFlight(), 1);
}

TEST_F(BulletTest, TheBeamGunTakesAFreshBeamAfterAClear) {
    engine::SceneObject& beamPattern = world().createTemplate("beam");
    beamPattern.addComponent<Movement>().speed = 0;
    beamPattern.addComponent<BulletPlayerLaserBeam>().timeEnabled = 0.5f;
    beamPattern.addComponent<engine::SphereCollider>();
    engine::SceneObject& gunObject = world().createObject("Beam");
    auto& gun = gunObject.addComponent<PlayerGunLaserBeam>();
    // The beam component is found here as a Bullet, its base type, which is the type the gun's
    // template field takes.
    gun.bulletTemplate = beamPattern.getComponent<Bullet>();
    step();
    gun.shootBullet();
    ASSERT_TRUE(gun.theBullet);
    EXPECT_TRUE(gun.theBullet->bulletIsActive);
    clearTheGame();
    step();
    // Two calls in a row include a firing one whichever way the alternation stands after the
    // clear.
    gun.shootBullet();  // every other call
    gun.shootBullet();
    ASSERT_TRUE(gun.theBullet);
    EXPECT_TRUE(gun.theBullet->sceneObject().isActiveInHierarchy());
    EXPECT_TRUE(gun.theBullet->bulletIsActive);
}

// The flight lasts at least 0.45 s, or 27 frames, so pooling the coin after 10 catches it partway,
// collected and not yet paid. The same object then has to come back uncollected and at full scale,
// or the next coin could not be picked up.
TEST_F(BulletTest, ACoinPooledWhileFlyingToTheWalletComesBackReadyToMove) {
    engine::SceneObject& pattern = world().createTemplate("coin");
    auto& coin = pattern.addComponent<PowerupCoin>();
    coin.driftDistanceVsSpeed = engine::AnimationCurve::constant(0, 20, 1);
    coin.vaccuumDistanceVsSpeed = engine::AnimationCurve::constant(0, 20, 1);
    auto pool = ComponentObjectPool::create();
    engine::SceneObject* made = pool->nextObjectThatMatches(&pattern);
    step();
    auto* first = made->getComponent<PowerupCoin>();
    first->applyPowerupToPlayer(*player);
    step(10);
    EXPECT_TRUE(first->hasBeenCollected);
    pool->returnObject(made);
    engine::SceneObject* again = pool->nextObjectThatMatches(&pattern);
    ASSERT_EQ(again, made);
    auto* second = again->getComponent<PowerupCoin>();
    EXPECT_FALSE(second->hasBeenCollected);
    EXPECT_FALSE(second->oneShot);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 1);
}

TEST_F(BulletTest, ACoinPaysWhenItsFlightToTheWalletEnds) {
    engine::SceneObject& pattern = world().createTemplate("coin");
    auto& coin = pattern.addComponent<PowerupCoin>();
    coin.driftDistanceVsSpeed = engine::AnimationCurve::constant(0, 20, 1);
    coin.vaccuumDistanceVsSpeed = engine::AnimationCurve::constant(0, 20, 1);
    coin.coinsToPickup = 3;
    int paid = 0;
    // The observer is tied to the player's object and counts into a local, so it must not be
    // called after this test returns.
    Tarnwick::NotificationServer::instance().addObserver(player->objectRef(), "CoinWasPickedUpNotification",
                                                         [&paid] { ++paid; });
    auto pool = ComponentObjectPool::create();
    engine::SceneObject* made = pool->nextObjectThatMatches(&pattern);
    step();
    made->getComponent<PowerupCoin>()->applyPowerupToPlayer(*player);
    made->getComponent<PowerupCoin>()->applyPowerupToPlayer(*player);  // a second contact does nothing
    step(24);                                                          // the flight lasts 0.45 to 0.55 s
    EXPECT_EQ(game->getCoinsInGame, 0);
    // 24 frames are 0.4 s, before the earliest landing; 36 are 0.6 s, past the latest. The purse
    // going from 0 to 3, and not 6, also shows that the second contact paid nothing.
    step(12);
    EXPECT_EQ(game->getCoinsInGame, 3);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(made->isActive());
}

TEST_F(BulletTest, FiringWithWarmPoolsMakesNothingNew) {
    startRun();
    battery->defaultGun->bulletSpeed = 10;
    player->touchDown();
    step(240);  // the pool has as many bullets as are ever in flight at once
    player->touchUp();
    step(30);
    // Idle and active together are every bullet the pool holds, so this sum grows only if the pool
    // has to build one.
    std::size_t made = bullets->objectPool().idleCount() + bullets->objectPool().activeItems().size();
    std::size_t idle = 0;
    {
        // The inner block ends this counter before the next one starts. Both cover 120 frames, so
        // the two counts compare like with like.
        testing_support::AllocationCounter counter;
        step(120);
        idle = counter.count();  // what the rest of this bare world allocates
    }
    // The touch comes before the counter is made, so what the touch itself allocates is left out
    // and the frames of firing are measured.
    player->touchDown();
    testing_support::AllocationCounter counter;
    step(120);
    EXPECT_LE(counter.count(), idle);  // firing adds none to what the bare world allocates
    EXPECT_EQ(bullets->objectPool().idleCount() + bullets->objectPool().activeItems().size(), made);
}

}  // namespace
}  // namespace zorbly
