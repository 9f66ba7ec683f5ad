/*
 * Runs the support upload and the code redeem over real HTTP against a loopback server, and checks
 * what is sent, which panel ends the flow and what the player owns afterwards. A test queues a
 * reply for a path, starts a request, and steps the world until one of the ending panels has been
 * shown. Panels are recorded by name rather than drawn. Failure cases compare the player's
 * holdings before and after, so a partial grant shows as well as a wrong panel.
 */
#include "services/support/SupportRequest.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/PersistentStorage.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/fakes/LoopbackServer.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using Reply = testing::LoopbackServer::Reply;
using nlohmann::json;

/// A launch with a player model, the support and redeem services on a loopback server, and the
/// panels the services show recorded.
struct SupportScene {
    SupportScene() : logged(platform()) {
        GameSurroundings& around = GameSurroundings::current();
        // The name is copied into a string, as the view need not outlive the call.
        around.showPanelWithName = [this](std::string_view name) { shown.emplace_back(name); };
        // Hiding is not recorded, so showed() means that a panel was shown at some time since the
        // list was last cleared.
        around.hidePanelWithName = [](std::string_view) {};
        economy = &logged.world().createObject("Economy").addComponent<EconomyController>();
        economy->bootstrap();
        support = &logged.world().createObject("Support").addComponent<SendSupportDataPanel>();
        sent = &logged.world().createObject("Sent").addComponent<SupportDataSentPanel>();
        // The label is linked by hand, so that the id put into it can be read back by the upload
        // test.
        sent->guidText = &sent->sceneObject().addComponent<engine::ui::Text>();
        redeem = &logged.world().createObject("Redeem").addComponent<CodeRedeemController>();
    }
    engine::Platform platform() {
        engine::Platform made = engine::Platform::forTests();
        made.web = engine::makeHttpClient(made.clock);
        // Both services point at the same server and are told apart by path: /submit for the
        // upload and /prod/redeem for the codes.
        made.deployment = engine::DeploymentSettings::parse(
            "supportServiceURL = " + server.url() + "\nredeemServiceURL = " + server.url() + "\n", nullptr);
        return made;
    }
    bool showed(std::string_view panel) const {
        return std::find(shown.begin(), shown.end(), panel) != shown.end();
    }
    // True once a flow has reached one of its final panels. The darkDrop panel is not among them,
    // as it does not end a flow. A new final panel has to be added here, or the waits in the tests
    // will not notice it.
    bool ended() const {
        for (const char* panel : {"SupportDataSentPanel", "SupportDataErrorPanel", "RedeemErrorPanel",
                                  "RedeemAlreadyClaimed", "RedeemSuccessPanel"})
            if (showed(panel)) return true;
        return false;
    }
    void redeemWith(Reply reply, const std::string& code = "1234-abcd") {
        server.reply("/prod/redeem", std::move(reply));
        // Without this a second redeem in the same scene would find the first one's panel and seem
        // to have ended at once.
        shown.clear();
        redeem->redeemCustomerSupportCode(code);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // checks still run.
        ASSERT_TRUE(logged.stepUntil([this] { return ended(); }));
        // A few steps more, so that a second panel or a repeated grant would show in the checks
        // that follow.
        logged.step(5);
    }
    /// What the player owns, to see that a failure grants nothing.
    std::tuple<int, int, bool, bool> holdings() const {
        return {EconomyController::instance()->playerWalletAmount, EconomyController::playerGoldenTickets(),
                EconomyController::itemIsUnlocked("goodguy_piggy"),
                EconomyController::playerHasLegacyAdRemoval()};
    }

    // Declared before the world because platform(), which builds the world's settings, already
    // needs the server's address. It is also destroyed after the world.
    testing::LoopbackServer server;
    testing_support::LoggedWorld logged;
    EconomyController* economy = nullptr;
    SendSupportDataPanel* support = nullptr;
    SupportDataSentPanel* sent = nullptr;
    CodeRedeemController* redeem = nullptr;
    std::vector<std::string> shown;
};

