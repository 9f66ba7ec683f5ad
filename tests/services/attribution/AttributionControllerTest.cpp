/*
 * Checks when the attribution controller starts its SDK and when a purchase is reported. The
 * switches come from environment values or, once loaded, from remote settings, and they are
 * consulted at bootstrapDidComplete(). The fixture therefore runs bootstrap() alone and leaves the
 * second step to each test, which sets its switches in between. The fake SDK logs its calls in
 * order, and an empty log means it was never touched.
 */
#include "services/attribution/AttributionController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/outside/OutsideServices.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class AttributionControllerTest : public testing_support::WorldFixture {
protected:
    // Members are initialised before this body runs, so the controller already exists here, but it
    // is bootstrapped only after both fakes are installed.
    AttributionControllerTest() {
        OutsideServices::current().attribution = sdk;
        OutsideServices::current().remoteSettings = remote;
        controller.bootstrap();
    }
    // A complete purchase; a test erases one key to see it refused.
    static AnalyticsParams purchase() {
        AnalyticsParams params;
        for (const char* key : {"itemID", "isoCurrencyCode", "transactionID", "receipt", "signature"})
            params.set(key, std::string("x"));
        params.set("localizedPrice", 1.5);
        return params;
    }

    std::shared_ptr<fakes::FakeAttribution> sdk = std::make_shared<fakes::FakeAttribution>();
    std::shared_ptr<fakes::FakeRemoteSettings> remote = std::make_shared<fakes::FakeRemoteSettings>();
    AttributionController& controller =
        world().createObject("AttributionController").addComponent<AttributionController>();
};

TEST_F(AttributionControllerTest, SwitchedOffItNeverStartsNorReports) {
    controller.bootstrapDidComplete();
    AttributionController::trackIAP(purchase());
    EXPECT_TRUE(sdk->calls.empty());
}

TEST_F(AttributionControllerTest, AtBootTheConfigurationStartsItAndPurchasesGoOutWithTwoDecimals) {
    EnvironmentController::addEnvironmentValueForKey("YES", "enableAttribution");
    EnvironmentController::addEnvironmentValueForKey("YES", "enableAttributionIAPtracking");
    controller.bootstrapDidComplete();
    AttributionController::trackIAP(purchase());
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"setDeveloperKey", "setDebug", "setAppId", "init",
                                                    "event af_purchase"}));
    ASSERT_EQ(sdk->lastEvent.size(), 6u);
    // The one localizedPrice fills both fields, with 1.5 padded to "1.50".
    EXPECT_EQ(sdk->lastEvent[1], (std::pair<std::string, std::string>("af_revenue", "1.50")));
    EXPECT_EQ(sdk->lastEvent[2], (std::pair<std::string, std::string>("af_price", "1.50")));
    AnalyticsParams incomplete = purchase();
    incomplete.erase("receipt");
    AttributionController::trackIAP(incomplete);
    EXPECT_EQ(sdk->calls.size(), 5u) << "a purchase without its receipt is not reported";
}

// The environment says YES and the remote settings say "false"; the remote answer wins and the SDK
// stays untouched.
TEST_F(AttributionControllerTest, RemoteSettingsThatCameFirstDecideAlone) {
    EnvironmentController::addEnvironmentValueForKey("YES", "enableAttribution");
    remote->values["enableAttribution"] = "false";
    remote->refresh();
    // Lets the refresh arrive before bootstrapDidComplete() makes its decision.
    step();
    controller.bootstrapDidComplete();
    EXPECT_TRUE(AttributionController::remoteSettingsLoaded());
    EXPECT_FALSE(AttributionController::enableAttribution());
    EXPECT_TRUE(sdk->calls.empty());
}

}  // namespace
}  // namespace zorbly
