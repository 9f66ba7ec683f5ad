/*
 * Provides a UTC and local time that a change of the device clock does not move, by adding two
 * corrections to that clock: an offset measured against a network source and one derived from the
 * uptime counter. After booting, a check asks one source at a time, first the NTP servers and then
 * an HTTP address. Either answer ends in the shared success or failure step, and the frame step
 * then applies and stores a new offset, tells the listener and starts due retries. Checks do
 * nothing until booting has filled in the sources. The back-off, the developer offset and the
 * listener are kept per world, outside the component.
 */
#include "services/time/CloudTime.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "config/EnvironmentController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/time/NtpQuery.hpp"

namespace zorbly {

ENGINE_REGISTER(CloudTime);

using Tarnwick::VDebug;

namespace {
/// What the game treats as class-wide: the back-off, the developer offset and the callback.
struct Shared {
    engine::Ref<CloudTime> instance;
    std::int64_t retryCooldown = 0;  // Unix seconds
    // These two hold neighbouring steps of the sequence; their sum is the wait after the next
    // wholly failed cycle.
    std::int64_t fibonacciCooldownOne = 1;
    std::int64_t fibonacciCooldownTwo = 1;
    double debugButtonOffset = 0;  // seconds
    CloudTime::CloudTimeCallback CloudTimeHasUpdatedDelegate;
};
const engine::PerWorld<Shared> shared;

constexpr std::string_view debugTimeFileName = "debugTimeOffset";
constexpr std::string_view offsetSetting = "ntpTimeOffset";

CloudTime& make(engine::World& world) {
    if (!world.content().exists("CloudTime"))
        return world.createObject("CloudTime").addComponent<CloudTime>();
    engine::SceneObject& copy = world.instantiate(world.content().templateAt("CloudTime"));
    // The copy needs exactly this name, because instance() finds the object by it once the cached
    // reference is empty.
    copy.setName("CloudTime");
    return *copy.getComponent<CloudTime>();
}

/// Whole seconds of `later - earlier`, toward zero; none beyond a signed 32-bit number, which
/// only a broken server gives.
std::optional<int> wholeSeconds(engine::DateTime later, engine::DateTime earlier) {
    // Integer division drops the fraction: 10.9 s gives 10 and -1.9 s gives -1. The range test has
    // to run on the 64-bit value, before the cast could lose anything.
    const std::int64_t seconds = (later - earlier).ticks / engine::TimeSpan::ticksPerSecond;
    if (seconds < std::numeric_limits<int>::min() || seconds > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(seconds);
}

/// The Unix seconds of an answer, when they name a time between 1970 and the end of year 9999;
/// any other number is no time a date can hold.
std::optional<double> secondsInBody(std::string_view body) {
    constexpr double lastSecond = 253402300799.0;  // 9999-12-31 23:59:59
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // Trims white space at both ends: in a body of one space, ten digits and a line break, first
    // is 1 and the last digit is at 10, so the length is 10 + 1 - 1 = 10.
    body = body.substr(first, body.find_last_not_of(" \t\r\n") + 1 - first);
    const std::optional<double> seconds = engine::text::parseDouble(body);
    // A NaN fails the first comparison as well, so it is rejected along with negative and too
    // large numbers.
    return seconds && *seconds >= 0 && *seconds <= lastSecond ? seconds : std::nullopt;
}

engine::DateTime fromUnixMilliseconds(std::int64_t milliseconds) {
    return engine::DateTime(
        engine::DateTime::unixEpochTicks + milliseconds * engine::TimeSpan::ticksPerMillisecond,
        engine::DateTime::Kind::utc);
}

void shuffle(std::vector<std::string>& list) {
    // Walks from the end and swaps each entry with one at an index from 0 to i, so an entry may
    // also stay where it is. The size is cast to int before the subtraction, so an empty list
    // starts at -1 and the loop does not run.
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        std::swap(list[static_cast<std::size_t>(i)],
                  list[static_cast<std::size_t>(Tarnwick::EngineRandom::range(0, i + 1))]);
}
}  // namespace

void CloudTime::describe(engine::Type<CloudTime>& type) {
    // Booting overwrites the server list and the fallback address, but leaves the port and the
    // timeout at the values they already hold.
    type.field<&CloudTime::CloudTimeNTPServerList>("CloudTimeNTPServerList")
        .field<&CloudTime::CloudTimeHTTPFallbackEndpoint>("CloudTimeHTTPFallbackEndpoint")
        .field<&CloudTime::ntpPort>("ntpPort")
        .field<&CloudTime::ntpTimeoutMilliseconds>("ntpTimeoutMilliseconds");
}

// Looks in the cached reference, then for a named object in the world, and makes one only when
// neither yields the component. The object is kept across scenes so that the offsets and a running
// check survive a scene change.
CloudTime& CloudTime::instance() {
    engine::Ref<CloudTime>& cached = shared->instance;
    if (cached) return *cached;
    engine::World& world = engine::World::current();
    engine::SceneObject* object = world.find("CloudTime");
    CloudTime* found = object ? object->getComponent<CloudTime>() : nullptr;
    if (!found) found = &make(world);
    found->sceneObject().keepAcrossScenes();
    cached = found;
    return *found;
}

CloudTime::~CloudTime() = default;

void CloudTime::onDestroy() {
    query_.reset();
    // The request is abandoned before the handle is dropped, since no later frame step will
    // collect its result.
    if (lastResortRequest_) lastResortRequest_->abandon();
    lastResortRequest_.reset();
}

// ---- Booting and reading the clock --------------------------------------------------------------

void CloudTime::Bootstrap(std::vector<std::string> NTPServerList, std::string FallbackHTTPEndpoint) {
    instance().bootstrap(std::move(NTPServerList), std::move(FallbackHTTPEndpoint));
}

void CloudTime::bootstrap(std::vector<std::string> servers, std::string fallback) {
    VDebug::Log("[CloudTime] Starting CloudTime");
    shuffle(servers);
    CloudTimeNTPServerList = std::move(servers);
    CloudTimeHTTPFallbackEndpoint = std::move(fallback);
    // The offset saved by an earlier measurement is used right away, so the time is already
    // corrected while the first check is still running.
    ntpTimeOffset_ = world().platform().settings->getInt(std::string(offsetSetting), 0);
    systemTimeWhenBooted = systemUnixTimestamp() - uptimeSeconds();
    systemTimeOffset_ = 0;
    tryCount = 0;
    // A cooldown equal to the present second does not block a check, so the first one below can
    // start at once.
    shared->retryCooldown = systemUnixTimestamp();
    // Has to be set before the check, which returns immediately on an unbooted component.
    hasBooted_ = true;
    checkCloudTime();
}

void CloudTime::BootstrapFromConfiguration() {
    const engine::DeploymentSettings& deployment = engine::World::current().platform().deployment;
    auto configured = [&deployment](const std::string& key) {
        // The deployment setting comes first, then the environment's value, then an empty text.
        // Three server entries are passed on in any case, so a cycle begins with tryCount at 3.
        return deployment.get(key, std::string(EnvironmentController::stringForKey(key).value_or("")));
    };
    Bootstrap({configured("CloudTimeNTPServer1"), configured("CloudTimeNTPServer2"),
               configured("CloudTimeNTPServer3")},
              configured("CloudTimeHTTPFallbackEndpoint"));
}

engine::DateTime CloudTime::UtcTime() { return instance().utcTime(); }

engine::DateTime CloudTime::LocalTime() {
    // The zone offset is asked for at the corrected time, not the device's, so daylight saving
    // follows the date the game believes in.
    const engine::DateTime utc = UtcTime();
    return (utc + engine::World::current().platform().clock->localOffset(utc))
        .withKind(engine::DateTime::Kind::local);
}

engine::DateTime CloudTime::utcTime() {
    // Must run before the sum below, which reads the correction it refreshes.
    UpdateSystemOffsetIfRequired();
    engine::DateTime now = world().platform().clock->utcNow().addSeconds(ntpTimeOffset_ + systemTimeOffset_);
    if (EnvironmentController::boolForKey("showQAPanel")) now = now.addSeconds(shared->debugButtonOffset);
    return now;
}

// The device clock against the uptime counter, which the player cannot set: a change of the one
// without the other is a change of the clock, and is taken back.
void CloudTime::UpdateSystemOffsetIfRequired() {
    const std::int64_t frame = world().frameCount();
    // The correction is worked out at most once a frame, so later readings in the same frame share
    // it.
    if (frame == theLastFrameCountThatSystemOffsetWasUpdatedOn) return;
    // Zero means no boot time has been taken yet, as when the time is read before booting.
    if (systemTimeWhenBooted == 0) systemTimeWhenBooted = systemUnixTimestamp() - uptimeSeconds();
    // Example: booted at 1000 with uptime 100, so the boot time is 900. Ten seconds later the
    // clock has been put an hour ahead and reads 4610; 900 + 110 - 4610 = -3600 takes the hour
    // back.
    systemTimeOffset_ = static_cast<int>(systemTimeWhenBooted + uptimeSeconds() - systemUnixTimestamp());
    theLastFrameCountThatSystemOffsetWasUpdatedOn = frame;
}

// More than a getter: while the time is not ready, each call may start a check. Such a call still
// returns false, as the answer comes later.
bool CloudTime::IsReady() {
    CloudTime& time = instance();
    if (!time.timeIsReady) time.checkCloudTime();
    return time.timeIsReady;
}

engine::DateTime CloudTime::epoc() { return engine::DateTime::fromUnixSeconds(0); }

void CloudTime::setCloudTimeHasUpdatedDelegate(CloudTimeCallback callback) {
    shared->CloudTimeHasUpdatedDelegate = std::move(callback);
}

std::int64_t CloudTime::retryCooldown() { return shared->retryCooldown; }

std::int64_t CloudTime::systemUnixTimestamp() const {
    return world().platform().clock->utcNow().toUnixSeconds();
}

std::int64_t CloudTime::uptimeSeconds() const {
    return world().platform().clock->uptimeMicroseconds() / 1'000'000;
}

// Keeps tryCount and the cooldown, so the new check goes on to the next source and may have to
// wait. A check already under way is not doubled.
void CloudTime::resetCloudTime() {
    timeIsReady = false;
    checkCloudTime();
}

// ---- Attempts -------------------------------------------------------------------------------------

void CloudTime::checkCloudTime() {
    if (!hasBooted_) return;
    if (shared->retryCooldown > systemUnixTimestamp()) {
        // The request is remembered, and the frame step looks at it again once the cooldown has
        // passed.
        shouldRetry = true;
        return;
    }
    if (isCurrentlyChecking_ || timeIsReady) return;
    isCurrentlyChecking_ = true;
    // With three servers tryCount runs 3, 2, 1 and then 0, which stands for the HTTP address; the
    // next check drops it to -1 and wraps it back to 3. With no servers it is 0 each time.
    if (--tryCount < 0) tryCount = static_cast<int>(CloudTimeNTPServerList.size());
    if (tryCount == 0) return lastResort();
    UpdateNetworkTimeOffset();
}

void CloudTime::UpdateNetworkTimeOffset() {
    ntpServerAddress = CloudTimeNTPServerList[static_cast<std::size_t>(tryCount - 1)];
    // Taken before the query starts, because the success step subtracts this moment from the
    // network's time to get the offset.
    cachedTime = world().platform().clock->utcNow();
    engine::World* home = &world();
    const engine::Ref<CloudTime> self(this);
    // The answer comes on the query's thread, and crosses to the main thread by the world's queue.
    query_ = std::make_unique<NtpQuery>(ntpServerAddress, ntpPort, ntpTimeoutMilliseconds,
                                        [home, self](NtpQuery::Result result) {
                                            // The reference is resolved only when the job runs on
                                            // the main thread, so an answer for a component that
                                            // is gone by then is dropped.
                                            home->post([self, result = std::move(result)] {
                                                if (CloudTime* time = self.get())
                                                    time->ntpFinished(result.unixMilliseconds, result.error);
                                            });
                                        });
}

void CloudTime::ntpFinished(std::optional<std::int64_t> unixMilliseconds, const std::string& error) {
    // This runs from the world's queue and not inside the query's own callback, so the query can
    // be released here.
    query_.reset();
    if (unixMilliseconds) return checkTimeDidSucceed(fromUnixMilliseconds(*unixMilliseconds));
    world().log().warning("[CloudTime] NtpImpl() failed: " + error);
    checkTimeDidFail();
}

void CloudTime::lastResort() {
    if (CloudTimeHTTPFallbackEndpoint.empty()) {
        world().log().error("[CloudTime] Last resort URL is empty.");
        // Counts as a failed attempt with tryCount 0, so the growing wait applies and the check
        // does not stay marked as running.
        return checkTimeDidFail();
    }
    // With no time server at all no query began: the offset is taken against this request's start.
    if (CloudTimeNTPServerList.empty()) cachedTime = world().platform().clock->utcNow();
    engine::WebRequestSpec request;
    request.url = CloudTimeHTTPFallbackEndpoint;
    lastResortRequest_ = world().platform().web->send(std::move(request));
}

void CloudTime::pollLastResort() {
    if (!lastResortRequest_ || !lastResortRequest_->isDone()) return;
    // The result is copied out before the request that holds it is released.
    const engine::WebResult result = lastResortRequest_->result();
    lastResortRequest_.reset();
    const std::optional<double> seconds = result.ok() ? secondsInBody(result.body) : std::nullopt;
    if (seconds) return checkTimeDidSucceed(epoc().add(engine::TimeSpan::fromSeconds(*seconds)));
    world().log().warning("[CloudTime] Last resort failed, the player is probably offline.");
    checkTimeDidFail();
}

// The offset is taken against the device time at which the cycle's last NTP query began; the
// network delay is not corrected for.
void CloudTime::checkTimeDidSucceed(engine::DateTime networkDateTime) {
    const std::optional<int> offset = wholeSeconds(networkDateTime, cachedTime);
    if (!offset) {
        world().log().warning("[CloudTime] The network time is implausible; ignored.");
        return checkTimeDidFail();
    }
    timeIsReady = true;
    isCurrentlyChecking_ = false;
    // Only parked here; the frame step applies it and notifies the listener.
    ntpTimeOffsetThreaded = offset;
    shared->fibonacciCooldownOne = 1;
    shared->fibonacciCooldownTwo = 1;
}

// Within a cycle the next source is asked 2 s on; after a whole cycle failed, the wait grows
// along the Fibonacci numbers: 2, 3, 5, 8 ... seconds.
void CloudTime::checkTimeDidFail() {
    Shared& s = *shared;
    if (tryCount != 0) {
        // Example: a failure at second 100 sets 102. The frame step waits until the clock reads
        // 103, while a direct check may already pass at 102.
        s.retryCooldown = systemUnixTimestamp() + 2;
    } else {
        s.retryCooldown = systemUnixTimestamp() + s.fibonacciCooldownOne + s.fibonacciCooldownTwo;
        // The new sum is computed before the exchange, so 1 and 1 become 1 and 2, then 2 and 3,
        // giving waits of 2, 3 and 5.
        s.fibonacciCooldownOne =
            std::exchange(s.fibonacciCooldownTwo, s.fibonacciCooldownOne + s.fibonacciCooldownTwo);
    }
    isCurrentlyChecking_ = false;
    timeIsReady = false;
    shouldRetry = true;
}

// ---- The frame step -------------------------------------------------------------------------------

void CloudTime::update() {
    // Polled first, so that an HTTP answer found in this frame is also applied in this frame.
    pollLastResort();
    if (ntpTimeOffsetThreaded) {
        SetNewNTPTime(*std::exchange(ntpTimeOffsetThreaded, std::nullopt));
        shouldPostNotification = true;
    }
    // The flag is cleared even when no listener is set. The call comes after the new offset is in
    // place, so a listener that reads the time gets the corrected one.
    if (std::exchange(shouldPostNotification, false) && shared->CloudTimeHasUpdatedDelegate)
        shared->CloudTimeHasUpdatedDelegate();
    retryWhenDue();
}

// A measured offset already holds any change of the device clock made so far, so the clock-change
// correction starts again from here; otherwise that change would be taken back twice.
void CloudTime::SetNewNTPTime(int offset) {
    VDebug::Log("[CloudTime] new time offset: " + std::to_string(offset));
    ntpTimeOffset_ = offset;
    world().platform().settings->setInt(std::string(offsetSetting), offset);
    // Example: the clock was put 3600 s ahead and the network now measures -3600. Keeping the old
    // correction of -3600 as well would make the time 7200 s lower instead of 3600.
    systemTimeWhenBooted = systemUnixTimestamp() - uptimeSeconds();
    systemTimeOffset_ = 0;
}

// After a failed cycle (`tryCount` 0) nothing starts by itself: the next `IsReady` begins a cycle.
void CloudTime::retryWhenDue() {
    if (!shouldRetry || shared->retryCooldown >= systemUnixTimestamp()) return;
    shouldRetry = false;
    if (tryCount >= 1) checkCloudTime();
}

// ---- The developer's offset -----------------------------------------------------------------------

void CloudTime::incrementDebugTime(double secondsToIncrement) {
    shared->debugButtonOffset += secondsToIncrement;
    saveDebugTime();
}

void CloudTime::resetDebugTime() {
    shared->debugButtonOffset = 0;
    saveDebugTime();
}

double CloudTime::debugTimeOffset() { return shared->debugButtonOffset; }

void CloudTime::saveDebugTime() {
    // The file holds whole seconds; a fraction stays in memory but is lost on the next load.
    const auto whole = static_cast<std::int64_t>(shared->debugButtonOffset);
    Tarnwick::SystemHelper::saveStringToFile(std::to_string(whole),
                                             Tarnwick::SystemHelper::documentFilePath(debugTimeFileName));
}

void CloudTime::loadDebugTime() {
    const std::optional<std::string> text = Tarnwick::SystemHelper::stringWithContentsOfFile(
        Tarnwick::SystemHelper::documentFilePath(debugTimeFileName));
    std::int64_t offset = 0;
    // The number must fill the whole text: "12x" parses as 12 but stops before the end, so the
    // offset goes back to 0. A missing or empty file leaves it at 0 too.
    if (text &&
        std::from_chars(text->data(), text->data() + text->size(), offset).ptr != text->data() + text->size())
        offset = 0;
    shared->debugButtonOffset = static_cast<double>(offset);
    VDebug::Log("[CloudTime] Set debugOffset to: " + std::to_string(offset));
}

std::string CloudTime::getOffsetTimeString() {
    const auto seconds = static_cast<std::int64_t>(shared->debugButtonOffset);
    // 100000 s is one day with 13600 s left, which gives "001 Days, 03 Hours"; the remaining
    // minutes are dropped.
    return fmt::format("{:03} Days, {:02} Hours", seconds / 86400, seconds % 86400 / 3600);
}

}  // namespace zorbly
