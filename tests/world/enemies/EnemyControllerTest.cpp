/*
 * Follows enemies from spawn to their return to the pool, with templates built in code in place of
 * shipped ones. A test registers a template, spawns from it through the spawn point, then steps
 * the world and reads the enemy, the registry's counts and the fixture's counters, which observers
 * raise on death, cull and boss death notifications. Templates must be registered before they are
 * spawned, and finished enemies are swept back by settlePool() before the loans are counted.
 * Bosses, formations and composite enemies build on the same helpers.
 */
#include "world/enemies/EnemyController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

class EnemyControllerTest : public MoverFixture {
protected:
    EnemyControllerTest() {
        registry = &world().createObject("Registry").addComponent<EnemyInfoController>();
        // Flat curves keep the numbers in the tests exact: health is scaled by 1 whatever the
        // count, and a boss changes bands at 0.5 and 0.1 of its health, which is 50 and 10 for the
        // boss configured below with 100.
        registry->countVsHealthScale = engine::AnimationCurve::constant(0, 100, 1);
        registry->countVsBossHealthScale = engine::AnimationCurve::constant(0, 100, 1);
        registry->countVsBossHalfHealth = engine::AnimationCurve::constant(0, 100, 0.5f);
        registry->countVsBossLowHealth = engine::AnimationCurve::constant(0, 100, 0.1f);
        registry->bootstrap();
        // The fields after the id are health and score, so a grunt has 3 health and is worth 10.
        // The last word of the second record marks a boss.
        CommandDispatch::execute("enemyConfig\tgrunt\t3\t10\tbot");
        CommandDispatch::execute("enemyConfig\tbigboss\t100\t500\tbot\tboss");
        engine::SceneObject& anchor = world().createObject("Entry Anchor");
        // The z of this anchor, 8, is the line below which an enemy's collider is switched on.
        anchor.transform().setPosition({5, 1, 8});
        game->enemyColliderWaypointAnchor = &anchor;
        world().createObject("Enemies").setTag("enemyContainer");
        engine::SceneObject& pointObject = world().createObject("Top");
        // Turned by 180 degrees about y, so that forward points to lower z and spawned enemies fly
        // from 12 down into the field.
        pointObject.transform().setPositionAndRotation({0, 1, 12}, engine::Quaternion::euler(0, 180, 0));
        point = &pointObject.addComponent<EnemyBossSpawnPoint>();
        hub.addObserver(registry->objectRef(), "EnemyDidDieNotification", [this] { ++deaths; });
        hub.addObserver(registry->objectRef(), "EnemyWasCulledNotification", [this] { ++culls; });
        hub.addObserver(registry->objectRef(), "BossDidDieNotification", [this] { ++bossDeaths; });
        step();
    }
    // An enemy template named as its registry id, flying straight ahead.
    engine::SceneObject& enemyTemplate(const std::string& id, float speed = 4) {
        engine::SceneObject& made = world().createTemplate(id);
        made.addComponent<MovementSimpleForward>().speed = speed;
        auto& actor = made.addComponent<EnemyController>();
        auto& box = made.addComponent<engine::BoxCollider>();
        // Starts disabled, because the controller is expected to switch it on once the enemy is
        // inside the field.
        box.setEnabled(false);
        actor.mainCollider = &box;
        actor.geometry = &world().createTemplate("Geometry", &made.transform());
        registerTemplate(made);
        return made;
    }
    // The factory knows templates by name from its list, read when it boots.
    void registerTemplate(engine::SceneObject& made) {
        // The list is created with the first template and extended by later ones. The factory is
        // booted again after each addition, as it would not otherwise know the new name.
        if (!templates) templates = &world().createTemplate("Templates").addComponent<ListOfTemplates>();
        templates->templates.emplace_back(&made);
        factory->objectList = templates;
        factory->bootstrap();
    }
    EnemyController& spawn(const std::string& id) {
        engine::SceneObject* enemy = point->spawnEnemy(id, 0);
        // An ASSERT cannot be used here, since it returns without a value and this function
        // returns a reference.
        EXPECT_NE(enemy, nullptr);
        return *enemy->getComponent<EnemyController>();
    }
    int lent() const { return static_cast<int>(factory->objectPool().activeItems().size()); }
    // Finished enemies become inactive first and go back to the pool in this sweep, so tests call
    // it before they read lent().
    void settlePool() { factory->objectPool().returnInactiveObjects(); }

    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    EnemyInfoController* registry = nullptr;
    EnemyBossSpawnPoint* point = nullptr;
    ListOfTemplates* templates = nullptr;
    int deaths = 0, culls = 0, bossDeaths = 0;
};

