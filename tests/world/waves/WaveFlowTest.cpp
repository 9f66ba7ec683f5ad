// A mission that plays a wave of each spawning shape through the playlist's spawn points: every
// enemy spawns, flies through the field, is culled or killed, and is back in its pool at the end.
#include <gtest/gtest.h>

#include <deque>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/EnemyMovers.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/spawn/SpawnController.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {
namespace {

// Sets up what a mission needs to run from spawn to pool: registry, templates, spawn points and
// playlist. The helpers add waves to the playlist and build the mission slots that refer to them
// by name.
class WaveFlowTest : public MoverFixture {
protected:
    WaveFlowTest() {
        world().createObject("Streams").addComponent<DeterministicController>();
        registry = &world().createObject("Registry").addComponent<EnemyInfoController>();
        // A flat curve of 1, so as a scale it leaves values as they are.
        registry->countVsHealthScale = engine::AnimationCurve::constant(0, 100, 1);
        registry->bootstrap();
        CommandDispatch::execute("enemyConfig\tgrunt\t2\t10\tbot");
        // The key matches the name of the formation template registered below and the row
        // formation type that the wave helper sets.
        EnvironmentController::addEnvironmentValueForKey("fleet_row", "fleet row key");
        game->playerIsActive = true;
        game->enemyContainer = &world().createObject("Enemies");
        game->enemyContainer->setTag("enemyContainer");
        engine::SceneObject& anchor = world().createObject("Entry Anchor");
        anchor.transform().setPosition({5, 1, 9});
        game->enemyColliderWaypointAnchor = &anchor;
        registerTemplates();
        engine::SceneObject& points = world().createObject("Points");
        point<EnemyTemplateSpawnPoint>(points, "Top");
        point<EnemyBossSpawnPoint>(points, "BossSpawn");
        auto& spawns = world().createObject("Spawns").addComponent<SpawnController>();
        spawns.spawnParent = &points;
        // The spawn points must already hang under the parent, and the parent must be assigned,
        // before the controller is bootstrapped.
        spawns.bootstrap();
        playlist = &world().createObject("Playlist").addComponent<PlaylistController>();
        playlist->spawns = &spawns;
        playlist->defaultSpawnPoint = "top";
        auto& hub = Tarnwick::NotificationServer::instance();
        // Counts notifications, not objects, so an enemy announced twice would show up in the
        // totals.
        hub.addObserver(registry->objectRef(), "EnemyWasSpawnedNotification", [this] { ++spawned; });
        hub.addObserver(registry->objectRef(), "EnemyWasCulledNotification", [this] { ++culled; });
        step();
    }
    template <class P>
    void point(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& made = world().createObject(name, &parent.transform());
        // Half a turn about the vertical axis makes forward point towards negative z, so an enemy
        // that starts here with this heading flies down the field from z 12.
        made.transform().setPositionAndRotation({0, 1, 12}, engine::Quaternion::euler(0, 180, 0));
        made.addComponent<P>();
    }
    void registerTemplates() {
        engine::SceneObject& grunt = world().createTemplate("grunt");
        grunt.addComponent<MovementSimpleForward>().speed = 8;
        auto& actor = grunt.addComponent<EnemyController>();
        auto& box = grunt.addComponent<engine::BoxCollider>();
        box.setEnabled(false);
        actor.mainCollider = &box;
        actor.geometry = &world().createTemplate("Geometry", &grunt.transform());
        engine::SceneObject& row = world().createTemplate("fleet_row");
        row.addComponent<EnemyFleetTemplate>();
        // The offsets are 2i - 2, which puts the slots at x -2, 0 and 2, centred on the formation.
        // Three slots match the three enemies asked of the row wave.
        for (int i = 0; i < 3; ++i)
            world()
                .createTemplate("Slot", &row.transform())
                .transform()
                .setLocalPosition({2.0f * i - 2, 0, 0});
        auto& list = world().createTemplate("Templates").addComponent<ListOfTemplates>();
        list.templates = {&grunt, &row};
        factory->objectList = &list;
        factory->bootstrap();
    }
    // Builds a wave and enters it in both the playlist's list and its name map; mission slots find
    // it by that name. Names must be unique within a test, since a repeated one would replace the
    // earlier map entry while the list kept both.
    WaveDefinition& wave(const std::string& name, WaveShape shape, int count) {
        WaveDefinition& made = waves.emplace_back();
        made.name = name;
        made.shape = shape;
        made.enemies = {"grunt"};
        made.spawnCount.value = count;
        made.formationType = WaveFormationType::row;
        made.waveSpawnType = WaveSpawnType::randomList;
        made.spawns = {shape == WaveShape::boss ? "BossSpawn" : "Top"};
        playlist->waves.push_back(&made);
        playlist->waveMap[name] = &made;
        return made;
    }
    // A mission slot holding one wave. The trigger is set on the slot, and the 20 s limit stops a
    // wave whose trigger is never met from holding up the mission for good.
    static WaveList slot(const std::string& name, WaveEndTriggerType trigger) {
        WaveList made;
        made.waves = {name};
        made.waveEndTriggerType = trigger;
        made.maxWaveTime = 20;
        return made;
    }
    // Counts what the pool still has out, formations as well as enemies. Inactive objects are
    // swept back first; otherwise those that are finished but not yet collected would count as
    // lent.
    int lent() {
        factory->objectPool().returnInactiveObjects();
        return static_cast<int>(factory->objectPool().activeItems().size());
    }

