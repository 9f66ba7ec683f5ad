/*
 * Sets the plane's shield limit and weapons for the start of a run, gives out weapon powerups, and
 * slides the upgrade slot display. Item keys from the player's store, the loot tables and some
 * modifiers all end in powerUpWithID, which finds the matching entry in itemActions and raises its
 * event. resetUpgrade applies the game-start modifiers first and only then decides whether the
 * stored item is powered up. UpgradeMover works apart from this and follows show and hide
 * notifications.
 */
#include "player/UpgradeController.hpp"

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/GameController.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHooks.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/pickups/PowerupController.hpp"

namespace zorbly {

ENGINE_REGISTER(UpgradeController);
ENGINE_REGISTER(UpgradeMover);

using Tarnwick::AsciiCase::lowered;

bool& UpgradeController::suppressUpgradeStatus() {
    // The flag belongs to the world, not to one controller, and is switched by assigning through
    // the returned reference. Nothing in this class resets it, so whoever sets it must clear it.
    static const engine::PerWorld<bool> flag;
    return *flag;
}

void ItemPowerupAction::describe(engine::Type<ItemPowerupAction>& type) {
    type.field<&ItemPowerupAction::itemKey>("itemKey")
        .field<&ItemPowerupAction::powerupCount>("powerupCount")
        .field<&ItemPowerupAction::statusBannerKey>("statusBannerKey")
        .field<&ItemPowerupAction::powerupEvent>("powerupEvent");
}

void UpgradeController::describe(engine::Type<UpgradeController>& type) {
    type.field<&UpgradeController::stateKey>("stateKey")
        .field<&UpgradeController::defaultItem>("defaultItem")
        .field<&UpgradeController::itemActions>("itemActions")
        .field<&UpgradeController::powerups>("powerups")
        .field<&UpgradeController::theGunBattery>("theGunBattery")
        .operation<&UpgradeController::resetUpgrade>("resetUpgrade")
        .operation<&UpgradeController::enableConfigWithName>("enableConfigWithName")
        .operation<&UpgradeController::disableConfigWithName>("disableConfigWithName")
        .operation<&UpgradeController::activatePlayModeWithName>("activatePlayModeWithName")
        .operation<&UpgradeController::activateGunWithName>("activateGunWithName")
        .operation<&UpgradeController::activateSpecialGunWithName>("activateSpecialGunWithName")
        .operation<&UpgradeController::powerupPlayerWeapon>("powerupPlayerWeapon");
}

PowerupController* UpgradeController::findPowerups() {
    // The instance is looked up while the reference is null and then kept.
    if (!powerups) powerups = PowerupController::instance();
    return powerups.get();
}

GunBattery* UpgradeController::battery() {
    // A battery assigned in the data wins. Otherwise the player's guns are taken once a game and a
    // player exist; until then each call tries again, so an early null is not final.
    if (!theGunBattery)
        if (GameController* game = GameController::instance(); game && game->player)
            theGunBattery = game->player->guns;
    return theGunBattery.get();
}

// Returns the plane to its starting loadout. With a gun-removing modifier or a daily mission the
// method ends early, and the stored item is neither read, replaced nor powered up.
void UpgradeController::resetUpgrade() {
    findPowerups();
    Tarnwick::VDebug::LogBlue("[UPGRADES] Resetting to base");
    stopAllRoutines();
    // This has to come before the early return, since the shield limit and the daily mission's
    // modifiers apply even when no stored item follows.
    ApplyGameStartModifiers();
    if (PlayerHooks::modifier("GunNone") || PlayerHooks::modifier("GunNoneToStart") ||
        PlayerHooks::dailyMission())
        return;
    // Copied into kept room: the checks and the power-up read and write the store.
    const std::optional<std::string_view> item = EconomyController::playerTextForKey(stateKey);
    upgradeId_.assign(item.value_or(defaultItem));
    // A missing entry and a locked item are treated alike: the default is written back to the
    // store and used now. With the initial field values, an empty slot becomes item_single_gun.
    if (!item || !EconomyController::itemIsUnlocked(upgradeId_)) {
        EconomyController::setPlayerStringForKey(stateKey, defaultItem);
        upgradeId_.assign(defaultItem);
    }
    powerUpWithID(upgradeId_);
}

// Sets the shield limit for any start, then applies modifiers only in a daily mission. Without a
// player, health is null and the shield steps are skipped, while the other modifiers still run.
void UpgradeController::ApplyGameStartModifiers() {
    Tarnwick::VDebug::Log("[UPGRADES] ApplyGameStartModifiers");
    GameController* game = GameController::instance();
    Health* health = game && game->player ? game->player->playerHealth.get() : nullptr;
    bool autoplay = EnvironmentController::boolForKey("startAutoPlayerAutomatically");
    // The zero must come before the modifiers, so that ShieldStartWith can raise the limit to 1
    // afterwards; in the other order it would be wiped.
    if (health && !autoplay && !ConfigurationController::DazMode()) health->maxShield = 0;
    if (!PlayerHooks::dailyMission()) return;
    Tarnwick::VDebug::Log("[UPGRADES] Daily mission is not null");
    // The gun level is reset before the loop, so the modifiers' powerups act after the reset.
    if (GunBattery* guns = battery()) guns->setGunLevelNormal();
    // Stays at -1 until this controller first reaches this point in a daily mission; it is set
    // even if the modifier list turns out empty.
    lastModifierUpgradeFrame = world().frameCount();
    for (const std::string& name : PlayerHooks::dailyMissionModifierNames())
        if (!name.empty()) applyModifier(name, health, autoplay);
    // Restarting comes last so that it sees the final maxShield.
    if (health) health->restart();
}

// Turns one modifier name into its starting effect. Names must match exactly, including case, and
// a name not listed here does nothing.
void UpgradeController::applyModifier(std::string_view name, Health* health, bool autoplay) {
    if (name == "ShieldStartWith") {
        Tarnwick::VDebug::Log("[UPGRADES] Modifier: setting shield to 1");
        if (health && !autoplay) health->maxShield = 1;
    } else if (name == "BoostStartWithAny") {
        Tarnwick::VDebug::Log("[UPGRADES] Modifier: starting with any weapon boost");
        powerupPlayerWeaponFromModifierTable();
    } else if (name == "BoostStartWithSidekickAny") {
        Tarnwick::VDebug::Log("[UPGRADES] Modifier: starting with any wingcat");
        Tarnwick::NotificationServer::instance().postNotification("WingmanShouldUpgradeNotification");
    } else if (name == "BoostStartWithChainsaw") {
        Tarnwick::VDebug::Log("[UPGRADES] Modifier: starting with chainsaw");
        // Each call raises the item's event powerupCount times, so with the default count of 1 the
        // pair raises it twice.
        powerUpWithID("item_chainsaw_bayonet");
        powerUpWithID("item_chainsaw_bayonet");
    } else if (name == "GunSuperZorbly") {
        Tarnwick::VDebug::Log("[UPGRADES] Modifier: wide guns & double guns");
        powerUpWithID("item_double_guns");
        powerUpWithID("item_wide_gun");
    }
}

// Keys match without regard to ASCII case, and the first of several equal keys wins. The pointer
// leads into itemActions, so it must not be kept across a change to that vector.
const ItemPowerupAction* UpgradeController::actionWithKey(std::string_view itemKey) const {
    for (const auto& action : itemActions)
        if (Tarnwick::AsciiCase::equalsIgnoringCase(action.itemKey, itemKey)) return &action;
    return nullptr;
}

// Returns the keys lower-cased, in list order and with duplicates kept.
std::vector<std::string> UpgradeController::allItemActions() const {
    std::vector<std::string> keys;
    for (const auto& action : itemActions) keys.push_back(lowered(action.itemKey));
    return keys;
}

void UpgradeController::powerUpWithID(std::string_view itemKey) {
    const ItemPowerupAction* action = actionWithKey(itemKey);
    if (!action) return;
    // A count of zero or less raises nothing, but the banner below can still be shown.
    for (int i = 0; i < action->powerupCount; ++i) action->powerupEvent.raise();
    if (suppressUpgradeStatus() || action->statusBannerKey.empty()) return;
    // The value is rebuilt only when its text differs from the key, so repeated showings reuse it.
    // The field is mutable because the action is reached through a const pointer.
    if (action->statusBanner.asText() != action->statusBannerKey)
        action->statusBanner = action->statusBannerKey;
    Tarnwick::NotificationServer::instance().postNotification("ShowLocalizedStatusBannerNotification",
                                                              action->statusBanner);
}

void UpgradeController::powerupPlayerWeapon() {
    PowerupController* pickups = findPowerups();
    // The count is only read here; a second call without a new pickup passes the same number to
    // the loot table.
    int count = pickups ? pickups->powerupsPickedUp : 0;
    const std::string_view table =
        EnvironmentController::stringForKey("powerup weapons loot table").value_or("");
    const std::string_view item = LootDropTableController::instance().dropChunkedLoot(table, count);
    // Checking the level first avoids building the message when it would not be logged.
    if (Tarnwick::VDebug::LogsInformation())
        Tarnwick::VDebug::LogBlue("[UPGRADES] Powerup collected. Total: " + std::to_string(count));
    powerUpWithID(item);
}

// Unlike powerupPlayerWeapon, this draws from a fixed table and passes no pickup count.
void UpgradeController::powerupPlayerWeaponFromModifierTable() {
    findPowerups();
    const std::string_view item =
        LootDropTableController::instance().dropLoot("boostsStartWithAny", "PowerupChoice");
    if (Tarnwick::VDebug::LogsInformation())
        Tarnwick::VDebug::Log(std::string("Powerup from modifier boost table: ").append(item));
    powerUpWithID(item);
}

void UpgradeController::enableConfigWithName(std::string key) {
    EnvironmentController::addEnvironmentValueForKey("YES", key);
}

void UpgradeController::disableConfigWithName(std::string key) {
    // Writes NO under the key rather than removing it, the counterpart of the YES that
    // enableConfigWithName and activatePlayModeWithName write.
    EnvironmentController::addEnvironmentValueForKey("NO", key);
}

void UpgradeController::activateGunWithName(std::string_view gunName) {
    if (GunBattery* guns = battery()) guns->activateGunWithName(gunName);
}

void UpgradeController::activateSpecialGunWithName(std::string gunName) {
    if (GunBattery* guns = battery()) guns->activateSpecialGunWithName(gunName);
}

void UpgradeMover::describe(engine::Type<UpgradeMover>& type) {
    type.field<&UpgradeMover::geometry>("geometry", engine::required)
        .field<&UpgradeMover::movement>("movement")
        .field<&UpgradeMover::homeScreenPosition>("homeScreenPosition")
        .field<&UpgradeMover::myCamera>("myCamera")
        .operation<&UpgradeMover::slideIn>("slideIn")
        .operation<&UpgradeMover::slideOut>("slideOut");
}

void UpgradeMover::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(objectRef(), "UpgradeSlotShouldShow", [this] { slideIn(); });
    hub.addObserver(objectRef(), "UpgradeSlotShouldHide", [this] { slideOut(); });
    startRoutine(placeNextFrame());
}

