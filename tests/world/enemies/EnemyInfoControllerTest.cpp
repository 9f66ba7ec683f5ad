/*
 * Feeds a bare registry with configuration lines and enemy notifications and checks what it
 * answers. Kinds come in as tab-separated lines through CommandDispatch and are read back by id or
 * by tags; enemies in play come and go through the notification hub. The terrain's current tag is
 * shared state that narrows the tag queries, so the terrain test sets it before each group of
 * questions.
 */
#include "world/enemies/EnemyInfoController.hpp"

#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {
namespace {

class EnemyInfoControllerTest : public MoverFixture {
protected:
    EnemyInfoControllerTest() {
        registry = &world().createObject("Registry").addComponent<EnemyInfoController>();
        registry->bootstrap();
        terrain = &world().createObject("Terrain").addComponent<TerrainMachine>();
        // "snow" and "desert" go into the terrain table and "animal" stays out of it, so the
        // terrain test has two binding tags and an ordinary one.
        for (const char* tag : {"snow", "desert"})
            LootDropTableController::instance().addLootEntry("all_terrain_tags_table", tag, 1);
    }
    static void config(const std::string& line) { CommandDispatch::execute(line); }
    EnemyController& actor(const std::string& name, float health) {
        auto& enemy = world().createObject(name).addComponent<EnemyController>();
        enemy.health = health;
        return enemy;
    }
    EnemyInfoController* registry = nullptr;
    TerrainMachine* terrain = nullptr;
};

TEST_F(EnemyInfoControllerTest, ConfigurationLinesDefineKindsWithTheirTagsAndAnimations) {
    config("enemyConfig\tbot_a\t3\t10\tBot\tRare");
    config("enemyConfig\tboss_a\t40\t500\tbot\tBOSS");
    config("enemyConfig\tbot_a\t5\t20\tbot");
    // A line with nothing but an id still defines a kind; its health and score read as 0.
    config("enemyConfig\tbare");
    config("animationConfig\tboss_a\t12\tframe1\tframe2");
    // No kind has this id, so the line must leave the defined kinds as they are.
    config("animationConfig\tnobody\t12\tframe1");

    ASSERT_NE(registry->infoForEnemy("bot_a"), nullptr);
    EXPECT_FLOAT_EQ(registry->infoForEnemy("bot_a")->health, 5);  // the later line wins by id
    EXPECT_EQ(registry->enemyList.size(), 4u);                    // and both stay listed
    EXPECT_TRUE(registry->infoForEnemy("boss_a")->isBoss);
    EXPECT_EQ(registry->infoForEnemy("boss_a")->myAnimation->frame(5), "frame1");
    EXPECT_FLOAT_EQ(registry->infoForEnemy("bare")->health, 0);
    EXPECT_EQ(registry->infoForEnemy("bare")->score, 0);
    // The later bot_a line has no rare tag, so this match comes from the earlier entry. That entry
    // was written with Bot and Rare, so the case of a tag does not count.
    EXPECT_EQ(registry->allEnemyIDsThatMatchTags(std::vector<std::string>{"bot", "rare"}),
              std::vector<std::string>{"bot_a"});
    EXPECT_EQ(registry->infoForEnemy("bot_a")->toString(), "{bot_a} 5 20[bot_a]");
}

TEST_F(EnemyInfoControllerTest, TerrainTagsBindEnemiesToTheirTerrain) {
    config("enemyConfig\tanywhere\t1\t1\tanimal");
    config("enemyConfig\tsnowy\t1\t1\tanimal\tsnow");
    config("enemyConfig\tsandy\t1\t1\tanimal\tdesert");
    // A leading minus shuts the kind out of that terrain and leaves it free on the others.
    config("enemyConfig\tnotOnSnow\t1\t1\tanimal\t-snow");
    const std::vector<std::string> animal{"animal"};
    terrain->currentTerrainTag = "snow";
    EXPECT_EQ(registry->allEnemyIDsThatMatchTags(animal), (std::vector<std::string>{"anywhere", "snowy"}));
    terrain->currentTerrainTag = "desert";
    // With no tags asked for, the terrain alone decides: snowy drops out and the other three stay.
    // Ids come back in lower case, so notOnSnow reads notonsnow.
    EXPECT_EQ(registry->allEnemyIDsThatMatchTags({}),
              (std::vector<std::string>{"anywhere", "sandy", "notonsnow"}));
    EXPECT_TRUE(registry->allEnemyIDsThatMatchTags(std::vector<std::string>{"food"}).empty());

    // A wave's list of kept ids is written over in place, longer or shorter than it was.
    std::vector<engine::KeptText> kept{"stale", "ids", "from", "before", "this"};
    const auto texts = [&] { return std::vector<std::string>(kept.begin(), kept.end()); };
    terrain->currentTerrainTag = "snow";
    // Five stale entries shrink to two here, and the desert query below grows the same list to
    // three; a leftover entry would show in either comparison.
    registry->allEnemyIDsThatMatchTags(animal, kept);
    EXPECT_EQ(texts(), (std::vector<std::string>{"anywhere", "snowy"}));
    terrain->currentTerrainTag = "desert";
    registry->allEnemyIDsThatMatchTags({}, kept);
    EXPECT_EQ(texts(), (std::vector<std::string>{"anywhere", "sandy", "notonsnow"}));
}

TEST_F(EnemyInfoControllerTest, TheActiveListFollowsSpawnsDeathsCullsAndRestarts) {
    auto& hub = Tarnwick::NotificationServer::instance();
    EnemyController& a = actor("A", 2);
    EnemyController& b = actor("B", 3);
    EnemyController& c = actor("C", 4);
    for (EnemyController* e : {&a, &b, &c}) hub.postNotification("EnemyWasSpawnedNotification", e);
    EXPECT_EQ(registry->activeEnemyCount(), 3);
    EXPECT_FLOAT_EQ(registry->activeHealthOnScreen(), 9);
    // Both notifications take an enemy off the active list, but only the destroyed one counts as a
    // kill: three active become one, with one kill.
    hub.postNotification("EnemyWasDestroyedNotification", &b);
    hub.postNotification("EnemyWasCulledNotification", &c);
    EXPECT_EQ(registry->activeEnemyCount(), 1);
    EXPECT_EQ(registry->totalEnemyKilledCount, 1);
    // All three actors stand at the same spot, so finding just one shows that the range search
    // leaves out those no longer active.
    EXPECT_EQ(registry->enemiesWithinRange({0, 0, 0}, 1).size(), 1u);
    hub.postNotification("GameShouldRestartNotification");
    EXPECT_EQ(registry->activeEnemyCount(), 0);
    EXPECT_EQ(registry->totalEnemyKilledCount, 0);
}

}  // namespace
}  // namespace zorbly