TEST(SupportRequestTest, TheUploadCarriesTheSaveInAsciiAndTheRequestIdCanBeCopied) {
    SupportScene scene;
    // The ë takes two bytes in UTF-8 and the rocket four, yet each must become a single question
    // mark, giving "Zo? ?".
    EconomyController::setPlayerStringForKey("nickname", "Zoë 🚀");
    scene.server.reply("/submit", {200, R"({"Code":200,"requestId":"r-1"})"});
    scene.support->sendSupportData();
    ASSERT_TRUE(scene.logged.stepUntil([&] { return scene.ended(); }));
    scene.logged.step(10);

    const auto request = scene.server.received().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/submit");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // The unsigned type matters: as a signed char, a byte of 0x80 or more would be negative and
    // pass the comparison.
    for (const unsigned char c : request.body) ASSERT_LT(c, 0x80) << "the body is ASCII";
    const json body = json::parse(request.body);
    EXPECT_EQ(body.at("gameid"), "zorbly");
    const std::string uuid = body.at("uuid");
    // The usual text form of a UUID: 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(uuid.size(), 36u);
    // The data field is a string that holds JSON of its own, so it is parsed a second time.
    const json data = json::parse(body.at("data").get<std::string>());
    EXPECT_EQ(data.at("purchases"), json::array());
    const std::string state = data.at("state");
    EXPECT_NE(state.find("Zo? ?"), std::string::npos) << "one ? for each character outside ASCII";
    EXPECT_TRUE(scene.showed("darkDrop"));
    EXPECT_TRUE(scene.showed("SupportDataSentPanel"));
    // The player is shown the id that the game made and sent, not the r-1 from the answer.
    EXPECT_EQ(scene.sent->guidText->text, uuid);
    scene.sent->copyToClipboard();
    EXPECT_EQ(scene.logged.world().platform().clipboard->text(), uuid);
}

TEST(SupportRequestTest, AnyAnswerButAcceptedCodeIsAFailure) {
    // The fields of a reply are status, body, content type, delay in milliseconds and whether it
    // is cut off. The 503 has an accepting body, so the status must count before the Code. The
    // last body is 3,145,728 spaces and then valid JSON, since leading blanks are allowed; it
    // would be accepted if length were not limited.
    const std::vector<Reply> answers = {
        {200, R"({"Code":500,"requestId":"r-1"})"},                               // refused in the body
        {200, ""},                                                                // empty
        {200, "<html>oops</html>", "text/html"},                                  // not JSON
        {200, R"({"Code":200,"requestId":"r-1"})", "application/json", 0, true},  // cut off
        {503, R"({"Code":200})"},                                                 // an HTTP error
        {200, std::string(3 << 20, ' ') + R"({"Code":200})"},  // far too long to be an answer
    };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // A new scene for each answer keeps the panels of one case from satisfying the next.
        SupportScene scene;
        scene.server.reply("/submit", answers[i]);
        scene.support->sendSupportData();
        ASSERT_TRUE(scene.logged.stepUntil([&] { return scene.ended(); })) << i;
        scene.logged.step(10);
        EXPECT_TRUE(scene.showed("SupportDataErrorPanel")) << i;
        EXPECT_FALSE(scene.showed("SupportDataSentPanel")) << i;
    }
}

TEST(SupportRequestTest, ARedeemPaysEveryGrantOfTheAnswerOnce) {
    SupportScene scene;
    // The starting amounts are read rather than assumed, and the checks below are relative to
    // them.
    const auto [coins, tickets, piggy, adFree] = scene.holdings();
    // Numbers may come as strings, so 100 and "50" add up to 150 coins. The entry "junk" is passed
    // over without losing those around it, and the capital in "Success" makes no difference.
    scene.redeemWith({200, R"({"message":"Success","data":[
        {"coins":100,"characters":["goodguy_piggy"]},{"coins":"50","tickets":3},"junk",{"adfree":1}]})"});
    EXPECT_TRUE(scene.showed("RedeemSuccessPanel"));
    EXPECT_EQ(EconomyController::instance()->playerWalletAmount, coins + 150);
    EXPECT_EQ(EconomyController::playerGoldenTickets(), tickets + 3);
    EXPECT_TRUE(EconomyController::itemIsUnlocked("goodguy_piggy"));
    EXPECT_TRUE(EconomyController::playerHasLegacyAdRemoval()) << "the ad gate sees the ad removal";
    (void)piggy, (void)adFree;

    const auto request = scene.server.received().at(0);
    EXPECT_EQ(request.path, "/prod/redeem");
    EXPECT_EQ(request.field("supportid"), "1234-abcd");
    EXPECT_FALSE(request.field("gamestate").empty());
}

