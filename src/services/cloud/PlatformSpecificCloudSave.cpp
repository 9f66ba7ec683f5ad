/*
 * Gives the game one key-value cloud store and hides which backend serves it: the iOS bridge, the
 * online game service or, in the editor, a local file. bootstrap picks the backend once, and
 * whatever a backend delivers passes through cloudStoreDidChange, which replaces cloudStore, marks
 * the cloud as booted and posts a notification. Reads are answered from cloudStore, while
 * setString goes to the backend alone and shows up in reads after a later delivery. Until
 * cloudHasBooted is set, writes, saves and deletions are ignored.
 */
#include "services/cloud/PlatformSpecificCloudSave.hpp"

#include <fmt/format.h>

#include "config/EnvironmentController.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "services/bridges/ViOSPluginSupport.hpp"
#include "services/cloud/GPGSCloudSave.hpp"
#include "services/outside/LaterFrame.hpp"

namespace zorbly {

using Tarnwick::JsonValue;
using Tarnwick::VDebug;

namespace {
const engine::PerWorld<std::unique_ptr<PlatformSpecificCloudSave>> sharedInstance;
constexpr const char* editorFile = "fakeICloudSave";

engine::World& world() { return engine::World::current(); }
engine::DevicePlatform platform() { return world().platform().device.platform; }
bool cloudDisabled() { return EnvironmentController::boolForKey("disablePlatformCloud"); }
EnvironmentMarketplace store() { return EnvironmentController::marketplace(); }
std::string marketplaceText() {
    return std::string(EnvironmentController::stringForKey("marketplaceForLinking").value_or(""));
}

std::string platformName() { return engine::platformName(platform()); }

// Any JSON value becomes plain text: a text comes back without quotes, true as "True", null as an
// empty text, and arrays and objects as their JSON.
std::string textOf(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::text:
            return value.asText();
        case JsonValue::Kind::boolean:
            return value.asBool() ? "True" : "False";
        case JsonValue::Kind::number:
            return engine::text::formatDouble(value.asNumber());
        case JsonValue::Kind::null:
            return {};
        default:
            return Tarnwick::GenericsJSONParser::JsonEncode(value);
    }
}

ViOSPluginSupport* iosBridge() { return ViOSPluginSupport::instance(); }
}  // namespace

PlatformSpecificCloudSave& PlatformSpecificCloudSave::instance() {
    std::unique_ptr<PlatformSpecificCloudSave>& held = *sharedInstance;
    if (!held) held.reset(new PlatformSpecificCloudSave());
    return *held;
}

// Defined here because GPGSCloudSave is a complete type at this point, which deleting it through
// gpgsSaver needs.
PlatformSpecificCloudSave::~PlatformSpecificCloudSave() = default;

// Device and marketplace must both match, so an Android build for another store is not taken for
// Google Play. Disabling the cloud makes this test and the two below false, which also shuts off
// their writes.
bool PlatformSpecificCloudSave::isIOS() {
    return !cloudDisabled() && platform() == engine::DevicePlatform::iPhone &&
           store() == EnvironmentMarketplace::ios;
}

bool PlatformSpecificCloudSave::isGooglePlay() {
    return !cloudDisabled() && platform() == engine::DevicePlatform::android &&
           store() == EnvironmentMarketplace::googlePlay;
}

bool PlatformSpecificCloudSave::isAmazon() {
    return !cloudDisabled() && platform() == engine::DevicePlatform::android &&
           store() == EnvironmentMarketplace::amazon;
}

bool PlatformSpecificCloudSave::isEditor() { return world().isEditor(); }

std::string PlatformSpecificCloudSave::editorFilePath() {
    return Tarnwick::SystemHelper::documentFilePath(editorFile);
}

void PlatformSpecificCloudSave::bootstrap() {
    // A second run would start another load or replace the Google Play saver, so later calls do
    // nothing.
    if (hasBeenBootstrapped) return;
    hasBeenBootstrapped = true;
    VDebug::Log("[PLATFORMCLOUD] Bootstrapping " + platformName() + " " + marketplaceText());
    if (cloudDisabled()) {
        VDebug::Log("[PLATFORMCLOUD] cloud disabled");
        // Just the flag is set here: there is no delivery, so neither cloudDidUpdateAction nor the
        // notification follows. The last branch behaves the same way.
        cloudHasBooted = true;
    } else if (isEditor()) {
        bootstrapEditor();
    } else if (isIOS()) {
        bootstrapIOS();
    } else if (isGooglePlay()) {
        bootstrapGooglePlay();
    } else {
        // No backend will ever deliver, so the boot must not wait for one.
        if (store() == EnvironmentMarketplace::vesmar) VDebug::Log("[PLATFORMCLOUD] Bootstrapping VESMAR");
        cloudHasBooted = true;
    }
}

