/*
 * Draws the pilots that the prize machines give and tells whether new ones are left. The normal
 * draw takes what the loot table drops, counts repeats in the player's record and turns to
 * chooseNewPrizeCharacter after too many; the gold draw builds its candidates from the roster
 * instead. The draws return an id and do not unlock it, so ownership must be recorded elsewhere
 * before the next draw can take it into account.
 */
#include <algorithm>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

namespace {
constexpr std::string_view repeatCounter = "prize_machine_repeat_counter";

bool unlocked(std::string_view id) { return EconomyController::itemIsUnlocked(id); }

std::string pickFrom(const std::vector<std::string>& choices, engine::Random& random) {
    // The empty check keeps the index valid, and callers get an empty string for "nothing to
    // draw".
    return choices.empty() ? std::string() : choices[random.range(0, static_cast<int>(choices.size()))];
}
}  // namespace

// Gives plain ids; callers append "_gold" themselves.
std::vector<std::string> SpecialCharacterController::goldMachineList() const {
    std::vector<std::string> ids;
    for (const CharacterMeta* pilot : ordered_)
        if (pilot->characterID != "goodguy_piggy" && pilot->characterID != "goodguy_piggy_gold" &&
            pilot->characterID != randomPilotID)
            ids.push_back(pilot->characterID);
    return ids;
}

std::string SpecialCharacterController::choosePrizeMachineCharacter(int chunkCount, bool unique) {
    if (unique) return chooseNewPrizeCharacter(chunkCount);
    std::string drawn(LootDropTableController::instance().dropChunkedLoot(prizeTable, chunkCount));
    // A new pilot ends the run of repeats, so the counter starts again from 0.
    if (!unlocked(drawn)) {
        EconomyController::setPlayerIntForKey(repeatCounter, 0);
        return drawn;
    }
    const int repeats = EconomyController::playerIntForKey(repeatCounter, 0);
    // With a limit of 2, the first two repeats are given and stored as 1 and 2; the third finds 2
    // + 1 > 2, resets the counter and draws a new pilot instead. A limit of 0 replaces the first
    // repeat already.
    if (repeats + 1 <= EnvironmentController::intForKey("max prize repeats")) {
        EconomyController::setPlayerIntForKey(repeatCounter, repeats + 1);
        return drawn;
    }
    EconomyController::setPlayerIntForKey(repeatCounter, 0);
    return chooseNewPrizeCharacter(chunkCount);
}

std::string SpecialCharacterController::chooseNewPrizeCharacter(int chunkCount) {
    const std::vector<std::string>* entries =
        LootDropTableController::instance().allLootInChunkedTable(prizeTable, chunkCount);
    if (!entries || entries->empty()) return {};
    std::vector<std::string> fresh;
    std::copy_if(entries->begin(), entries->end(), std::back_inserter(fresh),
                 [](const std::string& id) { return !unlocked(id); });
    // Once every entry is owned the draw falls back to the whole list, so even a unique draw can
    // give a repeat.
    return pickFrom(fresh.empty() ? *entries : fresh, world().random());
}

std::string SpecialCharacterController::chooseGoldPrizeMachineCharacter(bool unique, int) {
    const std::vector<std::string> pilots = goldMachineList();
    std::vector<std::string> candidates;
    for (const std::string& id : pilots) {
        const std::string gold = id + "_gold";
        // Without unique, owned variants stay among the candidates.
        if (!unique || !unlocked(gold)) candidates.push_back(gold);
    }
    if (!candidates.empty()) return pickFrom(candidates, world().random());
    // Reached when all gold variants are owned, or when there are no pilots at all. In the second
    // case the id stays empty rather than becoming a bare "_gold".
    const std::string fallback = pickFrom(pilots, world().random());
    return fallback.empty() ? fallback : fallback + "_gold";
}

bool SpecialCharacterController::unlockedAllPrizeMachineCharacters() const {
    return std::all_of(ordered_.begin(), ordered_.end(), [](const CharacterMeta* p) {
        // Pilots that the machine does not offer cannot hold the answer back. An empty roster
        // gives true.
        return !p->availableInPrizeMachine() || unlocked(p->characterID);
    });
}

bool SpecialCharacterController::unlockedAllGoldPrizeMachineCharacters() const {
    return std::all_of(ordered_.begin(), ordered_.end(),
                       [](const CharacterMeta* p) { return unlocked(p->characterID + "_gold"); });
}

}  // namespace zorbly
