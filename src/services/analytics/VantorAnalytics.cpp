/*
 * Collects events as JSON records and uploads them in batches, keeping unsent ones in the stored
 * settings so that they outlast the run. queueEvent() turns an event into a record and adds it to
 * eventQueue in memory. uploadLoop(), started once by startUp(), moves the queue into the stored
 * text and posts that text when shouldSend() allows. The store is cleared only after a good
 * answer, and failures lengthen the waits between passes. The remote settings supply the address,
 * batch sizes and timers, and are read again whenever they update.
 */
#include "services/analytics/VantorAnalytics.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/Guid.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/time/CloudTime.hpp"

namespace zorbly {

ENGINE_REGISTER(VantorAnalytics);

using Tarnwick::VDebug;

namespace {
constexpr const char* objectName = "VantorAnalytics";

engine::StoredSettings& stored() { return *engine::World::current().platform().settings; }
RemoteSettings& remote() { return *OutsideServices::current().remoteSettings; }

/// Text for JSON: backslashes and quotes escaped, and control characters, which JSON forbids raw.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (code < 0x20) {
            out += fmt::format("\\u{:04x}", code);
        } else {
            out += c;
        }
    }
}

void appendValue(std::string& out, const VantorValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        out += std::to_string(*number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else if (const double* decimal = std::get_if<double>(&value)) {
        out += AnalyticsParams::textOf(*decimal);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        out += '"';
        appendEscaped(out, *text);
        out += '"';
    } else {
        // VantorQuoted marks text that goes between quotes without passing through
        // appendEscaped().
        out += '"' + std::get<VantorQuoted>(value).text + '"';
    }
}

VantorParams fromAnalytics(const AnalyticsParams& data) {
    VantorParams params;
    for (const auto& [key, value] : data) {
        std::visit(
            [&, &key = key](const auto& v) {
                using Kind = std::decay_t<decltype(v)>;
                // Floats and groups go out as quoted text; decimals stay numbers.
                if constexpr (std::is_same_v<Kind, AnalyticsGroup> || std::is_same_v<Kind, float>)
                    params.emplace_back(key, VantorQuoted{AnalyticsParams::textOf(v)});
                else
                    params.emplace_back(key, VantorValue(v));
            },
            value);
    }
    return params;
}

// Each part is padded with zeros to a fixed width, so a month of 3 is written 03. No zone is
// added; buildRecord() passes in UTC.
std::string isoTime(const engine::DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year(), time.month(), time.day(),
                       time.hour(), time.minute(), time.second());
}

/// Four bytes of the machine's entropy, read as a little-endian signed integer.
std::int32_t randomSessionID() {
    std::random_device entropy;
    const std::uint32_t bits = entropy();
    std::int32_t id = 0;
    // Copying the bytes keeps the bit pattern, so about half of the session numbers are negative:
    // 0xFFFFFFFF becomes -1.
    std::memcpy(&id, &bits, sizeof id);
    return id;
}

enum class Reachability { none, carrierData, localNetwork };

// The kind of network is judged by the device: a mobile one with internet counts as carrierData,
// whatever link it is using. shouldSend() picks its batch size and timer by this answer.
Reachability reachability() {
    if (!GameSurroundings::internet()) return Reachability::none;
    return engine::World::current().platform().device.isMobile ? Reachability::carrierData
                                                               : Reachability::localNetwork;
}

std::string_view reachabilityName(Reachability state) {
    switch (state) {
        case Reachability::none:
            return "none";
        case Reachability::carrierData:
            return "carrierData";
        case Reachability::localNetwork:
            return "localNetwork";
    }
    // The switch covers each enumerator; this return serves only a value outside the enum.
    return "none";
}
}  // namespace

// The fields registered here have their values replaced by readRemoteValues() once startUp() runs.
void VantorAnalytics::describe(engine::Type<VantorAnalytics>& type) {
    type.field<&VantorAnalytics::analyticsAddress>("analyticsAddress")
        .field<&VantorAnalytics::wifiBatchCount>("wifiBatchCount")
        .field<&VantorAnalytics::carrierBatchCount>("carrierBatchCount")
        .field<&VantorAnalytics::priorityEventCount>("priorityEventCount")
        .field<&VantorAnalytics::maxCooldownTimer>("maxCooldownTimer");
}

