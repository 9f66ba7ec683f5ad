/*
 * Runs the shipped world content through the engine: templates are loaded, terrains are scrolled
 * and swapped, and a critter is borrowed from the pool. The base fixture first swaps its own
 * factory and camera for the world's and runs the configuration text, which fills the loot tables
 * the terrain test reads. That test then drives one terrain machine through all the tables in
 * turn, checking coverage after each frame and the light, music, tags and pool at the end of each
 * terrain. The state carries over from one terrain to the next, so a tile or light left behind by
 * one shows up as a failure in the following one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "fx/LightController.hpp"
#include "fx/SoundLibrary.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {
namespace {

// The world's own content: every template loads, and the plain terrain, configured by the
// configuration text, covers the play camera's view while it scrolls and reverses.
class WorldContentTest : public MoverFixture {
public:
    WorldContentTest() {
        // The loaders are registered before any template or asset is fetched below.
        engine::addRenderLoaders(world().content());
        engine::addAudioLoaders(world().content());
        world().destroyImmediate(factory->sceneObject());  // the world's own factory takes over
        // The play field's camera replaces the fixture's: the world's content refers to it.
        world().destroyImmediate(*engine::Camera::main()->objectRef());
        // Created only after the fixture's camera is gone, so the Camera::main() lookup above
        // cannot pick this play field's camera instead.
        world().instantiate(world().content().templateAt("game/playfield")).setName("Play Field");
        auto& config = world().createObject("Config").addComponent<ConfigurationController>();
        // The content store hands out a const reference while the controller's field takes a
        // mutable pointer, hence the cast.
        config.localConfigFile = &const_cast<engine::TextAsset&>(world().content().text("config"));
        config.loadConfiguration();
        SharedCommands::registerSharedCommands();
        LootDropTableController::registerCommands(CommandDispatch::dispatcher());
        // Runs last, once the configuration is loaded and both sets of commands are registered
        // with the dispatcher.
        CommandDispatch::run("worldDefaults");
    }
};

TEST_F(WorldContentTest, EveryWorldTemplateLoads) {
    for (const std::string& path : world().content().list("world")) {
        // These three folders are skipped because they hold assets that other templates refer to,
        // and not templates themselves.
        if (path.starts_with("world/models/") || path.starts_with("world/materials/") ||
            path.starts_with("world/pictures/"))
            continue;
        EXPECT_NO_THROW(world().content().templateAt(path)) << path;
    }
}

/// The terrain tables that the configuration defines, in the order it names them.
std::vector<std::string> terrainTables(const std::string& config) {
    std::vector<std::string> tables;
    // Matches a table name of lower-case letters and underscores standing between two tabs. A line
    // starting "lootEntry", tab, "ocean_terrain_table", tab yields "ocean_terrain_table", while
    // "all_terrain_tags_table" does not match because it ends differently. A table has one line
    // per entry, so the search below drops repeats and still keeps the order of first appearance,
    // which a sorted set would lose.
    static const std::regex entry("lootEntry\t([a-z_]+_terrain_table)\t");
    for (auto it = std::sregex_iterator(config.begin(), config.end(), entry); it != std::sregex_iterator();
         ++it)
        if (std::find(tables.begin(), tables.end(), (*it)[1].str()) == tables.end())
            tables.push_back((*it)[1]);
    return tables;
}

// Every terrain of the shipped world, 3 and 5 tiles wide: it covers the view while it scrolls,
// reverses and gives way to the next, with its own tag, light, backdrop and music; and no tile
// is lost or lent twice on the way.
class WorldTerrainsTest : public WorldContentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorldTerrainsTest, EveryTerrainCoversTheViewAsItScrollsReversesAndChanges) {
    const bool desktop = GetParam();
    // The marketplace value is set before the world is instantiated and chooses the width of the
    // terrain: "steam" gives five columns and "google" three. With five rows that makes the 25 or
    // 15 blocks expected below.
    EnvironmentController::addEnvironmentValueForKey(std::string(desktop ? "steam" : "google"),
                                                     "marketplaceForLinking");
    world().createObject("Random").addComponent<DeterministicController>();
    world().instantiate(world().content().templateAt("fx/sound"));
    engine::SceneObject& shipped = world().instantiate(world().content().templateAt("world/world"));
    ObjectFactory* worldFactory = ObjectFactory::instance();
    ASSERT_NE(worldFactory, nullptr);
    worldFactory->bootstrap();
    TerrainMachine* terrain = TerrainMachine::instance();
    ASSERT_NE(terrain, nullptr);
    terrain->sceneObject().sendMessage("bootstrap");
    step();
    ASSERT_EQ(terrain->terrainBlocks.size(), desktop ? 25u : 15u);

    const std::vector<std::string> tables = terrainTables(world().content().text("config").text());
    // Guards the loop below: if the pattern found no tables, the loop would run zero times and the
    // test would pass without checking a terrain.
    ASSERT_EQ(tables.size(), 8u) << "three plain terrains and five special ones";
    const auto* tags = LootDropTableController::instance().allLootInTable("all_terrain_tags_table");
    ASSERT_NE(tags, nullptr);
    const auto& library = world().content().asset<SoundLibrary>("fx/library");
    const auto* lights = shipped.transform().find("Lights")->sceneObject().getComponent<LightController>();
    ASSERT_NE(lights, nullptr);
    const engine::Material& ground = world().content().asset<engine::Material>("world/materials/terrain");
    engine::Transform* overlay = shipped.transform().find("Backdrops/Sea Mount/Water Overlay");
    engine::Transform* stars = shipped.transform().find("Backdrops/Camera Mount/Space Background");
    ASSERT_TRUE(overlay && stars);
    engine::SceneObject* water = &overlay->sceneObject();
    engine::SceneObject* space = &stars->sceneObject();

    // A tile is 6 wide, so five columns span 30 and three span 18.
    const float width = desktop ? 30.0f : 18.0f;
    // Tells whether the tiles fill the view at this moment. It takes the rows from the middle
    // column, where x is 0, and needs them to reach from z = -8 to z = 13 without a gap. An empty
    // slot counts as uncovered.
    auto covered = [&] {
        std::vector<float> zs;
        for (const auto& block : terrain->terrainBlocks) {
            if (!block) return false;
            if (std::abs(block->transform().position().x) < 0.01f)
                zs.push_back(block->transform().position().z);
        }
        std::sort(zs.begin(), zs.end());
        // A tile reaches 10 to either side of its centre in z. Rows at -10, 10 and 30 cover -20 to
        // 40 and pass; rows at 10 and 30 start at 0 and fail.
        if (zs.empty() || zs.front() - 10 > -8 || zs.back() + 10 < 13) return false;
        // Neighbouring centres may lie one tile length of 20 apart; the extra 0.01 allows for
        // rounding while they scroll.
        for (std::size_t i = 1; i < zs.size(); ++i)
            if (zs[i] - zs[i - 1] > 20.01f) return false;
        // Only the outermost edges are measured. Columns at -12, -6, 0, 6 and 12 give edges at -15
        // and 15, a span of 30.
        float left = 0, right = 0;
        for (const auto& block : terrain->terrainBlocks) {
            left = std::min(left, block->transform().position().x - 3);
            right = std::max(right, block->transform().position().x + 3);
        }
        return right - left >= width - 0.01f;
    };
    std::vector<engine::Color> keyLights;
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        terrain->replaceTerrainFromTable(table);
        EXPECT_NE(std::find(tags->begin(), tags->end(), terrain->currentTerrainTag), tags->end())
            << "tag \"" << terrain->currentTerrainTag << "\" is no terrain tag";
        EXPECT_TRUE(SoundLibrary::named(library.terrainMusic, table) || library.compound(table))
            << "no music";
        // A cull pass that falls in the swap can leave an old row behind; forward long enough
        // for every row of the old terrain to have gone by.
        for (auto [forward, seconds] : {std::pair{true, 5}, {false, 5}, {true, 15}}) {
            terrain->setMovementDirection(forward);
            // At 60 frames a second the three runs take 300, 300 and 900 frames. The assertion
            // leaves the whole test at the first uncovered frame, so the trace names the terrain
            // and the message gives the direction and frame.
            for (int frame = 0; frame < 60 * seconds; ++frame) {
                step();
                ASSERT_TRUE(covered()) << "forward " << forward << " frame " << frame;
            }
        }
        // By now 25 seconds have passed since the swap was asked for, and it must have finished.
        EXPECT_FALSE(terrain->replacingTerriain);
        const auto* keys = LootDropTableController::instance().allLootInTable(table);
        ASSERT_NE(keys, nullptr);
        // A block's name must be a key of the table now playing, which shows that no tile of the
        // previous terrain is still in the grid. One building tile is accepted although the table
        // need not list it.
        for (const auto& block : terrain->terrainBlocks)
            EXPECT_TRUE(std::find(keys->begin(), keys->end(), block->name()) != keys->end() ||
                        block->name() == "terrain_building_set_cny_4")
                << block->name() << " is left over from another terrain";
        EXPECT_TRUE(std::any_of(lights->lightCollections.begin(), lights->lightCollections.end(),
                                [&](const LightCollection& c) { return c.name == table; }))
            << "no light of its own";
        // Compared with the table's name and not just checked for true, so the water, the shadows
        // and the stars must also be off again on the other terrains.
        EXPECT_EQ(water->isActive(), table == "ocean_terrain_table");
        EXPECT_EQ(terrain->terrainHasShadows, table == "ocean_terrain_table");
        EXPECT_EQ(space->isActive(), table == "space_terrain_table");
        // The ground material is one shared asset, so its colour is copied here, before the next
        // terrain's light can change it.
        keyLights.push_back(ground.getColor("_Colour"));
    }
    // Each tile in the grid is one loan from the pool. After eight terrains a higher count would
    // mean that swapped-out tiles were never given back, a lower one that a tile still in use was.
    EXPECT_EQ(worldFactory->objectPool().lentCount(), terrain->terrainBlocks.size());
    // Only neighbours in the order of play are compared; two terrains further apart may share a
    // colour.
    for (std::size_t i = 1; i < keyLights.size(); ++i)
        EXPECT_NE(keyLights[i], keyLights[i - 1]) << tables[i] << " is lit as the terrain before it";
}

// The parameter is the desktop flag: false runs the grid three wide, true the one five wide.
INSTANTIATE_TEST_SUITE_P(ThreeAndFiveWide, WorldTerrainsTest, ::testing::Values(false, true));

TEST_F(WorldContentTest, ACritterTakesALookPopsInAndRunsOff) {
    world().instantiate(world().content().templateAt("world/world"));
    ObjectFactory* worldFactory = ObjectFactory::instance();
    ASSERT_NE(worldFactory, nullptr);
    worldFactory->bootstrap();
    engine::SceneObject* critter = worldFactory->pooledObject(worldFactory->bramblefordCritter.get());
    ASSERT_NE(critter, nullptr);
    engine::SceneObject& body = critter->transform().find("Body")->sceneObject();
    // The critter starts almost invisible, below a fifth of its size, and has grown to full size
    // 30 frames later.
    EXPECT_LT(body.transform().localScale().x, 0.2f);
    step(30);
    EXPECT_NEAR(body.transform().localScale().x, 1, 1e-3f);
    EXPECT_NE(body.getComponent<engine::MeshRenderer>()->mesh.get(), nullptr);
    // It may run to either side, so only the distance from the middle counts.
    EXPECT_GT(std::abs(critter->transform().position().x), 0.5f);
    worldFactory->returnPooledObject(critter);
    EXPECT_EQ(worldFactory->objectPool().lentCount(), 0u);
}

}  // namespace
}  // namespace zorbly