TEST(SupportRequestTest, AFailedRedeemGrantsNothing) {
    const std::vector<Reply> answers = {
        {200, R"({"message":"success"})"},                                                      // no grants
        {200, R"({"message":"success","data":[{"coins":100}]})", "application/json", 0, true},  // cut off
        {200, R"({"message":"succ)"},                                                           // malformed
        {200, R"({"message":"success","data":[{"adfree":true,"coins":"lots"}]})"},  // nothing to grant
        {500, R"({"message":"success","data":[{"coins":100}]})"},                   // an HTTP error
        {200, R"({"message":"success","data":[{"coins":100}]})", "application/json", 3000},  // too late
        {200, std::string(2 << 20, '[')},                                                    // far too long
    };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SupportScene scene;
        // Game time runs far ahead of the clock here: a second of it passes before the late answer.
        if (answers[i].delayMilliseconds > 0) scene.redeem->responseTimeoutSeconds = 1;
        const auto before = scene.holdings();
        scene.redeemWith(answers[i]);
        // The fourth answer is a well-formed success, so it gets the success panel, but "lots" is
        // no number and a true for adfree grants nothing, unlike the 1 in the test above. The
        // index is tied to the order of the list.
        if (i == 3) {
            EXPECT_TRUE(scene.showed("RedeemSuccessPanel"));
        } else {
            EXPECT_TRUE(scene.showed("RedeemErrorPanel")) << i;
        }
        EXPECT_EQ(scene.holdings(), before) << i;
    }
}

// A grant only adds, and no more than the player's counts can hold.
TEST(SupportRequestTest, ARedeemNeverTakesAwayAndStopsAtTheMostACountHolds) {
    SupportScene scene;
    // The player starts with something to lose. Taking 3 from at least 4 tickets would show even
    // if counts were stopped at zero.
    EconomyController::incrementWallet(40);
    EconomyController::incrementGoldenTickets(4, "test", false);
    const auto before = scene.holdings();
    scene.redeemWith({200, R"({"message":"success","data":[{"coins":-500,"tickets":"-3"}]})"});
    EXPECT_TRUE(scene.showed("RedeemSuccessPanel"));
    EXPECT_EQ(scene.holdings(), before);

    // The first grant already exceeds an int on top of the 40 coins held, and the second is added
    // to a full wallet. Both must stop at 2147483647 instead of wrapping round to a negative
    // amount.
    scene.redeemWith({200, R"({"message":"success","data":[{"coins":2147483647,"tickets":2147483647},
        {"coins":2147483647}]})"});
    EXPECT_EQ(EconomyController::instance()->playerWalletAmount, std::numeric_limits<int>::max());
    EXPECT_EQ(EconomyController::playerGoldenTickets(), std::numeric_limits<int>::max());
}

TEST(SupportRequestTest, AnErrorAnswerIsRetriedOnceAndAClaimedCodeSaysSo) {
    SupportScene scene;
    scene.redeemWith({200, R"({"errorMessage":"busy"})"});
    EXPECT_TRUE(scene.showed("RedeemErrorPanel"));
    // The same reply serves both requests, so the count of two shows that the retry happened and
    // that it was not repeated.
    EXPECT_EQ(scene.server.count(), 2u) << "one automatic retry";
    scene.redeemWith({200, R"({"message":"CLAIMED"})"});
    EXPECT_TRUE(scene.showed("RedeemAlreadyClaimed"));
}

TEST(SupportRequestTest, ALinkGivesItsCodeOnceAndALinkWithoutEqualsStays) {
    SupportScene scene;
    // With a higher threshold some lines might not be recorded, and the search for the code at the
    // end would prove less.
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    scene.server.reply("/prod/redeem", {200, R"({"message":"claimed"})"});
    auto* links = &scene.logged.world().createObject("Links").addComponent<DeepLinkController>();
    engine::StoredSettings& settings = *scene.logged.world().platform().settings;

    settings.setString("url", "zorbly://support");
    EXPECT_FALSE(links->getURI());
    EXPECT_TRUE(settings.hasKey("url")) << "kept, and rejected again at the next resume";

    // The code is what stands between the first and the second equals sign, so "=extra" is
    // dropped. The rejected link is still stored under url, and taking this code clears both keys.
    settings.setString("vantorurl", "zorbly://redeem?code=feed-beef=extra");
    EXPECT_EQ(links->getFromPlayerPrefs(), "feed-beef");
    EXPECT_FALSE(settings.hasKey("url"));
    EXPECT_FALSE(settings.hasKey("vantorurl"));
    EXPECT_EQ(links->getFromPlayerPrefs(), std::nullopt);

    settings.setString("url", "zorbly://redeem?code=cafe");
    // False means that the game resumes, which is when a stored link is picked up and redeemed.
    links->onApplicationPause(false);
    ASSERT_TRUE(scene.logged.stepUntil([&] { return scene.ended(); }));
    // This is the first request the server got, so reading feed-beef above sent nothing by itself.
    EXPECT_EQ(scene.server.received().at(0).field("supportid"), "cafe");
    for (const std::string& line : scene.logged.texts())
        EXPECT_EQ(line.find("cafe"), std::string::npos) << "the code is not logged: " << line;
}

}  // namespace
}  // namespace zorbly