// Looks the component up by the name of its scene object on each call, and adds it if the object
// lacks one. Without such an object it throws; when the call came through VantorAnalyticsProvider,
// the hub catches that, logs it and goes on with the other providers.
VantorAnalytics& VantorAnalytics::instance() {
    engine::World& world = engine::World::current();
    engine::SceneObject* holder = world.find(objectName);
    VantorAnalytics* found = holder ? holder->getComponent<VantorAnalytics>() : nullptr;
    if (!found && holder) found = &holder->addComponent<VantorAnalytics>();
    if (found) return *found;
    VDebug::LogError("[VantorAnalytics] Can't find VantorAnalytics in scene");
    const std::string failure = "There is no scene object named VantorAnalytics";
    VDebug::LogError(failure);
    throw std::runtime_error(failure);
}

void VantorAnalytics::bootstrap() { instance().startUp(); }

void VantorAnalytics::CustomEvent(const std::string& eventName, const AnalyticsParams& eventData) {
    instance().queueEvent(eventName, fromAnalytics(eventData));
}

// Runs at the start and again on each update of the remote settings. The upload loop reads these
// fields afresh on every pass, so a new batch size or timer counts from the next pass, without a
// restart. The address and the credentials fall back on the deployment settings, the numbers on
// the defaults given here.
void VantorAnalytics::readRemoteValues() {
    const engine::DeploymentSettings& deployment = world().platform().deployment;
    RemoteSettings& settings = remote();
    analyticsAddress = settings.getString("vantor_analytics_url", deployment.get("vantorAnalyticsURL"));
    publicCredsKey = settings.getString("vantor_analytics_public_credentials",
                                        deployment.get("vantorAnalyticsCredentials"));
    wifiBatchCount = settings.getInt("vantor_analytics_wifi_batch_count", 10);
    wifiBatchTimer = settings.getFloat("vantor_analytics_wifi_batch_timer", 120);
    carrierBatchCount = settings.getInt("vantor_analytics_carrier_batch_count", 5);
    carrierBatchTimer = settings.getFloat("vantor_analytics_carrier_batch_timer", 120);
    sessionTimeInMinutes = settings.getFloat("vantor_analytics_sessionTimeInMinutes", 15);
    priorityEventCount = settings.getInt("vantor_analytics_priority_event_count", 3);
    maxCooldownTimer = settings.getInt("vantor_analytics_max_cooldown_timer", 120);
}

void VantorAnalytics::startSession() {
    // The count is the number of the next record, not of those already made, so the first record
    // of a session carries 1. shouldSend() also uses it to tell whether the session is still
    // young.
    sessionEventCount = 1;
    sessionID = randomSessionID();
}

// Only the first call does anything, which keeps the game to one upload loop and one subscription.
// The order matters: buildRecord() copies the session number, the identifiers and the counts into
// the text, so they must be set before the install event is queued.
void VantorAnalytics::startUp() {
    if (started_) return;
    started_ = true;
    sceneObject().keepAcrossScenes();
    readRemoteValues();
    engine::Ref<VantorAnalytics> self(this);
    // The callback holds a reference that it tests before use, so an update does nothing once the
    // reference is empty.
    remoteToken_ = remote().updated.subscribe([self] {
        if (self) self->readRemoteValues();
    });
    startSession();
    engine::StoredSettings& settings = stored();
    // The identifier is made on the first run and read back on later ones, so records from
    // different runs carry the same one.
    if (!settings.hasKey(installIDKey)) settings.setString(installIDKey, newGuidText());
    installID = settings.getString(installIDKey);
    // The count goes on from the last run. If four records were ever made, the stored value is 5,
    // and the next record carries 5.
    installEventCount = settings.getInt(installEventCountKey, 1);
    const std::string& device = world().platform().device.uniqueIdentifier;
    deviceID = device == "n/a" ? std::string() : device;
    // No advertising identifier exists on this platform: records carry it empty.
    if (settings.getInt(hasSentInstallEventKey, 0) == 0) {
        VDebug::Log("[VantorAnalytics] SendInstallEvent");
        // The flag set after this means that the install event was queued, not that it was
        // delivered. From then on, delivery rests on the queue and the store, as for any other
        // event.
        queueEvent(installEventName, installParameters());
        settings.setInt(hasSentInstallEventKey, 1);
    }
    startRoutine(uploadLoop());
}

// Without the started_ test, gaining focus early could begin a session before startUp() has begun
// the first one.
void VantorAnalytics::onApplicationFocus(bool focused) {
    if (focused && started_ && clockNow() > nextSessionThreshold) startSession();
}

