/*
 * Fills a set of per-world switches from configuration and, as they allow, starts the attribution
 * SDK and passes purchases to it. The switches come from the environment when bootstrapping
 * completes and from the remote settings whenever those report an update; once a remote update has
 * arrived, the environment no longer sets them. Both paths end in setupAttribution, which reads
 * the switches, so they must be set first. trackIAP then chooses between a plain purchase event
 * and a receipt validation.
 */
#include "services/attribution/AttributionController.hpp"

#include <fmt/format.h>

#include <array>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/outside/Attribution.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/RemoteSettings.hpp"

namespace zorbly {

ENGINE_REGISTER(AttributionController);

using Tarnwick::VDebug;

namespace {
struct Switches {
    bool enableAttribution = false;
    bool trackIAPs = false;
    bool validateIAPs = false;
    bool remoteSettingsLoaded = false;
};
const engine::PerWorld<Switches> switches;

constexpr const char* callbackObject = "AttributionController";
// trackIAP demands the whole list even with validation off, so a purchase without a receipt or
// signature is not sent as a plain event either.
constexpr std::array<std::string_view, 6> requiredKeys = {
    "itemID", "localizedPrice", "isoCurrencyCode", "transactionID", "receipt", "signature"};

Attribution& sdk() { return *OutsideServices::current().attribution; }
RemoteSettings& remote() { return *OutsideServices::current().remoteSettings; }

// The environment's value for the same key goes along as the fallback for a switch the remote
// settings do not hold.
bool remoteSwitch(const char* key) { return remote().getBool(key, EnvironmentController::boolForKey(key)); }

std::string textIn(const AnalyticsParams& purchase, std::string_view key) {
    const AnalyticsValue* value = purchase.find(key);
    return value ? AnalyticsParams::textOf(*value) : std::string();
}

/// The price with exactly two decimals.
std::string priceText(const AnalyticsParams& purchase) {
    // A price that is absent or held as another type than double becomes "0.00"; 4.5 becomes
    // "4.50".
    const AnalyticsValue* value = purchase.find("localizedPrice");
    const double* price = value ? std::get_if<double>(value) : nullptr;
    return fmt::format("{:.2f}", price ? *price : 0.0);
}
}  // namespace

void AttributionController::describe(engine::Type<AttributionController>& type) {
    type.operation<&AttributionController::bootstrap>("bootstrap")
        .operation<&AttributionController::bootstrapDidComplete>("bootstrapDidComplete");
}

bool AttributionController::enableAttribution() { return switches->enableAttribution; }
bool AttributionController::trackIAPs() { return switches->trackIAPs; }
bool AttributionController::validateIAPs() { return switches->validateIAPs; }
bool AttributionController::remoteSettingsLoaded() { return switches->remoteSettingsLoaded; }

void AttributionController::bootstrap() {
    // Dropping the earlier subscription keeps one per instance if bootstrap runs again; onDestroy
    // knows just the latest token and could not remove an older one.
    remote().updated.unsubscribe(remoteToken_);
    remoteToken_ = remote().updated.subscribe(&AttributionController::updateAttributionRemoteSettings);
}

void AttributionController::onDestroy() { remote().updated.unsubscribe(remoteToken_); }

void AttributionController::bootstrapDidComplete() {
    VDebug::Log("[AttributionController] Booting the attribution SDK");
    // Remote settings may arrive before bootstrapping completes. They have then set the switches
    // already, and the local values must not overwrite them.
    if (!EnvironmentController::boolForKey("enableAttribution") || switches->remoteSettingsLoaded) return;
    switches->enableAttribution = true;
    switches->trackIAPs = EnvironmentController::boolForKey("enableAttributionIAPtracking");
    switches->validateIAPs = EnvironmentController::boolForKey("enableAttributionIAPvalidation");
    setupAttribution();
}

void AttributionController::updateAttributionRemoteSettings() {
    Switches& s = *switches;
    s.remoteSettingsLoaded = true;
    s.enableAttribution = remoteSwitch("enableAttribution");
    // Both purchase switches hang on the main one: with enableAttribution false they become false
    // whatever their own keys say, and trackIAP does nothing.
    s.trackIAPs = s.enableAttribution && remoteSwitch("enableAttributionIAPtracking");
    s.validateIAPs = s.enableAttribution && remoteSwitch("enableAttributionIAPvalidation");
    if (s.enableAttribution) setupAttribution();
}

void AttributionController::setupAttribution() {
    engine::World& world = engine::World::current();
    const std::string key = world.platform().deployment.get("AttributionKey");
    sdk().setDeveloperKey(key);
    sdk().setDebug(false);
    sdk().setAppId(world.platform().deployment.get("storeApplicationID"));
    sdk().init(key, callbackObject);
    // Validation may be off at the first setup; a remote update that turns it on runs this method
    // again and so reaches the listener.
    if (switches->validateIAPs)
        sdk().createValidationListener(
            callbackObject, [](const std::string&) { iapValidationCallback(true); },
            [](const std::string&) { iapValidationCallback(false); });
}

void AttributionController::trackIAP(const AnalyticsParams& purchase) {
    if (!switches->trackIAPs) return;
    for (const std::string_view key : requiredKeys) {
        if (purchase.contains(key)) continue;
        VDebug::LogError("[AttributionController] The purchase has no " + std::string(key) +
                         "; it is not reported");
        return;
    }
    if (!switches->validateIAPs) return sendEventIAP(purchase, false);
    sdk().validateReceipt(
        std::string(EnvironmentController::stringForKey("googlePlayPublicKey").value_or("")),
        textIn(purchase, "receipt"), textIn(purchase, "signature"), priceText(purchase),
        textIn(purchase, "isoCurrencyCode"), {});
}

// Checks neither switches nor keys, since trackIAP has done so. The quantity is fixed at 1, which
// is why revenue and price carry the same text.
void AttributionController::sendEventIAP(const AnalyticsParams& purchase, bool validated) {
    const std::string price = priceText(purchase);
    sdk().trackRichEvent("af_purchase", {{"af_content_id", textIn(purchase, "itemID")},
                                         {"af_revenue", price},
                                         {"af_price", price},
                                         {"af_currency", textIn(purchase, "isoCurrencyCode")},
                                         {"af_quantity", "1"},
                                         {"af_validated", validated ? "True" : "False"}});
}

}  // namespace zorbly
