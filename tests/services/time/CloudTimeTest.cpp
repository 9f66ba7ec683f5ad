/*
 * Checks the trusted time against fake NTP and HTTP time servers on the loopback, with a device
 * clock that moves when a test moves it. A cycle asks the NTP servers one after another and then
 * the HTTP service; a good answer gives an offset in whole seconds that is added to the device
 * time and stored. Tests start a cycle with boot or resetCloudTime, step the world until the query
 * ends, and advance the clock to get past the waits between attempts. Queries take real time on
 * the network while back-off follows the manual clock, so both must be moved on.
 */
#include "services/time/CloudTime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/World.hpp"
#include "services/time/TimeServers.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using Answer = testing::FakeNtpServer::Answer;
using engine::DateTime;

engine::Platform platformWithNetwork() {
    engine::Platform platform = engine::Platform::forTests();
    platform.web = engine::makeHttpClient(platform.clock);
    return platform;
}

class CloudTimeTest : public ::testing::Test {
protected:
    explicit CloudTimeTest(engine::Platform platform = platformWithNetwork()) : logged(std::move(platform)) {}

    engine::ManualClock& clock() { return *logged.world().platform().manualClock; }
    std::int64_t deviceUnixMilliseconds() {
        // Unix time of the device clock in milliseconds, without any offset of the trusted time,
        // so that the fake servers can be set relative to it.
        return (clock().utcNow() - CloudTime::epoc()).ticks / engine::TimeSpan::ticksPerMillisecond;
    }
    /// Lets the back-off run out.
    void wait(double seconds) {
        clock().advance(seconds);
        // Advancing the clock starts nothing by itself; the step lets the waiting code see that
        // its time has come.
        logged.step();
    }
    /// A query waits long for its answer: the loopback server's thread may get no processor for a
    /// while on a loaded machine. A test of a server that never answers shortens the wait.
    void boot(std::vector<std::string> servers, std::string fallback = {}) {
        CloudTime& time = CloudTime::instance();
        // Port and time-out are set before Bootstrap, so that the first query already uses them.
        time.ntpPort = ntp.port();
        time.ntpTimeoutMilliseconds = 30'000;
        CloudTime::Bootstrap(std::move(servers), std::move(fallback));
    }
    bool offsetApplied() {
        // Takes one more step after the time is ready, before a test reads the results. The comma
        // expression keeps the value true, so a false still means that readiness did not come.
        return logged.stepUntil([] { return CloudTime::IsReady(); }) && (logged.step(), true);
    }
    // True when no query is running, whatever its result, so callers check IsReady as well to tell
    // a failure from a success.
    bool failedOnce() {
        return logged.stepUntil([] { return !CloudTime::instance().isCurrentlyChecking(); });
    }

    testing_support::LoggedWorld logged;
    testing::FakeNtpServer ntp;
    testing::FakeTimeService http;
    // Three entries for the same fake server, so its counters add up the requests of a whole
    // cycle.
    std::vector<std::string> loopback{"127.0.0.1", "127.0.0.1", "127.0.0.1"};
};

TEST_F(CloudTimeTest, BeforeBootingItIsTheDeviceClockAndAsksNobody) {
    EXPECT_EQ(CloudTime::UtcTime(), clock().utcNow());
    EXPECT_FALSE(CloudTime::IsReady());
    logged.step(3);
    EXPECT_EQ(ntp.goodRequests + ntp.badRequests, 0);

    CloudTime::incrementDebugTime(3600);
    // The debug hour is kept but has no effect until showQAPanel is switched on.
    EXPECT_EQ(CloudTime::UtcTime(), clock().utcNow());
    EnvironmentController::addEnvironmentValueForKey("yes", "showQAPanel");
    EXPECT_EQ(CloudTime::UtcTime(), clock().utcNow().addSeconds(3600));
    CloudTime::incrementDebugTime(86400 * 2);
    // 3600 and 172800 seconds make 176400, which is two days and one hour.
    EXPECT_EQ(CloudTime::getOffsetTimeString(), "002 Days, 01 Hours");
    CloudTime::resetDebugTime();
    // Loading after the reset must not bring the old offset back, so the reset has to reach the
    // stored value too.
    CloudTime::loadDebugTime();
    EXPECT_EQ(CloudTime::debugTimeOffset(), 0);
}

TEST_F(CloudTimeTest, AGoodReplySetsTheWholeSecondsOffsetStoresItAndTellsTheGame) {
    // The fraction is cut towards zero on both sides: 10,900 ms ahead gives 10, and 10,900 ms
    // behind gives -10 rather than -11.
    for (const auto& [aheadMilliseconds, offset] : {std::pair{10'900, 10}, std::pair{-10'900, -10}}) {
        ntp.unixMilliseconds = deviceUnixMilliseconds() + aheadMilliseconds;
        int updates = 0;
        CloudTime::setCloudTimeHasUpdatedDelegate([&updates] { ++updates; });
        if (aheadMilliseconds > 0)
            boot(loopback);
        else
            CloudTime::instance().resetCloudTime();
        ASSERT_TRUE(offsetApplied());
        // In the second round the new offset replaces the 10 of the first and is not added to it.
        EXPECT_EQ(CloudTime::instance().ntpTimeOffset(), offset);
        EXPECT_EQ(logged.world().platform().settings->getInt("ntpTimeOffset"), offset);
        EXPECT_EQ(CloudTime::UtcTime(), clock().utcNow().addSeconds(offset));
        EXPECT_EQ(updates, 1);
    }
    EXPECT_EQ(ntp.goodRequests, 2);
    EXPECT_EQ(ntp.badRequests, 0);
}

