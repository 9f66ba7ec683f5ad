/*
 * Drives the analytics uploader through whole launches, from queued event to stored payload to
 * HTTP request, and checks each stage against a loopback server. An event first enters an
 * in-memory queue; a later pass moves it to the stored setting vantor_analytics_pes, which a
 * successful send empties and a failed one leaves in place. Tests therefore step the world frame
 * by frame and poll the server's count or the stored values, not the event call. Launches built
 * from one platform share its settings, which is how counters and unsent records survive a
 * restart.
 */
#include "services/analytics/VantorAnalytics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/fakes/LoopbackServer.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/OutsideServices.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using Reply = testing::LoopbackServer::Reply;
using nlohmann::json;

constexpr const char* credential = "Basic dGVzdDp0ZXN0";

// On the plain test platform every send fails, so tests that need requests to arrive swap in a
// real HTTP client. It runs on the platform's own clock, the one the rest of the launch uses.
engine::Platform platformWithNetwork() {
    engine::Platform platform = engine::Platform::forTests();
    platform.web = engine::makeHttpClient(platform.clock);
    return platform;
}

/// One launch of the game with the uploader switched on against a loopback endpoint. Launches
/// made from the same platform share its stored settings, as an installation does.
struct Launch {
    // The endpoint, credentials and connectivity answer are all in place before the
    // VantorAnalytics object is created at the end, so anything it reads while starting already
    // points at the loopback server. Nothing is sent yet: a test calls bootstrap() itself, after
    // its own adjustments.
    Launch(const engine::Platform& platform, const testing::LoopbackServer& server) : logged(platform) {
        remote->values = {{"vantor_analytics_url", server.url("/game/zorbly")},
                          {"vantor_analytics_public_credentials", credential}};
        OutsideServices::current().remoteSettings = remote;
        GameSurroundings::current().internetIsAvailable = [] { return true; };
        // Comes back as the "version" value inside the install record.
        EnvironmentController::addEnvironmentValueForKey("1.0.0", "bundleVersion");
        logged.world().createObject("VantorAnalytics");
    }
    VantorAnalytics& uploader() { return VantorAnalytics::instance(); }
    void event(const std::string& name, AnalyticsParams params = {}) {
        VantorAnalytics::CustomEvent(name, params);
    }
    /// Frames (a sixtieth of a second of game time each) until `done`, or a few real seconds.
    engine::StoredSettings& stored() { return *logged.world().platform().settings; }

    testing_support::LoggedWorld logged;
    // Shared with OutsideServices, so a test can still change a value after construction, as those
    // that set the batch timer to "0" do.
    std::shared_ptr<fakes::FakeRemoteSettings> remote = std::make_shared<fakes::FakeRemoteSettings>();
};

// A request body is an object whose "event" array holds the records in sending order. A body of
// another shape makes parse() or at() throw, which fails the calling test.
std::vector<json> recordsIn(const testing::LoopbackServer::Received& request) {
    return json::parse(request.body).at("event").get<std::vector<json>>();
}

