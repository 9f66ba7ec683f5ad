/*
 * Flies movers that leave the field by themselves through whole lives in the pool, then checks
 * single behaviours with exact numbers. The table test builds a template per case, launches two
 * copies, waits until both are back, and repeats this so that the second life runs on reused
 * objects. The other tests cover timed turns, the invader's zigzag and the pull on pickups.
 * Settings reach a mover in two ways: as fields set on the template, and as environment values
 * stored before the template is made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "config/EnvironmentController.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/movers/MovementSplineFollower.hpp"
#include "world/movers/ProjectileMovers.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/spawn/SplinePath.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

// Every mover that leaves the field by itself: lent out, flown, culled (or switched off) and
// given back, twice over, with nothing left lent out and no object lent to two owners.
class MoverFamilyTest : public MoverFixture {
public:
    MoverFamilyTest() {
        // The pairs list the key first, while addEnvironmentValueForKey takes the value first. The
        // table gives both timed turners a template speed of 0, so their flight off the field
        // depends on the speed of 5 stored here.
        for (auto [key, value] : {std::pair{"MovementWaitThenTurn waitTime", "0.5"},
                                  {"MovementWaitThenTurn turnDegrees", "35"},
                                  {"MovementWaitThenTurn turnTime", "0.5"},
                                  {"MovementWaitThenTurn speed", "5"},
                                  {"MovementOutThenBack waitTime", "0.5"},
                                  {"MovementOutThenBack turnDegrees", "35"},
                                  {"MovementOutThenBack turnTime", "0.5"},
                                  {"MovementOutThenBack speed", "5"}})
            EnvironmentController::addEnvironmentValueForKey(std::string(value), key);
        game->lowerCullingTransform = &marker("Lower", {0, 1, -12});
        game->upperCullingTransform = &marker("Upper", {0, 1, 12});
        game->leftCullingTransform = &marker("Left", {-7, 1, 0});
        game->rightCullingTransform = &marker("Right", {7, 1, 0});
    }
    engine::SceneObject& marker(const char* name, engine::Vector3 at) {
        engine::SceneObject& made = world().createObject(name);
        made.transform().setPosition(at);
        return made;
    }
    SplinePath& path() {
        engine::SceneObject& holder = world().createObject("Path");
        // The points have to be children of the holder before generateSpline runs. x is a quarter
        // of z, so the path slants from (-2, 1, -8) through (0, 1, 0) to (2, 1, 8).
        for (float z : {-8.0f, 0.0f, 8.0f}) {
            engine::SceneObject& point = world().createObject("Point", &holder.transform());
            point.transform().setPosition({z / 4, 1, z});
        }
        auto& made = holder.addComponent<SplinePath>();
        made.generateSpline(1, 1);
        return made;
    }

    struct Case {
        const char* name;
        std::function<engine::SceneObject&(MoverFamilyTest&)> make;
        engine::Vector3 start;
        float heading;
        // Runs on the launched copy in every life, not on the template, for a mover that must be
        // handed something from outside. It may stay empty, so the loop tests it first: calling an
        // empty std::function throws.
        std::function<void(engine::SceneObject&)> afterLaunch = {};
    };
};

template <class M>
auto plain(float speed) {
    // Both lambdas capture speed by value, because the returned one is stored in a Case and runs
    // long after plain has returned.
    return [speed](MoverFamilyTest& t) -> engine::SceneObject& {
        return t.template moverTemplate<M>("T", [speed](M& m) { m.speed = speed; });
    };
}

TEST_F(MoverFamilyTest, EveryMoverFliesOffAndReturnsToItsPool) {
    // One path serves both followers in both lives, so it is built once, outside the table, and
    // has to outlast the loop.
    SplinePath* route = &path();
    const Case cases[] = {
        {"simple forward", plain<MovementSimpleForward>(6), {0, 1, 0}, 0},
        {"delayed", plain<MovementDelayed>(6), {0, 1, 0}, 0},
        {"invader", plain<MovementInvader>(8), {0, 1, 0}, 0},
        {"wiggle", plain<MovementWiggle>(6), {0, 1, 0}, 0},
        {"wait then turn", plain<MovementWaitThenTurn>(0), {0, 1, 0}, 0},
        {"out then back", plain<MovementOutThenBack>(0), {0, 1, 0}, 0},
        {"turn towards player", plain<MovementTurnTowardsPlayer>(6), {0, 1, 0}, 0},
        {"always be turning", plain<MovementAlwaysBeTurning>(6), {0, 1, 0}, 0},
        {"redirect", plain<MovementRedirect>(6), {0, 1, 0}, 0},
        {"critter", plain<MovementCritter>(6), {0, 1, 0}, 0},
        {"player bullet", plain<MovementPlayerBullet>(20), {0, 1, 0}, 0},
        {"player missile", plain<MovementPlayerMissile>(10), {0, 1, 0}, 0},
        {"saturn missile", plain<MovementSaturnMissile>(10), {0, 1, 0}, 0},
        {"player follower", plain<MovementPlayerTransformFollower>(1), {0, 1, 0}, 0},
        {"pickup", plain<MovementPowerup>(6), {0, 1, 0}, 0},
        {"curved bullet",
         [](MoverFamilyTest& t) -> engine::SceneObject& {
             return t.moverTemplate<MovementPlayerBulletCurve>("T", [](auto& m) {
                 m.speed = 10;
                 m.angleOverTime = {engine::AnimationCurve::constant(0, 1, 90)};
                 m.axis = {engine::Vector3::up()};
             });
         },
         {0, 1, 0},
         0},
        {"spline follower",
         [](MoverFamilyTest& t) -> engine::SceneObject& {
             return t.moverTemplate<MovementSplineFollower>("T", [](auto& m) { m.speed = 8; });
         },
         {0, 1, 0},
         0,
         [route](engine::SceneObject& enemy) {
             auto* follower = enemy.getComponent<MovementSplineFollower>();
             follower->attachToSpline(*route, 0);
             follower->wakeUp();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& source = c.make(*this);
        for (int life = 0; life < 2; ++life) {
            engine::SceneObject& first = launch(source, c.start, c.heading);
            engine::SceneObject& second = launch(source, c.start, c.heading);
            if (c.afterLaunch) c.afterLaunch(first), c.afterLaunch(second);
            // Matters most in the second life: an object queued twice by its first return would be
            // lent out for both launches.
            EXPECT_NE(&first, &second);
            // The pair has 900 frames, 15 seconds, to leave the field and come back.
            EXPECT_GT(framesUntilAllReturned(900), 0);
            EXPECT_FALSE(first.isActive());
            EXPECT_FALSE(second.isActive());
        }
        // Four launches must leave two objects, since the second life reuses the first pair. The
        // queue's key is the template name in lower case, "t" for "T".
        EXPECT_EQ(factory->objectPool().queueWithKey("t").size(), 2u);
        // Every case names its template "T", so they share this queue. Without the clean-up the
        // next case would be lent the previous case's mover, and the count of two would no longer
        // hold.
        for (auto& parked : factory->objectPool().queueWithKey("t")) world().destroy(parked->sceneObject());
        factory->objectPool().queueWithKey("t").clear();
        world().destroy(source);
        step();
    }
}

TEST_F(MoverFamilyTest, TimedTurnsFollowTheFleetSide) {
    for (bool left : {false, true}) {
        EnvironmentController::addEnvironmentValueForKey(std::string(left ? "true" : "false"),
                                                         "fleet turn left");
        engine::SceneObject& source = moverTemplate<MovementWaitThenTurn>(left ? "L" : "R");
        engine::SceneObject& enemy = launch(source, {0, 1, 0});
        // The wait and the turn take 0.5 s each, 60 frames together, so after 90 frames the turn
        // has been over for half a second.
        step(90);
        float yaw = enemy.transform().eulerAngles().y;
        // Yaw is read as 0 to 360. A left turn reads 35 directly; a right turn reads 325, and 360
        // - 325 = 35.
        EXPECT_NEAR(left ? yaw : 360 - yaw, 35, 0.5f) << "left " << left;
    }
}

TEST_F(MoverFamilyTest, AReusedTurnerStartsWithoutTheOldTurn) {
    engine::SceneObject& source = moverTemplate<MovementWaitThenTurn>("Turner");
    engine::SceneObject& enemy = launch(source, {0, 1, 0});
    // 40 frames are 0.67 s: 0.5 s of waiting, then about 0.17 s of turning.
    step(40);  // mid-turn
    factory->returnPooledObject(&enemy);
    engine::SceneObject& again = launch(source, {0, 1, 0});
    EXPECT_EQ(&again, &enemy);
    // These 10 frames lie inside the new 0.5 s wait, so a yaw seen now could only be left over
    // from the previous life.
    step(10);
    EXPECT_NEAR(again.transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(MoverFamilyTest, AnInvaderZigzagsAtOneUnitASecondWhateverTheWorldSpeed) {
    engine::SceneObject& source = moverTemplate<MovementInvader>("Invader", [](auto& m) { m.speed = 2; });
    engine::SceneObject& enemy = launch(source, {0, 1, 0});
    step(60);  // a downward second
    // One frame of sideways motion at 1 unit a second, 1/60, is already included here, and the
    // leftward second then ends at 1/60 - 1. The expected values leave out speedFactor() on
    // purpose: neither axis scales with it.
    EXPECT_NEAR(enemy.transform().position().x, 1.0f / 60, 1e-3f);
    EXPECT_NEAR(enemy.transform().position().z, -2, 0.05f);
    step(60);  // then a second to the left
    EXPECT_NEAR(enemy.transform().position().x, 1.0f / 60 - 1, 0.05f);
}

TEST_F(MoverFamilyTest, APickupDriftsBackIntoTheBand) {
    engine::SceneObject& source = moverTemplate<MovementPowerup>("Coin", [](auto& m) {
        m.speed = 2;
        // Without a start delay the coin moves from the first frame, so 60 frames measure a full
        // second.
        m.startMovementDelay = 0;
    });
    engine::SceneObject& coin = launch(source, {4, 1, 0});
    step(60);
    EXPECT_NEAR(coin.transform().position().x, 3.5f, 0.02f);
    EXPECT_NEAR(coin.transform().position().z, -2 * speedFactor(), 0.05f);
}

TEST_F(MoverFamilyTest, PickupsComeToThePlayerOnlyWhileNoFingerIsDown) {
    engine::SceneObject& pilot = world().createObject("Player");
    // The test needs just the finger flag of the PlayerController, and its object stays switched
    // off throughout.
    pilot.setActive(false);
    game->player = &pilot.addComponent<PlayerController>();
    game->playerTarget = &marker("Player Target", {3, 1, 0});
    engine::SceneObject& source = moverTemplate<MovementPowerup>("Coin", [](auto& m) {
        m.speed = 2;
        m.startMovementDelay = 0;
    });
    engine::SceneObject& coin = launch(source, {0, 1, 5});
    game->player->fingerIsDown = true;
    step(30);
    // The player target is at x = 3, so a pull towards it would show in x at once; without one the
    // coin keeps its starting x of 0.
    EXPECT_FLOAT_EQ(coin.transform().position().x, 0);
    game->player->fingerIsDown = false;
    step(30);
    // Half a second at 80 % of its speed, partly sideways towards the player.
    EXPECT_GT(coin.transform().position().x, 0.5f);
    // The whole path is 0.8 * 2 * 0.5 = 0.8 units times the world factor. Part of it goes into z,
    // so x has to stay below that.
    EXPECT_LT(coin.transform().position().x, 0.8f * 2 * 0.5f * speedFactor() + 1e-3f);
}

}  // namespace
}  // namespace zorbly
