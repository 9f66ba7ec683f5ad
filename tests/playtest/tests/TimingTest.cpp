#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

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

// The spread keeps counts, not times, so that ten game hours do not grow the driver; its figures
// must still be those of the sorted times, to within its 1 % buckets.
TEST(TimeSpread, GivesTheFiguresOfTheSortedTimes) {
    std::mt19937 random(7);
    std::lognormal_distribution<double> typical(std::log(60.0), 0.4);
    std::uniform_real_distribution<double> flat(0.001, 20000);
    struct Case {
        const char* name;
        std::vector<double> times;
    };
    std::vector<Case> cases = {{"one", {123.4}},
                               {"equal", std::vector<double>(1000, 55.5)},
                               {"typical", {}},
                               {"flat", {}},
                               {"with launches", {}}};
    for (int i = 0; i < 100000; ++i) cases[2].times.push_back(typical(random));
    for (int i = 0; i < 5000; ++i) cases[3].times.push_back(flat(random));
    cases[4].times = cases[2].times;
    cases[4].times.insert(cases[4].times.end(), {300000.0, 0.0, 4e9});
    for (const Case& c : cases) {
        TimeSpread spread;
        for (double t : c.times) spread.add(t);
        std::vector<double> sorted = c.times;
        std::ranges::sort(sorted);
        auto exact = [&sorted](double fraction) {
            return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
        };
        double total = 0;
        for (double t : c.times) total += t;
        const MicrosSummary got = spread.summary();
        EXPECT_EQ(spread.count(), static_cast<std::int64_t>(sorted.size())) << c.name;
        EXPECT_NEAR(got.median, exact(0.5), exact(0.5) * 0.006) << c.name;
        EXPECT_NEAR(got.p99, exact(0.99), exact(0.99) * 0.006) << c.name;
        EXPECT_DOUBLE_EQ(got.max, sorted.back()) << c.name;
        EXPECT_DOUBLE_EQ(got.mean, total / static_cast<double>(sorted.size())) << c.name;
    }
    EXPECT_DOUBLE_EQ(TimeSpread().summary().max, 0);
}

}  // namespace
}  // namespace playtest
