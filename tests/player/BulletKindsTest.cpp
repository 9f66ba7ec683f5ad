#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Content.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "player/FireModes.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/PlayerHooks.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/bullets/BulletKinds.hpp"
#include "player/guns/GunBattery.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {
namespace {

class BulletKindsTest : public PlayerFixture {
protected:
    BulletKindsTest() { engine::addRenderLoaders(world().content()); }
    Bullet& fire(const engine::SceneObject& pattern) {
        engine::SceneObject& gun = world().createObject("Gun");
        gun.transform().setPosition({0, 1, -2});
        engine::SceneObject* object = BulletController::pooledBullet(pattern);
        Bullet* bullet = object->getComponent<Bullet>();
        bullets->spawnBullet(*bullet, gun.transform(), 1, -1);
        return *bullet;
    }
};

// Every kind the player's guns fire, out of the pool, hitting a target, ending and out again.
TEST_F(BulletKindsTest, EveryKindEndsAfterItsHitAndComesBackFresh) {
    struct Kind {
        const char* path;
        bool endsAfterAHit;
    };
    const Kind kinds[] = {{"player/bullets/player_shot", true}, {"player/bullets/player_missile", true},
                          {"player/bullets/bomb", true},        {"player/bullets/dorvik", true},
                          {"player/bullets/pirate_ball", true}, {"player/bullets/laser_wing", true},
                          {"player/bullets/ufo_laser", true},   {"player/bullets/rainbow", true},
                          {"player/bullets/area_bomb", true},   {"player/bullets/tow_truck", true},
                          {"player/bullets/expanding", true},   {"player/bullets/chainsaw_tooth", true},
                          {"player/bullets/cluster", true},     {"player/bullets/echo_missile", true},
                          {"player/bullets/laser_beam", false}, {"player/bullets/smash_box", false}};
    engine::SceneObject& target = world().createObject("Target");
    for (const Kind& kind : kinds) {
        const engine::SceneObject& pattern = world().content().templateAt(kind.path);
        Bullet& first = fire(pattern);
        step(40);
        if (first.sceneObject().isActive()) first.explode(target);
        step(240);
        bullets->objectPool().returnInactiveObjects();
        EXPECT_EQ(!first.sceneObject().isActive(), kind.endsAfterAHit) << kind.path;
        if (!kind.endsAfterAHit) continue;
        Bullet& second = fire(pattern);
        EXPECT_EQ(&second, &first) << kind.path << " is not reused";
        EXPECT_FALSE(second.isExploded) << kind.path;
        step(300);
    }
}

// A bomb that outlives its reticle's 2.5 s must not take back the reticle another bomb holds now.
TEST_F(BulletKindsTest, AnAreaBombReturnsItsReticleOnlyOnce) {
    engine::SceneObject& home = world().createObject("Pooled");
    auto& factory = world().createObject("Factory").addComponent<ObjectFactory>();
    factory.objectHome = &home;
    factory.targetRetical = &world().content().templateAt("player/bullets/landing_marker");
    factory.defaultExplosionTemplate = &world().content().templateAt("enemies/effects/explosion");
    factory.bootstrap();
    step();
    const engine::SceneObject& pattern = world().content().templateAt("player/bullets/area_bomb");
    auto& first = dynamic_cast<BulletDrYesBomb&>(fire(pattern));
    first.timeToLive = 3.5f;  // outlives its reticle
    first.setBulletSpeed(0);  // and stays on the field until it explodes
    engine::Ref<TargetRetical> firstMark = first.targetReticalPoolBehaviour;
    ASSERT_TRUE(firstMark);
    step(160);  // 2.67 s
    EXPECT_FALSE(firstMark->sceneObject().isActiveInHierarchy());
    auto& second = dynamic_cast<BulletDrYesBomb&>(fire(pattern));
    second.timeToLive = 5;  // in flight until well after the first has gone
    second.setBulletSpeed(0);
    ASSERT_NE(&second, &first);
    ASSERT_EQ(second.targetReticalPoolBehaviour.get(), firstMark.get())
        << "the pool did not reuse the reticle";
    // The first bomb explodes (4 s of bullet time) while the second is still in flight.
    for (int frame = 0; frame < 600 && first.sceneObject().isActive(); ++frame) step();
    ASSERT_FALSE(first.sceneObject().isActive());
    ASSERT_TRUE(second.sceneObject().isActive());
    EXPECT_TRUE(firstMark->sceneObject().isActiveInHierarchy()) << "the second bomb lost its reticle";
    step(90);  // past 2.5 s after the second bomb took it
    EXPECT_FALSE(firstMark->sceneObject().isActiveInHierarchy());
}

// The rainbow stays on its gun as the gun moves; the seeker laser rides its gun too and swings
// round onto an enemy.
TEST_F(BulletKindsTest, AnchoredShotsRideTheirGunAndTheSeekerSwingsOntoAnEnemy) {
    engine::SceneObject& container = world().createObject("Enemies");
    game->enemyContainer = &container;
    engine::SceneObject& enemyObject = world().createObject("Enemy", &container.transform());
    enemyObject.transform().setPosition({4, 1, 4});
    auto& enemy = enemyObject.addComponent<EnemyController>();
    enemy.mainCollider = &enemyObject.addComponent<engine::BoxCollider>();
    auto& still = enemyObject.addComponent<MovementSimpleForward>();
    still.speed = 0;
    enemy.mover = &still;
    step();
    still.hasBeenVisible = true;
    for (const char* path : {"player/bullets/rainbow", "player/bullets/ufo_laser"}) {
        Bullet& shot = fire(world().content().templateAt(path));
        engine::Transform& gun = shot.originalGunTransform->transform();
        step(20);
        gun.setPosition({1, 1, -3});
        step(20);
        EXPECT_NEAR(engine::Vector3::distance(shot.transform().position(), gun.position()), 0, 1e-3f) << path;
    }
    Bullet& seeker = fire(world().content().templateAt("player/bullets/ufo_laser"));
    step(30);
    engine::Vector3 toEnemy =
        (enemyObject.transform().position() - seeker.transform().position()).normalized();
    EXPECT_GT(engine::Vector3::dot(seeker.transform().forward(), toEnemy), 0.98f);
}

// Every gun of the plane's content, placed by its key and fired by the sequence.
TEST_F(BulletKindsTest, EveryGunFiresFromItsSlot) {
    // The missile pod is left out: it fires only at an enemy.
    const char* guns[] = {"single_gun",    "double_guns", "wide_gun", "laser_gun",    "spray_gun",
                          "ring_gun",      "chainsaw",    "tri_shot", "seeker_laser", "rainbow_horn",
                          "pirate_cannon", "tow_truck",   "bomb_bay", "laser_wings"};
    for (const char* name : guns) {
        WeaponPowerupGun weapon;
        weapon.powerupKey = std::string("weapon_") + name;
        weapon.gunTemplate = &world().content().templateAt(std::string("player/guns/") + name);
        battery->guns.push_back(weapon);
    }
    // Base slots hold a gun without firing points, so every shot comes from the gun placed.
    engine::SceneObject& dummy = world().createObject("Dummy", &battery->transform());
    battery->dummyGun = &dummy.addComponent<PlayerGun>();
    PlayerHooks::current().modifierIsActive = [](std::string_view name) { return name == "GunNone"; };
    startRun();
    for (const char* name : guns) {
        battery->setGunLevelNormal();
        battery->activateGunWithName(std::string("weapon_") + name);
        player->touchDown();
        step(30);
        EXPECT_GT(bulletsInFlight(), 0) << name;
        player->touchUp();
        step(240);
        bullets->objectPool().returnInactiveObjects();
        EXPECT_EQ(bulletsInFlight(), name == std::string("laser_gun") ? 1 : 0) << name;  // the beam is held
        Tarnwick::NotificationServer::instance().postNotification("GameShouldClearNotification");
        step();
    }
}

}  // namespace
}  // namespace zorbly
