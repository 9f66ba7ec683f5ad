#include "tools/rest/GoogleAPIController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/ConfigurationController.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/assets/Content.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/LoggedWorld.hpp"
#include "tools/rest/FakeGoogleServer.hpp"
#include "tools/rest/TestSigningKey.hpp"

namespace zorbly {
namespace {

using testing::FakeGoogleServer;
using testing::TestSigningKey;
using Reply = FakeGoogleServer::Reply;

constexpr const char* metadata =
    R"({"spreadsheetId":"doc1","sheets":[{"properties":{"sheetId":0,"title":"Boot Strap"}},)"
    R"({"properties":{"sheetId":7,"title":"Items&More"}}]})";
constexpr const char* bootSheet = "/v4/spreadsheets/doc1/values/Boot%20Strap?majorDimension=ROWS";
constexpr const char* itemSheet = "/v4/spreadsheets/doc1/values/Items%26More?majorDimension=ROWS";

/// A running build whose REST client is set up, by deployment settings, for the fake services.
struct RestScene {
    explicit RestScene(std::string password = TestSigningKey::password) : logged(platform(password)) {
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        api = GoogleAPIController::Instance();
    }
    engine::Platform platform(const std::string& password) {
        engine::Platform made = engine::Platform::forTests();
        made.web = engine::makeHttpClient(made.clock);
        made.deployment = engine::DeploymentSettings::parse(
            "googleGenericAPIHost = " + server.url() + "\ngoogleSheetAPIHost = " + server.url() +
            "\ngoogleClientEmail = " + FakeGoogleServer::clientEmail + "\ngoogleScope = " +
            FakeGoogleServer::scope + "\ngoogleCertBase64 = " + TestSigningKey::shared().keyFileBase64() +
            "\ngoogleCertPassword = " + password + "\n");
        return made;
    }
    /// Long enough for anything still under way to arrive.
    void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            logged.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void serveSpreadsheet() {
        server.reply("GET", "/v4/spreadsheets/doc1", {200, metadata});
        server.reply("GET", bootSheet,
                     {200, R"({"values":[["::bootstrap"],["run","items"],[],["//","a","","b"]]})"});
        server.reply("GET", itemSheet, {200, R"({"values":[["::items"],["defineItem","item_x"]]})"});
    }
    bool logHas(std::string_view part) const {
        for (const std::string& text : logged.texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    /// No token, assertion, signature, key file or password in any line of the log.
    void expectNoSecretLogged() const {
        std::vector<std::string> secrets = server.issuedTokens();
        for (const std::string& assertion : server.assertions()) {
            secrets.push_back(assertion);
            secrets.push_back(assertion.substr(assertion.rfind('.') + 1));
        }
        secrets.push_back(TestSigningKey::shared().keyFileBase64().substr(0, 40));
        secrets.push_back(TestSigningKey::password);
        for (const engine::LogEntry& line : logged.lines())
            for (const std::string& secret : secrets) {
                if (secret.empty()) continue;
                for (const std::string* part : {&line.text, &line.detail, &line.context})
                    EXPECT_EQ(part->find(secret), std::string::npos) << "logged: " << *part;
            }
    }

    FakeGoogleServer server;
    testing_support::LoggedWorld logged;
    GoogleAPIController* api = nullptr;
};

TEST(GoogleAPIController, SignsInAndTurnsSheetsIntoAConfigurationTheGameLoads) {
    RestScene scene;
    scene.serveSpreadsheet();
    std::optional<std::string> text;
    GoogleAPIController::requestSpreadsheet("doc1", std::vector<std::string>{"0", "Items&More"},
                                            [&](const std::string& flat) { text = flat; });
    ASSERT_TRUE(scene.logged.stepUntil([&] { return text.has_value(); }));

    EXPECT_EQ(scene.server.verifiedAssertions(), 1);
    EXPECT_EQ(scene.server.tokenRequests(), 1);
    // Sheets follow in the order their replies came; both orders hold the same lines.
    const std::string boot = "::bootstrap\t\nrun\titems\t\n\n//\ta\t\tb\t\n";
    const std::string items = "::items\t\ndefineItem\titem_x\t\n";
    EXPECT_TRUE(*text == boot + items || *text == items + boot) << *text;

    auto& config = scene.logged.world().createObject("Config").addComponent<ConfigurationController>();
    auto exported = std::make_unique<engine::TextAsset>();
    exported->setText(*text);
    config.localConfigFile = exported.get();
    scene.logged.world().content().add("config/exported", std::move(exported));
    config.loadConfiguration();
    EXPECT_EQ(*config.scriptWithName("bootstrap"), (std::vector<std::string>{"run\titems\t"}));
    EXPECT_EQ(*config.scriptWithName("items"), (std::vector<std::string>{"defineItem\titem_x\t"}));
    scene.expectNoSecretLogged();
}

TEST(GoogleAPIController, OneTokenServesLaterOperationsUntilItIsReset) {
    RestScene scene;
    scene.server.reply("GET", "/games/v1configuration/applications/app7/achievements",
                       {200, R"({"items":[]})"});
    int replies = 0;
    const auto ask = [&] {
        GoogleAPIController::requestAllAchievements("app7", [&](const std::string&) { ++replies; });
    };
    ask();
    ASSERT_TRUE(scene.logged.stepUntil([&] { return replies == 1; }));
    ask();
    ASSERT_TRUE(scene.logged.stepUntil([&] { return replies == 2; }));
    EXPECT_EQ(scene.server.tokenRequests(), 1);
    EXPECT_TRUE(scene.api->ready());

    GoogleAPIController::ResetToken();
    EXPECT_FALSE(scene.api->ready());
    ask();
    ASSERT_TRUE(scene.logged.stepUntil([&] { return replies == 3; }));
    EXPECT_EQ(scene.server.tokenRequests(), 2);
    EXPECT_TRUE(scene.logHas("[GoogleAPI] requestAllAchievements() mlah; applicationID: app7"));
    EXPECT_TRUE(scene.logHas("Got data:\n{\"items\":[]}"));
    scene.expectNoSecretLogged();
}

TEST(GoogleAPIController, AShortLivedTokenStillServesTheRequestThatWaitedForIt) {
    RestScene scene;
    scene.server.tokenReply({200, R"({"access_token":"%TOKEN%","token_type":"Bearer","expires_in":300})"});
    scene.server.reply("POST", "/androidpublisher/v2/applications/p/edits", {200, R"({"id":"e1"})"});
    std::vector<std::string> replies;
    for (int i = 0; i < 2; ++i) {
        GoogleAPIController::createGooglePlayEdit(
            "p", [&](const std::string& reply) { replies.push_back(reply); });
        ASSERT_TRUE(scene.logged.stepUntil([&] { return replies.size() == std::size_t(i + 1); }));
    }
    scene.settle();
    // Each operation signs in again, and its request goes out with the token that sign-in brought,
    // so no operation signs in more than twice (once for the wait, once for its request).
    EXPECT_EQ(scene.server.tokenRequests(), 4);
    EXPECT_EQ(replies, (std::vector<std::string>{R"({"id":"e1"})", R"({"id":"e1"})"}));
    EXPECT_FALSE(scene.api->ready());
    scene.expectNoSecretLogged();
}

TEST(GoogleAPIController, AFailedSignInDropsTheOperation) {
    struct Case {
        const char* name;
        std::string password;
        Reply tokenReply;
    };
    const Case cases[] = {
        {"wrong key password", "not-the-password", {}},
        {"no access token", TestSigningKey::password, {200, R"({"token_type":"Bearer","expires_in":3600})"}},
        {"gateway error page", TestSigningKey::password, {502, "<html>Bad gateway</html>", "text/html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestScene scene(c.password);
        if (!c.tokenReply.body.empty()) scene.server.tokenReply(c.tokenReply);
        bool called = false;
        GoogleAPIController::commitGooglePlayEdit("p", "e", [&](const std::string&) { called = true; });
        ASSERT_TRUE(scene.logged.stepUntil([&] { return scene.logHas("Error authenticating"); }));
        scene.settle();
        EXPECT_FALSE(called);
        EXPECT_EQ(scene.server.tokenRequests(), 1);
        EXPECT_TRUE(scene.server.receivedExceptTokens().empty());
        EXPECT_FALSE(scene.api->ready());
        scene.expectNoSecretLogged();
    }
}

TEST(GoogleAPIController, ARequestFailsOnAnErrorStatusOrAnErrorObject) {
    struct Case {
        Reply reply;
        bool success;
    };
    const Case cases[] = {
        {{200, R"({"kind":"ok"})"}, true},
        {{200, ""}, true},
        {{204, "", "text/plain"}, true},
        {{200, "plain words", "text/plain"}, true},
        {{200, "[1,2]"}, true},
        {{200, R"({"error":{"code":7}})"}, false},
        {{500, ""}, false},
        {{502, "<html>Bad gateway</html>", "text/html"}, false},
        {{404, "[1,2]"}, false},
    };
    RestScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reply.status) + " " + c.reply.body);
        scene.server.reply("GET", "/open/raw", c.reply);
        std::optional<std::pair<std::string, bool>> got;
        GoogleAPIRequest::make(scene.server.url("/open/raw"), [&](const std::string& data, bool success,
                                                                  GoogleAPIRequest::Ptr) {
            got.emplace(data, success);
        })->send(nullptr);
        ASSERT_TRUE(scene.logged.stepUntil([&] { return got.has_value(); }));
        EXPECT_EQ(got->first, c.reply.body);
        EXPECT_EQ(got->second, c.success);
        EXPECT_EQ(scene.logHas("[GoogleAPIController] Error: \n" + c.reply.body), !c.success);
        scene.logged.clearLines();
    }
}

TEST(GoogleAPIController, ANoReplyFailsWithTheTransfersError) {
    RestScene scene;
    const std::string closed = "http://127.0.0.1:1/";  // nothing listens there
    std::optional<std::pair<std::string, bool>> got;
    GoogleAPIRequest::make(closed, [&](const std::string& data, bool success, GoogleAPIRequest::Ptr) {
        got.emplace(data, success);
    })->send(nullptr);
    ASSERT_TRUE(scene.logged.stepUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->second);
    EXPECT_FALSE(got->first.empty());
    EXPECT_TRUE(scene.logHas("[GoogleAPIController] Error: " + got->first + ", Text: "));
}

TEST(GoogleAPIController, OutsidePlayASendWaitsForItsReply) {
    RestScene scene;
    scene.logged.world().setPlaying(false);
    scene.server.reply("GET", "/open/now", {200, "here"});
    std::optional<std::string> got;
    GoogleAPIRequest::make(scene.server.url("/open/now"), [&](const std::string& data, bool,
                                                              GoogleAPIRequest::Ptr) {
        got = data;
    })->send(nullptr);
    EXPECT_EQ(got, "here");
}

TEST(GoogleAPIController, ASheetThatCannotBeReadEndsTheExport) {
    RestScene scene;
    scene.serveSpreadsheet();
    scene.server.reply("GET", itemSheet, {503, R"({"error":{"code":503}})"});
    bool called = false;
    GoogleAPIController::requestSpreadsheet("doc1", std::vector<std::string>{"0", "7"},
                                            [&](const std::string&) { called = true; });
    ASSERT_TRUE(scene.logged.stepUntil([&] { return scene.logHas("Error reading sheet \"Items&More\""); }));
    scene.settle();
    EXPECT_FALSE(called);

    // A reply that succeeds without values counts, as an empty sheet.
    scene.server.reply("GET", itemSheet, {200, R"({"range":"Items&More"})"});
    std::optional<std::string> text;
    GoogleAPIController::requestSpreadsheet("doc1", std::vector<std::string>{"Items&More"},
                                            [&](const std::string& flat) { text = flat; });
    ASSERT_TRUE(scene.logged.stepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, "");
    EXPECT_TRUE(scene.logHas("Error parsing sheet JSON:"));
}

TEST(GoogleAPIController, AMetadataFailureOrAnEmptyListNeverCallsBack) {
    RestScene scene;
    scene.server.reply("GET", "/v4/spreadsheets/doc1", {200, R"({"error":{"code":403}})"});
    int calls = 0;
    GoogleAPIController::requestSpreadsheet("doc1", std::vector<std::string>{"0"},
                                            [&](const std::string&) { ++calls; });
    GoogleAPIController::requestSpreadsheet(std::vector<GoogleDocUri>{},
                                            [&](const std::string&) { ++calls; });
    scene.api->requestSpreadsheetByName("doc1", {}, [&](const std::string&) { ++calls; });
    ASSERT_TRUE(scene.logged.stepUntil([&] { return scene.logHas("its reply lists no sheets"); }));
    scene.settle();
    EXPECT_EQ(calls, 0);
}

TEST(GoogleAPIController, ADocumentListJoinsTheSheetsOfEveryDocument) {
    RestScene scene;
    scene.serveSpreadsheet();
    scene.server.reply("GET", "/v4/spreadsheets/doc2",
                       {200, R"({"sheets":[{"properties":{"sheetId":0,"title":"Only"}}]})"});
    scene.server.reply("GET", "/v4/spreadsheets/doc2/values/Only?majorDimension=ROWS",
                       {200, R"({"values":[["x"]]})"});
    GoogleDocUri first{"first", "doc1", false, {"Items&More"}};
    GoogleDocUri second;
    second.googleDocID = "doc2";
    std::optional<std::string> text;
    GoogleAPIController::requestSpreadsheet(std::vector<GoogleDocUri>{first, second},
                                            [&](const std::string& flat) { text = flat; });
    ASSERT_TRUE(scene.logged.stepUntil([&] { return text.has_value(); }));
    const std::string items = "::items\t\ndefineItem\titem_x\t\n";
    EXPECT_TRUE(*text == items + "x\t\n" || *text == "x\t\n" + items) << *text;
}

TEST(GoogleAPIController, FlatTextOfOneSheet) {
    RestScene scene;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"values":[["a","","b"]]})", "a\t\tb\t\n"},
        {R"({"values":[["x"]]})", "x\t\n"},
        {R"({"values":[[],["tab\tin","line\nin"]]})", "\ntab\tin\tline\nin\t\n"},
        {R"({"values":[["a"],"not a row"]})", ""},
        {R"({"values":[[1]]})", ""},
        {"not json", ""},
    };
    for (const auto& [reply, flat] : cases)
        EXPECT_EQ(GoogleAPIController::sheetJsonToFlatFile(reply), flat) << reply;
}

TEST(GoogleAPIController, EveryPublishingOperationSendsItsRequest) {
    RestScene scene;
    engine::FileSystem& files = *scene.logged.world().platform().files;
    const std::string folder = scene.logged.world().platform().dataFolder;
    ASSERT_EQ(files.writeNew(folder + "/icon.png", std::string("\x89PNG\0\x01", 6)), engine::FileError::none);
    ASSERT_EQ(files.writeNew(folder + "/game.apk", "PK-apk-bytes"), engine::FileError::none);
    using G = GoogleAPIController;
    struct Case {
        std::function<void(G::TextCallback)> call;
        const char* method;
        const char* target;
        const char* contentType;
        std::string body;
    };
    const Case cases[] = {
        {[](auto cb) { G::insertAchievement("app", R"({"n":1})", cb); }, "POST",
         "/games/v1configuration/applications/app/achievements", "application/json", R"({"n":1})"},
        {[](auto cb) { G::updateAchievement("ach", R"({"n":2})", cb); }, "PUT",
         "/games/v1configuration/achievements/ach", "application/json", R"({"n":2})"},
        {[&](auto cb) { G::uploadAchievementIcon("ach", folder + "/icon.png", cb); }, "POST",
         "/upload/games/v1configuration/images/ach/imageType/ACHIEVEMENT_ICON?uploadType=media", "image/png",
         std::string("\x89PNG\0\x01", 6)},
        {[](auto cb) { G::createGooglePlayEdit("p", cb); }, "POST",
         "/androidpublisher/v2/applications/p/edits", "application/json", "{}"},
        {[](auto cb) { G::deleteGooglePlayImages("p", "e", "en-US", "phoneScreenshots", cb); }, "DELETE",
         "/androidpublisher/v2/applications/p/edits/e/listings/en-US/phoneScreenshots", "application/json",
         "{}"},
        {[&](auto cb) { G::uploadGooglePlayImage("p", "e", "de-DE", "icon", folder + "/icon.png", cb); },
         "POST", "/upload/androidpublisher/v2/applications/p/edits/e/listings/de-DE/icon?uploadType=media",
         "image/png", std::string("\x89PNG\0\x01", 6)},
        {[&](auto cb) { G::uploadGooglePlayAPK("p", "e", folder + "/game.apk", cb); }, "POST",
         "/upload/androidpublisher/v2/applications/p/edits/e/apks?uploadType=media",
         "application/octet-stream", "PK-apk-bytes"},
        {[](auto cb) {
             G::updateGooglePlayAPKListing("p", "e", 57, "en-US", R"({"recentChanges":"x"})", cb);
         },
         "PUT", "/androidpublisher/v2/applications/p/edits/e/apks/57/listings/en-US", "application/json",
         R"({"recentChanges":"x"})"},
        {[](auto cb) { G::updateGooglePlayTrack("p", "e", "beta", R"({"track":"beta"})", cb); }, "PUT",
         "/androidpublisher/v2/applications/p/edits/e/tracks/beta", "application/json",
         R"({"track":"beta"})"},
        {[](auto cb) { G::commitGooglePlayEdit("p", "e", cb); }, "POST",
         "/androidpublisher/v2/applications/p/edits/e:commit", "application/json", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        scene.server.reply(c.method, c.target, {200, R"({"done":true})"});
        const std::size_t before = scene.server.receivedExceptTokens().size();
        std::optional<std::string> reply;
        c.call([&](const std::string& text) { reply = text; });
        ASSERT_TRUE(scene.logged.stepUntil([&] { return reply.has_value(); }));
        EXPECT_EQ(*reply, R"({"done":true})");
        const auto sent = scene.server.receivedExceptTokens();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().method, c.method);
        EXPECT_EQ(sent.back().contentType, c.contentType);
        EXPECT_EQ(sent.back().body, c.body);
    }
    EXPECT_EQ(scene.server.tokenRequests(), 1);

    // A file that cannot be read ends the operation, logged, without a request or a callback.
    bool called = false;
    G::uploadGooglePlayAPK("p", "e", folder + "/missing.apk", [&](const std::string&) { called = true; });
    scene.settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(scene.logHas("[GoogleAPIController] Error: could not read the file"));
    scene.expectNoSecretLogged();
}

TEST(GoogleAPIController, WorkQueuedFromOtherThreadsRunsOnTheMainThreadInOrder) {
    RestScene scene;
    std::vector<std::string> ran;
    GoogleAPIController::Call([&] { ran.push_back("before start"); });
    scene.logged.step(2);  // the controller starts, and drops what was queued before
    EXPECT_TRUE(ran.empty());

    const std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread producer([&] {
        GoogleAPIController::Call([&] { ran.push_back("func 1"); });
        GoogleAPIController::Call(
            [&](std::any parameter) {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ran.push_back(std::any_cast<std::string>(parameter));
                GoogleAPIController::Call([&] { ran.push_back("queued while draining"); });
            },
            std::string("call 1"));
        GoogleAPIController::Call([&](std::any) { ran.push_back("call 2"); }, {});
    });
    producer.join();
    scene.logged.step();
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(ran, (std::vector<std::string>{"call 1", "call 2", "func 1", "queued while draining"}));
}

TEST(GoogleAPIController, AnOperationWithoutAControllerLogsAndGoesNoFurther) {
    testing_support::LoggedWorld logged;
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    logged.world().createObject("ConfigurationController");
    bool called = false;
    GoogleAPIController::createGooglePlayEdit("p", [&](const std::string&) { called = true; });
    GoogleAPIController::requestSpreadsheet("doc1", std::vector<std::string>{"0"},
                                            [&](const std::string&) { called = true; });
    logged.step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(GoogleAPIController::Instance(), nullptr);
    const auto errors = logged.texts(engine::LogKind::error);
    const auto has = [&](std::string_view part) {
        return std::ranges::any_of(errors, [&](const std::string& line) { return line.starts_with(part); });
    };
    EXPECT_TRUE(has("[GoogleAPIController] Error: there is no GoogleAPIController"));
    EXPECT_TRUE(has("Error making request (Did you share the sheet with "));
}

}  // namespace
}  // namespace zorbly
