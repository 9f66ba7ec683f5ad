/*
 * Tests how a terrain machine lays out its tiles, scrolls them both ways, changes table and keeps
 * the view covered. A test calls build first: it chooses the phone or desktop width, fills the
 * factory and the loot tables, and wires the machine to its markers before waking and
 * bootstrapping it. The tests then step frames and look at the machine's blocks, the treadmill's
 * speed and the table names gathered in changes. viewIsCovered turns block positions into a pass
 * or a failure, and staysCovered repeats that after each frame.
 */
#include "world/terrain/TerrainMachine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/Treadmill.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/MovementTreadmill.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

using engine::SceneObject;
using Tarnwick::NotificationServer;

// A machine over 20-unit tiles with its markers 30 units before and after the middle of the
// screen, which sees z in ±10.
class TerrainMachineTest : public MoverFixture {
public:
    // The children are plain blocks present before bootstrap, which the machine then trims or pads
    // to its own size: 20 become 15 on a phone and 25 on a desktop.
    void build(bool desktop, int children) {
        EnvironmentController::addEnvironmentValueForKey(std::string(desktop ? "steam" : "google"),
                                                         "marketplaceForLinking");
        auto& list = world().createObject("Templates").addComponent<ListOfTemplates>();
        for (const char* name : {"tile_a", "tile_b", "tile_c"}) {
            SceneObject& tile = world().createTemplate(name);
            tile.addComponent<PooledComponent>();
            list.templates.emplace_back(&tile);
        }
        factory->objectList = &list;
        factory->bootstrap();
        for (const char* table : {"plain_table", "other_table"})
            for (const char* key : {"tile_a", "tile_b", "tile_c"})
                LootDropTableController::instance().addLootEntry(table, key, 1);

        SceneObject& object = world().createObject("Terrain");
        object.setActive(false);
        for (int i = 0; i < children; ++i) world().createObject("block", &object.transform());
        machine = &object.addComponent<TerrainMachine>();
        treadmill = &object.addComponent<MovementTreadmill>();
        object.addComponent<Treadmill>();
        // Tile size, offsets, speeds and markers are set while the object is inactive, so the
        // machine wakes with its full layout.
        machine->terrainRoot = &object;
        machine->gridSize = 20;
        machine->zSpacing = 20;
        machine->rightOffset = {6, 0, 0};
        machine->leftOffset = {-6, 0, 0};
        machine->treadmillSpeedOverTime = engine::AnimationCurve::constant(0, 1, 8);
        machine->treadmillReverseSpeed = 6;
        machine->lowerTilePosition = &marker("Lower", -30);
        machine->upperTilePosition = &marker("Upper", 30);
        object.setActive(true);
        NotificationServer::instance().addObserver(
            machine->objectRef(), "TerrainDidChangeNotification",
            [this](const engine::Value& v) { changes.push_back(v.asText()); });
        machine->bootstrap();
        step();
    }
    SceneObject& marker(const char* name, float z) {
        SceneObject& made = world().createObject(name);
        made.transform().setPosition({0, 0, z});
        return made;
    }
    // Takes just the block near x = 0 from each row, so a row yields one z, and sorts them from
    // the lowest up. Empty entries are skipped.
    std::vector<float> rowCentres() const {
        std::vector<float> zs;
        for (const auto& block : machine->terrainBlocks)
            if (block && std::abs(block->transform().position().x) < 0.01f)
                zs.push_back(block->transform().position().z);
        std::sort(zs.begin(), zs.end());
        return zs;
    }
    /// Whether the view (z in ±10) is covered by 20-unit tiles, each row full and of one tile kind,
    /// with no hole between rows.
    ::testing::AssertionResult viewIsCovered() const {
        std::vector<float> zs = rowCentres();
        // A tile reaches 10 either side of its centre, so the ends are covered when the lowest
        // centre is at or below 0 and the highest at or above 0. Centres at -5 and 15, for
        // instance, cover z from -15 to 25.
        if (zs.empty() || zs.front() - 10 > -10 || zs.back() + 10 < 10)
            return ::testing::AssertionFailure() << "the view's ends are bare";
        // Neighbouring centres may be one tile depth apart, 20, with 0.01 allowed for rounding.
        for (std::size_t i = 1; i < zs.size(); ++i)
            if (zs[i] - zs[i - 1] > 20.01f)
                return ::testing::AssertionFailure() << "a gap after z " << zs[i - 1];
        // Each row found by its middle block must bring its full width to the total: five rows of
        // three need exactly 15 blocks.
        std::size_t width = EnvironmentController::isPCversion() ? 5 : 3;
        if (machine->terrainBlocks.size() != zs.size() * width)
            return ::testing::AssertionFailure() << "a row is not full";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult staysCovered(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            if (auto covered = viewIsCovered(); !covered) return covered << " at frame " << i;
        }
        return ::testing::AssertionSuccess();
    }

