/*
 * Plays a single wave definition against a bare playlist and counts how often its end callback
 * runs. One fixture builds the world, the registry and a wave of the command shape; each test
 * changes a few settings, calls play and steps frames until the callback is due. Living enemies
 * reach the registry through spawn and cull notifications, so the end triggers can be driven
 * without real spawning. A second fixture adds templates and a five-slot formation for the fleet
 * routine. The remaining tests query the wave directly for picks, formation keys, movement types,
 * text forms and content errors.
 */
#include "world/waves/WaveDefinition.hpp"

#include <gtest/gtest.h>

#include <map>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/waves/MissionDefinition.hpp"

namespace zorbly {
namespace {

class WaveDefinitionTest : public MoverFixture {
protected:
    WaveDefinitionTest() {
        world().createObject("Streams").addComponent<DeterministicController>();
        registry = &world().createObject("Registry").addComponent<EnemyInfoController>();
        registry->bootstrap();
        playlist = &world().createObject("Playlist").addComponent<PlaylistController>();
        game->playerIsActive = true;
        wave.name = "test_wave";
        wave.shape = WaveShape::command;
        wave.forceExit = false;  // as a mission slot leaves it unless it asks
    }
    void play() {
        wave.play(*playlist, [this] { ++ends; });
    }
    // Converts seconds to whole frames at 60 a second. Adding 0.5 before the cast rounds to the
    // nearest frame, so a product that lands just under a whole number does not lose one: 0.3 s
    // gives 18 frames.
    void stepSeconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
    // An enemy the registry counts as alive.
    EnemyController& alive(float health) {
        auto& enemy = world().createObject("Alive").addComponent<EnemyController>();
        enemy.health = health;
        // Creating the component is not enough: this notification is what makes the registry count
        // the enemy. Health is filled in first, so an observer finds the final value.
        Tarnwick::NotificationServer::instance().postNotification("EnemyWasSpawnedNotification", &enemy);
        return enemy;
    }

