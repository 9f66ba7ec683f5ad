/*
 * Turns the hub's calls into calls on the engine's analytics, the publisher and VantorAnalytics.
 * The engine's provider refuses reserved names first, then reports a purchase as a transaction,
 * and then sends the event itself. The publisher's provider sends each value as text, and the
 * maker's passes the parameters on as they are. All of them work on the same parameters, so what
 * one erases is gone for the next.
 */
#include "services/analytics/AnalyticsProvider.hpp"

#include <optional>

#include "foundation/logging/VDebug.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/VantorAnalytics.hpp"
#include "services/outside/EngineAnalytics.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PublisherSdk.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
constexpr std::string_view purchaseSuccess = "EVENT_IN_APP_PURCHASE_SUCCESS";

EngineAnalytics& engineService() { return *OutsideServices::current().engineAnalytics; }

bool isReservedName(std::string_view name) { return name.starts_with(EngineAnalytics::reservedPrefix); }

// A missing key gives no value rather than an empty text, so the caller can tell the two apart.
std::optional<std::string> textIn(const AnalyticsParams& data, std::string_view key) {
    const AnalyticsValue* value = data.find(key);
    return value ? std::optional(AnalyticsParams::textOf(*value)) : std::nullopt;
}

double priceIn(const AnalyticsParams& data) {
    const AnalyticsValue* value = data.find("localizedPrice");
    // Only a double counts as a price. A price set as an int or a float gives 0, just as a missing
    // one does.
    const double* price = value ? std::get_if<double>(value) : nullptr;
    return price ? *price : 0;
}
}  // namespace

void EngineAnalyticsProvider::setUserID(const std::string& userID) { engineService().setUserId(userID); }

bool EngineAnalyticsProvider::isReserved(const std::string& eventType,
                                         const AnalyticsParams& eventData) const {
    if (isReservedName(eventType)) {
        VDebug::LogError("[EngineAnalyticsProvider] The event name '" + eventType +
                         "' begins with the prefix " + std::string(EngineAnalytics::reservedPrefix) +
                         ", which the analytics service reserves");
        return true;
    }
    // One reserved key drops the whole event, not just that parameter. As this check runs first, a
    // purchase with such a key reports no transaction either.
    for (const auto& [key, value] : eventData) {
        if (!isReservedName(key)) continue;
        VDebug::LogError("[EngineAnalyticsProvider] The event '" + eventType + "' has the parameter '" + key +
                         "', whose prefix the analytics service reserves");
        return true;
    }
    return false;
}

void EngineAnalyticsProvider::reportTransaction(AnalyticsParams& eventData) {
    // These are copies, so they stay valid after the entries are erased below.
    const std::optional<std::string> receipt = textIn(eventData, "receipt");
    const std::optional<std::string> signature = textIn(eventData, "signature");
    engineService().transaction(textIn(eventData, "itemID").value_or(""), priceIn(eventData),
                                textIn(eventData, "isoCurrencyCode").value_or(""), receipt, signature);
    // Both have to be present. If only one is, it stays in the parameters and goes out with the
    // custom event.
    if (receipt && signature) {
        eventData.erase("receipt");
        eventData.erase("signature");
    }
}

void EngineAnalyticsProvider::logEvent(const std::string& eventType, AnalyticsParams& eventData) {
    if (isReserved(eventType, eventData)) return;
    // This comes before customEvent(), so that the custom event goes out without a receipt and
    // signature that the transaction has already carried.
    if (eventType == purchaseSuccess) reportTransaction(eventData);
    // A refusal by the service is only logged; the hub does not hear of it and goes on to the next
    // provider.
    const AnalyticsResult result = engineService().customEvent(eventType, eventData);
    if (result != AnalyticsResult::Ok)
        VDebug::Log("[EngineAnalyticsProvider] " + eventType + ": " +
                    std::string(analyticsResultName(result)));
}

void Tebu3AnalyticsProvider::setUserID(const std::string& userID) { engineService().setUserId(userID); }

void Tebu3AnalyticsProvider::logEvent(const std::string& eventType, AnalyticsParams& eventData) {
    // Asked before any value is turned into text, so nothing is converted for a publisher that
    // takes no events.
    if (!OutsideServices::current().publisher->takesEvents()) return;
    TextParams texts;
    texts.reserve(eventData.size());
    for (const auto& [key, value] : eventData) texts.emplace_back(key, AnalyticsParams::textOf(value));
    OutsideServices::current().publisher->customEvent(eventType, texts);
}

void VantorAnalyticsProvider::bootstrap() { VantorAnalytics::bootstrap(); }

void VantorAnalyticsProvider::logEvent(const std::string& eventType, AnalyticsParams& eventData) {
    VantorAnalytics::CustomEvent(eventType, eventData);
}

}  // namespace zorbly