// Calls buildRecord directly, so neither the queue nor the network takes part, and checks the raw
// text as well as the parsed result, because parsing would hide spacing, member order and number
// forms.
TEST(VantorAnalyticsTest, RecordsAreValidJsonWithTheirValuesInTheirForms) {
    testing::LoopbackServer server;
    Launch launch(engine::Platform::forTests(), server);
    VantorAnalytics& uploader = launch.uploader();
    AnalyticsParams params;
    params.set("quote", std::string("say \"hi\" \\o/"));
    // Control characters may not stand raw inside a JSON string, so the line break, the TAB and
    // the \x01 must each be escaped and still parse back to the same text.
    params.set("lines", std::string("one\ntwo\tthree\x01"));
    params.set("flag", true);
    params.set("count", 7);
    params.set("price", 1.5);
    params.set("group", AnalyticsGroup::C);
    VantorParams values;
    // Rebuilds the parameters as VantorParams in the order they were set, which the
    // adjacent-members check below relies on. The lambda names key in its capture because a
    // structured binding could not be captured directly before C++20.
    for (const auto& [key, value] : params)
        std::visit(
            [&, &key = key](const auto& v) {
                // The compile-time test keeps the plain VantorValue conversion from being
                // instantiated for AnalyticsGroup, which goes out as a quoted letter instead.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, AnalyticsGroup>)
                    values.emplace_back(key, VantorQuoted{"C"});
                else
                    values.emplace_back(key, VantorValue(v));
            },
            value);
    // The same digits as price, but wrapped as quoted text: the record must show 1.5 for one and
    // "1.5" for the other.
    values.emplace_back("dpi", VantorQuoted{"1.5"});
    const std::string record = uploader.buildRecord("SHOP", values);

    // Each quote and backslash of the input gains one backslash, so \o/ is written as \\o/.
    EXPECT_NE(record.find(R"("quote":"say \"hi\" \\o/")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("flag":true,"count":7,"price":1.5,"group":"C","dpi":"1.5")"), std::string::npos)
        << record;
    // Searching from "p", the first blank must be the one three characters after the start of
    // "say", so no padding follows the colons or braces before it.
    EXPECT_EQ(record.find(' ', record.find("\"p\"")), record.find("say") + 3)
        << "no blanks but the text's own";
    const json parsed = json::parse(record);  // a line break or TAB would make it invalid
    EXPECT_EQ(parsed.at("p").at("lines"), "one\ntwo\tthree\x01");
    const std::vector<std::string> order = {"t", "sc", "ic", "time", "ot", "inid", "adid", "did", "sid", "p"};
    // Each search starts at the previous hit, so a member written ahead of its predecessor is not
    // found and the assertion stops the test.
    std::size_t at = 0;
    for (const std::string& member : order) {
        const std::size_t found = record.find("\"" + member + "\":", at);
        ASSERT_NE(found, std::string::npos) << member;
        at = found;
    }
    // The exact value can be expected because the time comes from the test platform's clock and
    // not from the machine.
    EXPECT_EQ(parsed.at("time"), "2024-06-03T09:00:00");
    // With no parameters "p" is still present, as an empty object.
    EXPECT_EQ(json::parse(uploader.buildRecord("EMPTY", {})).at("p"), json::object());
}

// Through the event path a float goes out as quoted text, while a decimal stays a number.
TEST(VantorAnalyticsTest, EventFloatsAreQuotedAndDecimalsAreNot) {
    testing::LoopbackServer server;
    Launch launch(engine::Platform::forTests(), server);
    AnalyticsParams params;
    params.set("f", 1.5f);
    params.set("d", 2.25);
    launch.event("MEASURE", params);
    // No frame has been stepped, so the record is still in the queue and has not moved to the
    // stored payload.
    ASSERT_EQ(launch.uploader().eventQueue.size(), 1u);
    const std::string& record = launch.uploader().eventQueue.back();
    // The pattern runs from the opening to the closing brace of "p", so it also shows that the
    // event path adds no values of its own there.
    EXPECT_NE(record.find(R"("p":{"f":"1.5","d":2.25})"), std::string::npos) << record;
}

// The install record carries what the device and its screen tell, not constants.
TEST(VantorAnalyticsTest, TheInstallRecordDescribesTheDevice) {
    testing::LoopbackServer server;
    server.reply("/game/zorbly", {200, "{}"});
    engine::Platform platform = platformWithNetwork();
    platform.device.applicationIdentifier = "zorbly-test";
    platform.device.operatingSystem = "Linux 6.1.0";
    platform.device.processorFrequencyMHz = 2400;
    platform.device.batteryLevel = 0.75f;
    platform.device.batteryStatus = engine::BatteryStatus::charging;
    Launch launch(platform, server);
    // The screen is described before bootstrap(), so the values are there whenever the install
    // record is gathered.
    engine::Screen::current().width = 1280;
    engine::Screen::current().height = 720;
    engine::Screen::current().dpi = 144;
    VantorAnalytics::bootstrap();
    ASSERT_TRUE(launch.logged.stepUntil([&] { return server.count() == 1; }));
    const json p = recordsIn(server.received().at(0)).at(0).at("p");
    EXPECT_EQ(p.at("game"), "zorbly-test");
    EXPECT_EQ(p.at("operatingSystem"), "Linux 6.1.0");
    EXPECT_EQ(p.at("processorFrequency"), 2400);
    // Battery level and dpi are expected as text, while the frequency and the screen size stay
    // numbers.
    EXPECT_EQ(p.at("batteryLevel"), "0.75");
    EXPECT_EQ(p.at("batteryStatus"), "Charging");
    EXPECT_EQ(p.at("dpi"), "144");
    EXPECT_EQ(p.at("screenWidth"), 1280);
    EXPECT_EQ(p.at("screenHeight"), 720);
    EXPECT_EQ(p.at("sleepTimeout"), -2);
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    // Guards the set as a whole: adding or dropping a field changes the count even if no check
    // above names it.
    EXPECT_EQ(keys.size(), 17u);
}

// Follows two counters over two launches. The install record has sc 1 and ic 1, and APP_OPEN has 2
// and 2; after the restart RUN has sc 1 but ic 3. So sc starts again with each launch, while ic
// and the inid carry on through the shared settings.
TEST(VantorAnalyticsTest, TheInstallRecordGoesOutAtOnceAndCountersContinueAcrossLaunches) {
    testing::LoopbackServer server;
    server.reply("/game/zorbly", {200, "{}"});
    const engine::Platform platform = platformWithNetwork();
    std::string installID;
    {
        // The block ends the first launch, world included, before the second is built on the same
        // platform.
        Launch first(platform, server);
        VantorAnalytics::bootstrap();
        ASSERT_TRUE(first.logged.stepUntil([&] { return server.count() == 1; }));
        const auto request = server.received().at(0);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.header("Authorization"), credential);
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        const std::vector<json> records = recordsIn(request);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].at("t"), "vantor_analytics_install");
        EXPECT_EQ(records[0].at("sc"), 1);
        EXPECT_EQ(records[0].at("ic"), 1);
        EXPECT_EQ(records[0].at("p").at("version"), "1.0.0");
        EXPECT_EQ(first.logged.world().platform().web->networkRequests(), 1)
            << "the web layer counts what goes out";
        installID = records[0].at("inid");
        EXPECT_EQ(installID.size(), 36u);
        // The server counts a request before the uploader has dealt with the reply, so the test
        // also waits for the flag to drop to 0. The default of 1 keeps a missing setting from
        // passing as done.
        ASSERT_TRUE(
            first.logged.stepUntil([&] { return first.stored().getInt("vantor_analytics_pets", 1) == 0; }));
        // Later events of the session wait for a batch; a pass moves them to the stored payload.
        first.event("APP_OPEN");
        // Seventy frames are about 1.17 seconds of game time: enough for a pass to empty the
        // queue, too short for the batch to be sent.
        first.logged.step(70);
        // A single stored record is a bare JSON object; the "event" array around it appears only
        // in the request.
        const json stored = json::parse(first.stored().getString("vantor_analytics_pes"));
        EXPECT_EQ(stored.at("sc"), 2);
        EXPECT_EQ(stored.at("ic"), 2);
        EXPECT_EQ(server.count(), 1u);
    }
    Launch second(platform, server);
    VantorAnalytics::bootstrap();
    ASSERT_TRUE(second.logged.stepUntil([&] { return server.count() == 2; }));
    EXPECT_EQ(recordsIn(server.received().at(1)).at(0).at("t"), "APP_OPEN")
        << "what the last launch left goes out at the first pass";
    second.event("RUN");
    ASSERT_TRUE(second.logged.stepUntil([&] { return server.count() == 3; }));
    const std::vector<json> records = recordsIn(server.received().at(2));
    ASSERT_EQ(records.size(), 1u) << "the install record is sent once per installation";
    EXPECT_EQ(records[0].at("t"), "RUN");
    EXPECT_EQ(records[0].at("sc"), 1);
    EXPECT_EQ(records[0].at("ic"), 3);
    EXPECT_EQ(records[0].at("inid"), installID);
}

