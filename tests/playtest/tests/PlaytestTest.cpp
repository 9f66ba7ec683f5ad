#include <gtest/gtest.h>

#include "Playtest.hpp"

namespace playtest {
namespace {

TEST(Playtest, AShortAutoplayRunPasses) {
    PlaytestOptions options;
    options.autoplay = true;
    options.frames = 60 * 60;
    Playtest test(options);
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.passed()) << report.stopReason << "\n" << report.json();
}

}  // namespace
}  // namespace playtest
