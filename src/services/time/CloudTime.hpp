#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/DateTime.hpp"

namespace engine {
template <class T>
class Type;
class WebRequest;
}  // namespace engine

namespace zorbly {

class NtpQuery;

/// The game's trusted clock: the device's UTC corrected by an offset measured against time servers
/// (kept across launches) and by any change made to the device clock while the game runs, so that
/// daily timers cannot be cheated by setting the date.
class CloudTime : public engine::Component {
public:
    /// A callback without arguments or result.
    using CloudTimeCallback = std::function<void()>;
    /// Time-server hosts; a cycle asks them from the last to the first, then the HTTP service.
    std::vector<std::string> CloudTimeNTPServerList;
    /// Answers a GET with the Unix time in decimal seconds.
    std::string CloudTimeHTTPFallbackEndpoint;
    int ntpPort = 123;
    int ntpTimeoutMilliseconds = 6000;

    static void describe(engine::Type<CloudTime>& type);
    /// The object "CloudTime", made (and kept across scenes) on first use.
    static CloudTime& instance();

    /// Starts network time: once, in the boot, with the three configured servers.
    static void Bootstrap(std::vector<std::string> NTPServerList, std::string FallbackHTTPEndpoint);
    /// `Bootstrap` with "CloudTimeNTPServer1" to "3" and "CloudTimeHTTPFallbackEndpoint", each from
    /// the deployment settings when set there, else from the environment, else empty.
    static void BootstrapFromConfiguration();
    static engine::DateTime UtcTime();
    /// `UtcTime` in the device's own zone: the player's day, on which every daily thing (the day's
    /// mission, the daily reward, the play-day calendar) turns at the player's midnight.
    static engine::DateTime LocalTime();
    /// Whether a network time was obtained in this launch; when not, asks for one (within the back-off).
    static bool IsReady();
    static engine::DateTime epoc();
    /// Runs on the main thread after each new network offset is applied.
    static void setCloudTimeHasUpdatedDelegate(CloudTimeCallback callback);

    // The developer's offset, which counts only while "showQAPanel" is on; not loaded at start.
    static void incrementDebugTime(double secondsToIncrement);
    static void resetDebugTime();
    static void saveDebugTime();
    static void loadDebugTime();
    static double debugTimeOffset();
    static std::string getOffsetTimeString();

    /// Forgets the network time and asks again.
    void resetCloudTime();

    int ntpTimeOffset() const { return ntpTimeOffset_; }
    int systemTimeOffset() const { return systemTimeOffset_; }
    bool isCurrentlyChecking() const { return isCurrentlyChecking_; }
    /// No attempt starts before this Unix time.
    static std::int64_t retryCooldown();

    void update() override;
    void onDestroy() override;
    ~CloudTime() override;

private:
    void bootstrap(std::vector<std::string> servers, std::string fallback);
    engine::DateTime utcTime();
    void UpdateSystemOffsetIfRequired();
    void checkCloudTime();
    void UpdateNetworkTimeOffset();
    void ntpFinished(std::optional<std::int64_t> unixMilliseconds, const std::string& error);
    void lastResort();
    void pollLastResort();
    void checkTimeDidSucceed(engine::DateTime networkDateTime);
    void checkTimeDidFail();
    void SetNewNTPTime(int offset);
    void retryWhenDue();
    std::int64_t systemUnixTimestamp() const;
    std::int64_t uptimeSeconds() const;

    int ntpTimeOffset_ = 0;
    int systemTimeOffset_ = 0;
    std::int64_t systemTimeWhenBooted = 0;
    std::int64_t theLastFrameCountThatSystemOffsetWasUpdatedOn = -1;
    engine::DateTime cachedTime;
    int tryCount = 0;
    std::string ntpServerAddress;
    bool hasBooted_ = false;
    bool isCurrentlyChecking_ = false;
    bool timeIsReady = false;
    bool shouldRetry = false;
    std::optional<int> ntpTimeOffsetThreaded;
    bool shouldPostNotification = false;
    std::unique_ptr<NtpQuery> query_;
    std::shared_ptr<engine::WebRequest> lastResortRequest_;
};

}  // namespace zorbly