TEST(VantorAnalyticsTest, FailedSendsKeepEveryRecordUntilOneSucceeds) {
    testing::LoopbackServer server;
    Launch launch(platformWithNetwork(), server);
    launch.remote->values["vantor_analytics_wifi_batch_timer"] = "0";  // retry at every pass
    VantorAnalytics& uploader = launch.uploader();
    // Well below the 2000 of the delayed third reply, so that send ends as a timeout.
    uploader.requestTimeoutSeconds = 0.3;
    // An error status, a reply cut off part-way and a reply that comes too late: each is a failure.
    const std::vector<Reply> failures = {{500, "{}"},
                                         {200, std::string(4000, 'x'), "application/json", 0, true},
                                         {200, "{}", "application/json", 2000}};
    server.reply("/game/zorbly", failures[0]);
    VantorAnalytics::bootstrap();
    // Each round sets one kind of failure, adds an event and waits for the second Fibonacci number
    // to change, which marks a send counted as failed. The payload thus grows while sends keep
    // failing.
    for (std::size_t i = 0; i < failures.size(); ++i) {
        server.reply("/game/zorbly", failures[i]);
        launch.event("EVENT_" + std::to_string(i));
        const int before = uploader.fibonacciNumber2;
        ASSERT_TRUE(launch.logged.stepUntil([&] { return uploader.fibonacciNumber2 != before; }))
            << "failure " << i;
    }
    // The flag reads 1 while unsent records are stored and 0 once they are delivered.
    EXPECT_EQ(launch.stored().getInt("vantor_analytics_pets", 0), 1);
    const std::string stored = launch.stored().getString("vantor_analytics_pes");
    for (const char* name : {"vantor_analytics_install", "EVENT_0", "EVENT_1", "EVENT_2"})
        EXPECT_NE(stored.find(name), std::string::npos) << name;

    server.reply("/game/zorbly", {200, "{}"});
    ASSERT_TRUE(
        launch.logged.stepUntil([&] { return launch.stored().getInt("vantor_analytics_pets", 1) == 0; }));
    // The failed attempts reached the server too, so the good request is the last one received.
    const std::vector<json> records = recordsIn(server.received().back());
    ASSERT_EQ(records.size(), 4u) << "the first good send carries them all, oldest first";
    EXPECT_EQ(records[0].at("t"), "vantor_analytics_install");
    EXPECT_EQ(records[3].at("t"), "EVENT_2");
    EXPECT_EQ(launch.stored().getString("vantor_analytics_pes"), "");
    // Success puts the pair back to 1 and 1, so a later failure starts again with short waits.
    EXPECT_EQ(uploader.fibonacciNumber1, 1);
    EXPECT_EQ(uploader.fibonacciNumber2, 1);
}