void PlatformSpecificCloudSave::bootstrapEditor() {
    VDebug::Log("[PLATFORMCLOUD] Bootstrapping EDITOR");
    runAfterGameSeconds(0.25f, [this] {
        VDebug::Log("STARTING LOGIN FROM BOOTSTRAP");
        loadForEditor();
    });
}

void PlatformSpecificCloudSave::bootstrapIOS() {
    VDebug::Log("[PLATFORMCLOUD] Bootstrapping IOS");
    ViOSPluginSupport* bridge = iosBridge();
    if (!bridge) return;
    // The receiver must be in place before the store is requested, as the bridge drops a message
    // that finds no action set.
    bridge->storeDidChangeAction = [this](const std::optional<Store>& store) { cloudStoreDidChange(store); };
    bridge->startCloud();
    bridge->requestCloudStore();
}

void PlatformSpecificCloudSave::bootstrapGooglePlay() {
    VDebug::Log("[PLATFORMCLOUD] Bootstrapping GPGS");
    cloudStoreDidChange(Store{});  // booted, empty, without waiting for the network
    // gpgsSaver stays null until the constructor has returned. Should the service answer during
    // construction, the store is still updated, but takesWrites is false at that moment.
    gpgsSaver = std::make_unique<GPGSCloudSave>(
        [this](const std::optional<Store>& store) { cloudStoreDidChange(store); });
}

void PlatformSpecificCloudSave::cloudStoreDidChange(const std::optional<Store>& theStore) {
    // A delivery replaces the store instead of merging into it. A nullopt therefore leaves it
    // empty, yet still counts as booted and is announced like any other.
    cloudStore.clear();
    if (theStore) {
        VDebug::Log(fmt::format("[PLATFORMCLOUD] cloudStoreDidChange: {}", theStore->size()));
        // Keys are folded to lower case to make lookups ignore case. Keys differing just in case
        // collapse into the last one in map order: with "Coins"=5 and "coins"=7, the lower-case
        // one comes later and 7 remains.
        for (const auto& [key, value] : *theStore) cloudStore[Tarnwick::AsciiCase::lowered(key)] = value;
    }
    // On the first delivery this runs while cloudHasBooted is still false, so a setString made
    // inside it is dropped; listeners to the notification below find the flag set.
    if (cloudDidUpdateAction) cloudDidUpdateAction();
    cloudHasBooted = true;
    Tarnwick::NotificationServer::instance().postNotification("CloudStoreDidUpdateNotification");
}