engine::Routine UpgradeMover::placeNextFrame() {
    // Waiting a frame means the position comes from the camera as it stands then, not during
    // start. Without a camera the object stays where it is.
    co_await engine::nextFrame();
    if (myCamera) transform().setPosition(myCamera->viewportToWorldPoint(homeScreenPosition));
}

// Slides the geometry level from the movement offset to x 0, z 0. With movement (5, 9, 0) and a
// current height of 2, it goes from (5, 2, 0) to (0, 2, 0).
void UpgradeMover::slideIn() {
    if (!geometry) return;
    engine::Vector3 home{0, geometry->transform().localPosition().y, 0};
    geometry->setActive(true);
    // This overwrites the y of the movement field itself, so a height set there in the data has no
    // effect on the slide.
    movement.y = home.y;
    engine::Vector3 from = movement;
    // The animation works on copies, so later changes to geometry or movement do not redirect a
    // running slide, and each step checks that the object is still there.
    engine::Ref<engine::SceneObject> geo = geometry;
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.5f,
        [geo, from, home](float v) {
            if (geo) geo->transform().setLocalPosition(Tarnwick::AnimationHelper::lerpNoClamp(from, home, v));
        },
        nullptr);
}

// Mirrors slideIn, starting from x 0, z 0 whatever the current x and z are, and ending at the
// movement offset.
void UpgradeMover::slideOut() {
    if (!geometry) return;
    engine::Vector3 home{0, geometry->transform().localPosition().y, 0};
    movement.y = home.y;
    engine::Vector3 to = movement;
    engine::Ref<engine::SceneObject> geo = geometry;
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.5f,
        [geo, home, to](float v) {
            if (geo) geo->transform().setLocalPosition(Tarnwick::AnimationHelper::lerpNoClamp(home, to, v));
        },
        [geo] {
            // The object is switched off only in the completion callback, so it stays active
            // throughout the slide; slideIn switches it on again before moving it.
            if (geo) geo->setActive(false);
        });
}

}  // namespace zorbly
