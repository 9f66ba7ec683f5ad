#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/BuildTimeConfig.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

/// The device quality, and the explosion detail that the difficulty definitions name.
enum class DeviceQualityLevel : std::int32_t { Low = 0, Medium = 1, High = 2, Off = 3 };

inline std::span<const engine::EnumName> enumNames(DeviceQualityLevel) {
    static constexpr engine::EnumName names[] = {{"Low", 0}, {"Medium", 1}, {"High", 2}, {"Off", 3}};
    return names;
}

/// Profiles the device once at boot: a quality level from the graphics chip, the frame-rate target
/// and explosion detail that follow from it, the platform and store edition, and the screen's
/// shape and safe insets.
class LODController : public engine::Component {
public:
    engine::Ref<BuildTimeConfig> buildTimeConfigTemplate;
    DeviceQualityLevel debugQualityOverride = DeviceQualityLevel::High;
    bool forceIPhoneX = false;

    std::string DeviceModelName;
    DeviceQualityLevel quality = DeviceQualityLevel::High;
    DeviceQualityLevel explosionQuality = DeviceQualityLevel::High;
    bool isIOS = false, isGooglePlay = false, isAmazon = false, isAppleTV = false;
    float screenHeight = 0, screenWidth = 0, aspectRatio = 0;
    int isTvDevice = 0;  // 0 not asked yet, 1 a television, -1 not one

    static void describe(engine::Type<LODController>& type);

    /// The scene's controller, or none (logged).
    static LODController* instance();

    DeviceQualityLevel Quality() const { return quality; }
    void setQuality(DeviceQualityLevel level) { quality = level; }
    DeviceQualityLevel ExplosionQuality() const { return explosionQuality; }
    void setExplosionQuality(DeviceQualityLevel level) { explosionQuality = level; }
    // The platform and store edition found at boot; setting one changes memory only.
    bool IsIOS() const { return isIOS; }
    void setIsIOS(bool value) { isIOS = value; }
    bool IsGooglePlay() const { return isGooglePlay; }
    void setIsGooglePlay(bool value) { isGooglePlay = value; }
    bool IsAmazon() const { return isAmazon; }
    void setIsAmazon(bool value) { isAmazon = value; }
    bool IsAppleTV() const { return isAppleTV; }
    void setIsAppleTV(bool value) { isAppleTV = value; }

    void bootstrap();
    /// The level for a graphics chip's name; the first chip family named decides.
    DeviceQualityLevel getQualityLevel(std::string_view graphicsName) const;
    /// The stored "ExplosionQuality", written with the device quality on the first boot.
    void setExplosionQuality();
    void setupPlatform();
    bool IsTVDevice();
    bool IsFireTV() const;
    bool DetectAndroidTV() const;
    static bool IsWeakAmazonDeviceCheck();
    bool isKindle2ndGenCheck() const;
    bool IsIPhoneX() const { return false; }
    /// Measures the screen; narrow when height over width is below 0.5 or above 2.1.
    bool isNarrowPhone();
    static float SafeScreenInsetLeft() { return 0; }
    static float SafeScreenInsetRight() { return 0; }
    static float SafeScreenInsetTop() { return 0; }
    static float SafeScreenInsetBottom() { return 0; }
    static float SafeScreenWidth();
    static float SafeScreenHeight();
    static std::string onlyDigits(std::string_view source);
    /// "low", "medium", "high" or "off"; anything else is High.
    static DeviceQualityLevel getLODFromString(std::string_view key);
};

}  // namespace zorbly
