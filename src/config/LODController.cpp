/*
 * Turns the device's description into settings at boot. The graphics chip's name is reduced to
 * lower case without spaces, then tried against one chip family after another until a rule gives a
 * level; a default covers names that no rule settles. bootstrap must find the quality first,
 * because the explosion detail and the frame rate are taken from it. The device checks further
 * down compare the model text instead and can be called on their own.
 */
#include "config/LODController.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "config/TextHelpers.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

ENGINE_REGISTER(LODController);

namespace {
using Level = DeviceQualityLevel;

engine::PerWorld<engine::Ref<LODController>> sharedInstance;

const engine::DeviceInfo& device() { return engine::World::current().platform().device; }

/// The digits of the name as one number; 0 without digits, and the largest int for too many.
std::int64_t digitsNumber(std::string_view name) {
    std::int64_t number = 0;
    // The cap is applied at each digit, which keeps the next multiplication by ten well inside 64
    // bits however long the name is.
    for (char digit : LODController::onlyDigits(name))
        number =
            std::min<std::int64_t>(number * 10 + (digit - '0'), std::numeric_limits<std::int32_t>::max());
    return number;
}

// 306 and 320 are exceptions inside the 200 to 329 range, which is otherwise Medium. A level is
// returned for any number, so a name of this family never reaches the later rules.
std::optional<Level> adrenoLevel(std::int64_t n) {
    if (n == 306 || n == 320) return Level::Low;
    return n >= 330 ? Level::High : n >= 200 ? Level::Medium : Level::Low;
}

// No value means that this family has no rule for the chip, and the caller goes on to its default.
std::optional<Level> maliLevel(std::string_view name, std::int64_t n) {
    // The G series must be tested before the plain number limits: "mali-g72" has the number 72,
    // which would otherwise count as Low.
    if (text::contains(name, "g7")) return Level::High;
    if (text::contains(name, "g5")) return Level::Medium;
    if (text::contains(name, "t6") && n <= 622) return Level::Medium;
    if (text::contains(name, "t7") && n <= 720) return Level::Medium;
    // Names outside the T8 series end at plain limits: 400 is Low, 600 is Medium, and 760 gets no
    // level here. A T8 name is Medium up to 830, so 880 gets none either.
    if (!text::contains(name, "t8")) {
        if (n <= 500) return Level::Low;
        if (n <= 600) return Level::Medium;
    } else if (n <= 830) {
        return Level::Medium;
    }
    return std::nullopt;
}

// Both limits are inclusive: 2000 is Low, 2001 and 7000 are Medium, 7001 gets no level. A name
// without digits counts as 0 and so is Low.
std::optional<Level> viventeLevel(std::int64_t n) {
    if (n <= 2000) return Level::Low;
    if (n <= 7000) return Level::Medium;
    return std::nullopt;
}

// Matches on text, not on the number, because the core count matters: "sgx544mp2" is Medium, while
// "sgx544" alone gets no level.
std::optional<Level> powervrLevel(std::string_view name) {
    if (text::contains(name, "vxd370") || text::contains(name, "sgx540")) return Level::Low;
    if (text::contains(name, "sgx544mp2") || text::contains(name, "sgx544mp3")) return Level::Medium;
    return std::nullopt;
}
}  // namespace

void LODController::describe(engine::Type<LODController>& type) {
    type.field<&LODController::buildTimeConfigTemplate>("buildTimeConfigTemplate")
        .field<&LODController::debugQualityOverride>("debugQualityOverride")
        .field<&LODController::forceIPhoneX>("forceIPhoneX")
        .operation<&LODController::bootstrap>("bootstrap");
}

LODController* LODController::instance() { return sceneSingleton(sharedInstance, "LODController"); }

// The later steps read what the earlier ones set: setExplosionQuality stores the quality found in
// the first line, and the frame-rate target depends on it too.
void LODController::bootstrap() {
    quality = getQualityLevel(device().graphicsDeviceName);
    setExplosionQuality();
    setupPlatform();
    engine::Screen& screen = engine::Screen::current();
    screen.targetFrameRate = quality == Level::Low ? 30 : 60;
    // A model such as "iPhone12,1" is kept as "iPhone12_1".
    DeviceModelName = text::replaceAll(device().model, ",", "_");
    // An edition that is not set compares unequal to "osx", so the portrait test-mode case is then
    // skipped.
    auto edition = EnvironmentController::stringForKey("marketplaceForLinking");
    if (edition == "osx" && EnvironmentController::boolForKey("autoTestingMode") &&
        screen.width < screen.height) {
        screen.targetFrameRate = 30;
        screen.vSyncCount = 2;
    }
}

