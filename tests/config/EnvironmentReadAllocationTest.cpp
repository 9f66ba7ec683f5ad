// Game code reads its tuning many times a frame, so a warm read must not touch the heap.
#include <gtest/gtest.h>

#include "config/ConfigTest.hpp"
#include "config/EnvironmentController.hpp"
#include "support/AllocationCounter.hpp"

namespace zorbly {
namespace {

using Env = EnvironmentController;

class EnvironmentReadAllocationTest : public testing::ConfigTest {};

TEST_F(EnvironmentReadAllocationTest, AWarmReadAllocatesNothing) {
    // Some keys are written in one case and read in another below, so matching a key regardless of
    // case is part of what must not allocate.
    Env::addEnvironmentValueForKey("yes", "show qa panel");
    Env::addEnvironmentValueForKey("12", "Wave Count");
    Env::addEnvironmentValueForKey("0.75", "game over continue wait time");
    Env::addEnvironmentValueForKey("1|2|3", "speeds");
    Env::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    // The terms are one read of each kind and come to 18.75, a value that a float holds exactly,
    // so the sums can be compared with plain equality.
    auto readAll = [] {
        return Env::boolForKey("Show QA Panel") + Env::intForKey("wave count") +
               Env::floatForKey("Game Over Continue Wait Time") + Env::intListForKey("speeds").size() +
               Env::isPCversion() + Env::stringForKey("wave count").has_value();
    };
    // Must run before the counter is made, or memory taken by a first read would be charged to the
    // hundred rounds.
    float warm = readAll();
    float again = 0;
    std::size_t allocations = 0;
    {
        testing_support::AllocationCounter counter;
        for (int frame = 0; frame < 100; ++frame) again = readAll();
        // Taken inside the block and checked after it, so the counter is gone before the checks
        // run.
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(again, warm);
}

}  // namespace
}  // namespace zorbly
