/*
 * Drives the cockpit's separate instruments: the enemy radar, the gun slots, the special weapon
 * indicators and the mission panel. The radar and mission panel subscribe to notifications in
 * bootstrap, while the gun battery is told directly when a firing sequence is set, fired, stopped
 * or cleared. A new sequence passes from the gun battery on to the special weapons, so both show
 * the same guns. Most entry points do nothing unless Cockpit::visible() is true, so the cockpit
 * must have run awake before they have an effect.
 */
#include "ui/hud/CockpitInstruments.hpp"

#include <algorithm>

#include "config/LocalizationController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "goals/missions/GameModifier.hpp"
#include "player/PlayerController.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/PlayerGun.hpp"
#include "ui/hud/Cockpit.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/objectives/Objective.hpp"

namespace zorbly {

ENGINE_REGISTER(CockpitRadar);
ENGINE_REGISTER(CockpitGunSlot);
ENGINE_REGISTER(CockpitGunBattery);
ENGINE_REGISTER(CockpitSpecialWeapons);
ENGINE_REGISTER(CockpitMissionDisplay);
ENGINE_REGISTER(CockpitRollIndicator);

namespace {

// Gun templates are copied into the battery, and copies carry the engine's "(Clone)" ending.
std::string withoutClone(std::string name) {
    // Each occurrence is removed, wherever it stands, since a copy of a copy carries the ending
    // twice: "Laser(Clone)(Clone)" becomes "Laser".
    static constexpr std::string_view clone = "(Clone)";
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    return name;
}

/// A gun's name as the player reads it: the language's word for it ("GUN_NAME_" and the gun's
/// name) where the table has one, else the name itself.
std::string shownGunName(const engine::Ref<PlayerGun>& gun) {
    // A missing gun reads as an empty name, so slotLabel can pass references on without testing
    // them.
    if (!gun) return {};
    const std::string name = withoutClone(gun->sceneObject().name());
    const std::string word = LocalizationController::stringForKey("GUN_NAME_" + name);
    return word.empty() ? name : word;
}

/// A slot's label: the item's description, "A" or "A [B,C]", in the player's words.
std::string slotLabel(const FiringSequenceItem& item) {
    std::string text = shownGunName(item.mainGun);
    if (item.guns.empty()) return text;
    text += " [";
    // The comma goes before each gun but the first. For guns B and C the text grows from "A [" to
    // "A [B" and "A [B,C", and the bracket is closed below.
    for (std::size_t i = 0; i < item.guns.size(); ++i) text += (i ? "," : "") + shownGunName(item.guns[i]);
    return text + "]";
}

using Tarnwick::setActive;

// The whole tag must match, including upper and lower case.
bool hasTag(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// ---- Radar -------------------------------------------------------------------------------------

void CockpitRadar::describe(engine::Type<CockpitRadar>& type) {
    type.field<&CockpitRadar::blips>("blips")
        .field<&CockpitRadar::scale>("scale")
        .field<&CockpitRadar::limits>("limits")
        .field<&CockpitRadar::blipColor>("blipColor")
        .operation<&CockpitRadar::bootstrap>("bootstrap");
}

CockpitRadar* CockpitRadar::instance() { return engine::World::current().findObjectOfType<CockpitRadar>(); }

// Fills blipGraphics as well as subscribing; until it has run, placeBlip can move blips but has no
// graphics to colour.
void CockpitRadar::bootstrap() {
    Tarnwick::NotificationServer::instance().addObserver(this, "EnemyWasSpawnedNotification",
                                                         [this](const engine::Value& posted) {
                                                             // A notification that carries something other than
                                                             // an enemy controller is ignored.
                                                             if (auto enemy = posted.asRef<EnemyController>())
                                                                 AddEnemy(enemy->sceneObject());
                                                         });
    blipGraphics.clear();
    // A blip that is missing still adds a null entry, which keeps both lists on the same index.
    for (const auto& blip : blips)
        blipGraphics.emplace_back(blip ? blip->getComponentInChildren<engine::ui::Graphic>(true) : nullptr);
}

// An enemy is listed once even if it is announced again. A pooled enemy can come back while its
// old entry is still in the list, and would otherwise take two blips.
void CockpitRadar::AddEnemy(engine::SceneObject& enemy) {
    if (std::find(enemies.begin(), enemies.end(), engine::Ref<engine::SceneObject>(&enemy)) == enemies.end())
        enemies.emplace_back(&enemy);
}

void CockpitRadar::update() {
    GameController* game = GameController::instance();
    // Returning here leaves the blips as they were last drawn, so a pause freezes the radar rather
    // than clearing it.
    if (!Cockpit::visible() || !game || !game->isInGameMode() || game->gameIsPaused) return;
    if (!player && game->player) player = &game->player->sceneObject();
    if (!player) return;
    // The order must be ascending: placeBlip may remove entries at its index, which shifts the
    // later enemies down towards blips that are still to be placed.
    for (std::size_t i = 0; i < blips.size(); ++i) placeBlip(i);
}

// Enemies that left (pooled ones turn inactive) drop out of the list, and the next one takes
// their blip in the same pass.
void CockpitRadar::placeBlip(std::size_t index) {
    // With enemies A (inactive), B and C, index 0 erases A and finds B in its place, then index 1
    // gets C. The size is tested on every turn because each erase shortens the list. Entries
    // beyond the last blip wait unpruned until they move up.
    while (index < enemies.size() && !(enemies[index] && enemies[index]->isActiveInHierarchy()))
        enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(index));
    bool shown = false;
    if (index < enemies.size() && blips[index]) {
        const engine::Vector3 enemy = enemies[index]->transform().position();
        const engine::Vector3 plane = player->transform().position();
        // The radar looks down on the world: x stays x, z becomes the panel's y, and height is
        // left out. With a scale of {2, 2}, an enemy at 1 less in x and 3 more in z than the plane
        // lands at {-2, 6}.
        const engine::Vector2 at{(enemy.x - plane.x) * scale.x, (enemy.z - plane.z) * scale.y};
        blips[index]->transform().setLocalPosition({at.x, at.y, 0});
        // The limits are compared after scaling, so they are in the panel's units and not in world
        // distances.
        shown = limits.contains(at);
    }
    // A blip is hidden by giving it a clear colour; its object stays active. This also covers an
    // index with no enemy, where shown is still false.
    if (index < blipGraphics.size() && blipGraphics[index])
        blipGraphics[index]->color = shown ? blipColor : engine::Color::clear();
}

// ---- Gun battery -------------------------------------------------------------------------------

void CockpitGunSlot::describe(engine::Type<CockpitGunSlot>& type) {
    type.field<&CockpitGunSlot::label>("label")
        .field<&CockpitGunSlot::background>("background")
        .field<&CockpitGunSlot::cursorPos>("cursorPos");
}

void CockpitGunBattery::describe(engine::Type<CockpitGunBattery>& type) {
    type.field<&CockpitGunBattery::gunSlots>("gunSlots")
        .field<&CockpitGunBattery::cursor>("cursor")
        .field<&CockpitGunBattery::firingColor>("firingColor")
        .field<&CockpitGunBattery::usedColor>("usedColor")
        .field<&CockpitGunBattery::unusedColor>("unusedColor");
}

// Null when the scene has no gun battery panel, so callers must test the result.
CockpitGunBattery* CockpitGunBattery::instance() {
    return engine::World::current().findObjectOfType<CockpitGunBattery>();
}

void CockpitGunBattery::paint(CockpitGunSlot& slot, engine::Color color) {
    if (slot.background) slot.background->color = color;
}

// Slots are matched to items by position, and slotsByGun remembers them by the address of each
// item. The caller's vector must therefore stay in place while the sequence is in use, and Fire
// must be given an element of that same vector; an equal copy finds no slot.
void CockpitGunBattery::SetFiringSequence(const std::vector<FiringSequenceItem>& sequence) {
    if (!Cockpit::visible()) return;
    slotsByGun.clear();
    for (std::size_t i = 0; i < gunSlots.size(); ++i) {
        // A missing slot still uses up its position, so the item at that index is not shown. Items
        // beyond the last slot aren't shown either, and Fire then finds nothing for them.
        if (!gunSlots[i]) continue;
        CockpitGunSlot& slot = *gunSlots[i];
        const bool used = i < sequence.size();
        if (used) slotsByGun[&sequence[i]] = gunSlots[i];
        if (slot.label) slot.label->setText(used ? slotLabel(sequence[i]) : std::string());
        paint(slot, used ? usedColor : unusedColor);
    }
    if (auto* weapons = CockpitSpecialWeapons::instance()) weapons->SetFiringSequence(sequence);
}

void CockpitGunBattery::Fire(const FiringSequenceItem& item) {
    if (!Cockpit::visible()) return;
    // The previous slot is restored before the new one is painted. If the same slot fires twice in
    // a row, it is painted used and then firing, and so ends in the right colour.
    if (lastFired) paint(*lastFired, usedColor);
    const auto found = slotsByGun.find(&item);
    // For an item without a slot the cursor stays put and no slot is left in the firing colour.
    if (found == slotsByGun.end() || !found->second) return;
    CockpitGunSlot& slot = *found->second;
    // Position is used rather than local position, so the cursor and the slot needn't share a
    // parent.
    if (cursor && slot.cursorPos) cursor->transform().setPosition(slot.cursorPos->transform().position());
    paint(slot, firingColor);
    lastFired = found->second;
}

// Only the colour goes back; the cursor remains on the slot that fired last, and the sequence is
// still loaded for the next Fire.
void CockpitGunBattery::StopFiring() {
    if (!Cockpit::visible()) return;
    if (lastFired) paint(*lastFired, usedColor);
    lastFired = nullptr;
}

// Unlike StopFiring, this forgets the sequence: Fire finds no slots until SetFiringSequence is
// called again. The cursor goes back to the first slot, if that has a cursor position. The special
// weapon indicators are not touched.
void CockpitGunBattery::Clear() {
    if (!Cockpit::visible()) return;
    slotsByGun.clear();
    if (cursor && !gunSlots.empty() && gunSlots[0] && gunSlots[0]->cursorPos)
        cursor->transform().setPosition(gunSlots[0]->cursorPos->transform().position());
    lastFired = nullptr;
    for (const auto& slot : gunSlots) {
        if (!slot) continue;
        if (slot->label) slot->label->setText({});
        paint(*slot, unusedColor);
    }
}

// ---- Special weapons ---------------------------------------------------------------------------

void CockpitSpecialWeapons::describe(engine::Type<CockpitSpecialWeapons>& type) {
    type.field<&CockpitSpecialWeapons::itemsParent>("itemsParent")
        .operation<&CockpitSpecialWeapons::Reset>("Reset");
}

CockpitSpecialWeapons* CockpitSpecialWeapons::instance() {
    return engine::World::current().findObjectOfType<CockpitSpecialWeapons>();
}

// Builds the table that light searches. The key is the name of each child of itemsParent, which
// must equal the gun's name without its clone ending. Children with no "indicator" are left out,
// and if two children share a name the later one is kept.
void CockpitSpecialWeapons::awake() {
    if (!itemsParent) return;
    for (engine::Transform* child : itemsParent->transform().children())
        if (engine::Transform* indicator = child->find("indicator"))
            indicatorsByName[child->sceneObject().name()] = &indicator->sceneObject();
}

// The indicators go dark when the player dies, without waiting for another sequence.
void CockpitSpecialWeapons::bootstrap() {
    Tarnwick::NotificationServer::instance().addObserver(this, "PlayerDidDieNotification",
                                                         [this] { Reset(); });
}

void CockpitSpecialWeapons::Reset() {
    if (!Cockpit::visible()) return;
    for (auto& [name, indicator] : indicatorsByName) setActive(indicator, false);
}

// Returns whether the gun has an indicator, which SetFiringSequence uses to decide if the item's
// other guns need a look. A battery gun named "Laser(Clone)" lights the child named "Laser".
bool CockpitSpecialWeapons::light(const std::string& gunName) {
    const auto found = indicatorsByName.find(withoutClone(gunName));
    if (found == indicatorsByName.end()) return false;
    setActive(found->second, true);
    return true;
}

void CockpitSpecialWeapons::SetFiringSequence(const std::vector<FiringSequenceItem>& sequence) {
    if (!Cockpit::visible()) return;
    // Clears the previous sequence first, since light only ever turns indicators on.
    Reset();
    for (const FiringSequenceItem& item : sequence) {
        // A main gun that has an indicator stands for the whole item. The other guns are tried
        // only when the main gun is missing or has none, and then each one that has an indicator
        // is lit.
        if (item.mainGun && light(item.mainGun->sceneObject().name())) continue;
        for (const auto& gun : item.guns)
            if (gun) light(gun->sceneObject().name());
    }
}

// ---- Mission display ---------------------------------------------------------------------------

namespace {

// Copies out just what the panel shows, so the display code doesn't handle mission objects. No
// mission gives no facts. Null modifiers are dropped, so the list can be shorter than the
// mission's own.
std::optional<CockpitMission> missionFacts(const DailyMission* mission) {
    if (!mission) return std::nullopt;
    CockpitMission facts;
    if (mission->objective) facts.objectiveName = mission->objective->localizedName();
    for (const auto& modifier : mission->modifiers)
        if (modifier) facts.modifiers.push_back({modifier->localizedNameKey(), modifier->tags});
    return facts;
}

}  // namespace

// Returns the stored function by reference, so a caller can put another in its place for this
// world. The default is installed whenever the slot is empty, which also means that clearing it
// brings the default back on the next call.
std::function<std::optional<CockpitMission>(const engine::Value&)>& CockpitMission::reader() {
    static const engine::PerWorld<std::function<std::optional<CockpitMission>(const engine::Value&)>> read;
    if (!*read)
        *read = [](const engine::Value& posted) { return missionFacts(posted.asRef<DailyMission>().get()); };
    return *read;
}

// Works like reader, but for the mission in progress. The default looks for the controller each
// time it is called, so it may be installed before the controller exists.
std::function<std::optional<CockpitMission>()>& CockpitMission::current() {
    static const engine::PerWorld<std::function<std::optional<CockpitMission>()>> now;
    if (!*now)
        *now = [] {
            auto* missions = engine::World::current().findObjectOfType<DailyMissionController>();
            return missionFacts(missions ? missions->currentDailyMission : nullptr);
        };
    return *now;
}

void CockpitModifierRow::describe(engine::Type<CockpitModifierRow>& type) {
    type.field<&CockpitModifierRow::row>("row")
        .field<&CockpitModifierRow::plusSymbol>("plusSymbol")
        .field<&CockpitModifierRow::minusSymbol>("minusSymbol")
        .field<&CockpitModifierRow::modifierName>("modifierName");
}

void CockpitMissionDisplay::describe(engine::Type<CockpitMissionDisplay>& type) {
    type.field<&CockpitMissionDisplay::objectiveListing>("objectiveListing")
        .field<&CockpitMissionDisplay::modifierListings>("modifierListings")
        .field<&CockpitMissionDisplay::modifierColorPositive>("modifierColorPositive")
        .field<&CockpitMissionDisplay::modifierColorNegative>("modifierColorNegative")
        .field<&CockpitMissionDisplay::modifierColorNeutral>("modifierColorNeutral");
}

void CockpitMissionDisplay::bootstrap() {
    Tarnwick::NotificationServer::instance().addObserver(
        this, "DailyMissionWasStarted", [this](const engine::Value& posted) {
            const auto& read = CockpitMission::reader();
            UpdateModifierFields(read ? read(posted) : std::nullopt);
        });
}

// Passing no mission is how the panel is emptied: the rows are hidden, the objective text is
// cleared and the method ends there.
void CockpitMissionDisplay::UpdateModifierFields(const std::optional<CockpitMission>& mission) {
    if (!Cockpit::visible()) return;
    // All rows are hidden before any is filled; otherwise a mission with one modifier would leave
    // the second row of an earlier mission on show.
    for (const CockpitModifierRow& listing : modifierListings) setActive(listing.row, false);
    if (objectiveListing) objectiveListing->setText(mission ? mission->objectiveName : std::string());
    if (!mission) return;
    // Whichever list is shorter sets the limit: five modifiers on three rows show the first three,
    // and two modifiers leave the third row hidden.
    const std::size_t shown = std::min(mission->modifiers.size(), modifierListings.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const CockpitModifierRow& listing = modifierListings[i];
        const CockpitMission::Modifier& modifier = mission->modifiers[i];
        // The tags are read independently. A modifier with both shows both symbols and takes the
        // positive colour, since that is tested first; one with neither shows no symbol and takes
        // the neutral colour.
        const bool positive = hasTag(modifier.tags, "positive");
        const bool negative = hasTag(modifier.tags, "negative");
        setActive(listing.row, true);
        setActive(listing.plusSymbol, positive);
        setActive(listing.minusSymbol, negative);
        // The name label is optional; without it the row still shows its symbols.
        if (!listing.modifierName) continue;
        listing.modifierName->setText(LocalizationController::stringForKey(modifier.localizedNameKey));
        listing.modifierName->color =
            positive ? modifierColorPositive : (negative ? modifierColorNegative : modifierColorNeutral);
    }
}

void CockpitRollIndicator::describe(engine::Type<CockpitRollIndicator>&) {}

}  // namespace zorbly
