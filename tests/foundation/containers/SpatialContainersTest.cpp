/*
 * Checks a grid of cells laid over a box: how counts, positions and cell sizes follow from it, how
 * a location is truncated to an index, and what happens outside. Throwing calls are set against
 * their Try forms, which answer false, and the failing getters also reset the output. The list
 * form keeps several values in a cell.
 */
#include <gtest/gtest.h>

#include "foundation/containers/SpatialList.hpp"
#include "foundation/containers/SpatialType.hpp"

namespace Tarnwick {
namespace {

using engine::Bounds;
using engine::Vector3;

/// A volume as the bounds component hands it out.
struct Volume {
    Bounds box;
    Bounds GetBounds() const { return box; }
};

const Bounds box = Bounds::fromMinMax({0, 0, 0}, {10, 4, 5});

TEST(SpatialType, WidthHeightAndDepthRunAlongXYAndZ) {
    // The constructor takes the highest index of each axis, so 10, 0, 5 gives 11, 1 and 6 cells.
    SpatialType<int> grid(10, 0, 5, box);
    EXPECT_EQ(grid.Width(), 11);
    EXPECT_EQ(grid.Height(), 1);
    EXPECT_EQ(grid.Depth(), 6);
    EXPECT_EQ(grid.GetPositionForIndex(10, 0, 5), (Vector3{10, 0, 5}));
    EXPECT_EQ(grid.GetPositionForIndex(5, 0, 1), (Vector3{5, 0, 1}));
    // The box is divided by the highest index, 10 / 10 along x. Where that index is 0, plain
    // bounds give the full height of 4, but a volume gives 0.
    EXPECT_EQ(grid.CellSize(), (Vector3{1, 4, 1}));
    EXPECT_EQ(SpatialType<int>(10, 0, 5, Volume{box}).CellSize(), (Vector3{1, 0, 1}));
}

TEST(SpatialType, LocationsMapOntoTheLatticeAndFacesAreOutside) {
    SpatialType<int> grid(10, 4, 5, box);
    grid.SetAtLocation(7, {3.5f, 1.9f, 4.99f});
    EXPECT_EQ(grid.GetAtIndex(3, 1, 4), 7);
    int value = -1;
    // These lie on the minimum x, maximum x and maximum y face, and the last is outside in z. A
    // failed lookup still overwrites the value with 0.
    for (Vector3 p : {Vector3{0, 1, 1}, Vector3{10, 1, 1}, Vector3{5, 4, 1}, Vector3{5, 1, -3}}) {
        EXPECT_FALSE(grid.TryGetAtLocation(value, p));
        EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(grid.TryGetAtLocation(value, {3.5f, 1.9f, 4.99f}));
    EXPECT_EQ(value, 7);
    // Up to a cell beyond the minimum face still truncates to index 0.
    EXPECT_EQ(grid.GetAtLocation({-0.5f, 0, 0}), 0);
}

TEST(SpatialType, IndicesOutsideThrowOrAnswerFalse) {
    SpatialType<Vector3> grid(2, 2, 2, box);
    Vector3 value{1, 1, 1};
    EXPECT_FALSE(grid.TryGetAtIndex(value, grid.Width(), 0, 0));
    EXPECT_EQ(value, Vector3{});
    EXPECT_FALSE(grid.TrySetAtIndex({1, 2, 3}, 0, -1, 0));
    EXPECT_THROW(grid.GetAtIndex(0, 0, 3), std::out_of_range);
    EXPECT_THROW(grid.SetAtLocation({}, {100, 1, 1}), std::out_of_range);
    // NaN has no index of its own, and the y of -50 is outside in any case.
    EXPECT_THROW(grid.GetAtLocation({std::numeric_limits<float>::quiet_NaN(), -50, 1}), std::out_of_range);
    // A highest index of 2 on each axis makes 27 cells, so 3 values are refused.
    EXPECT_THROW(grid.SetCells(std::vector<Vector3>(3)), std::invalid_argument);
    EXPECT_THROW(SpatialType<int>(-2, 0, 0, box), std::invalid_argument);
}

TEST(SpatialType, AFlatBoxNeverDividesIntoACrash) {
    SpatialType<int> grid(3, 3, 3, Bounds({1, 1, 1}, {0, 0, 0}));
    int value = 5;
    EXPECT_FALSE(grid.TryGetAtLocation(value, {1, 1, 1}));
    EXPECT_FALSE(grid.TrySetAtLocation(1, {1, 1, 1}));
    EXPECT_NO_FATAL_FAILURE(grid.GetPositionForIndex(1, 1, 1));
}

TEST(SpatialList, ValuesPerCell) {
    SpatialList<int> lists(2, 2, 2, Volume{box});
    EXPECT_TRUE(lists.TryAddWithoutDuplicatesAtIndex(4, 1, 1, 1));
    // A repeated value still answers true, but the cell keeps one copy. False is the answer for an
    // index outside.
    EXPECT_TRUE(lists.TryAddWithoutDuplicatesAtIndex(4, 1, 1, 1));
    EXPECT_EQ(lists.GetAtIndex(1, 1, 1).size(), 1u);
    EXPECT_FALSE(lists.RemoveAtIndex(5, 1, 1, 1));
    EXPECT_FALSE(lists.TryAddAtIndex(4, 3, 0, 0));
    // Index 0, 0, 0 exists, but this corner lies on the faces and so counts as outside.
    EXPECT_FALSE(lists.TryAddAtLocation(4, {0, 0, 0}));
    lists.AddAtIndex(4, 0, 1, 0);
    // Removing by value takes it from the cell first in x, y, z order only.
    EXPECT_TRUE(lists.Remove(4));
    EXPECT_TRUE(lists.GetAtIndex(0, 1, 0).empty());
    EXPECT_EQ(lists.GetAtIndex(1, 1, 1).size(), 1u);
    lists.ClearAll();
    EXPECT_FALSE(lists.Remove(4));
}

}  // namespace
}  // namespace Tarnwick