TEST_F(EnemyControllerTest, ASpawnTakesItsRecordAndSwitchesItsColliderOnOnlyInsideTheField) {
    enemyTemplate("grunt");
    EnemyController& enemy = spawn("grunt");
    EXPECT_FLOAT_EQ(enemy.health, 3);
    EXPECT_EQ(enemy.scoreValue, 10);
    EXPECT_EQ(registry->activeEnemyCount(), 1);
    EXPECT_FALSE(enemy.mainCollider->enabled());
    // From z = 12 straight down: the collider comes on in the frame it passes below z = 8.
    int frames = 0;
    // The cap of 600 frames ends the loop if the enemy never moves, and the check after it then
    // fails instead of the test hanging.
    while (enemy.transform().position().z >= 8 && frames < 600) {
        EXPECT_FALSE(enemy.mainCollider->enabled());
        step(), ++frames;
    }
    // Shows that the enemy had to travel to the line and did not appear close to it.
    EXPECT_GT(frames, 30);
    EXPECT_TRUE(enemy.mainCollider->enabled());
}

TEST_F(EnemyControllerTest, DamageFlashesHealsUpToTheMaximumAndKillsAtZero) {
    enemyTemplate("grunt");
    EnemyController& enemy = spawn("grunt");
    // Health goes from 3 to 2, and the negative damage would bring it to 7 but is held at the
    // maximum of 3. The next hit of 3 then lands exactly on zero, which already kills.
    enemy.takeDamage(1);
    enemy.takeDamage(-5);
    EXPECT_FLOAT_EQ(enemy.health, 3);
    enemy.takeDamage(3);
    EXPECT_TRUE(enemy.killed);
    EXPECT_EQ(deaths, 1);
    // Dying a second time must change nothing: no second notification and no second count in the
    // registry, whose number of active enemies would otherwise fall too far.
    enemy.die();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(registry->activeEnemyCount(), 0);
    EXPECT_EQ(registry->totalEnemyKilledCount, 1);
    step(3 * 60 + 2);  // back to its pool three seconds after its death
    settlePool();
    EXPECT_EQ(lent(), 0);
}

// A shot-down enemy lingers out of its pool while its death plays; its body must not.
TEST_F(EnemyControllerTest, AKilledEnemysBodyLeavesTheFieldAtOnceAndComesBackWithItsNextSpawn) {
    enemyTemplate("grunt");
    EnemyController& enemy = spawn("grunt");
    // The collider has to be on before the kill, or finding it off afterwards would prove nothing.
    for (int i = 0; i < 600 && !enemy.mainCollider->enabled(); ++i) step();
    ASSERT_TRUE(enemy.mainCollider->enabled());
    enemy.takeDamage(3);
    EXPECT_FALSE(enemy.mainCollider->enabled());
    step(60);
    EXPECT_FALSE(enemy.mainCollider->enabled());
    // Together with the 60 frames above this makes 182, just over the three seconds a dead enemy
    // stays out of its pool.
    step(2 * 60 + 2);
    settlePool();
    EnemyController& again = spawn("grunt");
    // The pool lends the very same object again, so the collider state left by its death has to be
    // reset by the new spawn.
    EXPECT_EQ(&again, &enemy);
    for (int i = 0; i < 600 && !again.mainCollider->enabled(); ++i) step();
    EXPECT_TRUE(again.mainCollider->enabled());
}

TEST_F(EnemyControllerTest, EveryEnemyThatLeavesIsCulledAndReturnedAndNoneIsLentTwice) {
    // Twice the default speed, so that the enemies cross and leave the field well within the cap
    // of 600 frames.
    enemyTemplate("grunt", 8);
    std::vector<EnemyController*> enemies;
    for (int i = 0; i < 6; ++i) enemies.push_back(&spawn("grunt"));
    for (std::size_t i = 0; i < enemies.size(); ++i)
        for (std::size_t j = i + 1; j < enemies.size(); ++j) EXPECT_NE(enemies[i], enemies[j]);
    enemies[0]->cull();  // culled at once, without a kill
    EXPECT_EQ(culls, 1);
    int frames = 0;
    while (registry->activeEnemyCount() > 0 && frames < 600) step(), ++frames;
    settlePool();
    // One cull came from the direct call and five from enemies that flew out. Leaving the field is
    // not a kill, so deaths stays at 0.
    EXPECT_EQ(culls, 6);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(lent(), 0);
    // The pool lends them out again, fresh.
    EnemyController& again = spawn("grunt");
    EXPECT_FALSE(again.killed);
    EXPECT_FLOAT_EQ(again.health, 3);
}

