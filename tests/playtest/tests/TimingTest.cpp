#include <gtest/gtest.h>

#include <algorithm>

#include "Timing.hpp"

namespace playtest {
namespace {

// Many slow saves must not crowd out the slow steps nobody can explain, which are the ones to mend.
TEST(StepTimes, ListsTheSlowStepsOfEachKindAndCountsThemAll) {
    StepTimes times;
    std::int64_t frame = 0;
    times.add(frame++, 100, 100, StepCause::none);
    times.add(frame++, 9000, StepTimes::slowMicros, StepCause::none);  // on the bound, not over it
    for (int i = 0; i < 70; ++i) times.add(frame++, 5000, 5000, StepCause::fileWrite);
    for (int i = 0; i < 3; ++i) times.add(frame++, 6000, 6000, StepCause::none);
    times.add(frame++, 300000, 300000, StepCause::sceneLoad);
    EXPECT_EQ(times.count(), 76u);
    EXPECT_EQ(times.slowStepCount(), 74);
    EXPECT_EQ(times.unexplainedSlowSteps(), 3);
    const auto& listed = times.slowSteps();
    EXPECT_EQ(std::ranges::count(listed, StepCause::none, &SlowStep::cause), 3);
    EXPECT_EQ(std::ranges::count(listed, StepCause::fileWrite, &SlowStep::cause),
              static_cast<std::ptrdiff_t>(StepTimes::slowListed));
    EXPECT_EQ(std::ranges::count(listed, StepCause::sceneLoad, &SlowStep::cause), 0)
        << "past the listed ones";
    EXPECT_EQ(listed.back().frame, 74);
}

}  // namespace
}  // namespace playtest