    EnemyInfoController* registry = nullptr;
    PlaylistController* playlist = nullptr;
    WaveDefinition wave;
    // Never reset between plays, so the expectations in a test are running totals.
    int ends = 0;
};

TEST_F(WaveDefinitionTest, AShortTimedWaveEndsWithoutPolling) {
    wave.waveTime.value = 0;
    play();
    // Even a wave of zero length does not call back from inside play; the end comes with the next
    // frame.
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1);
    wave.waveTime.value = 0.2f;  // under the poll interval: ends after its own time
    play();
    // Nine frames of the twelve that 0.2 s takes. The six that follow bring the total to 15, past
    // the wave's own time.
    stepSeconds(0.15f);
    EXPECT_EQ(ends, 1);
    stepSeconds(0.1f);
    EXPECT_EQ(ends, 2);
}

TEST_F(WaveDefinitionTest, TheZeroEnemyShortcutAndTheHardTimeLimit) {
    // Ten seconds is far beyond what the test steps, so neither end below can come from the wave's
    // own time.
    wave.waveTime.value = 10;
    play();
    stepSeconds(0.3f);
    EXPECT_EQ(ends, 1);  // nobody alive: the first poll ends it
    // One living enemy switches off the zero-enemy shortcut, which leaves the hard limit as the
    // only way to end the second play.
    alive(1);
    wave.maxWaveTime = 0.5f;
    play();
    stepSeconds(0.6f);
    // The 0.5 s limit has passed, yet the wave still runs: the limit takes effect at a later poll,
    // here somewhere between 0.6 and 0.8 s, not on the exact frame.
    EXPECT_EQ(ends, 1);
    stepSeconds(0.2f);
    EXPECT_EQ(ends, 2);
}

TEST_F(WaveDefinitionTest, UnitsAndHealthTriggersEndACommandWaveOnceFewEnoughAreLeft) {
    EnemyController& a = alive(5);
    alive(5);
    wave.waveEndTriggerType = WaveEndTriggerType::lessThanUnits;
    // The threshold is inclusive despite the trigger's name: two alive keep the wave going, and
    // one left, equal to the minimum, ends it.
    wave.minimumUnits.value = 1;
    play();
    stepSeconds(1);
    EXPECT_EQ(ends, 0);
    // The cull is only announced; the object stays in the world with its 5 health. The registry
    // must drop it from both its unit count and its health total, or the health part below would
    // see 10 instead of 5.
    Tarnwick::NotificationServer::instance().postNotification("EnemyWasCulledNotification", &a);
    stepSeconds(0.3f);
    EXPECT_EQ(ends, 1);

    wave.waveEndTriggerType = WaveEndTriggerType::lessThanHealth;
    wave.minimumHealth.value = 4;
    play();
    stepSeconds(1);
    EXPECT_EQ(ends, 1);  // 5 health left
    // Changed while the wave is running: the trigger reads its threshold at each poll, not once at
    // play. Equality ends the wave here too, 5 left against a minimum of 5.
    wave.minimumHealth.value = 5;
    stepSeconds(0.3f);
    EXPECT_EQ(ends, 2);
}

TEST_F(WaveDefinitionTest, NoPollRunsWhileTheGameIsPausedOrNoRunIsActive) {
    wave.waveTime.value = 0.5f;
    play();
    game->gameIsPaused = true;
    // Nobody is alive, so the first poll to run would end the wave. Two seconds without an end
    // show that none did.
    stepSeconds(2);
    EXPECT_EQ(ends, 0);
    game->gameIsPaused = false;
    stepSeconds(0.8f);
    EXPECT_EQ(ends, 1);
}

TEST_F(WaveDefinitionTest, HealthCountingGivesUpOnSpawnsThatAddNoHealth) {
    wave.shape = WaveShape::single;
    wave.countType = WaveCountType::maxHealth;
    // No template has this name, so the spawns add no health and a count measured in health would
    // never reach its goal. The cap of 20 attempts is what lets the wave finish.
    wave.enemies = {"unknown_enemy"};
    wave.waveEndTriggerType = WaveEndTriggerType::lessThanUnits;
    play();
    step(30);
    EXPECT_EQ(wave.currentCount, 20);
    EXPECT_EQ(ends, 1);  // and the end poll started
}

TEST_F(WaveDefinitionTest, CountsAndPicksFollowTheirSettings) {
    wave.shape = WaveShape::single;
    wave.spawnCount.value = 12;
    wave.enemies = {"a", "b", "c"};
    wave.initialSpawnDelay = 1;
    play();
    // Checked before any step: the first batch is spawned within play itself. The next two frames
    // add 5 and then 2 to reach 12.
    EXPECT_EQ(wave.currentCount, 5);  // at most five a frame
    // Each spawn pushes the delay on by 0.5 from the initial 1, so five of them give 3.5.
    EXPECT_FLOAT_EQ(wave.spawnDelay, 1 + 5 * 0.5f);
    step(2);
    EXPECT_EQ(wave.currentCount, 12);
    EXPECT_EQ(wave.enemyIndex, 3);  // sequential: the cursor wraps at the next pick

    wave.pickType = WaveEnemyPickType::pickOne;
    // Runs after the pick type is changed, because the single enemy has to be chosen under the new
    // setting. With three names, ten fresh even draws would all match the first only about once in
    // 59,000 runs.
    wave.preload();
    const std::string first = wave.nextEnemy();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(wave.nextEnemy(), first);
}

// A formation of five slots with its enemies placed by the wave's fleet routine, as a fleet wave's
// play does once the playlist has placed the formation.
class FleetWaveTest : public WaveDefinitionTest {
protected:
    FleetWaveTest() {
        engine::SceneObject& grunt = world().createTemplate("grunt");
        // Standing still keeps the enemies in the field, so none is culled while the tests count
        // them.
        grunt.addComponent<MovementSimpleForward>().speed = 0;
        grunt.addComponent<EnemyController>();
        auto& list = world().createTemplate("Templates").addComponent<ListOfTemplates>();
        // The list has to be filled and handed to the factory before bootstrap, which sets the
        // factory up from it.
        list.templates.emplace_back(&grunt);
        factory->objectList = &list;
        factory->bootstrap();
        engine::SceneObject& formation = world().createObject("Formation");
        fleet = &formation.addComponent<EnemyFleetTemplate>();
        for (int i = 0; i < 5; ++i) world().createObject("Slot", &formation.transform());
        wave.shape = WaveShape::fleet;
        wave.enemies = {"grunt"};
        wave.spawnCount.value = 12;
        wave.waveEndTriggerType = WaveEndTriggerType::lessThanUnits;
        // Far above the five enemies the formation can hold, so the trigger is already met and the
        // first end poll to run ends the wave. That makes the end count show whether a poll was
        // started.
        wave.minimumUnits.value = 100;
    }
    void fly() {
        play();
        fleet->resetTemplate();
        wave.spawnFleetCountWithRateLimit(*fleet);
    }
    EnemyFleetTemplate* fleet = nullptr;
};

TEST_F(FleetWaveTest, AFullFormationCountsItsAttemptsAndThenStartsTheEndPoll) {
    fly();
    step(3);
    // Twelve attempts meet five slots: five place an enemy and the other seven are counted all the
    // same. If only successes counted, the routine would never reach 12.
    EXPECT_EQ(wave.currentCount, 12);
    EXPECT_EQ(registry->activeEnemyCount(), 5);
    stepSeconds(0.3f);
    EXPECT_EQ(ends, 1);
}

TEST_F(FleetWaveTest, AFleetThatOutlivesAGameOverLeavesTheEndToTheContinue) {
    fly();
    // Set before the frames in which the spawning finishes, since that is when the fleet routine
    // would otherwise start the end poll.
    playlist->gameOver = true;
    playlist->stopAllRoutines();
    step(3);
    EXPECT_EQ(wave.currentCount, 12);  // the formation's own routine runs on
    playlist->gameOver = false;
    stepSeconds(2);
    // Clearing the game over does not revive the end: the spawning finished while it was set and
    // left no poll behind. A poll started by both the fleet and the continue could end the wave
    // twice.
    EXPECT_EQ(ends, 0);
    wave.continueWave(*playlist, [this] { ++ends; });
    stepSeconds(2);
    EXPECT_EQ(ends, 1);  // once, from the continue's own poll
}

TEST_F(WaveDefinitionTest, ARandomFormationComesUpAsCloudTwiceAsOften) {
    for (const char* key : {"vee", "square", "diamond", "row", "cloud"})
        EnvironmentController::addEnvironmentValueForKey(std::string("fleet_") + key,
                                                         std::string("fleet ") + key + " key");
    std::map<std::string, int> counts;
    // Cloud holds two of six equal shares, so 3000 draws give about 1000 clouds and 500 of each
    // other formation.
    for (int i = 0; i < 3000; ++i) ++counts[wave.fleetKey()];
    // Comes before the lookups below, because indexing a map adds a missing key and would hide a
    // formation that was never drawn.
    EXPECT_EQ(counts.size(), 5u);
    EXPECT_NEAR(counts["fleet_cloud"] / static_cast<float>(counts["fleet_vee"]), 2.0f, 0.4f);
}

TEST_F(WaveDefinitionTest, ARandomMovementIsNeverAZoneJumper) {
    wave.formationMovement = WaveFormationMovementType::random;
    bool sawRandom = false;
    for (int i = 0; i < 500; ++i) {
        const auto m = wave.movementType();
        EXPECT_NE(m, WaveFormationMovementType::zoneJumper);
        // The draw may return random itself, so a caller can still receive that value and has to
        // handle it.
        sawRandom = sawRandom || m == WaveFormationMovementType::random;
    }
    EXPECT_TRUE(sawRandom);
}

TEST_F(WaveDefinitionTest, TextFormsNameTheWave) {
    wave.enemyFilter = MultiListType::list;
    wave.enemies = {"a", "b"};
    EXPECT_EQ(wave.description(),
              "test_wave:shape=command:type=list[\"a\",\"b\"]:endTrigger=timedWave:waveTime=5");
    EXPECT_EQ(wave.flags(), "---A--Z--0-");
}

// A command wave spawns nothing, so the content check asks it for no enemies or spawn point; any
// other shape with the same empty lists is reported.
TEST_F(WaveDefinitionTest, TheContentCheckAsksNoEnemiesOfACommandWave) {
    QuestDefinition quest;
    MissionDefinition mission;
    wave.validationPass(*playlist, quest, mission);
    EXPECT_EQ(playlist->validationErrors, std::vector<std::string>{});
    wave.shape = WaveShape::single;
    wave.validationPass(*playlist, quest, mission);
    // Errors pile up in the playlist; the first pass left none, so both belong to this one. The
    // assert stops the test before the indexing below could run past the end.
    ASSERT_EQ(playlist->validationErrors.size(), 2u);
    EXPECT_NE(playlist->validationErrors[0].find("No Enemies Found"), std::string::npos);
    EXPECT_NE(playlist->validationErrors[1].find("Cannot find a spawn point"), std::string::npos);
}

}  // namespace
}  // namespace zorbly
