/*
 * Runs the cross-promotion feed end to end: a real HTTP client fetches the feed document and its
 * images from a loopback server, and the results land in the launch's file system. A test sets the
 * replies, builds a FeedLaunch, gives it the server's address as host and calls load(), first with
 * true and later without. It then checks the titles, the files on disk and the number of requests
 * per path. The last test needs no server and checks the time rules directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/render/Image.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/fakes/LoopbackServer.hpp"
#include "services/moregames/MoreGames.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using Reply = testing::LoopbackServer::Reply;

// A real, decodable image, so a reply with this body is refused only for some other reason, such
// as its name or a cut transfer.
std::string png() { return engine::encodePng(engine::Image(2, 2)); }

// The app id doubles as the title, which lets titles() be compared with app ids. All entries name
// the same button image, so its download count shows whether it is shared. `extra` goes in just
// before the closing brace and must bring its own leading comma. Nothing is escaped, so a
// backslash in a name has to be written as JSON needs it.
std::string entry(const std::string& appID, const std::string& logo, const std::string& banner,
                  const std::string& extra = "") {
    return R"({"appID":")" + appID + R"(","adType":"game","title":")" + appID + R"(","logo":")" + logo +
           R"(","banner":")" + banner + R"(","mgButton":"button.png","lastUpdate":"100")" + extra + "}";
}

/// A launch whose feed host is a loopback server; launches made from one platform share its
/// stored settings and data folder.
struct FeedLaunch {
    FeedLaunch(engine::Platform platform) : logged(std::move(platform)) {
        feed = &logged.world().createObject("MoreGamesInterface").addComponent<MoreGamesInterface>();
    }
    static engine::Platform platformFor(const testing::LoopbackServer&,
                                        std::shared_ptr<engine::FileSystem> files = nullptr) {
        engine::Platform platform = engine::Platform::forTests();
        // A real client on the platform's own clock, so requests truly reach the loopback server.
        platform.web = engine::makeHttpClient(platform.clock);
        // Names the running game as com.zorbly, so a feed entry with that id is the game itself
        // and not one to advertise.
        platform.deployment = engine::DeploymentSettings::parse("storeApplicationID = com.zorbly\n", nullptr);
        if (files) platform.files = std::move(files);
        return platform;
    }
    /// Starts a load and steps until it finishes; its answer.
    std::optional<bool> load(bool first = false) {
        // Stays empty if the load never finishes. An empty optional equals neither true nor false,
        // so a load that hangs fails either expectation.
        std::optional<bool> answer;
        const auto done = [&answer](bool result) { answer = result; };
        // The first load must go through Init, which hands over the host; `host` therefore has to
        // be set before load(true).
        first ? feed->Init(host, "googlePlay", done) : feed->Refresh(done);
        logged.stepUntil([&answer] { return answer.has_value(); });
        return answer;
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        // A missing list and an empty one both give no titles.
        if (feed->MoreGames->entityList)
            for (const GameEntity& game : *feed->MoreGames->entityList) out.push_back(game.title);
        return out;
    }
    engine::FileSystem& files() { return *logged.world().platform().files; }
    std::string folder() { return logged.world().platform().dataFolder + "/moregames"; }

    testing_support::LoggedWorld logged;
    MoreGamesInterface* feed = nullptr;
    std::string host;
};

std::size_t requestsFor(const testing::LoopbackServer& server, const std::string& path) {
    std::size_t count = 0;
    // The comparison adds 1 for an exact match of the path and 0 otherwise.
    for (const auto& request : server.received()) count += request.path == path;
    return count;
}

TEST(MoreGamesTest, TheFeedIsFetchedOnceItsImagesOnceAndTheGameItselfGivesTheIcon) {
    // Declared before the launch, so it is destroyed after it and is there for as long as the
    // launch may make requests.
    testing::LoopbackServer server;
    server.reply("/googleplay.json", {200, R"({"games":[)" + entry("com.zorbly", "own.png", "") + "," +
                                               entry("com.other", "logo.png", "shared.png") + "," +
                                               entry("com.third", "logo3.png", "shared.png") + "]}"});
    for (const char* image :
         {"/img/own.png", "/img/logo.png", "/img/logo3.png", "/img/shared.png", "/img/button.png"})
        server.reply(image, {200, png(), "image/png"});
    FeedLaunch launch(FeedLaunch::platformFor(server));
    launch.host = server.url();
    EXPECT_EQ(launch.load(true), true);
    // com.zorbly is left out as the game itself, though its entry supplies the icon checked next.
    EXPECT_EQ(launch.titles(), (std::vector<std::string>{"com.other", "com.third"}));
    EXPECT_TRUE(launch.feed->MoreGames->moreGamesIcon) << "the game's own button image";
    EXPECT_EQ(requestsFor(server, "/img/shared.png"), 1u) << "one download for two entries";
    EXPECT_EQ(requestsFor(server, "/img/button.png"), 1u);
    EXPECT_TRUE(launch.files().exists(launch.folder() + "/shared.png"));

    EXPECT_EQ(launch.load(), true);
    EXPECT_EQ(requestsFor(server, "/googleplay.json"), 1u) << "the cached document is fresh for 12 hours";
    // Twelve hours are 43200 seconds, so this is one second past the time for which the document
    // is fresh.
    launch.logged.world().platform().manualClock->advance(43201);
    EXPECT_EQ(launch.load(), true);
    EXPECT_EQ(requestsFor(server, "/googleplay.json"), 2u);
    EXPECT_EQ(requestsFor(server, "/img/shared.png"), 1u) << "the images are on disk";
}

TEST(MoreGamesTest, FailedRequestsBackOffAndFallBackOnTheCache) {
    testing::LoopbackServer server;
    server.reply("/googleplay.json", {503, ""});
    FeedLaunch launch(FeedLaunch::platformFor(server));
    launch.host = server.url();
    EXPECT_EQ(launch.load(true), false);
    EXPECT_EQ(launch.load(), false) << "on cooldown";
    // The second load was refused by the cooldown before any request went out.
    EXPECT_EQ(server.count(), 1u);
    std::vector<float> cooldowns;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Read before the retry. The first failure has already made it 8, and each further one
        // doubles it until it stays at 256.
        cooldowns.push_back(launch.feed->MoreGames->failedDownloadCooldown);
        // Steps 60 frames for each second of cooldown and 2 more to get past its end: 8 seconds
        // take 482 frames.
        launch.logged.step(static_cast<int>(60 * cooldowns.back()) + 2);
        // Alternates a server error with a 200 whose body is not JSON, to show that both lengthen
        // the cooldown alike.
        server.reply("/googleplay.json", attempt % 2 ? Reply{200, "not json"} : Reply{503, ""});
        EXPECT_EQ(launch.load(), false);
    }
    EXPECT_EQ(cooldowns, (std::vector<float>{8, 16, 32, 64, 128, 256, 256, 256}));
    // The first request and the eight retries; the load made on cooldown added none.
    EXPECT_EQ(server.count(), 9u);

    server.reply("/googleplay.json", {200, R"({"games":[]})"});
    launch.logged.step(60 * 257);
    EXPECT_EQ(launch.load(), false) << "an empty feed is no list, but it is a good answer";
    // Back to the starting value, although load() answered false: the cooldown follows the
    // answer's validity, not whether there are games to show.
    EXPECT_EQ(launch.feed->MoreGames->failedDownloadCooldown, 4);
}

TEST(MoreGamesTest, BadImagesLeaveTheirEntryOutAndNothingIsWrittenOutsideTheFolder) {
    testing::LoopbackServer server;
    server.reply(
        "/googleplay.json",
        {200, R"({"games":[)" + entry("com.cut", "cut.png", "") + "," + entry("com.huge", "huge.png", "") +
                  "," + entry("com.up", "../../escape.png", "") + "," + entry("com.back", "a\\\\b.png", "") +
                  "," + entry("com.good", "good.png", "") + "]}"});
    // The padding moves the cut behind the image data, as long as png() is under 2000 bytes. What
    // arrives then still begins with a whole image, and only the missing bytes show that the
    // transfer failed.
    server.reply("/img/cut.png", {200, png() + std::string(2000, 'x'), "image/png", 0, true});
    // 5 << 20 is 5242880 bytes, 5 MiB, of data that is not an image either.
    server.reply("/img/huge.png", {200, std::string(5 << 20, 'x'), "image/png"});
    // The odd names are offered valid images as well, so that it is not for want of a good reply
    // that they are left out.
    for (const char* image : {"/img/good.png", "/img/button.png", "/img/../../escape.png", "/img/a\\b.png"})
        server.reply(image, {200, png(), "image/png"});
    FeedLaunch launch(FeedLaunch::platformFor(server));
    launch.host = server.url();
    EXPECT_EQ(launch.load(true), true);
    EXPECT_EQ(launch.titles(), std::vector<std::string>{"com.good"});
    const auto& states = launch.feed->MoreGames->localFileState;
    EXPECT_EQ(states.at("cut.png"), FileState::Missing);
    EXPECT_EQ(states.at("huge.png"), FileState::Missing);
    EXPECT_FALSE(launch.files().exists(launch.folder() + "/cut.png"));
    const std::string data = launch.logged.world().platform().dataFolder;
    // From the moregames folder, one step up is the data folder and two steps up its parent; both
    // are checked for a stray file.
    EXPECT_FALSE(launch.files().exists(data + "/escape.png"));
    EXPECT_FALSE(launch.files().exists(engine::FileSystem::folderOf(data) + "/escape.png"));
    // Compares the whole listing, so a leftover partial file or one under an odd name would show
    // up too.
    EXPECT_EQ(launch.files().list(launch.folder()), (std::vector<std::string>{"button.png", "good.png"}));
}

TEST(MoreGamesTest, AnImageThatCannotBeWrittenIsNotCountedAsOnDisk) {
    testing::LoopbackServer server;
    server.reply("/googleplay.json", {200, R"({"games":[)" + entry("com.other", "logo.png", "") + "]}"});
    server.reply("/img/logo.png", {200, png(), "image/png"});
    server.reply("/img/button.png", {200, png(), "image/png"});
    // The test keeps its own pointer, so it can switch faults on and off while the launch uses the
    // same file system.
    auto faulty = std::make_shared<testing_support::FaultyFileSystem>();
    FeedLaunch launch(FeedLaunch::platformFor(server, faulty));
    launch.host = server.url();
    // Set after the launch is built, so only the load meets the full disk. The downloads
    // themselves succeed; it is the writing that fails.
    faulty->failEvery(testing_support::FileOperation::writeNew, engine::FileError::diskFull);
    // The only game has lost its image, so no entry is left and the load answers false.
    EXPECT_EQ(launch.load(true), false);
    EXPECT_EQ(launch.feed->MoreGames->localFileState.at("logo.png"), FileState::Missing);
    // Healed before the launch is destroyed at the end of the scope.
    faulty->heal();
}

TEST(MoreGamesTest, TimesOfTheFeedAndTheNewsBadge) {
    GameEntity game;
    // 86400 seconds are one day, so the date is 2 January 1970.
    game.lastUpdate = "86400";
    EXPECT_EQ(game.lastUpdateDateTime(), *engine::DateTime::make(1970, 1, 2));
    GameEntity odd;
    odd.lastUpdate = "soon";
    // Text that is not a number gives 1 instead of an error.
    EXPECT_EQ(odd.lastUpdateUnixTimestamp(), 1);
    game.events.push_back({"Double coins", "1000", "2000", {}, {}});
    const auto at = [](std::int64_t unix) { return engine::DateTime::fromUnixSeconds(unix); };
    // Both ends are excluded: an event from 1000 to 2000 runs from 1001 to 1999.
    EXPECT_EQ(MoreGamesAdBanner::runningEvent(game, at(1000)), nullptr) << "not at its first second";
    EXPECT_NE(MoreGamesAdBanner::runningEvent(game, at(1001)), nullptr);
    EXPECT_EQ(MoreGamesAdBanner::runningEvent(game, at(2000)), nullptr) << "nor at its last";
    EXPECT_TRUE(MoreGamesController::hasNews({game}, *engine::DateTime::make(1900, 1, 1)));
    // lastUpdate is 86400 too, and an equal time is not news; the event at 1000 is older still.
    EXPECT_FALSE(MoreGamesController::hasNews({game}, at(86400)));
    game.events.push_back({"Later", "90000", "95000", {}, {}});
    // The added event starts at 90000, later than the given 86400, so it is news by itself
    // although lastUpdate is not.
    EXPECT_TRUE(MoreGamesController::hasNews({game}, at(86400)));
}

}  // namespace
}  // namespace zorbly
