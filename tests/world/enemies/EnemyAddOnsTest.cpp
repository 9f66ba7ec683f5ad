/*
 * Checks two small add-ons of the world: an invader that draws a random mirrored block pattern,
 * and a terrain tile that maps positions to grid cells. The fixture builds an invader by hand from
 * a parent with one child per block, and a block counts as drawn when its object is active.
 */
#include "world/enemies/EnemyAddOns.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "world/zones/TerrainPieces.hpp"

namespace zorbly {
namespace {

class EnemyAddOnsTest : public testing_support::WorldFixture {
protected:
    RandomInvader& invader(int columns, int rows) {
        engine::SceneObject& root = world().createObject("Invader");
        engine::SceneObject& blocks = world().createObject("Blocks", &root.transform());
        for (int i = 0; i < columns * rows; ++i) world().createObject("Block", &blocks.transform());
        auto& made = root.addComponent<RandomInvader>();
        made.blockParent = &blocks;
        made.columns = columns;
        made.rows = rows;
        return made;
    }
    static bool on(RandomInvader& i, int x, int y) {
        // Blocks are stored row by row: with 5 columns, block (2, 1) is child 2 + 1 * 5 = 7.
        return i.blockParent->transform()
            .child(static_cast<std::size_t>(x + y * i.columns))
            .sceneObject()
            .isActive();
    }
};

TEST_F(EnemyAddOnsTest, AnInvaderIsMirrorSymmetricWithNoEmptyRowsMostOfTheTime) {
    // An odd width has a middle column that mirrors itself; an even one has none.
    for (int columns : {5, 4}) {
        RandomInvader& made = invader(columns, 5);
        int emptyRows = 0;
        for (int life = 0; life < 40; ++life) {
            made.enemyDidReset();
            for (int y = 0; y < made.rows; ++y) {
                bool any = false;
                for (int x = 0; x < columns; ++x) {
                    EXPECT_EQ(on(made, x, y), on(made, columns - 1 - x, y)) << columns << " columns";
                    any = any || on(made, x, y);
                }
                emptyRows += any ? 0 : 1;
            }
        }
        EXPECT_LT(emptyRows, 40);  // a row drawn empty is drawn once more
    }
}

TEST_F(EnemyAddOnsTest, ATerrainTileKnowsItsCell) {
    auto& tile = world().createObject("Tile").addComponent<TerrainTile>();
    tile.gridSize = 10;
    tile.moveToIndex(2, -1);
    EXPECT_EQ(tile.transform().localPosition(), engine::Vector3(20, 0, -10));
    // Cell (2, -1) runs from x = 20 up to 30 and from z = -10 up to 0, so 25 is inside and 30
    // belongs to the next cell. At z = -3 the row is -1, which needs rounding down and not towards
    // zero.
    EXPECT_TRUE(tile.isAtPosition({25, 0, -3}));
    EXPECT_FALSE(tile.isAtPosition({30, 0, -3}));
}

}  // namespace
}  // namespace zorbly
