/*
 * Drives the cloud path of ZorblyGoogleDocConfig against a web client that holds each request
 * until the test answers it. A load asks first for a manifest with a version number, then for a
 * zipped bundle, and ends by parsing either the downloaded text or the shipped one and calling
 * back. The tests step the world between answers, because the download moves on with the frames.
 * CloudConfig keeps the parsed texts, so a test can compare what was parsed with the number of
 * callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "config/ZorblyGoogleDocConfig.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/files/ZipBuilder.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/HeldWebClient.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using testing_support::reply;

/// A configuration that takes the cloud path and remembers each text it parsed.
class CloudConfig final : public ZorblyGoogleDocConfig {
public:
    // The text is taken at the moment of the parse, so the record tells whether the cloud text or
    // the shipped one was in force then.
    void loadConfiguration() override { parsed.push_back(configFile()); }
    std::string configurationName() const override { return "configuration"; }
    bool shouldLoadFromCloud() const override { return true; }
    std::string bundleVersion() const override { return "2.9.3"; }
    // The slash at the end is not doubled in the address: the bundle is requested at
    // 2.9/linux/configuration.
    std::string currentPlatform() const override { return "linux/"; }
    std::vector<std::string> parsed;
};

class CloudConfigurationTest : public ::testing::Test {
protected:
    CloudConfigurationTest() {
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        auto shipped = std::make_unique<engine::TextAsset>();
        shipped->setText("::bootstrap\nshipped\n");
        // The plain pointer is taken before the move gives the asset to the world's content.
        // Moving a unique_ptr does not move the object, so the pointer still leads to the same
        // asset.
        config.localConfigFile = shipped.get();
        world().content().add("config/configuration", std::move(shipped));
        config.configurationUrl = "https://127.0.0.1/cfg";
    }
    engine::World& world() { return logged.world(); }
    void load() {
        config.getLatestConfigFromCloud([this] {
            ++completions;
            // Noted inside the callback: a 1 here proves that the parse came first, which a count
            // taken after the load could not show.
            parsedWhenCompleted = config.parsed.size();
        });
        logged.step(2);
    }
    /// Answers the oldest unanswered request and lets the frames run.
    void answer(engine::WebResult result) {
        // The requests are searched from the front, so the first one not done is the oldest. A
        // failed ASSERT_NE leaves only this helper, and the calling test runs on.
        auto open = std::ranges::find_if(web->requests, [](auto& r) { return !r->done; });
        ASSERT_NE(open, web->requests.end());
        (*open)->finish(std::move(result));
        logged.step(20);  // the download polls four times a second
    }
    std::string bundle(const std::string& entry, const std::string& text) {
        auto bytes = Tarnwick::testing::ZipBuilder().add(entry, text).bytes();
        return {bytes.begin(), bytes.end()};
    }
    // Without a suffix this reads the cached text; with _version it reads the version number kept
    // beside it.
    std::optional<std::string> cached(const std::string& suffix = "") {
        return Tarnwick::SystemHelper::stringWithContentsOfFile(config.localConfigCacheFilepath() + suffix);
    }

    // Members are initialised in the order of declaration: logged is built with web, and config
    // needs the world inside logged, so these three must keep their order.
    std::shared_ptr<testing_support::HeldWebClient> web = std::make_shared<testing_support::HeldWebClient>();
    testing_support::LoggedWorld logged{testing_support::withWeb(web)};
    CloudConfig& config = world().createObject("Config").addComponent<CloudConfig>();
    int completions = 0;
    std::size_t parsedWhenCompleted = 0;
};

TEST_F(CloudConfigurationTest, ACurrentBundleIsCachedAndTheCallerToldOnceAfterTheParse) {
    load();
    // Only the first two parts of 2.9.3 go into the address.
    ASSERT_EQ(web->urls, std::vector<std::string>{"https://127.0.0.1/cfg/2.9/manifest"});
    answer(reply(200, "7"));
    EXPECT_EQ(config.version, 7);
    ASSERT_EQ(web->urls.size(), 2u);
    EXPECT_EQ(web->urls[1], "https://127.0.0.1/cfg/2.9/linux/configuration");
    EXPECT_EQ(completions, 0) << "told before the bundle arrived";

    // The entry must bear the name that configurationName returns, or the text is not found in the
    // bundle, as one of the failure cases below shows.
    answer(reply(200, bundle("configuration", "::bootstrap\nfrom cloud\n")));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(parsedWhenCompleted, 1u);
    EXPECT_EQ(cached(), "::bootstrap\nfrom cloud\n");
    EXPECT_EQ(cached("_version"), "7");
    EXPECT_TRUE(config.isBootstrapped());

    load();  // once per process
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(web->urls.size(), 2u);
}

TEST_F(CloudConfigurationTest, EveryFailureLoadsTheShippedTextAndTellsTheCallerOnce) {
    struct Case {
        const char* name;
        std::vector<engine::WebResult> replies;
    };
    // The first reply answers the manifest and the second the bundle. Versions 2 and -1 end the
    // load at the manifest, while 3 lets it go on to the bundle.
    const std::vector<Case> cases = {
        {"no manifest", {{.connectionFailed = true, .error = "refused"}}},
        {"version too old", {reply(200, "2")}},
        {"negative version", {reply(200, "-1")}},
        {"bundle download fails", {reply(200, "3"), reply(500, "")}},
        {"damaged bundle", {reply(200, "3"), reply(200, "not a zip")}},
        {"bundle without the text", {reply(200, "3"), reply(200, bundle("other", "x"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LoggedWorld fresh{testing_support::withWeb(web)};
        // The web client is shared by the cases, so the requests of the case before are dropped;
        // otherwise back() could return one that was already answered.
        web->requests.clear();
        auto shipped = std::make_unique<engine::TextAsset>();
        shipped->setText("shipped");
        auto& cfg = fresh.world().createObject("Config").addComponent<CloudConfig>();
        cfg.localConfigFile = shipped.get();
        fresh.world().content().add("config/configuration", std::move(shipped));
        int told = 0;
        cfg.getLatestConfigFromCloud([&] { ++told; });
        for (const engine::WebResult& r : c.replies) {
            // These frames let the load take in the previous answer and send its next request,
            // which back() then finds.
            fresh.step(20);
            ASSERT_FALSE(web->requests.empty());
            web->requests.back()->finish(r);
        }
        fresh.step(30);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(cfg.parsed, std::vector<std::string>{"shipped"});
        EXPECT_TRUE(cfg.isBootstrapped());
    }
}

TEST(ConfigurationUrls, JoinPartsAndNameAnAbsentOne) {
    testing_support::LoggedWorld logged;
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    EXPECT_EQ(ZorblyGoogleDocConfig::formatUrl({"a", "b/", "c"}), "a/b/c");
    // An absent part does not cut the address short: a fixed word takes its place. The log counts
    // parts from 0, so the second part is reported as 1.
    EXPECT_EQ(ZorblyGoogleDocConfig::formatUrl({"a", std::nullopt}), "a/UNKNOWN_PARAMETER");
    EXPECT_TRUE(std::ranges::any_of(logged.lines(), [](const engine::LogEntry& line) {
        return line.text.find("URL parameter 1is null, this may break the URL") != std::string::npos;
    }));
}

}  // namespace
}  // namespace zorbly
