#include "world/terrain/SpecialTerrains.hpp"

#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/MovementTreadmill.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {
namespace {

using engine::SceneObject;
using Tarnwick::NotificationServer;

class SpecialTerrainsTest : public MoverFixture {
public:
    SpecialTerrainsTest() {
        EnvironmentController::addEnvironmentValueForKey(std::string("google"), "marketplaceForLinking");
        auto& list = world().createObject("Templates").addComponent<ListOfTemplates>();
        for (const char* name : {"hop_a_centre", "hop_a_edge", "hop_b_centre", "hop_b_edge", "cny_4"}) {
            SceneObject& tile = world().createTemplate(name);
            tile.addComponent<PooledComponent>();
            list.templates.emplace_back(&tile);
        }
        factory->objectList = &list;
        factory->bootstrap();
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
        NotificationServer::instance().addObserver(
            machine->objectRef(), "TerrainDidChangeNotification",
            [this](const engine::Value& v) { changes.push_back(v.asText()); });
        machine->bootstrap();
    }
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
    EXPECT_TRUE(hopply->flipFlop);  // the next row added is a B row
}

TEST_F(SpecialTerrainsTest, AnUndefinedSpecialTableChangesNothingButTheName) {
    machine->replaceTerrainFromTable("cny_terrain_table");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(machine->currentTable, "cny_terrain_table");
    EXPECT_EQ(machine->terrainBlocks[0]->name(), "block");
}

TEST_F(SpecialTerrainsTest, TheWesternCounterNamesTheSecretPilotAtItsThreshold) {
    auto store = std::make_shared<MapPlayerStore>();
    PlayerStore::install(store);
    auto& western = world().createObject("Western").addComponent<SpecialTerrainWestern>();
    western.unlockCharacterID = "gungun";
    western.enemiesToKill = 3;
    step();
    NotificationServer& hub = NotificationServer::instance();
    hub.postNotification("TerrainDidChangeNotification", engine::Value(std::string("Western_Terrain_Table")));
    for (int kill = 0; kill < 4; ++kill) hub.postNotification("EnemyDidDieNotification");
    EXPECT_EQ(store->stringForKey("SecretUnlockCharacterID"), "gungun");
    EXPECT_EQ(store->stringForKey("GunGunUnlockDeathCounter"), "4");
    hub.postNotification("TerrainDidChangeNotification", engine::Value(std::string("plain")));
    hub.postNotification("EnemyDidDieNotification");
    EXPECT_EQ(store->stringForKey("GunGunUnlockDeathCounter"), "4");
}

}  // namespace
}  // namespace zorbly
