/*
 * Checks the executors, the link opener and the program starter by what they visibly do. The pool
 * tests let the pool go out of scope before they assert, so its destruction is the only wait they
 * need. The link test records the argument lists in place of starting a browser, while the last
 * test starts a real process.
 */
#include "engine/platform/Background.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/platform/Log.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(ThreadPool, RunsAllPostedWorkOffTheCallersThreadBeforeItIsDestroyed) {
    std::atomic<int> done = 0;
    std::atomic<int> onCaller = 0;
    const auto caller = std::this_thread::get_id();
    {
        // Declared in an inner scope, so the pool is gone before the counters that its jobs
        // capture by reference, and before they are checked.
        const auto pool = makeThreadPool(3);
        for (int i = 0; i < 200; ++i) {
            pool->post([&] {
                if (std::this_thread::get_id() == caller) ++onCaller;
                ++done;
            });
        }
    }
    EXPECT_EQ(done, 200);
    EXPECT_EQ(onCaller, 0);
}

TEST(ThreadPool, LogsAFailureAndGoesOn) {
    const auto log = std::make_shared<Log>();
    std::atomic<bool> ranAfter = false;
    {
        // With one worker, no other thread could pick up the second job if the exception had ended
        // the first.
        const auto pool = makeThreadPool(1, log);
        pool->post([] { throw std::runtime_error("disk gone"); });
        pool->post([&] { ranAfter = true; });
    }
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(log->count(LogKind::exception), 1u);
}

TEST(InlineExecutor, RunsWorkInsidePost) {
    int runs = 0;
    makeInlineExecutor()->post([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(DesktopLinkOpener, PassesTheAddressAsOneArgumentAndRefusesOptionLookalikes) {
    std::vector<std::vector<std::string>> started;
    const auto links = makeDesktopLinkOpener([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });

    EXPECT_TRUE(links->open("https://example.test/a b;$(rm -rf ~)&c=\"d\""));
    EXPECT_FALSE(links->open(""));
    EXPECT_FALSE(links->open("--help"));

    // Three addresses were tried and one start recorded, so the refused ones never reached the
    // launcher.
    ASSERT_EQ(started.size(), 1u);
    // The space, quotes and shell characters must arrive unchanged in a single argument; a split
    // at the space would give more elements.
    EXPECT_THAT(started[0], ElementsAre("xdg-open", "https://example.test/a b;$(rm -rf ~)&c=\"d\""));
}

TEST(SpawnProgram, ReportsWhetherTheProgramCouldStart) {
    EXPECT_TRUE(spawnProgram({"true"}));
    EXPECT_FALSE(spawnProgram({"zorbly-no-such-program"}));
    EXPECT_FALSE(spawnProgram({}));
}

}  // namespace
}  // namespace engine
