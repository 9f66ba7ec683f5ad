/*
 * Hands each game event to a list of providers in turn; one that throws is logged, and the others
 * still get the event. bootstrap() has to run first, since it reads the sending switch and fills
 * the list; until then logEvent() and setUserID() log an error and drop the call. The parameters
 * pass by reference down the list, so a provider sees what an earlier one changed.
 */
#include "services/analytics/AnalyticsController.hpp"

#include <cmath>
#include <exception>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/RemoteSettings.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
// Rethrowing is the way to reach the exception behind the pointer. The pointer must not be null;
// the callers here pass current_exception() from inside a handler.
std::string failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}
}  // namespace

void AnalyticsController::bootstrap() {
    sendAnalytics = EnvironmentController::boolForKey("sendAnalytics");
    VDebug::Log(std::string("sendAnalytics ") + (sendAnalytics ? "True" : "False"));
    // The order counts: the engine's provider can take a purchase's receipt and signature out of
    // the parameters, so the providers after it no longer see them.
    providers.push_back(std::make_unique<EngineAnalyticsProvider>());
    providers.push_back(std::make_unique<Tebu3AnalyticsProvider>());
    if (OutsideServices::current().remoteSettings->getInt("vantor_analytics_on", 0) == 1)
        providers.push_back(std::make_unique<VantorAnalyticsProvider>());
    for (const auto& provider : providers) {
        try {
            // A provider whose start throws stays in the list and is still offered events.
            provider->bootstrap();
        } catch (...) {
            VDebug::LogError("[AnalyticsController] Error booting " + std::string(provider->typeName()) +
                             ": " + failureText(std::current_exception()));
        }
    }
    bootstrapCompleted = true;
}

bool AnalyticsController::ready() const { return sendAnalytics && bootstrapCompleted && !providers.empty(); }

void AnalyticsController::logEvent(std::string_view eventName, AnalyticsParams& eventData) {
    if (!ready()) {
        VDebug::LogError("[AnalyticsController] Unable to log event '" + std::string(eventName) +
                         "' - The analytics controller is not ready yet");
        return;
    }
    // An event logged by a provider while it takes another gets a text of its own.
    std::string nested;
    std::string& name = inEvent_ ? nested : eventName_;
    name.assign(eventName);
    const bool outermost = !inEvent_;
    inEvent_ = true;
    for (const auto& provider : providers) {
        if (VDebug::LogsInformation())
            VDebug::Log("[AnalyticsController] " + std::string(provider->typeName()) + " Logging " + name);
        try {
            provider->logEvent(name, eventData);
        } catch (...) {
            VDebug::LogError("[AnalyticsController] Error logging " + name + " " +
                             std::string(provider->typeName()) + ": " +
                             failureText(std::current_exception()));
        }
    }
    // A nested call leaves the flag set. If it cleared it, a second nested event would overwrite
    // the name that the outer loop is still handing out.
    if (outermost) inEvent_ = false;
}

void AnalyticsController::setUserID(const std::string& newUserID) {
    if (!ready()) {
        VDebug::LogError("[AnalyticsController] Unable to set user ID '" + newUserID +
                         "' - The analytics controller is not ready yet");
        return;
    }
    for (const auto& provider : providers) provider->setUserID(newUserID);
}

AnalyticsController::Group AnalyticsController::getGroupID() {
    if (abGroup != Group::UNDEFINED) return abGroup;
    // Drawn even when a stored group then wins, so the world's random sequence moves on in both
    // cases.
    const Group drawn = GenerateGroup();
    PlayerStore& player = PlayerStore::current();
    const std::optional<std::string> stored = player.stringForKey(AB_GROUP_SAVE_STRING);
    // The group is kept as its number in text: a stored "30" comes back as C.
    abGroup = stored ? static_cast<Group>(Tarnwick::MathfExtensions::parseInt(*stored)) : drawn;
    player.setStringForKey(AB_GROUP_SAVE_STRING, std::to_string(static_cast<int>(abGroup)));
    return abGroup;
}

AnalyticsController::Group AnalyticsController::GenerateGroup() {
    // The group values are tens, so a draw of 3 becomes 30, which is C.
    return static_cast<Group>(10 * engine::World::current().random().range(1, 7));
}

int AnalyticsController::groupIntToIncrement(float seconds) {
    // Negative input counts as 0, since the root of a negative number is not a number and could
    // not be cast to int. An input of 10 gives 3.
    return static_cast<int>(std::floor(std::sqrt(std::max(seconds, 0.0f))));
}

// Call this before setting an event's own parameters, because it drops whatever the shared list
// holds.
void AnalyticsController::initialiseAnalyticsDict() {
    analyticsDictCache.clear();
    analyticsDictCache.set("group", getGroupID());
    const int bootCounter = engine::World::current().platform().settings->getInt("bootCounter", 0);
    analyticsDictCache.set("bootCounterIncrement", groupIntToIncrement(static_cast<float>(bootCounter)));
}

}  // namespace zorbly
