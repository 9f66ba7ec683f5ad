// The shipped enemies, waves and missions load, and fit together.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "player/guns/AutoGun.hpp"
#include "support/WorldFixture.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {
namespace {

// Reads the shipped content directly. Nothing is spawned or stepped here: the tests inspect
// templates and definitions as they come from the content store.
class EnemyContentTest : public testing_support::WorldFixture {
protected:
    EnemyContentTest() {
        engine::addRenderLoaders(content());
        engine::addAudioLoaders(content());
    }
    engine::Content& content() { return world().content(); }
    // Models, clips and materials are assets, the base takes parameters, and the area refers to
    // the main scene's objects.
    bool isTemplate(const std::string& path) {
        // The folder names are matched with slashes on both sides, so they apply at any depth and
        // do not catch a file whose name merely contains one of these words.
        for (const char* folder : {"/models/", "/clips/", "/materials/", "/base/"})
            if (path.find(folder) != std::string::npos) return false;
        return path != "enemies/enemies";
    }
};

TEST_F(EnemyContentTest, EveryEnemyTemplateLoadsWithAnActor) {
    int actors = 0;
    for (const std::string& path : content().list("enemies")) {
        if (!isTemplate(path)) continue;
        SCOPED_TRACE(path);
        engine::SceneObject& made = content().templateAt(path);
        // A template without a controller still has to load, but it is not counted. The lower
        // bound of 30 below keeps the test from passing on an empty or mostly skipped listing.
        if (made.getComponent<EnemyController>()) ++actors;
    }
    EXPECT_GE(actors, 30);
    for (const char* id :
         {"boss_bot_mothership_1", "boss_animal_whale_1", "boss_food_cake_1", "boss_animal_dragon_1"}) {
        SCOPED_TRACE(id);
        auto* boss = content().templateAt(std::string("enemies/") + id).getComponent<EnemyBossController>();
        // Stops the test before the bands are read, since a template without the boss script gives
        // null here.
        ASSERT_NE(boss, nullptr);
        for (auto* band : {&boss->fullHealthActions, &boss->fullToHalfActions, &boss->halfHealthActions,
                           &boss->halfToTenActions, &boss->tenPercentHealthActions})
            EXPECT_FALSE(band->empty());
        // Boss guns carry their own speed: a boss wave gives them none.
        for (auto* band :
             {&boss->fullHealthActions, &boss->halfHealthActions, &boss->tenPercentHealthActions})
            for (const BossSequenceAction& action : *band)
                for (const auto& gun : action.guns) EXPECT_TRUE(gun && gun->bulletSpeed >= 0.01f);
    }
}

TEST_F(EnemyContentTest, MissionsNameShippedWavesAndWavesNameShippedEnemies) {
    // Both sets are filled before they are consulted: enemies before the wave loop, and waves
    // before the mission loop, which looks up its names in them.
    std::set<std::string> waves, enemies;
    for (const std::string& path : content().list("enemies"))
        enemies.insert(path.substr(path.rfind('/') + 1));
    std::set<WaveShape> shapes;
    for (const std::string& path : content().list("waves")) {
        // Missions are listed under "waves" too, but they hold another type of asset and are read
        // in the second loop.
        if (path.starts_with("waves/missions/")) continue;
        SCOPED_TRACE(path);
        const WaveDefinition& wave = content().asset<WaveDefinitionHolder>(path).content;
        // Missions refer to a wave by the name in its definition, so that is collected and not the
        // path.
        waves.insert(wave.name);
        shapes.insert(wave.shape);
        for (const std::string& id : wave.enemies) EXPECT_TRUE(enemies.contains(id)) << id;
    }
    // The set holds each shape once however many waves use it, so its size is the number of
    // different shapes.
    EXPECT_EQ(shapes.size(), 5u);  // every shape is played somewhere
    for (const std::string& path : content().list("waves/missions")) {
        SCOPED_TRACE(path);
        const MissionDefinition& mission = content().asset<MissionDefinitionHolder>(path).content;
        // A mission needs at least one group of waves for each wave it plays; spare groups are
        // allowed.
        EXPECT_GE(static_cast<int>(mission.waveGroups.size()), mission.waveCount);
        for (const WaveList& slot : mission.waveGroups)
            for (const std::string& name : slot.waves) EXPECT_TRUE(waves.contains(name)) << name;
    }
}

}  // namespace
}  // namespace zorbly
