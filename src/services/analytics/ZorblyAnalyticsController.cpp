/*
 * Finds the scene's controller and passes the publisher's named events to the inherited logEvent.
 * Static callers go through instance(), which bootstraps the controller before handing it out.
 * Parameters are copied into eventParams_ before sending, and both tutorial flags and event
 * counters live in the platform's stored settings.
 */
#include "services/analytics/ZorblyAnalyticsController.hpp"

#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

ENGINE_REGISTER(ZorblyAnalyticsController);

using Tarnwick::VDebug;

namespace {
// The const covers the holder only; instance() still writes the reference it finds through it.
const engine::PerWorld<engine::Ref<ZorblyAnalyticsController>> sharedInstance;

engine::StoredSettings& settings() { return *engine::World::current().platform().settings; }
}  // namespace

void ZorblyAnalyticsController::describe(engine::Type<ZorblyAnalyticsController>& type) {
    type.operation<&ZorblyAnalyticsController::bootstrap>("bootstrap");
}

ZorblyAnalyticsController* ZorblyAnalyticsController::instance() {
    engine::Ref<ZorblyAnalyticsController>& cached = *sharedInstance;
    // A failed search is not remembered, so a controller that joins the scene later is found by
    // the next call.
    if (!cached) cached = engine::World::current().findObjectOfType<ZorblyAnalyticsController>();
    if (!cached) {
        VDebug::LogError(
            "[ZorblyAnalyticsController] Could not locate an AnalyticsController object. You have to have "
            "exactly "
            "one ZorblyAnalyticsController in the scene.");
        return nullptr;
    }
    if (!cached->bootstrapCompleted) cached->bootstrap();
    return cached.get();
}

void ZorblyAnalyticsController::bootstrap() {
    if (bootstrapCompleted) return;
    VDebug::Log("Bootstrapping Zorbly Analytics!!");
    AnalyticsController::bootstrap();
}

void ZorblyAnalyticsController::logEventTebu3(std::string_view eventName) {
    eventParams_.clear();
    logEvent(eventName, eventParams_);
}

void ZorblyAnalyticsController::logEventTebu3(std::string_view eventName,
                                              const AnalyticsParams& eventParams) {
    // Clearing first would empty the caller's list when it is eventParams_ itself, so that case
    // skips the copy.
    if (&eventParams == &eventParams_) return logEvent(eventName, eventParams_);
    eventParams_.clear();
    for (const auto& [key, value] : eventParams) eventParams_.set(key, value);
    logEvent(eventName, eventParams_);
}

void ZorblyAnalyticsController::log(std::string_view eventName) {
    if (ZorblyAnalyticsController* hub = instance()) hub->logEventTebu3(eventName);
}

void ZorblyAnalyticsController::logTutorialTebu3(std::string_view eventName) {
    if (settings().getInt(eventName, 0) == 1) return;
    logEventTebu3(eventName);
    // Written after the event, so an exception while logging leaves the flag unset and the event
    // can be tried again.
    settings().setInt(eventName, 1);
}

void ZorblyAnalyticsController::logCoinsFromOneGame(int coins) {
    struct Bucket {
        int most;
        std::string_view name;
    };
    static constexpr Bucket buckets[] = {
        {10, Event::TEBU3_GET_COIN_1_10},     {30, Event::TEBU3_GET_COIN_11_30},
        {50, Event::TEBU3_GET_COIN_31_50},    {100, Event::TEBU3_GET_COIN_51_100},
        {200, Event::TEBU3_GET_COIN_101_200}, {350, Event::TEBU3_GET_COIN_201_350},
        {600, Event::TEBU3_GET_COIN_351_600}, {2000, Event::TEBU3_GET_COIN_601_2000}};
    // Used for two events in a row; logEventTebu3 copies it each time, so changes a provider makes
    // during the first do not reach the second.
    AnalyticsParams& params = coinParams_;
    params.clear();
    params.set("coin", coins);
    logEventTebu3(Event::TEBU3_GET_COIN_FROM_ONE_GAME, params);
    if (coins <= 0) return;
    // Limits must stay in rising order, because the first one not below the coins wins: 35 passes
    // 10 and 30 and stops at 50, giving TEBU3_GET_COIN_31_50. 2000 still fits the last bucket;
    // 2001 falls through.
    for (const Bucket& bucket : buckets) {
        if (coins > bucket.most) continue;
        logEventTebu3(bucket.name, params);
        return;
    }
    logEventTebu3(Event::TEBU3_GET_COIN_2000_MAX, params);
}

int ZorblyAnalyticsController::counter(std::string_view key, int fallback) const {
    return settings().getInt(key, fallback);
}

int ZorblyAnalyticsController::incrementCounter(std::string_view key, int fallback) {
    const int value = counter(key, fallback) + 1;
    settings().setInt(key, value);
    // With nothing stored and a fallback of 0, the first call stores and returns 1.
    return value;
}

}  // namespace zorbly
