#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "fx/AudioSourceController.hpp"
#include "player/guns/PlayerGun.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// One slot of the firing sequence: a main gun and the extra guns fired with it.
class FiringSequenceItem {
public:
    engine::Ref<PlayerGun> mainGun;
    std::vector<engine::Ref<PlayerGun>> guns;

    bool isBetterThan(const PlayerGun& other) const;
    bool isTheSameGun(const PlayerGun& other) const;
    /// "A", or "A [B,C]" with extra guns.
    std::string description() const;
    void shoot(float bulletsPerSecond);
    void clear();
    void addGun(PlayerGun& gun) { guns.emplace_back(&gun); }
    void setMainGun(PlayerGun& gun) { mainGun = &gun; }
};

/// A gun-loop sound tier: its loop plays once enough main guns of one kind are placed.
struct GunLoopItem {
    PlayerGun::GunSoundType gunType = PlayerGun::GunSoundType::basicGun;
    SoundEventType gunLoopClip{};
    int gunTypesForClip = 0;
    int gunTypeCount = 0;

    static void describe(engine::Type<GunLoopItem>& type);
};

/// A weapon of the battery: the key that pickups name and the template of its gun.
struct WeaponPowerupGun {
    std::string powerupKey = "weapon_single_gun";
    engine::Ref<PlayerGun> gun;
    engine::Ref<engine::SceneObject> gunTemplate;
    float damage = 1;

    static void describe(engine::Type<WeaponPowerupGun>& type);

    void initGun(engine::Transform& parent);
    void reset();
    void deactivate();
    void activate();
    void shoot(bool shouldBeShooting);
};

/// The player plane's loadout: ten firing slots fired in turn, twelve steps a second, while the
/// finger is down; pickups place guns into the slots.
class GunBattery : public engine::Component {
public:
    std::vector<WeaponPowerupGun> guns;  // entry 0 is the default gun
    std::vector<WeaponPowerupGun> startingSequence;
    std::vector<FiringSequenceItem> firingSequence;
    std::vector<GunLoopItem> gunLoops;
    std::string sideAlongAutoUpgradeTable = "auto_upgrade_weapon_table";
    SoundEventType currentGunLoop{};
    AudioSourceController currentGunSource;
    float bulletsPerSecond = 12;
    int startingSequenceLength = 10;
    engine::Ref<PlayerGun> defaultGun;
    engine::Ref<PlayerGun> dummyGun;
    int firingIndex = 0;
    int gunAddIndex = 0;

    static void describe(engine::Type<GunBattery>& type);

    void canShoot(bool shoot);
    void playerDeath();
    void setGunLevelNormal();
    void activateGunWithName(std::string_view gunKey);
    void activateSpecialGunWithName(std::string gunKey) { activateGunWithName(std::move(gunKey)); }
    std::string whichGunAmI(const PlayerGun& gun) const;
    PlayerGun* defaultGunToUse() const;
    void deactivateAllGuns();
    void restartAllGuns();
    void addGunIntoSequence(PlayerGun& gun);
    int addIndexForGun(const PlayerGun& gun);
    void addAutoChangeUpgrade();
    void manageDefaultShootLoop(PlayerGun::GunSoundType addedGunType);
    void startGunLoop();
    void endGunLoop();
    engine::Routine firingSequencer();

    void awake() override;

private:
    PlayerGun& gunOf(WeaponPowerupGun& entry);
    void showSequenceInCockpit();
    bool overflowing_ = false;  // an overflow's own placement never overflows again
};

}  // namespace zorbly
