/*
 * Checks a trail's stored records and the look-ups by distance along it. The helper lays records
 * one unit apart on the x axis, so a record's x is also its distance back from the newest.
 * BeginSearch() must come before look-ups, and a search closed with EndSearch() leaves the history
 * trimmed to the wanted length.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/trails/TrailController.hpp"

namespace Tarnwick {
namespace {

using engine::Quaternion;
using engine::Vector3;

class TrailsTest : public testing_support::WorldFixture {
protected:
    TrailController& trail(int records) {
        auto& t = world().createObject("Trail").addComponent<TrailController>();
        t.addCurve = false;
        // Oldest at x = records - 1, newest at x = 0: gaps of 1.
        for (int i = records - 1; i >= 0; --i)
            t.Add({static_cast<float>(i), 0, 0}, {}, Quaternion::identity());
        return t;
    }
    // Opens a new search each time, so callers may ask for distances in any order, such as 5 and
    // then 0.
    float lookUp(TrailController& t, float distance) {
        Vector3 p;
        Quaternion r;
        t.BeginSearch();
        t.GetPositionAndRotation(t.transform(), distance, p, r);
        return p.x;
    }
};

TEST_F(TrailsTest, LookupsReturnWholeRecordsFurtherBackThanTheDistance) {
    TrailController& t = trail(4);
    // The comparison is strict: 2.0 skips the record at 2 and gives 3, and 0.0 gives 1. A distance
    // of 5, past the end, gives the oldest record.
    for (auto [distance, x] : {std::pair{0.5f, 1.0f}, {2.0f, 3.0f}, {5.0f, 3.0f}, {0.0f, 1.0f}})
        EXPECT_EQ(lookUp(t, distance), x) << distance;
    // In one search, growing distances go on from where the last stopped.
    Vector3 p;
    Quaternion r;
    t.BeginSearch();
    t.GetPositionAndRotation(t.transform(), 0.5f, p, r);
    t.GetPositionAndRotation(t.transform(), 1.5f, p, r);
    EXPECT_EQ(p.x, 2);
}

TEST_F(TrailsTest, ARestingHeadAddsNothingAndTrimmingKeepsOneBeyondTheLength) {
    TrailController& t = trail(6);
    t.Add({0, 0, 0}, {}, Quaternion::identity());
    EXPECT_EQ(t.history.Count(), 6);
    // Records 0, 1 and 2 lie within the length and 3 is the one kept beyond it, so 5 and 4 go.
    t.maxTrailLength = 2;
    t.BeginSearch();
    t.EndSearch();
    ASSERT_EQ(t.history.Count(), 4);
    EXPECT_EQ(t.history.records.front().position.x, 3);

    TrailController& empty = trail(0);
    empty.BeginSearch();
    empty.EndSearch();
    EXPECT_EQ(empty.history.Count(), 0);
}

TEST(TrailHistory, TheRingReusesNodesAndKeepsOldestFirst) {
    TrailHistory ring;
    for (float x : {1, 2, 3}) ring.Add({x, 0, 0}, {}, Quaternion::identity());
    ring.Remove();
    for (float x : {4, 5}) ring.Add({x, 0, 0}, {}, Quaternion::identity());
    ASSERT_EQ(ring.Count(), 4);
    // Removing dropped the 1, so index i holds i + 2: the values 2, 3, 4, 5.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ring[i].position.x, i + 2.0f);
    TrailHistory none;
    none.Remove();
    EXPECT_EQ(none.Count(), 0);
}

TEST(TrailStruct, ChainsMeasureAndParametricLengthsDivide) {
    TrailStruct a({0, 0, 0}, {}, Quaternion::identity()), b({0, 0, 3}, {}, Quaternion::identity());
    b.SetChain(&a);
    EXPECT_EQ(b.worldDistanceLength, 3);
    // The direction runs from the chained point to this one and is not normalised.
    EXPECT_EQ(b.direction, (Vector3{0, 0, 3}));
    b.SetParametricLength(1, 4);
    EXPECT_EQ(b.ParametricLength(), 0.25);
    b.SetAveragePosition({1, 1, 1});
    EXPECT_TRUE(b.hasAveragePosition);
    // Clearing drops both the link to the other point and the average, so neither outlives the
    // node's former use.
    b.Clear();
    EXPECT_EQ(b.pointToTrailStruct, nullptr);
    EXPECT_FALSE(b.hasAveragePosition);
}

}  // namespace
}  // namespace Tarnwick
