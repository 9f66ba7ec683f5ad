#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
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
                          {"player/bullets/cluster", true},     {"player/bullets/laser_beam", false},
                          {"player/bullets/smash_box", false}};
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

}  // namespace
}  // namespace zorbly
