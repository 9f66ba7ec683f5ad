/*
 * Builds the game's own events in the inherited analyticsDictCache and hands them to logEvent.
 * Each method first checks ready(), then starts the dictionary afresh, raises a stored counter if
 * the event has one, adds its values and sends. As the dictionary is shared, values must be set
 * after initialiseAnalyticsDict() and before the next event begins. A successful purchase also
 * goes to attribution, and its exceptions are caught and logged here.
 */
#include <stdexcept>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/attribution/AttributionController.hpp"
#include "services/outside/PlayerFacts.hpp"
#include "services/outside/Purchasing.hpp"
#include "services/time/CloudTime.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
// These keys name counters in the stored settings; renaming one makes its count start again from
// the fallback.
constexpr std::string_view openCount = "ALYT_OC";
constexpr std::string_view purchaseCount = "ALYT_PC";
constexpr std::string_view gamesPlayedCount = "ALYT_GP";
constexpr std::string_view missionsPlayedCount = "ALYT_MP";
constexpr std::string_view missionsWonCount = "ALYT_MW";
constexpr std::string_view missionsFailedCount = "ALYT_MF";

int deviceSecondsSinceEpoch() {
    const engine::DateTime now = engine::World::current().platform().clock->utcNow();
    return static_cast<int>((now - CloudTime::epoc()).ticks / engine::TimeSpan::ticksPerSecond);
}

// A text value is returned bare, since encoding it would add quotes and escapes: the JSON text
// "abc" gives abc. Other kinds are encoded back to JSON, and a null pointer gives an empty text.
std::string jsonText(const Tarnwick::JsonValue* value) {
    if (!value) return {};
    return value->kind() == Tarnwick::JsonValue::Kind::text
               ? value->asText()
               : Tarnwick::GenericsJSONParser::JsonEncode(*value);
}
}  // namespace

void ZorblyAnalyticsController::loadCounters() {
    gamesPlayed = counter(gamesPlayedCount);
    missionsPlayed = counter(missionsPlayedCount);
    missionsWon = counter(missionsWonCount);
    missionsFailed = counter(missionsFailedCount);
}

void ZorblyAnalyticsController::addMissionKeys(const std::string& missionID, const std::string& dateID) {
    analyticsDictCache.set("missionID", missionID);
    analyticsDictCache.set("dateID", dateID);
}

// Reloads the counters itself, so a caller that raised one beforehand reports the new number.
// gamesPlayed is left for callers to add, as not every event carries it.
void ZorblyAnalyticsController::addMissionCounts() {
    loadCounters();
    analyticsDictCache.set("missionsPlayed", missionsPlayed);
    analyticsDictCache.set("missionsWon", missionsWon);
    analyticsDictCache.set("missionsFailed", missionsFailed);
}

