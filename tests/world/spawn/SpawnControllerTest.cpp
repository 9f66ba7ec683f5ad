/*
 * Tests how spawn points are indexed by name, how their spline paths are fitted to the camera's
 * view, and how enemies held at the start of a path are released. The base fixture wires a
 * controller to three corner markers but does not call bootstrap, so a test can add its points
 * first; bootstrap then takes up whatever sits under the points parent. The derived fixture adds a
 * fallback enemy and one point, bootstraps and steps until the curve is fitted, so its test begins
 * with a usable path.
 */
#include "world/spawn/SpawnController.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/MovementSplineFollower.hpp"
#include "world/spawn/SplinePath.hpp"
#include "world/spawn/SplineSpawnPoint.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Spawn points under one parent, with camera markers 12 wide and 16 deep apart.
class SpawnControllerTest : public MoverFixture {
public:
    SpawnControllerTest() {
        SceneObject& holder = world().createObject("Spawns");
        // The holder stays inactive while the controller is given its parent and its markers, so
        // those references are in place before it is switched on.
        holder.setActive(false);
        spawns = &holder.addComponent<SpawnController>();
        points = &world().createObject("Points", &holder.transform());
        spawns->spawnParent = points;
        spawns->leftRef = &marker("Left", {-6, 1, 10});
        spawns->rightRef = &marker("Right", {6, 1, 10});
        spawns->bottomLeftRef = &marker("BottomLeft", {-6, 1, -6});
        holder.setActive(true);
    }
    SceneObject& marker(const char* name, Vector3 at) {
        SceneObject& made = world().createObject(name);
        made.transform().setPosition(at);
        return made;
    }
    SplineSpawnPoint& splinePoint(const std::string& name) {
        SceneObject& point = world().createObject(name, &points->transform());
        // The markers lie on a slant at (5, 1, 10), (0, 1, 0) and (-5, 1, -10). The straight line
        // through them is about 22.4 long, which is why a fitted curve can be expected to exceed
        // 20.
        for (float z : {10.0f, 0.0f, -10.0f})
            world().createObject("Marker", &point.transform()).transform().setPosition({z / 2, 1, z});
        auto& path = point.addComponent<SplinePath>();
        auto& spawn = point.addComponent<SplineSpawnPoint>();
        spawn.splinePath = &path;
        return spawn;
    }

    SpawnController* spawns = nullptr;
    SceneObject* points = nullptr;
};

TEST_F(SpawnControllerTest, IndexesItsPointsByLowerCasedName) {
    splinePoint("SplineSpawn_RightDiag");
    world().createObject("Decoration", &points->transform());
    spawns->bootstrap();
    ASSERT_EQ(spawns->allSpawns.size(), 2u);
    EXPECT_EQ(spawns->allSpawns[0]->name(), "splinespawn_rightdiag");
    EXPECT_NE(spawns->spawnPointForKey("SPLINESPAWN_rightdiag"), nullptr);
    // A child without a spline component is still listed and mapped by name, but a lookup by key
    // gives null for it.
    EXPECT_TRUE(spawns->spawnMap.contains("decoration"));
    EXPECT_EQ(spawns->spawnPointForKey("decoration"), nullptr);
    SceneObject* found = spawns->spawnPointWithName("SplineSpawn_RIGHTDIAG");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(SpawnController::spawnPointIsSpline(*found));
    EXPECT_FALSE(SpawnController::spawnPointIsSpline(*spawns->allSpawns[1]));
}

TEST_F(SpawnControllerTest, PathsHaveNoLengthUntilTheCameraIsSetAndAreStretchedNeverShrunk) {
    SplineSpawnPoint& spawn = splinePoint("Path");
    spawns->adjustWidthAutomatically = true;
    spawns->bootstrap();
    step(3);
    EXPECT_FLOAT_EQ(spawn.splinePath->curveLength, 0);
    Tarnwick::NotificationServer::instance().postNotification("CameraPositionWasChanged");
    step(2);
    // The markers are 12 apart in x, and a factor of 1.2 means an authored width of 10. In depth
    // 16 / 19.2 is about 0.83, which is raised to 1.
    EXPECT_FLOAT_EQ(spawns->widthFactor, 1.2f);
    EXPECT_FLOAT_EQ(spawns->heightFactor, 1);  // 16 deep is less than the authored 19.2
    EXPECT_GT(spawn.splinePath->curveLength, 20);
    // The first marker has x = 5, so the widened curve starts at x = 6.
    EXPECT_NEAR(spawn.splinePath->startOfCurve().x, 5 * 1.2f, 1e-3f);
    EXPECT_FLOAT_EQ(spawn.splinePath->startOfCurve().y, GameController::playFieldHeight);
}

TEST_F(SpawnControllerTest, TwelvePointsAreRefitFiveAFrame) {
    std::vector<SplineSpawnPoint*> made;
    for (int i = 0; i < 12; ++i) made.push_back(&splinePoint("P" + std::to_string(i)));
    spawns->bootstrap();
    spawns->startGenerateSplines();
    // A point counts as fitted once its curve has a length, since the length stays 0 until the
    // refit reaches it.
    auto fitted = [&] {
        return std::count_if(made.begin(), made.end(),
                             [](auto* p) { return p->splinePath->curveLength > 0; });
    };
    step();  // the refit waits a frame, then fits five
    EXPECT_EQ(fitted(), 5);
    step();
    EXPECT_EQ(fitted(), 10);
    step();
    EXPECT_EQ(fitted(), 12);
}

class SplineSpawnPointTest : public SpawnControllerTest {
public:
    SplineSpawnPointTest() {
        SceneObject& enemy = world().createTemplate("enemy_test");
        enemy.addComponent<EnemyController>();
        factory->defaultNullEnemy = &enemy;
        spawn = &splinePoint("Spline");
        spawns->bootstrap();
        spawns->startGenerateSplines();
        step(2);
    }
    // The follower is used without a null check, and the template above is given only an
    // EnemyController, so this works just for enemies that have a follower by the time spawnEnemy
    // returns.
    bool awake(SceneObject* enemy) { return enemy->getComponent<MovementSplineFollower>()->canWake; }

    SplineSpawnPoint* spawn = nullptr;
};

TEST_F(SplineSpawnPointTest, ReleasesHeldEnemiesOneAtATimeAtLeastTheIntervalApart) {
    // Both are requested in the same frame with the same delay, so only the spacing between
    // releases separates them. The id matches no template, so the factory's fallback enemy is
    // used, while enemyID keeps the name that was asked for.
    SceneObject* first = spawn->spawnEnemy("no_such_enemy", 0.1f);
    SceneObject* second = spawn->spawnEnemy("no_such_enemy", 0.1f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getComponent<EnemyController>()->enemyID, "no_such_enemy");
    EXPECT_EQ(first->getComponent<EnemyController>()->spawnPoint.get(), &spawn->sceneObject());
    EXPECT_EQ(first->transform().position(), spawn->splinePath->startOfCurve());
    step(6);
    EXPECT_FALSE(awake(first));
    step(1);  // the delays ran out: the very first release is at once
    EXPECT_TRUE(awake(first));
    EXPECT_FALSE(awake(second));
    // Thirty paused frames do not count towards the interval: the second enemy wakes on the
    // seventh unpaused frame after the first release.
    game->gameIsPaused = true;
    step(30);
    EXPECT_FALSE(awake(second));
    game->gameIsPaused = false;
    step(6);
    EXPECT_FALSE(awake(second));
    step(1);
    EXPECT_TRUE(awake(second));
}

}  // namespace
}  // namespace zorbly
