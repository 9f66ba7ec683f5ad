/*
 * Tests the special terrains that take over certain tables from a terrain machine, and the
 * decoration of a single tile. The fixture puts the machine and two special terrains on one object
 * with 15 blocks, so that replaceTerrainFromTable can pass a table to the terrain whose prefix
 * claims it. The western and ocean terrains are added by the tests that need them and react to the
 * terrain notification, which those tests also post by hand. An observer collects the posted table
 * names in changes, which shows whether a switch took place.
 */
#include "world/terrain/SpecialTerrains.hpp"

#include <gtest/gtest.h>

#include <set>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/MovementTreadmill.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/terrain/TerrainMachine.hpp"
#include "world/terrain/TileDecoration.hpp"

namespace zorbly {
namespace {

using engine::SceneObject;
using Tarnwick::NotificationServer;

class SpecialTerrainsTest : public MoverFixture {
public:
    SpecialTerrainsTest() {
        // Set before the machine is built, because this value gives rows of three blocks, the
        // width that rowPattern counts on.
        EnvironmentController::addEnvironmentValueForKey(std::string("google"), "marketplaceForLinking");
        auto& list = world().createObject("Templates").addComponent<ListOfTemplates>();
        for (const char* name : {"hop_a_centre", "hop_a_edge", "hop_b_centre", "hop_b_edge", "cny_4",
                                 "terrain_building_set_cny_4", "cny_drawn"}) {
            SceneObject& tile = world().createTemplate(name);
            tile.addComponent<PooledComponent>();
            list.templates.emplace_back(&tile);
        }
        factory->objectList = &list;
        // The base fixture bootstrapped the factory before it had a list of templates, so it is
        // bootstrapped again now that one is set.
        factory->bootstrap();
        // The table holds only hop_a_edge, yet the expected rows also show the centre tiles and
        // the B pair, so those tiles come from the four names set on the component below.
        LootDropTableController::instance().addLootEntry("hopply_terrain_table", "hop_a_edge", 1);

        SceneObject& object = world().createObject("Terrain");
        object.setActive(false);
        for (int i = 0; i < 15; ++i) world().createObject("block", &object.transform());
        machine = &object.addComponent<TerrainMachine>();
        object.addComponent<MovementTreadmill>();
        hopply = &object.addComponent<SpecialTerrainHopply>();
        hopply->centerA = "hop_a_centre";
        hopply->edgeA = "hop_a_edge";
        hopply->centerB = "hop_b_centre";
        hopply->edgeB = "hop_b_edge";
        cny = &object.addComponent<SpecialTerrainCny>();
        machine->terrainRoot = &object;
        object.setActive(true);
        // Registered before bootstrap, so a post made during bootstrap would be recorded as well.
        // The tests that compare the whole list depend on there being none.
        NotificationServer::instance().addObserver(
            machine->objectRef(), "TerrainDidChangeNotification",
            [this](const engine::Value& v) { changes.push_back(v.asText()); });
        machine->bootstrap();
    }
    // Joins the names of a row's three blocks in list order, with a space after each, hence the
    // trailing space in the expected strings. Row 1 reads blocks 3, 4 and 5.
    std::string rowPattern(int row) const {
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += machine->terrainBlocks[static_cast<std::size_t>(row * 3 + i)]->name() + " ";
        return out;
    }