// The window leaves the screen saver to the system, so the sleep time-out is the system's own
// setting, which the record writes as -2.
VantorParams VantorAnalytics::installParameters() const {
    constexpr int systemSleepSetting = -2;
    const engine::Platform& platform = world().platform();
    const engine::DeviceInfo& device = platform.device;
    const engine::Screen& screen = engine::Screen::current();
    // Plain strings are escaped when the record is written, and integers go out as bare numbers.
    // Floats such as the battery level and the dpi go out as quoted text, the same form that
    // fromAnalytics() gives to floats.
    return {{"game", device.applicationIdentifier},
            {"internet", VantorQuoted{std::string(reachabilityName(reachability()))}},
            {"platform", VantorQuoted{engine::platformName(device.platform)}},
            {"installMode", VantorQuoted{device.installMode}},
            {"version", std::string(EnvironmentController::stringForKey("bundleVersion").value_or(""))},
            {"batteryLevel", VantorQuoted{engine::text::formatFloat(device.batteryLevel)}},
            {"batteryStatus", VantorQuoted{std::string(engine::batteryStatusName(device.batteryStatus))}},
            {"deviceModel", device.model},
            {"deviceName", device.machineName},
            {"operatingSystem", device.operatingSystem},
            {"processorCount", device.processorCount},
            {"processorFrequency", device.processorFrequencyMHz},
            {"systemMemorySize", device.systemMemoryMegabytes},
            {"dpi", VantorQuoted{engine::text::formatFloat(screen.dpi)}},
            {"screenWidth", screen.width},
            {"screenHeight", screen.height},
            {"sleepTimeout", systemSleepSetting}};
}

// Writes the record with the counts as they stand and changes nothing; queueEvent() moves them on
// afterwards. The time and its "ot" flag are taken now, so they tell of the moment the event was
// queued, not of the upload.
std::string VantorAnalytics::buildRecord(const std::string& eventName, const VantorParams& eventData) const {
    std::string record;
    record.reserve(256);
    record += "{\"t\":\"" + eventName + "\",\"sc\":" + std::to_string(sessionEventCount) +
              ",\"ic\":" + std::to_string(installEventCount) + ",\"time\":\"" +
              isoTime(CloudTime::UtcTime()) + "\",\"ot\":" + (CloudTime::IsReady() ? "true" : "false") +
              ",\"inid\":\"" + installID + "\",\"adid\":\"" + advertiserID + "\",\"did\":\"" + deviceID +
              "\",\"sid\":" + std::to_string(sessionID) + ",\"p\":{";
    // The comma goes before each parameter but the first, so an empty list gives "p":{} and no
    // comma is left at the end.
    bool first = true;
    for (const auto& [key, value] : eventData) {
        if (!first) record += ',';
        first = false;
        record += '"' + key + "\":";
        appendValue(record, value);
    }
    return record + "}}";
}

// The record is built before the counts go up, so it carries its own number. The install count is
// stored with every event, so that the numbering goes on in the next run.
void VantorAnalytics::queueEvent(const std::string& eventName, const VantorParams& eventData) {
    eventQueue.push_back(buildRecord(eventName, eventData));
    ++sessionEventCount;
    ++installEventCount;
    stored().setInt(installEventCountKey, installEventCount);
}

// Joins the stored records and the queued ones with commas: a stored r1 and a queue of r2 and r3
// give r1,r2,r3. The queue is emptied here, so the caller must call storePayload() straight after,
// or the queued records exist only in the payload field. Calling both again repeats no record, as
// the text is rebuilt from the store each time.
std::string VantorAnalytics::assemblePayload() {
    payload = stored().getString(persistentEventStoreKey);
    for (const std::string& record : eventQueue) {
        if (!payload.empty()) payload += ',';
        payload += record;
    }
    eventQueue.clear();
    return payload;
}

void VantorAnalytics::storePayload() {
    stored().setString(persistentEventStoreKey, payload);
    // The flag tells shouldSend() that records are waiting even though the queue is empty, also in
    // a later run.
    stored().setInt(persistentEventsToSendKey, 1);
}

void VantorAnalytics::clearPayload() {
    stored().setString(persistentEventStoreKey, "");
    stored().setInt(persistentEventsToSendKey, 0);
}

float VantorAnalytics::clockNow() const { return static_cast<float>(world().unscaledTime()); }

