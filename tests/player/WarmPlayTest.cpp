// Play with warm pools makes nothing new: the plane fires, its shots kill the shipped enemies put
// before it, and it collects the shipped coins dropped on it, without a heap allocation or a new
// object once every pool has lent out what the stretch needs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/ObjectRegistry.hpp"
#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/PlayerGun.hpp"
#include "services/segments/SegmentController.hpp"
#include "support/AllocationCounter.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {
namespace {

class WarmPlayTest : public PlayerFixture {
protected:
    WarmPlayTest() {
        // The controllers that play asks for on the way: settings, sound, wallet and player segments.
        world().createObject("Configuration").addComponent<ConfigurationController>();
        world().createObject("Sound").addComponent<SoundController>();
        auto& economy = world().createObject("Economy").addComponent<EconomyController>();
        economy.bootstrap();
        economy._playerTopScore = 1000000;  // not a record run: a record is stored at every kill
        world().createObject("Segments").addComponent<SegmentController>();
        engine::addRenderLoaders(world().content());
        engine::addAudioLoaders(world().content());
        auto& physics = world().physics();
        player->sceneObject().setLayer(physics.layerIndex("player"));
        player->sceneObject().addComponent<engine::SphereCollider>().setRadius(0.5f);
        shot->setLayer(physics.layerIndex("playerBullet"));
        player->bootstrap();
        startRun();
        player->clearPlayerNotification();
        battery->defaultGun->bulletSpeed = 12;

        registry = &world().createObject("Registry").addComponent<EnemyInfoController>();
        for (auto* curve : {&registry->countVsHealthScale, &registry->countVsBossHealthScale})
            *curve = engine::AnimationCurve::constant(0, 100, 1);
        registry->countVsBossHalfHealth = engine::AnimationCurve::constant(0, 100, 0.5f);
        registry->countVsBossLowHealth = engine::AnimationCurve::constant(0, 100, 0.1f);
        registry->bootstrap();
        const std::string_view config = world().content().text("config/30-enemies").text();
        for (std::size_t at = 0; at < config.size();) {
            const std::size_t end = std::min(config.find('\n', at), config.size());
            const std::string line(config.substr(at, end - at));
            if (line.starts_with("enemyConfig\t")) CommandDispatch::execute(line);
            at = end + 1;
        }
        engine::SceneObject& anchor = world().createObject("Entry Anchor");
        anchor.transform().setPosition({6, 1, 8});
        game->enemyColliderWaypointAnchor = &anchor;
        game->playerTarget = &player->sceneObject();
        world().createObject("Enemies").setTag("enemyContainer");
        factory = &world().createObject("Factory").addComponent<ObjectFactory>();
        factory->objectList = world().content().templateAt("world/templates").getComponent<ListOfTemplates>();
        factory->bootstrap();
    }

    /// A second of play: an enemy put still in the line of fire and a coin dropped on the plane.
    void playASecond() {
        if (engine::SceneObject* enemy = factory->pooledObject(enemyKind)) {
            enemy->transform().setPositionAndRotation(
                player->transform().position() + engine::Vector3{0, 0, 4},
                engine::Quaternion::euler(0, 180, 0));
            restartSpawnedEnemy(*enemy, enemyKind);
            enemy->sendMessage("setSpeed", 0.0f);
        }
        if (engine::SceneObject* coin = factory->pooledObject(coinKind))
            coin->transform().setPosition(player->transform().position());
        step(60);
    }

    std::size_t objectCount() { return world().objects().all().size(); }

    const std::string enemyKind = "enemy_bot_drone_1";
    const std::string coinKind = "powerup_coin_1";
    EnemyInfoController* registry = nullptr;
    ObjectFactory* factory = nullptr;
};

TEST_F(WarmPlayTest, FiringHittingAndCollectingMakeNothingNewOnceThePoolsAreWarm) {
    player->touchDown();
    for (int second = 0; second < 20; ++second) playASecond();
    const int killed = registry->totalEnemyKilledCount;
    const int coins = game->getCoinsInGame;
    const std::size_t objects = objectCount();
    std::size_t allocations = 0;
    testing_support::AllocationSources::start(1);  // where they come from, should there be any
    {
        const testing_support::AllocationCounter counter;
        for (int second = 0; second < 10; ++second) playASecond();
        allocations = counter.count();
    }
    testing_support::AllocationSources::stop();
    // The stretch measured was play: every enemy was shot down, every coin paid.
    EXPECT_EQ(registry->totalEnemyKilledCount - killed, 10);
    EXPECT_EQ(game->getCoinsInGame - coins, 10);
    EXPECT_EQ(allocations, 0u) << testing_support::AllocationSources::report(12, 8);
    EXPECT_EQ(objectCount(), objects);
    EXPECT_EQ(world().caughtFailures(), 0);
}

}  // namespace
}  // namespace zorbly