    EnemyInfoController* registry = nullptr;
    PlaylistController* playlist = nullptr;
    // A deque, because the playlist keeps pointers to the waves and tests hold references: adding
    // at the end of a deque leaves existing elements in place, where a vector could move them.
    std::deque<WaveDefinition> waves;
    int spawned = 0, culled = 0;
};

TEST_F(WaveFlowTest, EveryShapeSpawnsFliesOutAndReturnsToItsPool) {
    wave("singles", WaveShape::single, 4).formationMovement = WaveFormationMovementType::straight;
    wave("row", WaveShape::fleet, 3);
    wave("boss", WaveShape::boss, 1);
    // The helper lists a grunt here as well, but a command wave spawns nothing, so the expected
    // total is 4 + 3 + 1 = 8.
    wave("pause", WaveShape::command, 0);
    MissionDefinition mission;
    mission.waveGroups = {
        slot("singles", WaveEndTriggerType::lessThanUnits), slot("row", WaveEndTriggerType::lessThanHealth),
        slot("boss", WaveEndTriggerType::lessThanUnits), slot("pause", WaveEndTriggerType::timedWave)};
    mission.waveCount = 4;
    int completions = 0;
    mission.playMission(*playlist, [&completions] { ++completions; });
    // Stops at the first completion or after 2400 frames, 40 s of play, so a mission that hangs
    // fails the check below instead of looping forever.
    for (int frame = 0; frame < 60 * 40 && completions == 0; ++frame) step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spawned, 8);
    // Nothing in this test damages the enemies, so each of them has to leave by being culled.
    EXPECT_EQ(culled, 8);
    EXPECT_EQ(registry->activeEnemyCount(), 0);
    EXPECT_EQ(playlist->waveCount, 4);
    step(2);
    EXPECT_EQ(lent(), 0);  // the formation too
}

TEST_F(WaveFlowTest, EnemiesShotDownEndAHealthWaveAndGoBackToThePool) {
    WaveDefinition& singles = wave("singles", WaveShape::single, 3);
    singles.formationMovement = WaveFormationMovementType::straight;
    // Slow enough that the enemies are still in the field when they are shot.
    singles.movementSpeed.value = 1;
    MissionDefinition mission;
    mission.waveGroups = {slot("singles", WaveEndTriggerType::lessThanHealth)};
    mission.waveCount = 1;
    int completions = 0;
    mission.playMission(*playlist, [&completions] { ++completions; });
    step(3);
    // An assert, because without three living enemies the kills below would prove nothing.
    ASSERT_EQ(registry->activeEnemyCount(), 3);
    // Walks a copy: a kill takes the enemy out of the registry's list, and changing that list
    // during the loop would invalidate its iterators.
    for (auto& enemy : std::vector(registry->currentlyActiveEnemies)) enemy->takeDamage(5);
    // Twenty frames, a third of a second, are enough for an end poll to see that no health is
    // left.
    step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(registry->totalEnemyKilledCount, 3);
    // Just over three seconds, as a killed enemy may go back to the pool some time after the
    // mission has already completed.
    step(3 * 60 + 5);
    EXPECT_EQ(lent(), 0);
}

}  // namespace
}  // namespace zorbly