TEST_F(EnemyControllerTest, AKnockbackReachesAnEnemyLaterAndWeakerWithDistance) {
    // Speed 0 keeps the enemy in place, so its distance from the blast stays the one passed in.
    enemyTemplate("grunt", 0);
    EnemyController& enemy = spawn("grunt");
    const engine::Vector3 at = enemy.geometry->transform().position();
    enemy.knockbackFromPosition(at + engine::Vector3{30, 0, 0}, 5, 15, 30);  // too weak at 30
    // A push moving at 15 needs 2 s, or 120 frames, to cover 30. After 200 frames the unchanged
    // health means it had no effect, not that it is still on its way.
    step(200);
    EXPECT_FLOAT_EQ(enemy.health, 3);
    enemy.knockbackFromPosition(at + engine::Vector3{2, 0, 0}, 5, 15, 2);
    // 2 / 15 s is 8 frames at 60 a second, so the damage is still to come after these steps and
    // has arrived two frames later, taking 1 of the 3 health.
    step(8);  // 2 / 15 s, then one frame
    EXPECT_FLOAT_EQ(enemy.health, 3);
    step(2);
    EXPECT_FLOAT_EQ(enemy.health, 2);
}

TEST_F(EnemyControllerTest, AnUnknownBossKeyPlacesNothing) {
    EXPECT_EQ(point->spawnEnemy("no_such_boss", 0), nullptr);
    EXPECT_EQ(lent(), 0);
}

// ---- Bosses ------------------------------------------------------------------------------------

class BossTest : public EnemyControllerTest {
protected:
    BossTest() {
        engine::SceneObject& boss = enemyTemplate("bigboss", 0);
        auto& script = boss.addComponent<EnemyBossController>();
        // The three health bands get one wait of half a second each, which repeats while the band
        // lasts. Of the two transitions only the one from full to half gets an action, lasting 1
        // s; the one to the last band is left empty on purpose for the tests below.
        for (auto* band :
             {&script.fullHealthActions, &script.halfHealthActions, &script.tenPercentHealthActions}) {
            BossSequenceAction wait;
            wait.timeTillNextAction = 0.5f;
            band->push_back(wait);
        }
        BossSequenceAction transition;
        transition.timeTillNextAction = 1;
        script.fullToHalfActions.push_back(transition);
        boss.addComponent<BossDeathHandler>();
    }
};

TEST_F(BossTest, ItRunsItsBandsIsImmuneInTransitionsAndDies) {
    EnemyController& boss = spawn("bigboss");
    auto* script = boss.getComponent<EnemyBossController>();
    boss.sendMessage("enteredMovementZone");
    boss.sendMessage("enteredMovementZone");  // starts once
    step(60);
    // 100 - 60 leaves 40, under the threshold of 50. A running wait is not cut short: it can take
    // up to 30 frames more, and the 31 steps below see it out before the transition makes the boss
    // immune.
    boss.takeDamage(60);  // to 40 %: the transition follows the wait in progress
    step(31);
    EXPECT_FALSE(boss.canTakeDamage);
    boss.takeDamage(10);
    // The hit of 10 during the transition is dropped entirely, so health stays at 40. It is not
    // saved up for later.
    EXPECT_FLOAT_EQ(boss.health, 40);
    // The transition lasts 1 s, so 60 more frames bring the boss out of it and open to damage
    // again.
    step(60);
    EXPECT_TRUE(boss.canTakeDamage);
    // 40 - 35 leaves 5, under the threshold of 10, so the last band is due.
    boss.takeDamage(35);
    // The second transition list is empty and is skipped: the last band at once.
    step(40);
    EXPECT_TRUE(boss.canTakeDamage);
    EXPECT_EQ(script->bossSequenceIndex >= 0, true);
    boss.takeDamage(5);
    EXPECT_TRUE(boss.killed);
    EXPECT_EQ(bossDeaths, 1);
    step(2);
    EXPECT_EQ(bossDeaths, 2);  // the health watcher ends the actions once more
    step(90 + 2);              // the death handler returns it after 1.5 s
    settlePool();
    EXPECT_EQ(lent(), 0);
}

TEST_F(BossTest, AnEmptyBandWaitsForItsThresholdInsteadOfStopping) {
    EnemyController& boss = spawn("bigboss");
    auto* script = boss.getComponent<EnemyBossController>();
    // Cleared on the spawned boss after its creation; the band is read when the boss gets there,
    // so the change still takes effect.
    script->halfHealthActions.clear();
    boss.sendMessage("enteredMovementZone");
    // Leaves 45, which starts the transition of 1 s. The 120 frames below are enough to finish it
    // and to sit in the emptied band for a while.
    boss.takeDamage(55);
    step(120);
    EXPECT_TRUE(boss.canTakeDamage);  // in the empty half band
    // Leaves 1, under the threshold of 10. If the sequence had stopped in the empty band, nothing
    // would move it on from here.
    boss.takeDamage(44);
    step(30);
    // Takes health from 1 to -1: a hit that overshoots zero kills as well as one that lands on it.
    boss.takeDamage(2);
    EXPECT_TRUE(boss.killed);
}

