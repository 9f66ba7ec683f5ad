#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/Component.hpp"

namespace zorbly {

class AnalyticsParams;

/// A parameter of a record: a whole number, a flag, a decimal and a text as JSON; a value written
/// `Quoted` (floats, states, groups) goes out as its text in quotes, unescaped.
struct VantorQuoted {
    std::string text;
};
using VantorValue = std::variant<int, bool, double, std::string, VantorQuoted>;
using VantorParams = std::vector<std::pair<std::string, VantorValue>>;

/// The maker's own uploader: each event becomes one compact JSON record; records wait in memory
/// and in the stored settings, and go out in batches by HTTP POST, with a Fibonacci back-off after
/// failures. It runs only when the analytics hub adds its provider.
class VantorAnalytics : public engine::Component {
public:
    std::vector<std::string> eventQueue;
    std::int32_t sessionEventCount = 1;
    std::int32_t installEventCount = 1;
    std::string analyticsAddress;
    std::string publicCredsKey;
    std::int32_t wifiBatchCount = 10;
    std::int32_t carrierBatchCount = 5;
    std::int32_t priorityEventCount = 3;
    std::int32_t maxCooldownTimer = 120;
    float wifiBatchTimer = 120;
    float carrierBatchTimer = 120;
    float sessionTimeInMinutes = 15;
    float lastUploadCheck = 0;
    double requestTimeoutSeconds = 60;

    std::string installEventCountKey = "vantor_analytics_iec_key";
    std::string hasSentInstallEventKey = "vantor_analytics_ie_key";
    std::string installIDKey = "vantor_analytics_iid_key";
    std::string persistentEventStoreKey = "vantor_analytics_pes";
    std::string persistentEventsToSendKey = "vantor_analytics_pets";
    std::string installEventName = "vantor_analytics_install";

    std::string installID;
    std::string advertiserID;
    std::string deviceID;
    std::int32_t sessionID = 0;
    float nextSessionThreshold = 0;
    std::int32_t fibonacciNumber1 = 1;
    std::int32_t fibonacciNumber2 = 1;
    std::int32_t cooldown = 1;
    std::string payload;

    static void describe(engine::Type<VantorAnalytics>& type);
    /// The component on the object "VantorAnalytics"; throws when the scene has none.
    static VantorAnalytics& instance();
    static void bootstrap();
    static void CustomEvent(const std::string& eventName, const AnalyticsParams& eventData);

    void startUp();
    void queueEvent(const std::string& eventName, const VantorParams& eventData);
    void onApplicationFocus(bool focused) override;

    /// One record, as it goes out.
    std::string buildRecord(const std::string& eventName, const VantorParams& eventData) const;
    /// The stored payload followed by the queued records; empties the queue.
    std::string assemblePayload();
    void storePayload();
    void clearPayload();
    bool shouldSend() const;
    /// Seconds the loop waits before its next pass.
    int nextWait() const;
    /// The request body around a payload.
    static std::string wrapped(const std::string& records) { return "{\"event\":[" + records + "]}"; }

private:
    void readRemoteValues();
    void startSession();
    VantorParams installParameters() const;
    void uploadDidFail(const std::string& error);
    void uploadDidSucceed();
    float clockNow() const;
    engine::Routine uploadLoop();
    engine::Routine send();

    int remoteToken_ = 0;
    bool started_ = false;
};

}  // namespace zorbly