DeviceQualityLevel LODController::getQualityLevel(std::string_view graphicsName) const {
    std::string lowered = text::lowered(graphicsName);
    Tarnwick::VDebug::Log("[LODCONTROLLER] This device is coming up as a - " + lowered);
    // The powervr rules need the spaces gone: "PowerVR SGX 544MP2" becomes "powervrsgx544mp2",
    // which contains "sgx544mp2".
    std::erase(lowered, ' ');
    Tarnwick::VDebug::Log("[LODCONTROLLER] This device is coming up as a - " + lowered);
    // The view is taken after the erase; one taken earlier would keep the old length.
    std::string_view name = lowered;
    std::optional<Level> level;
    // An empty level means undecided, and each later family is tried only while it stays so.
    if (text::contains(name, "adreno")) level = adrenoLevel(digitsNumber(name));
    if (!level && text::contains(name, "mali")) level = maliLevel(name, digitsNumber(name));
    if (!level && text::contains(name, "tegra") && text::contains(name, "2")) level = Level::Medium;
    if (!level && text::contains(name, "vivente")) level = viventeLevel(digitsNumber(name));
    if (!level && text::contains(name, "powervr")) level = powervrLevel(name);
    // Undecided chips count as High, except on the listed weak models. A level found by a rule is
    // not lowered by that list.
    return level.value_or(IsWeakAmazonDeviceCheck() ? Level::Low : Level::High);
}

// The device quality is written only while the key is absent. On later boots the stored value
// wins, even if getQualityLevel now gives another level.
void LODController::setExplosionQuality() {
    engine::StoredSettings& settings = *engine::World::current().platform().settings;
    if (!settings.hasKey("ExplosionQuality")) {
        explosionQuality = quality;
        settings.setInt("ExplosionQuality", static_cast<int>(quality));
        return;
    }
    explosionQuality = static_cast<Level>(settings.getInt("ExplosionQuality", static_cast<int>(Level::High)));
}

// Without a config template the word is empty, so both Android store flags stay false. On other
// platforms they are false whatever the word says.
void LODController::setupPlatform() {
    // The flag is named with its "-", as the build writes it.
    std::string word =
        buildTimeConfigTemplate ? buildTimeConfigTemplate->argStringForFlag("-marketplaceForLinking") : "";
    bool android = device().platform == engine::DevicePlatform::android;
    isIOS = device().platform == engine::DevicePlatform::iPhone;
    isGooglePlay = android && word == "google";
    isAmazon = android && word == "amazon";
    isAppleTV = false;  // no television platform is built
}

// The answer is worked out at the first call and kept in isTvDevice, so a model changed afterwards
// is not noticed.
bool LODController::IsTVDevice() {
    if (isTvDevice == 0) isTvDevice = IsFireTV() || DetectAndroidTV() ? 1 : -1;
    return isTvDevice == 1;
}

bool LODController::IsFireTV() const { return text::contains(device().model, "Amazon AFT"); }

bool LODController::DetectAndroidTV() const {
    // No platform bridge answers the interface mode here, so the device model decides.
    const std::string& model = device().model;
    if (!text::contains(model, "Android TV") && model != "Google ADT-1") return false;
    engine::World::current().log().info("This is an AndroidTV device (FALLBACK)");
    return true;
}

// The whole model must match, unlike in IsFireTV: "Amazon AFTM" passes both tests, "Amazon AFTS"
// only that one.
bool LODController::IsWeakAmazonDeviceCheck() {
    static constexpr std::array<std::string_view, 3> weak{"Amazon AFTM", "Amazon KFOT", "Amazon Kindle Fire"};
    return std::ranges::find(weak, device().model) != weak.end();
}

bool LODController::isKindle2ndGenCheck() const {
    static constexpr std::array<std::string_view, 4> kindles{"KFJWA", "KFJWI", "KFTT", "KFOT"};
    return std::ranges::find(kindles, device().model) != kindles.end();
}

// Also refreshes the stored width, height and ratio. A 1080 by 2400 screen gives 2.22 and is
// narrow; 1080 by 1920 gives 1.78 and is not.
bool LODController::isNarrowPhone() {
    screenWidth = SafeScreenWidth();
    screenHeight = SafeScreenHeight();
    aspectRatio = screenHeight / screenWidth;
    return aspectRatio < 0.5f || aspectRatio > 2.1f;
}

float LODController::SafeScreenWidth() { return static_cast<float>(engine::Screen::current().width); }

float LODController::SafeScreenHeight() { return static_cast<float>(engine::Screen::current().height); }

std::string LODController::onlyDigits(std::string_view source) {
    std::string digits;
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    for (char c : source)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

// Case counts here: "Low" is not "low" and so gives High.
DeviceQualityLevel LODController::getLODFromString(std::string_view key) {
    if (key == "low") return Level::Low;
    if (key == "medium") return Level::Medium;
    if (key == "off") return Level::Off;
    return Level::High;
}

}  // namespace zorbly