TEST_F(CloudTimeTest, BadRepliesMoveToTheNextServerAndThenTheHttpService) {
    for (Answer answer : {Answer::shortReply, Answer::zeroTime, Answer::silence}) {
        ntp.answer = answer;
        if (answer == Answer::silence) CloudTime::instance().ntpTimeoutMilliseconds = 300;  // to run out
        // The first failure comes from booting; the other two belong to the same cycle, which goes
        // on after the wait.
        if (answer == Answer::shortReply)
            boot(loopback, http.url());
        else
            wait(3);  // the next server, 2 s after a failure
        ASSERT_TRUE(failedOnce());
        EXPECT_FALSE(CloudTime::IsReady());
    }
    // The fake counts a well-formed request even when it is told to answer badly or not at all.
    EXPECT_EQ(ntp.goodRequests, 3);
    EXPECT_EQ(http.requests, 0);

    // The service's time is measured against the device time when the last NTP query began.
    const std::int64_t lastQueryBegan = deviceUnixMilliseconds() / 1000;
    http.answer(std::to_string(lastQueryBegan + 120) + ".5\n");
    wait(3);
    ASSERT_TRUE(offsetApplied());
    EXPECT_EQ(http.requests, 1);
    // The device clock has moved on 3 s since that query began, yet the result is 120 and not 117.
    // The .5 and the line break in the answer do no harm.
    EXPECT_EQ(CloudTime::instance().ntpTimeOffset(), 120);
}

TEST_F(CloudTimeTest, FailedCyclesBackOffAlongTheFibonacciNumbersAndASuccessResetsThem) {
    ntp.answer = Answer::shortReply;
    http.answer("not a number");
    boot(loopback, http.url());
    // A full cycle has four attempts, three NTP servers and the service. The result is the number
    // of seconds from now until the next cycle may start.
    auto failCycle = [&](int attempts = 4) {
        for (int server = 0; server < attempts; ++server) {
            if (server > 0) wait(3);
            EXPECT_TRUE(failedOnce());
        }
        return CloudTime::retryCooldown() - deviceUnixMilliseconds() / 1000;
    };
    EXPECT_EQ(failCycle(), 2);
    for (std::int64_t expected : {3, 5}) {
        EXPECT_FALSE(CloudTime::IsReady());  // still waiting: nothing starts
        EXPECT_FALSE(CloudTime::instance().isCurrentlyChecking());
        // The wait still running is the previous one, 2 s and then 3 s, so advancing by 3 and then
        // 5 is enough to get past it.
        clock().advance(static_cast<double>(expected));
        logged.step();
        EXPECT_FALSE(CloudTime::IsReady());  // a new cycle
        EXPECT_EQ(failCycle(), expected);
    }
    EXPECT_EQ(http.requests, 3);

    ntp.answer = Answer::good;
    ntp.unixMilliseconds = deviceUnixMilliseconds() + 10'000;
    wait(9);
    EXPECT_FALSE(CloudTime::IsReady());
    ASSERT_TRUE(offsetApplied());
    ntp.answer = Answer::shortReply;
    CloudTime::instance().resetCloudTime();  // the rest of the cycle: two servers, then the service
    // Back to 2, where a fourth failure in a row would have continued after 5.
    EXPECT_EQ(failCycle(3), 2);
    EXPECT_EQ(http.requests, 4);
}

TEST_F(CloudTimeTest, ImplausibleTimesFailAndAreNeverStored) {
    ntp.answer = Answer::silence;
    // The first is 2,522,880,000 seconds ahead, more than the 2,147,483,647 that a signed 32-bit
    // offset can hold.
    const std::string answers[] = {
        std::to_string(deviceUnixMilliseconds() / 1000 +
                       80LL * 365 * 86400),  // overflows the offset's 32 bits
        "170000170000000000",                // past any date
        "-1e300",                            // before any date
    };
    for (int i = 0; i < 3; ++i) {
        http.answer(answers[i]);
        boot({}, http.url());
        // The request count is checked too, because no query running is also true of the state
        // left by the previous answer.
        ASSERT_TRUE(logged.stepUntil([&] {
            return http.requests == i + 1 && !CloudTime::instance().isCurrentlyChecking();
        })) << answers[i];
        logged.step();
        EXPECT_FALSE(CloudTime::IsReady()) << answers[i];
        EXPECT_EQ(CloudTime::instance().ntpTimeOffset(), 0) << answers[i];
        // The key must be absent altogether, not stored as 0.
        EXPECT_FALSE(logged.world().platform().settings->hasKey("ntpTimeOffset")) << answers[i];
    }
}

