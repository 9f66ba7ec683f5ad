#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/World.hpp"
#include "services/outside/LaterFrame.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace services_tests {
namespace {

using zorbly::runAfterGameSeconds;
using zorbly::runOnLaterFrame;

class LaterFrame : public testing_support::WorldFixture {
protected:
    /// Asks for the same works, then steps until all have run: each entry is a work's name and
    /// the number of frames after the asking one in which it ran. The works are small enough to
    /// need no memory of their own.
    const std::vector<std::pair<char, int>>& round() {
        ran_.clear();
        ran_.reserve(8);
        asked_ = world().frameIndex();
        runOnLaterFrame([this] { note('a'); }, 3);
        runOnLaterFrame([this] { note('b'); }, 1);
        runOnLaterFrame([this] { note('c'); }, 3);
        runOnLaterFrame([this] { note('d'); }, 0);  // at least the next frame
        runAfterGameSeconds(0.1f, [this] { note('t'); });
        runAfterGameSeconds(0, [this] { note('0'); });  // at once
        for (int frame = 0; frame < 12 && ran_.size() < 6; ++frame) step();
        return ran_;
    }

private:
    void note(char name) { ran_.emplace_back(name, static_cast<int>(world().frameIndex() - asked_)); }
    std::vector<std::pair<char, int>> ran_;
    std::int64_t asked_ = 0;
};

// Each work runs once, on its frame or once its time has passed, in the order asked among those
// of the same frame; and once the lists have held their most, asking and waiting take no memory.
TEST_F(LaterFrame, WorkRunsWhenDueInTheOrderAskedAndWaitingTakesNoMemoryOnceWarm) {
    step();
    const std::vector<std::pair<char, int>> first = round();  // a copy
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], std::make_pair('0', 0));
    EXPECT_EQ(first[1].first, 'b');
    EXPECT_EQ(first[2].first, 'd');
    EXPECT_EQ(first[1].second, first[2].second) << "1 frame and 0 frames both mean the next";
    EXPECT_EQ(first[3].first, 'a');
    EXPECT_EQ(first[4].first, 'c');
    EXPECT_EQ(first[3].second, first[1].second + 2);
    EXPECT_EQ(first[4].second, first[3].second);
    EXPECT_EQ(first[5].first, 't');
    EXPECT_GE(first[5].second, 6) << "a tenth of a second is six frames";
    round();  // the world's two lists of posted work, which trade places each frame, both warm
    std::size_t allocations = 0;
    {
        const testing_support::AllocationCounter counter;
        round();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(round(), first);
}

}  // namespace
}  // namespace services_tests