// The keys come back in lower case and sorted, not as the backend spelled them.
std::vector<std::string> PlatformSpecificCloudSave::cloudKeys() const {
    std::vector<std::string> keys;
    keys.reserve(cloudStore.size());
    for (const auto& entry : cloudStore) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> PlatformSpecificCloudSave::stringForKey(const std::string& key) const {
    // The key is folded as on delivery, so "Coins" finds "coins". An absent key gives nullopt,
    // while a null value gives an empty text.
    const auto found = cloudStore.find(Tarnwick::AsciiCase::lowered(key));
    return found == cloudStore.end() ? std::nullopt : std::optional(textOf(found->second));
}

// Mirrors the conditions of setString, letting a caller learn beforehand whether a write would
// reach a backend. In the editor it is false.
bool PlatformSpecificCloudSave::takesWrites() const {
    return cloudHasBooted && ((isIOS() && iosBridge()) || (isGooglePlay() && gpgsSaver));
}

void PlatformSpecificCloudSave::setString(std::string_view key, std::string_view value) {
    if (!cloudHasBooted) return;
    if (isIOS()) {
        if (ViOSPluginSupport* bridge = iosBridge())
            bridge->setCloudString(std::string(key), std::string(value));
    } else if (isGooglePlay() && gpgsSaver) {
        // This lands in the saver's cache; saveToCloud is what commits it to the saved game.
        gpgsSaver->setCloudString(std::string(key), std::string(value));
    }
}

void PlatformSpecificCloudSave::clearCloud() {
    // Acts on iOS alone, like the two methods below; on other platforms nothing happens.
    // cloudStore itself is not changed here.
    if (!cloudHasBooted || !isIOS()) return;
    if (ViOSPluginSupport* bridge = iosBridge()) bridge->clearCloudStore();
}

void PlatformSpecificCloudSave::removeAllCloudKeys() {
    if (!cloudHasBooted || !isIOS()) return;
    if (ViOSPluginSupport* bridge = iosBridge()) bridge->removeAllKeysFromCloudStore();
}

void PlatformSpecificCloudSave::removeCloudKey(const std::string& key) {
    if (!cloudHasBooted || !isIOS()) return;
    if (ViOSPluginSupport* bridge = iosBridge()) bridge->removeKeyFromCloudStore(key);
}

void PlatformSpecificCloudSave::saveToCloud() {
    if (!cloudHasBooted) return;
    VDebug::Log("[PLATFORMCLOUD] saveToCloud");
    if (isIOS()) {
        VDebug::Log("[PLATFORMCLOUD] saveToCloud IOS: nothing to do here.");
    } else if (isGooglePlay() && gpgsSaver) {
        VDebug::Log("[PLATFORMCLOUD] saveToCloud Google: GPGSCloudSave");
        // Commits the saver's own cache, not cloudStore, whose keys have been folded to lower
        // case.
        gpgsSaver->saveCloudStore();
    } else if (isEditor()) {
        Tarnwick::JsonObject json;
        for (const auto& [key, value] : cloudStore) json.set(key, value);
        const std::string text = Tarnwick::GenericsJSONParser::JsonEncode(JsonValue(std::move(json)));
        VDebug::Log("[PLATFORMCLOUD] saveToCloud Editor: " + editorFilePath());
        VDebug::Log(fmt::format("[PLATFORMCLOUD] cloudStore: {}", cloudStore.size()));
        VDebug::Log("[PLATFORMCLOUD] rawJSON: " + text);
        Tarnwick::SystemHelper::saveStringToFile(text, editorFilePath());
    }
}

// Works before booting too, since it does not look at cloudHasBooted. On Google Play it requests
// nothing.
void PlatformSpecificCloudSave::forceRefresh() {
    if (isIOS()) {
        if (ViOSPluginSupport* bridge = iosBridge()) bridge->requestCloudStore();
    } else if (isEditor()) {
        runAfterGameSeconds(0.25f, [this] {
            VDebug::Log("STARTING LOGIN FROM FORCEREFRESH");
            loadForEditor();
        });
    }
}

void PlatformSpecificCloudSave::loadForEditor() {
    cloudStore.clear();
    const std::optional<std::string> text =
        Tarnwick::SystemHelper::stringWithContentsOfFile(editorFilePath());
    // A missing or empty file is a normal first run and gives an empty store; text that is not a
    // JSON object gives nullopt. Each way out goes through cloudStoreDidChange, as the editor's
    // boot completes there.
    if (!text || text->empty()) return cloudStoreDidChange(Store{});
    VDebug::Log("[PLATFORMCLOUD] loadForEditor: " + editorFilePath());
    bool decoded = false;
    const JsonValue json = Tarnwick::GenericsJSONParser::JsonDecode(*text, decoded);
    if (!decoded || json.kind() != JsonValue::Kind::object) return cloudStoreDidChange(std::nullopt);
    Store store;
    for (const auto& [key, value] : json.asObject()) store[key] = value;
    cloudStoreDidChange(store);
}

void PlatformSpecificCloudSave::clearForEditor() {
    // The file may never have been written, so its existence is checked before removal.
    if (world().platform().files->exists(editorFilePath()))
        Tarnwick::SystemHelper::removeFileAtPath(editorFilePath());
}

void PlatformSpecificCloudSave::deleteAll() {
    if (!cloudHasBooted) return;
    VDebug::Log("[PLATFORMCLOUD] deleteAll!");
    if (isIOS()) {
        if (ViOSPluginSupport* bridge = iosBridge()) bridge->clearCloudStore();
    } else if (isGooglePlay() && gpgsSaver) {
        // Empties the saver's cache in memory; the saved game itself changes with the next
        // saveToCloud.
        gpgsSaver->clearCloudStore();
    } else if (isEditor()) {
        clearForEditor();
    }
}

}  // namespace zorbly