// The tests run from the strongest to the weakest: no network forbids sending, nothing waiting
// makes it pointless, and after that an early session, a full batch or an elapsed timer is each
// enough.
bool VantorAnalytics::shouldSend() const {
    const Reachability state = reachability();
    if (state == Reachability::none) return false;
    if (eventQueue.empty() && stored().getInt(persistentEventsToSendKey, 0) != 1) return false;
    // This lets the first events of a session go without waiting for a batch. With a limit of 3,
    // one queued event makes the count 2 and is sent at the next pass; a second makes it 3, and
    // the batch rules take over.
    if (sessionEventCount < priorityEventCount) return true;
    const bool carrier = state == Reachability::carrierData;
    // Only records still in memory count here. Those that an earlier pass moved to the store wait
    // for the timer below.
    if (static_cast<std::int32_t>(eventQueue.size()) >= (carrier ? carrierBatchCount : wifiBatchCount))
        return true;
    // With the last upload started at 100 seconds and a timer of 120, this turns true once the
    // clock is past 220.
    return lastUploadCheck + (carrier ? carrierBatchTimer : wifiBatchTimer) < clockNow();
}

// The floor of 1 second keeps the loop from spinning even if the remote maximum is 0 or negative.
int VantorAnalytics::nextWait() const { return std::max(1, std::min(cooldown, maxCooldownTimer)); }

void VantorAnalytics::uploadDidFail(const std::string& error) {
    VDebug::LogError(error);
    // The pair moves one step along the Fibonacci numbers. Starting from 1 and 1, failures in a
    // row give cooldowns of 1, 1, 2, 3, 5 and 8. With a maximum of 120 the second number stops at
    // 144, and nextWait() cuts the wait to 120.
    fibonacciNumber1 = fibonacciNumber2;
    // The waits stop at the maximum, so the pair need not grow past it (and overflow).
    if (fibonacciNumber2 < maxCooldownTimer) fibonacciNumber2 += cooldown;
    VDebug::Log(fmt::format("Unable to connect, Will try again in {} seconds. (max of {} seconds)", cooldown,
                            maxCooldownTimer));
}

// Clearing the store is enough, because the records just sent are all in it. Events logged while
// the request was under way are still in eventQueue and go with a later upload.
void VantorAnalytics::uploadDidSucceed() {
    VDebug::Log("[VantorAnalytics] Successfully submitted!");
    clearPayload();
    fibonacciNumber1 = 1;
    fibonacciNumber2 = 1;
}

engine::Routine VantorAnalytics::send() {
    // Stamped before the outcome is known, so a failed upload also starts the batch timer afresh.
    lastUploadCheck = clockNow();
    assemblePayload();
    // Stored before the request goes out, so the records survive if the game ends while waiting or
    // the upload fails.
    storePayload();
    const std::string body = wrapped(payload);
    VDebug::Log("[VantorAnalytics] Sending event");
    VDebug::Log("[VantorAnalytics] Payload: " + body);
    engine::WebRequestSpec spec;
    spec.method = engine::WebMethod::post;
    spec.url = analyticsAddress;
    spec.body = body;
    spec.headers = {{"Authorization", publicCredsKey}, {"Content-Type", "application/json"}};
    spec.timeoutSeconds = requestTimeoutSeconds;
    spec.redirectLimit = 0;
    spec.maxBodyBytes = 1 << 16;  // the answer is not read
    // The coroutine holds the shared pointer across the wait, which keeps the result referred to
    // below alive.
    const std::shared_ptr<engine::WebRequest> request = world().platform().web->send(std::move(spec));
    co_await engine::request(request);
    const engine::WebResult& result = request->result();
    if (result.ok()) {
        uploadDidSucceed();
    } else {
        // An answer with an error status counts as a failure too, so its records stay in the store
        // for another upload.
        uploadDidFail(result.connectionFailed ? result.error
                                              : fmt::format("HTTP/1.1 {} {}", result.status, result.error));
    }
}

// Runs for the life of the component as the one place that empties the queue and writes the store,
// so two uploads never overlap.
engine::Routine VantorAnalytics::uploadLoop() {
    for (;;) {
        // Taken before send(), because uploadDidFail() adds it to the pair. After a success the
        // pair is back at 1, but this pass still waits the old cooldown; the short wait begins
        // with the next one.
        cooldown = fibonacciNumber1;
        if (shouldSend()) {
            co_await send();
        } else if (!eventQueue.empty()) {
            // Records that may not go yet, for instance without a network, are moved to the store,
            // so that they are not lost if the game ends.
            assemblePayload();
            storePayload();
        }
        co_await engine::realtimeSeconds(nextWait());
    }
}

}  // namespace zorbly