void ZorblyAnalyticsController::logEventAppOpened() {
    // The flag is set only once the hub is ready, so a call that comes too early does not use up
    // the single app-open event of this controller.
    if (!ready() || sentAppOpened) return;
    sentAppOpened = true;
    initialiseAnalyticsDict();
    const int opened = incrementCounter(openCount);
    analyticsDictCache.set("deviceUTC", deviceSecondsSinceEpoch());
    analyticsDictCache.set("openCount", opened);
    analyticsDictCache.set("coinBalance", PlayerFacts::coins());
    analyticsDictCache.set("ticketBalance", PlayerFacts::goldenTickets());
    logEvent(Event::APP_OPEN, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventGameStarted() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    // Raised before loading, so the event includes the game just started: with 4 stored, it
    // reports 5.
    incrementCounter(gamesPlayedCount);
    loadCounters();
    analyticsDictCache.set("gamesPlayed", gamesPlayed);
    addMissionCounts();
    logEvent(Event::GAME_STARTED, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventMissionStarted(const std::string& missionID,
                                                       const std::string& dateID) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    // A mission counts as played when it starts, not when it ends, so missionsPlayed may be higher
    // than won and failed together.
    incrementCounter(missionsPlayedCount);
    addMissionKeys(missionID, dateID);
    loadCounters();
    analyticsDictCache.set("gamesPlayed", gamesPlayed);
    addMissionCounts();
    logEvent(Event::MISSION_STARTED, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventMissionCompleted(const std::string& missionID,
                                                         const std::string& dateID, bool wonMission) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    // Exactly one of the two counters moves: with 3 won and 2 failed, a loss reports 3 and 3.
    // missionsPlayed was already raised at the start and must not be raised again here.
    incrementCounter(wonMission ? missionsWonCount : missionsFailedCount);
    addMissionKeys(missionID, dateID);
    analyticsDictCache.set("wonMission", wonMission);
    loadCounters();
    analyticsDictCache.set("gamesPlayed", gamesPlayed);
    addMissionCounts();
    logEvent(Event::MISSION_COMPLETED, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventMissionContinueOffered(const std::string& missionID,
                                                               const std::string& dateID) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addMissionKeys(missionID, dateID);
    // An offer changes no counter; the totals are sent as they stand.
    addMissionCounts();
    logEvent(Event::MISSION_CONTINUE_OFFERED, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventMissionContinueAccepted(const std::string& missionID,
                                                                const std::string& dateID,
                                                                const std::string& continuedWith) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addMissionKeys(missionID, dateID);
    analyticsDictCache.set("continuedWith", continuedWith);
    addMissionCounts();
    logEvent(Event::MISSION_CONTINUE_ACCEPTED, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventUnlockedMission(int coinCost) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache.set("coinCost", coinCost);
    // The balance is read at the moment of the call, so it contains the cost or not depending on
    // whether the caller has already taken the coins.
    analyticsDictCache.set("coinBalance", PlayerFacts::coins());
    addMissionCounts();
    logEvent(Event::UNLOCK_MISSION, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventTicketAcquired(int ticketsAcquired, const std::string& source) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache.set("ticketsAcquired", ticketsAcquired);
    analyticsDictCache.set("source", source);
    // Read now, so it includes the new tickets only if the caller has added them before logging.
    analyticsDictCache.set("ticketBalance", PlayerFacts::goldenTickets());
    logEvent(Event::TICKET_ACQUIRED, analyticsDictCache);
}

void ZorblyAnalyticsController::logEventTicketSpent(int ticketCost, const std::string& itemPurchased) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache.set("ticketCost", ticketCost);
    analyticsDictCache.set("itemPurchased", itemPurchased);
    analyticsDictCache.set("ticketBalance", PlayerFacts::goldenTickets());
    logEvent(Event::TICKET_SPENT, analyticsDictCache);
}

// A failed purchase leaves the purchase counter alone, so it takes no number from the successful
// ones.
void ZorblyAnalyticsController::logIAPFail(const PurchasingProduct& product, const std::string& reason) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache.set("itemID", product.id);
    analyticsDictCache.set("reason", reason);
    analyticsDictCache.set("localizedPrice", product.localizedPrice);
    analyticsDictCache.set("isoCurrencyCode", product.isoCurrencyCode);
    logEvent(Event::IAP_FAIL, analyticsDictCache);
}

// For the "google" marketplace the receipt is a JSON object wrapping the purchase data and its
// signature, which are sent as two values. Elsewhere the receipt goes out whole with an empty
// signature. A wrapper that is not a JSON object throws, which the caller must catch.
void ZorblyAnalyticsController::addPurchaseReceipt(const PurchasingProduct& product) {
    std::string receipt = product.receipt;
    std::string signature;
    if (std::string(EnvironmentController::stringForKey("marketplaceForLinking").value_or("")) == "google") {
        bool decoded = false;
        const Tarnwick::JsonValue json = Tarnwick::GenericsJSONParser::JsonDecode(product.receipt, decoded);
        if (!decoded || json.kind() != Tarnwick::JsonValue::Kind::object)
            throw std::runtime_error("the receipt is not a JSON object");
        const Tarnwick::JsonObject& members = json.asObject();
        // Both members are needed together; if either is missing, neither is sent.
        const bool complete = members.contains("json") && members.contains("signature");
        receipt = complete ? jsonText(members.find("json")) : "";
        signature = complete ? jsonText(members.find("signature")) : "";
    }
    analyticsDictCache.set("receipt", receipt);
    analyticsDictCache.set("signature", signature);
}

void ZorblyAnalyticsController::logIAPSuccess(const PurchasingProduct* product) {
    try {
        // The setting holds the number of the next purchase, unlike the other counters, which hold
        // the last one used. With nothing stored, the first purchase reports 1 and stores 2.
        const int number = counter(purchaseCount, 1);
        if (!ready()) return;
        // Thrown on purpose so that a missing product ends in the error log below instead of a
        // null access.
        if (!product) throw std::runtime_error("no product");
        initialiseAnalyticsDict();
        analyticsDictCache.set("itemID", product->id);
        analyticsDictCache.set("purcahseNumber", number);
        analyticsDictCache.set("localizedPrice", product->localizedPrice);
        analyticsDictCache.set("isoCurrencyCode", product->isoCurrencyCode);
        analyticsDictCache.set(
            "marketplace",
            std::string(EnvironmentController::stringForKey("marketplaceForLinking").value_or("")));
        addPurchaseReceipt(*product);
        // Saved only after the receipt has been read, so a malformed receipt uses up no number.
        engine::World::current().platform().settings->setInt(std::string(purchaseCount), number + 1);
        logEvent(Event::IAP_SUCCESS, analyticsDictCache);
        // Needs the dictionary still filled, so it must run before another event restarts it. It
        // gets the contents as logEvent left them.
        AttributionController::trackIAP(analyticsDictCache);
    } catch (const std::exception& failure) {
        VDebug::LogError(std::string("[QuillmoorAnalyticsController] Failed to log purchase event: ") +
                         failure.what());
    }
}

}  // namespace zorbly