TEST(VantorAnalyticsTest, TheWaitsGrowAsFibonacciNumbersAndStopAtTheLongest) {
    testing::LoopbackServer server;
    Launch launch(engine::Platform::forTests(), server);  // every send fails: no network
    launch.remote->values["vantor_analytics_wifi_batch_timer"] = "0";
    VantorAnalytics& uploader = launch.uploader();
    VantorAnalytics::bootstrap();
    std::vector<int> waits;
    std::pair<int, int> pair{uploader.fibonacciNumber1, uploader.fibonacciNumber2};
    // 25000 frames are about 417 seconds of game time, which takes the waits up to 89.
    for (int frame = 0; frame < 25000; ++frame) {
        launch.logged.step();
        const std::pair<int, int> now{uploader.fibonacciNumber1, uploader.fibonacciNumber2};
        // Both numbers are compared because early in the sequence one can stay 1 while the other
        // moves. Frames without a change are skipped, leaving one entry for each step of the pair.
        if (now == pair) continue;
        pair = now;
        waits.push_back(uploader.nextWait());
    }
    EXPECT_EQ(waits, (std::vector<int>{1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89}));
    // Another 300 seconds take the pair past 89. The next Fibonacci number would be 55 + 89 = 144,
    // so the limit of 120 applies.
    launch.logged.step(60 * 300);
    EXPECT_EQ(uploader.nextWait(), 120) << "the longest wait, from then on";
    // Without this bound the numbers would keep growing for as long as sends fail, and in the end
    // overflow an int.
    EXPECT_LE(uploader.fibonacciNumber2, 2 * uploader.maxCooldownTimer) << "the pair stops growing";
    EXPECT_NE(launch.stored().getString("vantor_analytics_pes").find("vantor_analytics_install"),
              std::string::npos);
    EXPECT_EQ(server.count(), 0u);
}

TEST(VantorAnalyticsTest, WithNoNetworkRecordsMoveToTheStoredPayload) {
    testing::LoopbackServer server;
    Launch launch(engine::Platform::forTests(), server);
    // Replaces the answer that the Launch constructor installed.
    GameSurroundings::current().internetIsAvailable = [] { return false; };
    VantorAnalytics::bootstrap();
    launch.event("A");
    // A and B each get a pass of their own, so B has to be added behind a payload that already
    // holds A instead of replacing it.
    launch.logged.step(70);
    launch.event("B");
    launch.logged.step(70);
    const std::string stored = launch.stored().getString("vantor_analytics_pes");
    EXPECT_LT(stored.find("\"t\":\"A\""), stored.find("\"t\":\"B\""));
    EXPECT_EQ(launch.stored().getInt("vantor_analytics_pets", 0), 1);
    EXPECT_TRUE(launch.uploader().eventQueue.empty());
    EXPECT_EQ(server.count(), 0u);
}

}  // namespace
}  // namespace zorbly
