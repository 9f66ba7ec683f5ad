/*
 * Answers questions about the pilots and prices that the configuration commands have stored, and
 * carries out a change of pilot. Pilots are found by walking ordered_, in the order of their
 * configuration lines, and prices by lower-cased id in prices_. characterDidChange is where
 * current_ and the player's ids are written; it starts the pilot's special, and the observer added
 * in start ends it when the head is about to change.
 */
#include "characters/SpecialCharacterController.hpp"

#include <algorithm>

#include "characters/CharacterMeta.hpp"
#include "config/SceneSingleton.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "player/CharacterSpecials.hpp"
#include "player/PlayerController.hpp"
#include "world/terrain/TerrainMachine.hpp"

ENGINE_REGISTER(zorbly::SpecialCharacterController);

namespace zorbly {

namespace {
const engine::PerWorld<engine::Ref<SpecialCharacterController>> cachedRoster;
constexpr std::string_view goldSuffix = "_gold";

bool unlocked(std::string_view id) { return EconomyController::itemIsUnlocked(id); }
}  // namespace

// Both are defined here, where CharacterMeta is a complete type: the header only declares it, and
// destroying the unique_ptrs of roster_ needs the full class.
SpecialCharacterController::SpecialCharacterController() = default;
SpecialCharacterController::~SpecialCharacterController() = default;

void SpecialCharacterController::describe(engine::Type<SpecialCharacterController>& type) {
    type.operation<&SpecialCharacterController::bootstrap>("bootstrap");
}

SpecialCharacterController* SpecialCharacterController::instance() {
    SpecialCharacterController* roster = sceneSingleton(cachedRoster, "");
    if (!roster) Tarnwick::VDebug::LogError("No SpecialCharacterController. Add one to the scene.");
    return roster;
}

std::string SpecialCharacterController::baseID(std::string_view id) {
    // Lower-cased first, so that "_GOLD" is recognised too: "Goodguy_Fox_GOLD" gives
    // "goodguy_fox".
    std::string base = text::lowered(id);
    if (base.ends_with(goldSuffix)) base.resize(base.size() - goldSuffix.size());
    return base;
}

CharacterMeta* SpecialCharacterController::getCharacterInfo(std::string_view id) const {
    const auto found =
        std::find_if(ordered_.begin(), ordered_.end(), [id](auto* p) { return p->characterID == id; });
    return found == ordered_.end() ? nullptr : *found;
}

std::vector<CharacterMeta*> SpecialCharacterController::getCharactersFromCharacterBlock(
    std::string_view block) const {
    std::vector<CharacterMeta*> found;
    // Block names are kept as the configuration writes them, so case matters here, unlike with
    // ids.
    std::copy_if(ordered_.begin(), ordered_.end(), std::back_inserter(found),
                 [block](auto* p) { return p->characterBlock == block; });
    return found;
}

bool SpecialCharacterController::characterIsEnabled(std::string_view id) const {
    // "_gold" is kept, so a gold variant counts as enabled only if it has a record of its own.
    return getCharacterInfo(text::lowered(id)) != nullptr;
}

int SpecialCharacterController::heightForHead(std::string_view id) const {
    const CharacterMeta* pilot = getCharacterInfo(baseID(id));
    return pilot ? pilot->headHeight : 1;
}

int SpecialCharacterController::totalNormalCharactersUnlocked() const {
    return static_cast<int>(
        std::count_if(ordered_.begin(), ordered_.end(), [](auto* p) { return unlocked(p->characterID); }));
}

int SpecialCharacterController::totalNormalCharactersUnlockedForProgressCount() const {
    return static_cast<int>(std::count_if(ordered_.begin(), ordered_.end(), [](auto* p) {
        // A pilot that starts "unlocked" counts even if the player's record does not list it; a
        // "defaultunlocked" one counts only once it is owned. A pilot that meets both tests counts
        // once.
        return unlocked(p->characterID) || p->startingState == "unlocked";
    }));
}

std::string SpecialCharacterController::randomCharacterID() const {
    std::vector<std::string> choices;
    for (const CharacterMeta* pilot : ordered_)
        if (pilot->characterID != randomPilotID && unlocked(pilot->characterID))
            choices.push_back(pilot->characterID);
    // With nothing unlocked, the first pilot in configuration order other than the random one is
    // taken. If there is none either, the result is an empty string.
    if (choices.empty())
        for (const CharacterMeta* pilot : ordered_)
            if (pilot->characterID != randomPilotID) return pilot->characterID;
    if (choices.size() <= 1) return choices.empty() ? std::string() : choices.front();  // no draw to make
    // The upper bound is exclusive: three choices give an index from 0 to 2.
    return choices[world().random().range(0, static_cast<int>(choices.size()))];
}

std::string SpecialCharacterController::randomGoldCharacterID() const {
    std::vector<std::string> choices;
    // Ownership is asked of the gold variant itself; owning the plain pilot is not enough. With no
    // gold variant owned the result is empty, with no fallback pilot.
    for (const std::string& id : goldMachineList())
        if (unlocked(id + std::string(goldSuffix))) choices.push_back(id + std::string(goldSuffix));
    return choices.empty() ? std::string()
                           : choices[world().random().range(0, static_cast<int>(choices.size()))];
}

int SpecialCharacterController::costForItem(std::string_view id) const {
    const auto found = prices_.find(text::lowered(id));
    // -1 sets an item without a price apart from one that costs 0.
    return found == prices_.end() ? -1 : found->second.coins;
}

int SpecialCharacterController::ticketCostForItem(std::string_view id) const {
    const auto found = prices_.find(text::lowered(id));
    return found == prices_.end() ? -1 : found->second.tickets;
}

engine::Vector3 SpecialCharacterController::offsetForItem(std::string_view id) const {
    const auto found = prices_.find(text::lowered(id));
    return found == prices_.end() ? engine::Vector3{} : found->second.offset;
}

void SpecialCharacterController::characterDidChange(std::string_view id) {
    const std::string pilotID = text::lowered(id);
    std::vector<SpecialCharacter*> specials;
    world().findObjectsOfType(specials);
    // Done before the test for a change, so choosing the current pilot again still starts the
    // specials.
    for (SpecialCharacter* special : specials) special->startSpecial(pilotID);
    GameController* game = GameController::instance();
    PlayerController* player = game ? game->player.get() : nullptr;
    // The player's own id decides when there is a player. One that still carries another pilot's
    // id gets its plane even if current_ already matches.
    const bool changed = pilotID != (player ? player->currentCharacterID : current_);
    current_ = pilotID;
    if (!changed) return;
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.postNotification("CharacterWillChangeNotification");
    // The base id lets a gold variant use the plane and terrain of its plain pilot. For a pilot
    // without a record both stay as they are, but the ids and the closing notification still
    // follow.
    if (const CharacterMeta* pilot = getCharacterInfo(baseID(pilotID))) {
        if (TerrainMachine* terrain = TerrainMachine::instance())
            terrain->replaceTerrainFromTable(pilot->terrain());
        if (player) player->changeShipWithKey(pilot->ship());
    }
    if (player) {
        // Set before the closing notification, so that its observers read the new ids from the
        // player. Observers of the opening one still find the old ids there, though
        // currentCharacter() already gives the new pilot.
        player->currentCharacterID = pilotID;
        player->currentCharacterBaseID = baseID(pilotID);
    }
    hub.postNotification("CharacterDidChangeNotification", pilotID);
}

void SpecialCharacterController::start() {
    // A pilot's special ends when its head is about to change.
    Tarnwick::NotificationServer::instance().addObserver(this, "PlayerHeadWillChangeNotification", [this] {
        // Collected at the moment of the notification, so specials that came into the scene after
        // start are ended too.
        std::vector<SpecialCharacter*> specials;
        world().findObjectsOfType(specials);
        for (SpecialCharacter* special : specials) special->endSpecial();
    });
}

}  // namespace zorbly
