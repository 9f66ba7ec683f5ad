/*
 * Checks how ObjectSpacer and ObjectSpacerGrid place the children of the object they sit on. The
 * fixture builds a holder with numbered children and adds the spacer last, so the children are
 * there before the spacer exists. The layout tests set the spacer's fields, call spaceObjects()
 * themselves and read the local positions back in child order. Clearing is checked across a frame,
 * because the children go only once step() has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/layout/ObjectSpacer.hpp"

namespace Tarnwick {
namespace {

class ObjectSpacerTest : public testing_support::WorldFixture {
protected:
    template <class Spacer>
    Spacer& spacer(int children) {
        auto& holder = world().createObject("Row");
        for (int i = 0; i < children; ++i)
            world().createObject("Item" + std::to_string(i), &holder.transform());
        return holder.addComponent<Spacer>();
    }
    static std::vector<engine::Vector3> positions(const engine::Component& spacer) {
        std::vector<engine::Vector3> out;
        for (engine::Transform* child : spacer.sceneObject().transform().children())
            out.push_back(child->localPosition());
        return out;
    }
    static engine::SceneObject& child(const engine::Component& spacer, int index) {
        return spacer.sceneObject().transform().children()[index]->sceneObject();
    }
};

TEST_F(ObjectSpacerTest, ARowStepsRightAndCentresOnTheOrigin) {
    auto& row = spacer<ObjectSpacer>(3);
    row.horizontalSpace = 10;
    row.verticalSpace = 0;
    row.spaceObjects();
    EXPECT_EQ(positions(row), (std::vector<engine::Vector3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
    row.centerItems = true;
    // The second pass starts from zero, not from the places of the first: the shift is half the
    // span, (3 - 1) * 10 / 2 = 10, so x runs -10, 0, 10.
    row.spaceObjects();
    EXPECT_EQ(positions(row), (std::vector<engine::Vector3>{{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}}));
    EXPECT_EQ(row.lastItemPosition.x, 10);
}

TEST_F(ObjectSpacerTest, ByDefaultAColumnAndAnInactiveChildTakesNoSlotButCountsForTheNextPlace) {
    auto& column = spacer<ObjectSpacer>(3);
    child(column, 1).setActive(false);
    child(column, 1).transform().setLocalPosition({5, 5, 5});
    column.spaceObjects();
    EXPECT_EQ(positions(column), (std::vector<engine::Vector3>{{0, 0, 0}, {5, 5, 5}, {0, -100, 0}}));
    auto& late = world().createObject("Late");
    column.placeObject(late);
    // Three children times -100 gives -300: the inactive one, skipped in the layout, is counted
    // here. Late itself is not a child of the column.
    EXPECT_EQ(late.transform().localPosition(), (engine::Vector3{0, -300, 0}));
}

TEST_F(ObjectSpacerTest, GridRowsFillAcrossFirstCentredAndCanStepAlongDepth) {
    auto& grid = spacer<ObjectSpacerGrid>(5);
    grid.columns = 3;
    grid.center = true;
    grid.swapYandZ = true;
    grid.spaceObjects();
    // The second row holds two items but starts at -50 like the full one, so centring goes by the
    // column count and not by the items in a row.
    EXPECT_EQ(positions(grid),
              (std::vector<engine::Vector3>{{-50, 0, 0}, {0, 0, 0}, {50, 0, 0}, {-50, 0, -50}, {0, 0, -50}}));
}

TEST_F(ObjectSpacerTest, ClearingDuringPlayLeavesTheChildrenUntilTheEndOfTheFrame) {
    auto& row = spacer<ObjectSpacer>(2);
    row.clearObjects();
    EXPECT_EQ(row.sceneObject().transform().children().size(), 2u);
    step();
    EXPECT_EQ(row.sceneObject().transform().children().size(), 0u);
}

}  // namespace
}  // namespace Tarnwick