TEST_F(BossTest, ACulledBossCountsAsKilledWithoutScore) {
    EnemyController& boss = spawn("bigboss");
    int killedNotes = 0;
    hub.addObserver(registry->objectRef(), "BossWasKilled", [&killedNotes] { ++killedNotes; });
    // A culled boss posts both boss notifications once, so whatever waits for the boss to be gone
    // can go on, but not the ordinary enemy death.
    boss.cull();
    EXPECT_EQ(killedNotes, 1);
    EXPECT_EQ(bossDeaths, 1);
    EXPECT_EQ(deaths, 0);
}

// ---- Fleets ------------------------------------------------------------------------------------

TEST_F(EnemyControllerTest, AFormationFillsItsSlotsAndThenTakesNoMore) {
    enemyTemplate("grunt", 0);
    engine::SceneObject& formation = world().createObject("Formation");
    auto& fleet = formation.addComponent<EnemyFleetTemplate>();
    for (int i = 0; i < 5; ++i)
        world()
            .createObject("Slot", &formation.transform())
            .transform()
            .setLocalPosition({static_cast<float>(i), 0, 0});
    // The formation supplies the slots, and the actual spawning goes through this point, so it is
    // set before the first enemy is asked for.
    fleet.currentSpawnPoint = point;
    for (int i = 0; i < 5; ++i) {
        // The slots are filled in child order, so enemy i lands at x = i.
        engine::SceneObject* enemy = fleet.spawnEnemy("grunt", WaveFormationMovementType::straight, true);
        ASSERT_NE(enemy, nullptr);
        EXPECT_NEAR(enemy->transform().position().x, static_cast<float>(i), 1e-4f);
        // The enemy takes its slot's place but not its parent: it hangs beside the formation, not
        // below it.
        EXPECT_EQ(enemy->transform().parent(), formation.transform().parent());
    }
    // With all five slots taken the sixth request gives null, and it stays that way until
    // resetTemplate() frees the slots.
    EXPECT_EQ(fleet.spawnEnemy("grunt", WaveFormationMovementType::straight, true), nullptr);
    fleet.resetTemplate();
    EXPECT_NE(fleet.spawnEnemy("grunt", WaveFormationMovementType::wiggle, true), nullptr);
}

// A composite enemy placed by a template spawn point brings the enemies its placeholders name,
// each where its placeholder stands; a tag placeholder brings none.
TEST_F(EnemyControllerTest, ACompositeTemplateWithTwoPlaceholdersYieldsThreeEnemies) {
    enemyTemplate("grunt", 0);
    engine::SceneObject& basket = enemyTemplate("basket", 0);
    for (float x : {-2.0f, 2.0f}) {
        engine::SceneObject& seat = world().createTemplate("Seat", &basket.transform());
        seat.transform().setLocalPosition({x, 0, 1});
        seat.addComponent<EnemyTemplate>().templateKey = "grunt";
    }
    world().createTemplate("Lid", &basket.transform()).addComponent<EnemyTagTemplate>();
    // enemyTemplate() listed the basket before it had any seats; this lists it once more and boots
    // the factory with the placeholders in place.
    registerTemplate(basket);
    engine::SceneObject& pointObject = world().createObject("Template Point");
    pointObject.transform().setPosition({1, 4, 12});  // above the play plane
    auto& templatePoint = pointObject.addComponent<EnemyTemplateSpawnPoint>();
    engine::SceneObject* made = templatePoint.spawnEnemy("basket", 0);
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->transform().position().y, GameController::playFieldHeight);
    // The basket itself and the two grunts on its seats; the lid carries only a tag placeholder
    // and adds none.
    EXPECT_EQ(registry->activeEnemyCount(), 3);
    std::vector<float> xs;
    for (const auto& enemy : registry->currentlyActiveEnemies)
        if (enemy->enemyID == "grunt") xs.push_back(enemy->transform().position().x);
    // The order in which the enemies joined the active list is not part of the check, so the
    // positions are sorted first. The point stands at x = 1 and the seats at -2 and 2 from it,
    // giving -1 and 3.
    std::ranges::sort(xs);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], -1, 1e-4f);
    EXPECT_NEAR(xs[1], 3, 1e-4f);
}

}  // namespace
}  // namespace zorbly
