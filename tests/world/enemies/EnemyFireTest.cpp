// The shipped enemies and bosses fire at the player's plane: their shots fly at it and cost it its
// shield, and a boss lights its warning and sounds it a good while before a big attack.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "world/enemies/EnemyAddOns.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyCollider.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {
namespace {

/// The player's plane at the origin with a hit box on its layer, the registry of the shipped
/// kinds, and the field's entry line a little above the enemies' start.
class EnemyFireTest : public PlayerFixture {
protected:
    EnemyFireTest() {
        engine::addRenderLoaders(world().content());
        engine::addAudioLoaders(world().content());
        player->sceneObject().setLayer(world().physics().layerIndex("player"));
        player->sceneObject().addComponent<engine::SphereCollider>().setRadius(0.5f);
        player->bootstrap();
        startRun();
        player->clearPlayerNotification();
        registry = &world().createObject("Registry").addComponent<EnemyInfoController>();
        for (auto* curve : {&registry->countVsHealthScale, &registry->countVsBossHealthScale})
            *curve = engine::AnimationCurve::constant(0, 100, 1);
        registry->countVsBossHalfHealth = engine::AnimationCurve::constant(0, 100, 0.5f);
        registry->countVsBossLowHealth = engine::AnimationCurve::constant(0, 100, 0.1f);
        registry->bootstrap();
        for (const std::string& line : lines(world().content().text("config/30-enemies").text()))
            if (line.starts_with("enemyConfig\t")) CommandDispatch::execute(line);
        engine::SceneObject& anchor = world().createObject("Entry Anchor");
        anchor.transform().setPosition({6, 1, 8});
        game->enemyColliderWaypointAnchor = &anchor;
        game->playerTarget = &player->sceneObject();
        world().createObject("Enemies").setTag("enemyContainer");
    }
    static std::vector<std::string> lines(std::string_view text) {
        std::vector<std::string> out;
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            out.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
    /// A copy of the shipped template `id`, standing still at `at`, fresh from a spawn.
    EnemyController& place(const std::string& id, engine::Vector3 at) {
        engine::SceneObject& enemy = world().instantiate(world().content().templateAt("enemies/" + id));
        enemy.transform().setPositionAndRotation(at, engine::Quaternion::euler(0, 180, 0));
        auto* actor = enemy.getComponent<EnemyController>();
        actor->enemyID = id;
        actor->dormant(false);
        actor->reset();
        enemy.sendMessage("setSpeed", 0.0f);
        return *actor;
    }
    /// The child of the enemy's geometry of that name, or none.
    static engine::SceneObject* partOf(EnemyController& enemy, const std::string& name) {
        for (engine::Transform* child : enemy.geometry->transform().children())
            if (child->sceneObject().name() == name) return &child->sceneObject();
        return nullptr;
    }
    int inFlight(const std::string& bulletName) const {
        int count = 0;
        for (const auto& item : bullets->objectPool().activeItems())
            if (item && item->isActiveInHierarchy() && item->name() == bulletName) ++count;
        return count;
    }
    EnemyInfoController* registry = nullptr;
};

TEST_F(EnemyFireTest, AnEnemyHoldsFireUntilItIsInThenItsShotFliesAtThePlaneAndCostsTheShield) {
    ASSERT_EQ(health->shield, 2);
    EnemyController& cat = place("enemy_animal_cat_2", {3, 1, 12});  // above the entry line
    cat.sendMessage("setSpeed", 1.0f);
    cat.turnOnGuns(5);
    int firstShot = -1, entered = -1;
    for (int frame = 0; frame < 480 && health->shield == 2; ++frame) {
        step();
        if (entered < 0 && cat.mainCollider->enabled()) entered = frame;
        if (firstShot < 0 && inFlight("enemy_shot") > 0) firstShot = frame;
    }
    ASSERT_GE(entered, 0);
    ASSERT_GE(firstShot, 0);
    EXPECT_GE(firstShot - entered, 90);  // its first delay, 2 s less a fifth at most, counts from entry
    EXPECT_EQ(health->shield, 1) << "no shot reached the plane";
    EXPECT_GT(cat.transform().position().z, 3);  // a shot, not the cat itself
    EXPECT_EQ(player->killedByEnemyID, "enemy_animal_cat_2");
    EXPECT_FALSE(player->isDead);
}

TEST_F(EnemyFireTest, AGunOfAWaveWithoutBulletSpeedNeverFires) {
    EnemyController& duck = place("enemy_animal_duck_1", {0, 1, 6});
    duck.turnOnGuns(0);  // a wave with its guns off
    step(400);
    EXPECT_EQ(inFlight("enemy_shot"), 0);
    EXPECT_EQ(health->shield, 2);
}

// Before its ring of heavy shots the mothership lights its warning lamp for over a second.
TEST_F(EnemyFireTest, TheBossAnnouncesItsBigAttackASecondAhead) {
    EnemyController& boss = place("boss_bot_mothership_1", {0, 1, 6});
    engine::SceneObject* warning = partOf(boss, "Warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->isActive());
    boss.sendMessage("enteredMovementZone");
    step(30);
    boss.takeDamage(boss.maxhealth * 0.6f);  // into the half band, after the transition
    int litAt = -1, ringAt = -1;
    for (int frame = 0; frame < 900 && ringAt < 0; ++frame) {
        step();
        if (litAt < 0 && warning->isActive()) litAt = frame;
        if (inFlight("enemy_shot_big") >= 10) ringAt = frame;
    }
    ASSERT_GE(litAt, 0) << "the warning never lit";
    ASSERT_GE(ringAt, 0) << "the ring never came";
    EXPECT_GE(ringAt - litAt, 60);  // at least a second of warning at 60 frames a second
    step(30);
    EXPECT_FALSE(warning->isActive());  // and it goes out again after the attack
}

// A hit shows at once: the enemy's look flashes for two frames and then is its own again.
TEST_F(EnemyFireTest, AHitFlashesTheEnemyForTwoFrames) {
    EnemyController& cat = place("enemy_animal_cat_2", {0, 1, 6});
    auto* look = partOf(cat, "Floaty")->getComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    const engine::Material* own = look->sharedMaterial.get();
    ASSERT_NE(own, nullptr);
    cat.takeDamage(1);
    EXPECT_EQ(look->sharedMaterial.get(), cat.flashMaterial.get());
    EXPECT_NE(own, cat.flashMaterial.get());
    step(3);
    EXPECT_EQ(look->sharedMaterial.get(), own);
}

// An enemy that faces the player turns only its body: its mover keeps its own course, so a duck
// wiggling down the side of the field does not home in on the plane.
TEST_F(EnemyFireTest, FacingThePlayerDoesNotSteerTheMover) {
    EnemyController& duck = place("enemy_animal_duck_1", {4, 1, 12});
    duck.sendMessage("setSpeed", 3.0f);
    duck.sceneObject().broadcastMessage("alignEnemy", static_cast<int>(WaveEnemyOrientation::towardsPlayer));
    step(200);
    EXPECT_LT(duck.transform().position().z, 3);
    EXPECT_GT(duck.transform().position().x, 2.5f);  // still down its side, off the plane's line
    const engine::Vector3 facing = partOf(duck, "Floaty")->transform().forward();
    const engine::Vector3 towards =
        (player->transform().position() - duck.geometry->transform().position()).normalized();
    EXPECT_GT(engine::Vector3::dot(facing, towards), 0.9f);
}

// The tank's shield plate makes the player's shots burst without harm; a shot past its edge hurts.
TEST_F(EnemyFireTest, TheTanksShieldStopsShotsThatItsSidesLetThrough) {
    EnemyController& tank = place("enemy_bot_tank_1", {0, 1, 6});
    shot->setLayer(world().physics().layerIndex("playerBullet"));
    step(2);  // in the field: its hit box is on, and it has turned to the plane
    const float full = tank.health;
    auto fireAt = [&](float x) {
        engine::SceneObject& gun = world().createObject("Player Gun");
        gun.transform().setPosition({x, 1, 3.8f});
        BulletController::shootBullet(shot->getComponent<Bullet>(), gun.transform(), 1, 10, "player");
        step(30);
    };
    fireAt(0);
    EXPECT_FLOAT_EQ(tank.health, full);
    fireAt(0.65f);
    EXPECT_FLOAT_EQ(tank.health, full - 1);
}

// A carrier blimp from the factory brings its two drones down the field. Once it has gone, none of
// the three is counted alive, and its next flight brings both drones again, in their seats.
TEST_F(EnemyFireTest, ACarrierAndItsDronesLeaveTogetherAndComeBackWhole) {
    auto& factory = world().createObject("Factory").addComponent<ObjectFactory>();
    factory.objectList = world().content().templateAt("world/templates").getComponent<ListOfTemplates>();
    factory.bootstrap();
    auto fly = [&] {
        engine::SceneObject* blimp = factory.pooledObject("enemy_bot_blimp_carrier_1");
        EXPECT_NE(blimp, nullptr);
        blimp->transform().setPositionAndRotation({2, 1, 9}, engine::Quaternion::euler(0, 180, 0));
        restartSpawnedEnemy(*blimp, "enemy_bot_blimp_carrier_1");
        blimp->sendMessage("setSpeed", 3.0f);
        return blimp;
    };
    engine::SceneObject* first = fly();
    EXPECT_EQ(registry->activeEnemyCount(), 2);  // the drones; the blimp itself is no target
    auto& carrier = *first->getComponent<EnemyFleetController>();
    carrier.fleet[0]->takeDamage(100);  // one drone is shot down on the way
    step(60 * 10);
    EXPECT_EQ(registry->activeEnemyCount(), 0);
    EXPECT_FALSE(first->isActive());  // back in its pool
    engine::SceneObject* second = fly();
    EXPECT_EQ(second, first);
    EXPECT_EQ(registry->activeEnemyCount(), 2);
    for (const auto& drone : carrier.fleet) {
        ASSERT_TRUE(drone);
        EXPECT_TRUE(drone->sceneObject().isActiveInHierarchy());
        EXPECT_NEAR(engine::Vector3::distance(drone->transform().position(), first->transform().position()),
                    1.9f, 0.1f);
    }
    for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
        for (const engine::LogEntry& entry : logged(kind)) ADD_FAILURE() << entry.text;
}

// The cake changes to its cut look at half health; the look it replaced is hidden, and a cake that
// spawns again shows whole, not cut.
TEST_F(EnemyFireTest, AChangeOfModelsHidesTheOldLookAlsoInTheNextLife) {
    EnemyController& cake = place("boss_food_cake_1", {0, 1, 6});
    engine::SceneObject* holder = partOf(cake, "Floaty");
    ASSERT_NE(holder, nullptr);
    auto shown = [holder] {
        std::vector<std::string> looks;
        for (engine::Transform* child : holder->transform().children())
            if (child->sceneObject().isActive() && child->sceneObject().getComponent<engine::MeshRenderer>())
                looks.push_back(child->sceneObject().name());
        return looks;
    };
    using Looks = std::vector<std::string>;
    EXPECT_EQ(shown(), Looks{"Model"});  // a first life: the template's own look
    cake.sendMessage("enteredMovementZone");
    step(30);
    cake.takeDamage(cake.maxhealth * 0.6f);
    step(300);
    EXPECT_EQ(shown(), Looks{"cake_piece_cut(Clone)"});
    cake.dormant(false);  // spawned again
    cake.reset();
    step();
    EXPECT_EQ(shown(), Looks{"cake_piece_whole(Clone)"});  // its start-up look, the cut one hidden
}

// Each theme has at least six kinds of its own; a wave that picks a role by its quest's theme never
// draws a boss, and one that picks "boss" by it draws only the theme's own bosses, one at least.
TEST_F(EnemyFireTest, EveryThemeHasSixKindsAndItsOwnBosses) {
    for (const char* theme : {"animal", "bot", "food"}) {
        SCOPED_TRACE(theme);
        const std::vector<std::string> byTheme{theme}, small{theme, "small"}, bosses{theme, "boss"};
        const std::vector<std::string> ids = registry->allEnemyIDsThatMatchTags(byTheme);
        EXPECT_GE(std::ranges::count_if(
                      ids, [&](const std::string& id) { return !registry->infoForEnemy(id)->isBoss; }),
                  6);
        for (const char* role : {"small", "heavy", "gunner", "carrier", "rare", "block", "hard"}) {
            const std::vector<std::string> picked{theme, role};
            for (const std::string& id : registry->allEnemyIDsThatMatchTags(picked))
                EXPECT_FALSE(registry->infoForEnemy(id)->isBoss) << role << ": " << id;
        }
        EXPECT_GE(registry->allEnemyIDsThatMatchTags(small).size(), 4u);
        const std::vector<std::string> themed = registry->allEnemyIDsThatMatchTags(bosses);
        EXPECT_FALSE(themed.empty());
        for (const std::string& id : themed) EXPECT_TRUE(registry->infoForEnemy(id)->isBoss) << id;
    }
    const std::vector<std::string> bosses{"boss"};
    EXPECT_EQ(registry->allEnemyIDsThatMatchTags(bosses).size(), 4u);
}

// Every shot an enemy puts out names it as its shooter, so that a death by it names the killer:
// its guns' shots, a boss's banded attacks, the ring it bursts into as it dies and the rings its
// heavy shots burst into.
TEST_F(EnemyFireTest, EveryShotOfEveryKindNamesItsShooter) {
    player->godMode = true;
    for (const std::string& id : registry->allEnemyIDs) {
        SCOPED_TRACE(id);
        engine::Ref<EnemyController> enemy(&place(id, {0, 1, 7}));
        enemy->turnOnGuns(4);
        enemy->sendMessage("enteredMovementZone");
        std::set<std::string> shooters;
        int seen = 0;
        auto watch = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                step();
                for (const auto& item : bullets->objectPool().activeItems()) {
                    if (!item || !item->isActiveInHierarchy()) continue;
                    const auto* bullet = item->getComponent<Bullet>();
                    if (!bullet || bullet->firedBy == "player") continue;
                    shooters.insert(bullet->firedBy);
                    ++seen;
                }
            }
        };
        for (float band : {0.0f, 0.6f, 0.35f}) {  // a boss's full, half and last bands
            if (band > 0 && enemy && !enemy->killed) enemy->takeDamage(enemy->maxhealth * band);
            watch(60 * 6);
        }
        if (enemy && !enemy->killed) enemy->takeDamage(enemy->health + 1);
        watch(60 * 3);
        EXPECT_TRUE(shooters.empty() || shooters == std::set<std::string>{id})
            << "shots named: " << testing::PrintToString(shooters) << " over " << seen << " shot-frames";
        if (enemy && !enemy->killed) enemy->cull();
        for (const auto& item : std::vector(bullets->objectPool().activeItems()))
            if (item && item->isActiveInHierarchy())
                if (auto* bullet = item->getComponent<Bullet>()) bullet->cull();
        step();
    }
}

// Flying into any part of an enemy that hurts the plane names the kind, also where the ram costs
// the enemy nothing (a boss, a carrier) and where the part is one of a carrier's drones, which
// count as the carrier as their shots do.
TEST_F(EnemyFireTest, EveryBodyThatRamsThePlaneNamesItsKind) {
    player->godMode = true;
    int rammed = 0;
    for (const std::string& id : registry->allEnemyIDs) {
        SCOPED_TRACE(id);
        engine::Ref<EnemyController> enemy(&place(id, {0, 1, 7}));
        std::vector<EnemyCollider*> bodies;
        enemy->sceneObject().getComponentsInChildren(bodies);
        for (EnemyCollider* body : bodies) {
            if (body->damage <= 0) continue;
            player->killedByEnemyID.clear();
            body->hasExploded = false;
            player->hitEnemyPlane(*body);
            EXPECT_EQ(player->killedByEnemyID, id) << body->sceneObject().name();
            ++rammed;
        }
        if (enemy && !enemy->killed) enemy->cull();
        step();
    }
    EXPECT_GE(rammed, 30);
}

// Every kind the configuration defines has a template of its name in the factory's list, and a copy
// of it spawns and flies for a second without a fault.
TEST_F(EnemyFireTest, EveryConfiguredKindHasATemplateThatSpawnsAndFlies) {
    const auto* list = world().content().templateAt("world/templates").getComponent<ListOfTemplates>();
    ASSERT_NE(list, nullptr);
    std::set<std::string> listed;
    for (const auto& made : list->templates)
        if (made) listed.insert(made->name());
    ASSERT_GE(registry->allEnemyIDs.size(), 30u);
    for (const std::string& id : registry->allEnemyIDs) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(listed.contains(id));
        EnemyController& enemy = place(id, {0, 1, 6});
        enemy.sendMessage("setSpeed", 2.0f);
        enemy.turnOnGuns(5);
        step(60);
        EXPECT_FALSE(enemy.killed);
        enemy.cull();
    }
    for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
        for (const engine::LogEntry& entry : logged(kind)) ADD_FAILURE() << entry.text;
}

}  // namespace
}  // namespace zorbly