TEST_F(CloudTimeTest, ChangingTheDeviceClockDoesNotMoveTheTrustedTime) {
    ntp.answer = Answer::shortReply;
    boot(loopback);
    ASSERT_TRUE(failedOnce());
    const DateTime before = CloudTime::UtcTime();

    // A day forward while the game runs; the next server is asked at once, as the wait is over by
    // the device clock, and measures the change as well.
    ntp.answer = Answer::good;
    // Taken before the device clock is moved, so the server keeps giving the real time.
    ntp.unixMilliseconds = deviceUnixMilliseconds();
    clock().setUtc(clock().utcNow().addDays(1));
    logged.step();
    EXPECT_EQ(CloudTime::UtcTime(), before);
    // The jump is cancelled by an equal offset the other way, before any server has answered.
    EXPECT_EQ(CloudTime::instance().systemTimeOffset(), -86400);
    ASSERT_TRUE(offsetApplied());
    EXPECT_EQ(CloudTime::instance().ntpTimeOffset(), -86400);
    // The server's offset now covers the same day. If both corrections were applied, the time
    // would be a day too early.
    EXPECT_EQ(CloudTime::UtcTime(), before);

    clock().setUtc(clock().utcNow().addHours(-5));
    logged.step();
    EXPECT_EQ(CloudTime::UtcTime(), before);
    // Time that really passes does count, unlike a change of the date with setUtc.
    clock().advance(2);
    logged.step();
    EXPECT_EQ(CloudTime::UtcTime(), before.addSeconds(2));
}

TEST_F(CloudTimeTest, TheShippedClockAddressMakesTheTimeReady) {
    boot({"", "", ""}, "clock:");
    for (int server = 0; server < 3; ++server) {
        ASSERT_TRUE(failedOnce());
        wait(3);
    }
    ASSERT_TRUE(offsetApplied());
    // Measured from the start of the last NTP query, 3 s before the service was asked.
    EXPECT_EQ(CloudTime::instance().ntpTimeOffset(), 3);
}

TEST_F(CloudTimeTest, QuittingDuringAQueryIsImmediate) {
    ntp.answer = Answer::silence;
    CloudTime& time = CloudTime::instance();
    time.ntpPort = ntp.port();
    // A time-out far longer than a quit takes on a machine however loaded: a quit that waited for
    // it would show.
    time.ntpTimeoutMilliseconds = 120'000;
    CloudTime::Bootstrap(loopback, {});
    // The quit has to fall in the middle of a query, so the test waits until the server has
    // received the request.
    ASSERT_TRUE(logged.stepUntil([this] { return ntp.goodRequests == 1; }));
    // Real time is measured, as the world's own clock stands still unless it is advanced.
    const auto start = std::chrono::steady_clock::now();
    logged.world().quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// These tests do without the fixture above, because they prepare the platform before the world is
// built on it.
class CloudTimeLaunchTest : public ::testing::Test {};

TEST_F(CloudTimeLaunchTest, ServersComeFromTheDeploymentBeforeTheEnvironment) {
    engine::Platform platform = engine::Platform::forTests();
    // The same key is set in both places with different values, and localhost has to win over
    // 127.0.0.2. The fallback address is set in the environment alone and is taken from there.
    platform.deployment.set("CloudTimeNTPServer2", "localhost");
    testing_support::LoggedWorld logged(platform);
    EnvironmentController::addEnvironmentValueForKey("clock:", "CloudTimeHTTPFallbackEndpoint");
    EnvironmentController::addEnvironmentValueForKey("127.0.0.2", "CloudTimeNTPServer2");
    CloudTime::instance().ntpPort = 0;  // nothing answers; the query is abandoned with the world
    CloudTime::BootstrapFromConfiguration();
    std::vector<std::string> servers = CloudTime::instance().CloudTimeNTPServerList;
    // Sorted so that the check does not depend on the order in which the servers are kept.
    std::ranges::sort(servers);
    EXPECT_EQ(servers, (std::vector<std::string>{"", "", "localhost"}));
    EXPECT_EQ(CloudTime::instance().CloudTimeHTTPFallbackEndpoint, "clock:");
}

TEST_F(CloudTimeLaunchTest, TheStoredOffsetServesTheNextLaunchBeforeAnyAnswer) {
    engine::Platform platform = engine::Platform::forTests();
    platform.settings->setInt("ntpTimeOffset", 42);
    testing_support::LoggedWorld logged(platform);
    // The stored 42 s are not applied until Bootstrap has run. After it they count at once,
    // although IsReady stays false until a server has answered.
    EXPECT_EQ(CloudTime::UtcTime(), platform.clock->utcNow());
    CloudTime::Bootstrap({"", "", ""}, {});
    EXPECT_EQ(CloudTime::UtcTime(), platform.clock->utcNow().addSeconds(42));
    EXPECT_FALSE(CloudTime::IsReady());
}

}  // namespace
}  // namespace zorbly
