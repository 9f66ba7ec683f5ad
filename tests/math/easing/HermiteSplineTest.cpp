/*
 * Checks that a spline takes its control points from its child objects when it is enabled, renames
 * them by position, and stops being valid once one of them is destroyed.
 */
#include "math/easing/HermiteSpline.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

TEST(HermiteSpline, EnablingNamesTheChildrenInOrder) {
    testing_support::LoggedWorld logged;
    engine::SceneObject& curve = logged.world().createObject("Curve");
    // Keeping the object inactive delays enabling until all three children exist, so the later
    // setActive(true) finds the full set.
    curve.setActive(false);
    for (const char* name : {"start", "middle", "end"}) logged.world().createObject(name, &curve.transform());
    HermiteSpline& spline = curve.addComponent<HermiteSpline>();
    EXPECT_FALSE(spline.ControlPointsValid());
    curve.setActive(true);
    ASSERT_EQ(spline.controlPoints().size(), 3u);
    EXPECT_EQ(spline.controlPoints()[0]->name(), "cp_0");
    EXPECT_EQ(spline.controlPoints()[2]->name(), "cp_2");
    EXPECT_TRUE(spline.ControlPointsValid());
    logged.world().destroyImmediate(*spline.controlPoints()[1]);
    EXPECT_FALSE(spline.ControlPointsValid());
}

}  // namespace
}  // namespace Tarnwick