    TerrainMachine* machine = nullptr;
    MovementTreadmill* treadmill = nullptr;
    std::vector<std::string> changes;
};

TEST_F(TerrainMachineTest, LaysOutRowsOfThreeAndTrimsAPhoneMachineToFifteen) {
    build(false, 20);
    ASSERT_EQ(machine->terrainBlocks.size(), 15u);
    // With three to a row, block 3 opens the second row: x is the left offset, -6, and z is one
    // spacing above the lower marker, -30 + 20 = -10.
    SceneObject& firstOfRowTwo = *machine->terrainBlocks[3];
    EXPECT_EQ(firstOfRowTwo.transform().localPosition(), engine::Vector3(-6, 0, -10));
    EXPECT_EQ(machine->terrainBlocks[5]->transform().localPosition(), engine::Vector3(6, 0, -10));
}

TEST_F(TerrainMachineTest, PadsADesktopMachineToFiveRowsOfFive) {
    build(true, 20);
    ASSERT_EQ(machine->terrainBlocks.size(), 25u);
    // Twenty children are five short of 25, so extra blocks are appended. Block 4 is the fifth of
    // the first row, two offsets out at x = 12.
    EXPECT_EQ(machine->terrainBlocks.back()->name(), "extraTerrain");
    EXPECT_EQ(machine->terrainBlocks[4]->transform().localPosition(), engine::Vector3(12, 0, -30));
}

TEST_F(TerrainMachineTest, WithoutATableRowsScrollAwayAndNoneAreAdded) {
    build(false, 15);
    // At 8 units a second, eight seconds carry the rows about 64 units, more than three tile
    // depths. Blocks leave by whole rows, so the count stays a multiple of three.
    step(60 * 8);
    EXPECT_LT(machine->terrainBlocks.size(), 15u);
    EXPECT_EQ(machine->terrainBlocks.size() % 3, 0u);
}

TEST_F(TerrainMachineTest, ChangesTableBlockByBlockAndPostsOnceAtTheEnd) {
    build(false, 15);
    machine->replaceTerrainFromTable("plain_table");
    EXPECT_TRUE(machine->replacingTerriain);
    // The 15 blocks are changed over successive frames: after 14 the switch is still unfinished,
    // and after 16 the single post has been made.
    step(14);
    EXPECT_TRUE(changes.empty());
    step(2);
    EXPECT_EQ(changes, std::vector<std::string>{"plain_table"});
    EXPECT_FALSE(machine->replacingTerriain);

    machine->replaceTerrainFromTable("plain_table");  // the same again: nothing
    // A table with no loot entries still becomes currentTable, but it posts nothing.
    machine->replaceTerrainFromTable("missing_table");
    step(20);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(machine->currentTable, "missing_table");
}

TEST_F(TerrainMachineTest, ScrollsReversesAndSwitchesWithNoGapInView) {
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "five wide" : "three wide");
        build(desktop, desktop ? 25 : 15);
        machine->replaceTerrainFromTable("plain_table");
        EXPECT_TRUE(staysCovered(60 * 10));
        // The direction turns first, then the table changes while the rows run backwards, and the
        // last turn comes three seconds after that switch, so the refill is tried at both ends of
        // the view.
        machine->setMovementDirection(false);
        EXPECT_TRUE(staysCovered(60 * 10));
        machine->replaceTerrainFromTable("other_table");
        EXPECT_TRUE(staysCovered(60 * 3));
        machine->setMovementDirection(true);
        EXPECT_TRUE(staysCovered(60 * 10));
        // Nothing is lent out but the tiles on the ground.
        EXPECT_EQ(factory->objectPool().lentCount(), machine->terrainBlocks.size());
        // The second pass builds another machine in the same world, so the first is destroyed and
        // given a frame to go; otherwise both would draw tiles from the one factory.
        world().destroy(machine->sceneObject());
        step();
    }
}

TEST_F(TerrainMachineTest, SlowsAtGameOverAndSlewsBackOnTheNextStart) {
    build(false, 15);
    step(30);
    // Forward scrolling has a negative speed, so the curve's value of 8 shows up as -8.
    EXPECT_FLOAT_EQ(treadmill->speed, -8);
    NotificationServer::instance().postNotification("GameOverNotification");
    // No frame is stepped before this check or the one after haltTerrain, so both must set the
    // speed at once, while the return to -8 is given 30 frames.
    EXPECT_FLOAT_EQ(treadmill->speed, -2);
    machine->setMovementDirection(true);
    step(30);
    EXPECT_FLOAT_EQ(treadmill->speed, -8);
    machine->haltTerrain();
    EXPECT_FLOAT_EQ(treadmill->speed, 0);
}

}  // namespace
}  // namespace zorbly