    TerrainMachine* machine = nullptr;
    SpecialTerrainHopply* hopply = nullptr;
    SpecialTerrainCny* cny = nullptr;
    std::vector<std::string> changes;
};

TEST_F(SpecialTerrainsTest, TablesAreClaimedByTheirLowerCasedPrefix) {
    EXPECT_TRUE(cny->shouldHandleTable("CNY_TERRAIN_TABLE_night"));
    // The prefix must stand at the start of the name; finding it further along is not enough.
    EXPECT_FALSE(cny->shouldHandleTable("old_cny_terrain_table"));
    EXPECT_TRUE(hopply->shouldHandleTable("hopply_terrain_table"));
}

TEST_F(SpecialTerrainsTest, AHopplySwitchRebuildsAlternatingRowsAtOnceAndPosts) {
    machine->replaceTerrainFromTable("hopply_terrain_table_day");
    EXPECT_FALSE(machine->replacingTerriain);
    EXPECT_EQ(changes, std::vector<std::string>{"hopply_terrain_table_day"});
    const std::string a = "hop_a_edge hop_a_centre hop_a_edge ";
    const std::string b = "hop_b_edge hop_b_centre hop_b_edge ";
    for (int row = 0; row < 5; ++row) EXPECT_EQ(rowPattern(row), row % 2 ? b : a) << "row " << row;
    // Rows 0 to 4 run A, B, A, B, A, so the alternation has to go on with B.
    EXPECT_TRUE(hopply->flipFlop);  // the next row added is a B row
}

TEST_F(SpecialTerrainsTest, AnUndefinedSpecialTableChangesNothingButTheName) {
    // The name has the prefix that the festival terrain claims, but no loot entry defines the
    // table in this test, so the blocks stay as they were and nothing is posted.
    machine->replaceTerrainFromTable("cny_terrain_table");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(machine->currentTable, "cny_terrain_table");
    EXPECT_EQ(machine->terrainBlocks[0]->name(), "block");
}

TEST_F(SpecialTerrainsTest, TheWesternCounterNamesTheSecretPilotAtItsThreshold) {
    auto store = std::make_shared<MapPlayerStore>();
    // Installed before the terrain is created, so that its counter and unlock go into a map the
    // test can read.
    PlayerStore::install(store);
    auto& western = world().createObject("Western").addComponent<SpecialTerrainWestern>();
    western.unlockCharacterID = "gungun";
    western.enemiesToKill = 3;
    step();
    NotificationServer& hub = NotificationServer::instance();
    hub.postNotification("TerrainDidChangeNotification", engine::Value(std::string("Western_Terrain_Table")));
    // Four deaths against a threshold of 3: the pilot's id is stored, and the counter does not
    // stop at the threshold but goes on to 4.
    for (int kill = 0; kill < 4; ++kill) hub.postNotification("EnemyDidDieNotification");
    EXPECT_EQ(store->stringForKey("SecretUnlockCharacterID"), "gungun");
    EXPECT_EQ(store->stringForKey("GunGunUnlockDeathCounter"), "4");
    // Moving to another table ends the counting, so the fifth death leaves the counter at 4.
    hub.postNotification("TerrainDidChangeNotification", engine::Value(std::string("plain")));
    hub.postNotification("EnemyDidDieNotification");
    EXPECT_EQ(store->stringForKey("GunGunUnlockDeathCounter"), "4");
}

TEST_F(SpecialTerrainsTest, OnTheFestivalStreetsAboutFiveRowsInNineAreTheUniformSet) {
    world().createObject("Random").addComponent<DeterministicController>();
    // The table can yield just this one tile, so a drawn row is told from a uniform row by its
    // names alone.
    LootDropTableController::instance().addLootEntry("cny_terrain_table", "cny_drawn", 1);
    int uniform = 0, rows = 0;
    for (int rebuild = 0; rebuild < 60; ++rebuild) {
        machine->currentTable.clear();  // so that each switch rebuilds
        machine->replaceTerrainFromTable("cny_terrain_table");
        for (int row = 0; row < 5; ++row, ++rows) {
            const std::string pattern = rowPattern(row);
            if (pattern ==
                "terrain_building_set_cny_4 terrain_building_set_cny_4 terrain_building_set_cny_4 ")
                ++uniform;
            else
                EXPECT_EQ(pattern, "cny_drawn cny_drawn cny_drawn ") << "a drawn row comes from the table";
        }
    }
    // Sixty rebuilds of five rows give 300 rows. Five in nine is about 0.556, and the tolerance
    // accepts roughly 141 to 189 uniform rows.
    EXPECT_NEAR(static_cast<double>(uniform) / rows, 0.55, 0.08);
    EXPECT_EQ(changes.size(), 60u) << "each switch posts once, at once";
    EXPECT_FALSE(machine->replacingTerriain);
    // The machine holds 15 blocks; if a switch failed to return the tiles it replaced, the lent
    // count would grow past that with each rebuild.
    EXPECT_EQ(factory->objectPool().lentCount(), machine->terrainBlocks.size()) << "each old block went back";
}

TEST_F(SpecialTerrainsTest, TheSeaShowsOverItsTablesAndGoesBackUnderItsMountOtherwise) {
    SceneObject& rig = world().createObject("Rig");
    SceneObject& mount = world().createObject("Mount", &rig.transform());
    SceneObject& overlay = world().createObject("Overlay", &mount.transform());
    overlay.setActive(false);
    // Added to the machine's own object, because the second half of the test expects the machine
    // to show the overlay itself.
    auto& ocean = machine->sceneObject().addComponent<SpecialTerrainOcean>();
    ocean.waterOverlay = &overlay;
    ocean.oceanTableNames = {"bay_table", "ocean_terrain_table"};
    machine->oceanTerrainTable = "ocean_terrain_table";
    step();
    NotificationServer& hub = NotificationServer::instance();
    hub.postNotification("TerrainDidChangeNotification", engine::Value(std::string("Ocean_Terrain_Table")));
    EXPECT_TRUE(overlay.isActive());
    EXPECT_EQ(overlay.transform().parent(), &rig.transform()) << "lifted to the mount's parent";
    hub.postNotification("TerrainDidChangeNotification", engine::Value(std::string()));  // a rig key
    EXPECT_FALSE(overlay.isActive());
    EXPECT_EQ(overlay.transform().parent(), &mount.transform());

    // From here the switch goes through the machine instead of a hand-made post. No frame is
    // stepped between a switch and its checks, so the shadow flag and the overlay must change
    // within the call.
    LootDropTableController::instance().addLootEntry("ocean_terrain_table", "hop_a_edge", 1);
    machine->replaceTerrainFromTable("ocean_terrain_table");
    EXPECT_TRUE(machine->terrainHasShadows);
    EXPECT_TRUE(overlay.isActive()) << "the machine shows it before any tile changes";
    machine->replaceTerrainFromTable("hopply_terrain_table");
    EXPECT_FALSE(machine->terrainHasShadows);
}

TEST_F(SpecialTerrainsTest, ATileDecorationStartsLateMovesItsPropAndStopsWhenTheTileLeaves) {
    SceneObject& tile = world().createObject("Tile");
    tile.setActive(false);
    SceneObject& smoke = world().createObject("Smoke", &tile.transform());
    auto& particles = smoke.addComponent<engine::ParticleSystem>();
    // With playOnAwake off, waking the tile does not start the smoke, so whether it plays is up to
    // the decoration.
    particles.playOnAwake = false;
    SceneObject& prop = world().createObject("Prop", &tile.transform());
    auto& decoration = tile.addComponent<TileDecoration>();
    decoration.particles = &particles;
    // At 60 frames a second the delay is 30 to 60 frames: 20 frames are too few for any draw, and
    // the 65 stepped in total are enough for every one.
    decoration.delayRange = {0.5f, 1.0f};
    decoration.prop = &prop;
    decoration.placements = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    tile.setActive(true);
    step(20);
    EXPECT_FALSE(particles.isPlaying()) << "not before its delay";
    step(45);
    EXPECT_TRUE(particles.isPlaying());
    std::set<float> places;
    // Each activation moves the prop to one of the three placements. If the picks are even, the
    // chance that 30 passes miss one of them is about 1 in 64,000.
    for (int pass = 0; pass < 30; ++pass) {
        tile.broadcastMessage("actitvateSecondaryTerrainFeatures");
        places.insert(prop.transform().localPosition().x);
    }
    EXPECT_EQ(places, (std::set<float>{1, 2, 3}));
    EXPECT_FALSE(particles.isPlaying()) << "a new activation waits its delay again";
    tile.broadcastMessage("deactitvateSecondaryTerrainFeatures");
    // Seventy frames outlast the longest delay of 60, so a timer left running would have started
    // the smoke by now.
    step(70);
    EXPECT_FALSE(particles.isPlaying()) << "the timer stopped with the tile";
}

}  // namespace
}  // namespace zorbly
