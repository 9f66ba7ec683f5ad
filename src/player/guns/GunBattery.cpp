/*
 * Keeps the player's guns, places them into the slots of a firing sequence and fires those slots
 * in turn. `canShoot` starts and stops the routine that walks the slots, together with the loop
 * sound. A pickup key goes through `activateGunWithName` to `addGunIntoSequence`, which picks a
 * slot; a main gun that fits nowhere is swapped for a draw from the side-along table. Guns are
 * built from their templates at first use, and several slots can share one gun. Sequence changes,
 * shots and the stop are passed on to the cockpit's mirror while the cockpit is visible.
 */
#include "player/guns/GunBattery.hpp"
#include "player/PlayerLinks.hpp"

#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "player/PlayerHooks.hpp"
#include "player/UpgradeController.hpp"
#include "ui/hud/Cockpit.hpp"
#include "ui/hud/CockpitInstruments.hpp"

namespace zorbly {

ENGINE_REGISTER(GunBattery);

void GunLoopItem::describe(engine::Type<GunLoopItem>& type) {
    type.field<&GunLoopItem::gunType>("gunType")
        .field<&GunLoopItem::gunLoopClip>("gunLoopClip")
        .field<&GunLoopItem::gunTypesForClip>("gunTypesForClip");
}

void WeaponPowerupGun::describe(engine::Type<WeaponPowerupGun>& type) {
    type.field<&WeaponPowerupGun::powerupKey>("powerupKey")
        .field<&WeaponPowerupGun::gunTemplate>("gunTemplate")
        .field<&WeaponPowerupGun::damage>("damage");
}

// The copy keeps the template's local position but drops its rotation and scale, so it lines up
// with its parent. Without a template `gun` stays null, which the other methods of the entry check
// for.
void WeaponPowerupGun::initGun(engine::Transform& parent) {
    if (!gunTemplate) return;
    engine::SceneObject& copy = engine::World::current().instantiate(*gunTemplate, &parent);
    copy.transform().setLocalPosition(gunTemplate->transform().localPosition());
    copy.transform().setLocalEulerAngles({0, 0, 0});
    copy.transform().setLocalScale({1, 1, 1});
    gun = copy.getComponent<PlayerGun>();
}

void WeaponPowerupGun::reset() {
    if (gun) gun->restart();
}

void WeaponPowerupGun::deactivate() {
    if (gun) gun->stop();
}

// A gun marked `customDamage` keeps its own bullet damage; the others take the entry's.
void WeaponPowerupGun::activate() {
    if (!gun) return;
    gun->sceneObject().setActive(true);
    if (!gun->customDamage) gun->bulletDamage = damage;
    gun->restart();
}

void WeaponPowerupGun::shoot(bool shouldBeShooting) {
    if (gun) gun->activateShooting(shouldBeShooting);
}

bool FiringSequenceItem::isBetterThan(const PlayerGun& other) const {
    return mainGun && mainGun->gunLevel > other.gunLevel;
}

bool FiringSequenceItem::isTheSameGun(const PlayerGun& other) const { return mainGun.get() == &other; }

std::string FiringSequenceItem::description() const {
    std::string text = mainGun ? mainGun->sceneObject().name() : std::string();
    if (guns.empty()) return text;
    text += " [";
    for (std::size_t i = 0; i < guns.size(); ++i) {
        if (i) text += ',';
        if (guns[i]) text += guns[i]->sceneObject().name();
    }
    return text + "]";
}

void FiringSequenceItem::shoot(float bulletsPerSecond) {
    if (mainGun) mainGun->shootSequenceBullet(bulletsPerSecond);
    for (auto& gun : guns)
        if (gun) gun->shootSequenceBullet(bulletsPerSecond);
    if (!Cockpit::visible()) return;
    if (CockpitGunBattery* mirror = CockpitGunBattery::instance()) mirror->Fire(*this);
}

void FiringSequenceItem::clear() {
    guns.clear();
    mainGun = nullptr;
}

void GunBattery::describe(engine::Type<GunBattery>& type) {
    type.field<&GunBattery::guns>("guns", engine::required)
        .field<&GunBattery::startingSequence>("startingSequence")
        .field<&GunBattery::gunLoops>("gunLoops", engine::required)
        .field<&GunBattery::sideAlongAutoUpgradeTable>("sideAlongAutoUpgradeTable")
        .field<&GunBattery::bulletsPerSecond>("bulletsPerSecond")
        .field<&GunBattery::startingSequenceLength>("startingSequenceLength")
        .field<&GunBattery::dummyGun>("dummyGun", engine::required)
        .operation<&GunBattery::setGunLevelNormal>("setGunLevelNormal")
        .operation<&GunBattery::activateGunWithName>("activateGunWithName")
        .operation<&GunBattery::activateSpecialGunWithName>("activateSpecialGunWithName");
}

void GunBattery::awake() {
    while (static_cast<int>(firingSequence.size()) < startingSequenceLength) firingSequence.emplace_back();
    if (!guns.empty()) defaultGun = &gunOf(guns.front());
    if (!gunLoops.empty()) currentGunLoop = gunLoops.front().gunLoopClip;
    Tarnwick::VDebug::LogPurple("[GUN BATTERY] gun loop: " +
                                std::to_string(static_cast<int>(currentGunLoop)));
}

// Builds the gun on the first call and hands out that same one afterwards, which lets slots
// compare guns by address. The entry needs a template whose copy carries a PlayerGun, since the
// result is a reference.
PlayerGun& GunBattery::gunOf(WeaponPowerupGun& entry) {
    if (!entry.gun) entry.initGun(transform());
    return *entry.gun;
}

void GunBattery::canShoot(bool shoot) {
    if (!shoot) {
        endGunLoop();
        stopAllRoutines();
        return;
    }
    startGunLoop();
    // The old sequencer goes first, or two would step through the slots together. `firingIndex` is
    // left alone, so firing resumes at the slot after the last one fired.
    stopAllRoutines();
    startRoutine(firingSequencer());
}

void GunBattery::playerDeath() {
    deactivateAllGuns();
    endGunLoop();
    stopAllRoutines();
}

PlayerGun* GunBattery::defaultGunToUse() const {
    if (dummyGun && (PlayerHooks::modifier("GunNone") || PlayerHooks::modifier("GunNoneToStart")))
        return dummyGun.get();
    return defaultGun.get();
}

void GunBattery::setGunLevelNormal() {
    UpgradeController* upgrades = UpgradeController::instance().get();
    // The revert clears every slot, so guns that modifiers placed earlier in this frame would be
    // lost.
    if (upgrades && world().frameCount() == upgrades->lastModifierUpgradeFrame) {
        Tarnwick::VDebug::LogGreen(
            "[GUN BATTERY] Aborting revert to base loadout - modifiers were applied this frame");
        return;
    }
    Tarnwick::VDebug::LogGreen("[GUN BATTERY] revert to base loadout");
    PlayerGun* base = defaultGunToUse();
    deactivateAllGuns();
    for (std::size_t i = 0; i < firingSequence.size(); ++i) {
        FiringSequenceItem& slot = firingSequence[i];
        slot.clear();
        PlayerGun* start = i < startingSequence.size() && startingSequence[i].gunTemplate
                               ? &gunOf(startingSequence[i])
                               : nullptr;
        // A starting main gun takes the slot alone. Any other starting gun is added beside the
        // base gun, and a slot without one gets just the base gun.
        if (start && start->isMainGun) {
            slot.setMainGun(*start);
            continue;
        }
        if (base) slot.setMainGun(*base);
        if (start) slot.addGun(*start);
    }
    firingIndex = 0;
    gunAddIndex = 0;
    // Only the choice of clip changes: a loop that is already playing goes on, and the new clip is
    // heard at the next `startGunLoop`.
    if (!gunLoops.empty()) currentGunLoop = gunLoops.front().gunLoopClip;
    for (auto& loop : gunLoops) loop.gunTypeCount = 0;
    showSequenceInCockpit();
}

void GunBattery::activateGunWithName(std::string_view gunKey) {
    // Starts at 1, so the default gun cannot be picked up by its key. The search does not end at a
    // match: entries that share the key are all placed.
    for (std::size_t i = 1; i < guns.size(); ++i)
        if (Tarnwick::AsciiCase::equalsIgnoringCase(guns[i].powerupKey, gunKey) && guns[i].gunTemplate)
            addGunIntoSequence(gunOf(guns[i]));
}

// Empty when no entry holds this gun; the last match wins.
std::string GunBattery::whichGunAmI(const PlayerGun& gun) const {
    std::string key;
    for (const auto& entry : guns)
        if (entry.gun.get() == &gun) key = entry.powerupKey;
    return key;
}

void GunBattery::deactivateAllGuns() {
    for (auto& entry : guns) entry.deactivate();
}

void GunBattery::restartAllGuns() {
    for (auto& entry : guns) entry.reset();
}

void GunBattery::addGunIntoSequence(PlayerGun& gun) {
    int index = addIndexForGun(gun);
    if (index < 0) {
        addAutoChangeUpgrade();
        return;
    }
    FiringSequenceItem& slot = firingSequence[static_cast<std::size_t>(index)];
    if (gun.isMainGun) {
        slot.setMainGun(gun);
        manageDefaultShootLoop(gun.GunType);
    } else {
        slot.addGun(gun);
    }
    showSequenceInCockpit();
}

// The walk goes on from the last slot taken in steps of 3, which spreads new guns over the
// sequence. With 10 slots, starting from 0, it visits 3, 6, 9, 2, 5, 8, 1, 4, 7 and 0. A slot
// count divisible by 3 would leave slots unreached: 9 gives just 3, 6 and 0.
int GunBattery::addIndexForGun(const PlayerGun& gun) {
    int count = static_cast<int>(firingSequence.size());
    for (int tries = 0; tries < count; ++tries) {
        gunAddIndex = (gunAddIndex + 3) % count;
        const FiringSequenceItem& slot = firingSequence[static_cast<std::size_t>(gunAddIndex)];
        if (!gun.isMainGun) return gunAddIndex;
        // A main gun may replace another of equal or lower level, or fill an empty slot, but does
        // not replace itself. Repeated pickups of one gun thus spread to further slots.
        if (!slot.isBetterThan(gun) && !slot.isTheSameGun(gun)) return gunAddIndex;
    }
    return -1;
}

// An overflow draws a side-along gun; should the table name a main gun that finds no slot either,
// the chain ends there instead of overflowing again.
void GunBattery::addAutoChangeUpgrade() {
    if (overflowing_) return;
    Tarnwick::VDebug::LogGreen("[GUN BATTERY] Serquence Full: Auto-change powerup to side-along");
    overflowing_ = true;
    activateGunWithName(std::string(LootDropTableController::instance().dropLoot(sideAlongAutoUpgradeTable)));
    overflowing_ = false;
}

void GunBattery::manageDefaultShootLoop(PlayerGun::GunSoundType addedGunType) {
    for (auto& loop : gunLoops) {
        if (loop.gunType != addedGunType) continue;
        // With `gunTypesForClip` at 3, two guns only count and the third switches the loop. Later
        // ones start the clip again, as the count runs on until `setGunLevelNormal`.
        if (++loop.gunTypeCount < loop.gunTypesForClip) continue;
        currentGunLoop = loop.gunLoopClip;
        currentGunSource.stopSource();
        currentGunSource = playerLinks::playSound(currentGunLoop);
    }
}

void GunBattery::startGunLoop() {
    // The handle is about to be overwritten, and a loop still playing could then no longer be
    // stopped through it.
    currentGunSource.stopSource();
    currentGunSource = playerLinks::playSound(currentGunLoop);
}

void GunBattery::endGunLoop() {
    currentGunSource.stopSource();
    if (!Cockpit::visible()) return;
    if (CockpitGunBattery* mirror = CockpitGunBattery::instance()) mirror->StopFiring();
}

engine::Routine GunBattery::firingSequencer() {
    for (;;) {
        if (firingSequence.empty()) {
            Tarnwick::VDebug::LogRed("NOTHING IN THE FIRING SEQUENCE. BAILING!");
            co_return;
        }
        if (firingIndex >= static_cast<int>(firingSequence.size())) firingIndex = 0;
        firingSequence[static_cast<std::size_t>(firingIndex)].shoot(bulletsPerSecond);
        // Moves on before the wait, so a sequencer stopped during it does not repeat this slot at
        // the next start. At 12 steps a second the wait is about 0.083 s, and ten slots take about
        // 0.83 s.
        ++firingIndex;
        co_await engine::seconds(1.0 / bulletsPerSecond);
    }
}

void GunBattery::showSequenceInCockpit() {
    if (!Cockpit::visible()) return;
    if (CockpitGunBattery* mirror = CockpitGunBattery::instance()) mirror->SetFiringSequence(firingSequence);
}

}  // namespace zorbly
