/*
 * Drives DownloadHelper with a web client whose requests stay open until the test finishes them. A
 * test starts a download on a host component, settles the request or leaves it hanging, then steps
 * the world, which is what lets the helper notice and call back. Timing is exact, as a step is a
 * sixtieth of a second and downloads are polled each quarter second, or 15 steps.
 */
#include "foundation/net/DownloadHelper.hpp"

#include <gtest/gtest.h>

#include "engine/platform/Web.hpp"
#include "engine/scene/World.hpp"
#include "support/HeldWebClient.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {

/// Hosts the downloads under test.
class DownloadHost : public engine::Component {};

namespace {

using testing_support::HeldRequest;
using testing_support::HeldWebClient;
using testing_support::reply;
using testing_support::withWeb;

class DownloadHelperTest : public ::testing::Test {
protected:
    // The order of these members matters: the world is built with the web client, and the host is
    // created in that world.
    std::shared_ptr<HeldWebClient> web = std::make_shared<HeldWebClient>();
    testing_support::LoggedWorld logged{withWeb(web)};
    DownloadHost& host = logged.world().createObject("Host").addComponent<DownloadHost>();
    std::vector<std::string> errors, completions;
    // Negative until a callback has run, since world time does not start below zero.
    double reportedAt = -1;

    void start(float timeout) {
        DownloadHelper::download(
            host, "http://127.0.0.1/config.txt",
            [this](const std::string& id, std::shared_ptr<engine::WebRequest> r) {
                completions.push_back(id + ":" + r->result().body);
                reportedAt = logged.world().time();
            },
            [this](const std::string& id, const std::string& error) {
                errors.push_back(id + ":" + error);
                reportedAt = logged.world().time();
            },
            "config", timeout);
    }
    // The latest request made; a download or check must have been started first.
    HeldRequest& request() { return *web->requests.back(); }
};

TEST_F(DownloadHelperTest, ReportsTheBodyOrTheError) {
    start(5);
    request().finish(reply(200, "lines"));
    logged.step(15);
    EXPECT_EQ(completions, std::vector<std::string>{"config:lines"});

    start(5);
    // The error text of the reply ends up behind "ERROR:", and the completion callback must stay
    // silent, so its count remains 1.
    request().finish({.connectionFailed = true, .error = "refused"});
    logged.step(15);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "config:[WWW] URL Load:http://127.0.0.1/config.txt  -->ERROR:refused"});
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(DownloadHelperTest, TheWatchdogReportsATimeOutOnePollAfterBailing) {
    start(0.1f);
    // 14 steps are 0.233 s, beyond the 0.1 s limit but short of the poll at 0.25 s, so nothing is
    // reported yet.
    logged.step(14);
    EXPECT_TRUE(errors.empty());
    request().finish(reply(200, "too late"));  // arrives after the bail decision
    logged.step(10);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "config:[WWW] URL Load:http://127.0.0.1/config.txt  -->taking too long.. bailed"});
    EXPECT_NEAR(reportedAt, 0.25, 1e-9);  // one quarter-second poll after the start
    EXPECT_TRUE(completions.empty());
}

TEST_F(DownloadHelperTest, NoCallbackOnceTheHostIsGone) {
    start(5);
    host.sceneObject().setActive(false);
    request().finish(reply(200, "unseen"));
    // Half a second covers two polls, either of which would have reported the finished request.
    logged.step(30);
    EXPECT_TRUE(errors.empty() && completions.empty());
}

TEST_F(DownloadHelperTest, TimeOutSettingAppliesToLaterDownloads) {
    // Holds only if no earlier test has left a changed setting behind.
    EXPECT_EQ(DownloadHelper::downloadTimeout(), 15);
    DownloadHelper::setDownloadTimeout(0.1f);
    // No time-out is passed, so the new setting applies. The completion callback may be null, as
    // this request is never answered.
    DownloadHelper::download(
        host, "http://127.0.0.1/a", nullptr, [this](auto&, auto& e) { errors.push_back(e); }, "a");
    logged.step(20);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DownloadHelperTest, ConnectivityCheckAnswersOnce) {
    int successes = 0, failures = 0;
    DownloadHelper::checkInternetConnection(
        host, [&] { ++successes; }, [&] { ++failures; });
    request().finish({.connectionFailed = true, .error = "offline"});
    // Ten steps are fewer than the 15 of a download poll, so the connectivity check has to notice
    // the reply sooner.
    logged.step(10);
    EXPECT_EQ(failures, 1);
    DownloadHelper::checkInternetConnection(
        host, [&] { ++successes; }, [&] { ++failures; });
    request().finish(reply(200, "<html>"));
    logged.step(10);
    EXPECT_EQ(successes, 1);
    DownloadHelper::checkInternetConnection(
        host, [&] { ++successes; }, [&] { ++failures; });
    // The third check gets no reply at all and must count as a failure within ten seconds of world
    // time.
    logged.step(60 * 10);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(web->urls.back(), DownloadHelper::probeAddress);
}

}  // namespace
}  // namespace Tarnwick
