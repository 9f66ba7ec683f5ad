#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/singletons/SingletonScript.hpp"

namespace engine {
class Camera;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class GunBattery;
class PowerupController;

/// What one item does when powered up: a list of calls fired a number of times, and the banner
/// key shown with it.
struct ItemPowerupAction {
    std::string itemKey;
    int powerupCount = 1;
    std::string statusBannerKey;
    engine::EventList powerupEvent;
    // The banner's key as the notification carries it, made at its first showing.
    mutable engine::Value statusBanner;

    static void describe(engine::Type<ItemPowerupAction>& type);
};

/// Decides what the plane starts a run with and what a weapon pickup gives.
class UpgradeController : public Tarnwick::SingletonScript<UpgradeController> {
public:
    std::string stateKey = "slot item selected";
    std::string defaultItem = "item_single_gun";
    std::vector<ItemPowerupAction> itemActions;
    std::int64_t lastModifierUpgradeFrame = -1;
    engine::Ref<PowerupController> powerups;
    engine::Ref<GunBattery> theGunBattery;

    /// While set, item actions post no status banner.
    static bool& suppressUpgradeStatus();

    static void describe(engine::Type<UpgradeController>& type);

    void resetUpgrade();
    void ApplyGameStartModifiers();
    void powerUpWithID(std::string_view itemKey);
    const ItemPowerupAction* actionWithKey(std::string_view itemKey) const;
    std::vector<std::string> allItemActions() const;
    void powerupPlayerWeapon();
    void powerupPlayerWeaponFromModifierTable();
    void enableConfigWithName(std::string key);
    void disableConfigWithName(std::string key);
    void activatePlayModeWithName(std::string key) { enableConfigWithName(std::move(key)); }
    void activateGunWithName(std::string_view gunName);
    void activateSpecialGunWithName(std::string gunName);

private:
    PowerupController* findPowerups();
    GunBattery* battery();
    void applyModifier(std::string_view name, class Health* health, bool autoplay);

    std::string upgradeId_;  // the item a reset powers up, in room kept from reset to reset
};

/// Slides a 3-D slot display in and out beside its rest point.
class UpgradeMover : public engine::Component {
public:
    engine::Ref<engine::SceneObject> geometry;
    engine::Vector3 movement;
    engine::Vector3 homeScreenPosition;  // viewport point, with the camera distance in z
    engine::Ref<engine::Camera> myCamera;

    static void describe(engine::Type<UpgradeMover>& type);
    void start() override;
    void slideIn();
    void slideOut();

private:
    engine::Routine placeNextFrame();
};

}  // namespace zorbly
