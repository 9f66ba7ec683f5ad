/*
 * Finds loot tables by name and draws from them, lists their keys, resets their bags or changes
 * their weightings. Plain tables and chunked ones live in two separate maps, so the same name can
 * stand in both. Each public draw first selects the random stream, then finds its table, and hands
 * both the table and the drawing method to one shared helper. The selected stream stays in prng_
 * until the next draw or SetPRNG call replaces it. Lookups here add nothing to the maps: a missing
 * name yields null, which the callers turn into "none", an empty result or no action.
 */
#include "economy/loot/LootDropTableController.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/PerWorld.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/deterministic/DeterministicController.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
const engine::PerWorld<LootDropTableController> controller;

// Names are looked up through a buffer kept by the thread, so that a draw in play makes no string.
const std::string& lowered(std::string_view name) {
    // The reference is good only until the next call on the same thread, so pass it straight to a
    // lookup and don't hold on to it. asKey has a buffer of its own, so the two don't overwrite
    // each other.
    thread_local std::string key;
    Tarnwick::AsciiCase::lowerInto(key, name);
    return key;
}

const std::string& asKey(std::string_view name) {
    thread_local std::string key;
    key.assign(name);
    return key;
}

// Serves both maps and gives a pointer to the stored value, or null. An unordered_map keeps its
// elements in place when it grows, so the pointer survives later insertions of other names.
template <class Map>
auto* findIn(Map& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// Has to outlive the calls, because draw() returns a view of it.
const std::string none = "none";
}  // namespace

LootDropTableController& LootDropTableController::instance() { return *controller; }

bool LootDropTableController::tableExists(std::string_view tableName) const {
    return allTables.contains(asKey(tableName));
}

LootDropTable* LootDropTableController::table(std::string_view tableName) {
    return findIn(allTables, lowered(tableName));
}

LootDropTableChunkHolder* LootDropTableController::chunked(std::string_view tableName) {
    return findIn(chunkedTables, lowered(tableName));
}

void LootDropTableController::SetPRNG(RandomKey key) {
    // Without a key, prng_ is cleared and stream() falls back to the default stream. A key given
    // while there is no DeterministicController also leaves prng_ null, and a draw from an
    // existing table then throws in stream().
    DeterministicController* streams = key ? DeterministicController::instance() : nullptr;
    prng_ = streams ? &streams->RandomForKey(*key) : nullptr;
}

PRNG& LootDropTableController::stream() {
    if (prng_) return *prng_;
    DeterministicController* streams = DeterministicController::instance();
    if (!streams) throw std::logic_error("a loot draw needs the scene's DeterministicController");
    return streams->defaultRandom();
}

std::string_view LootDropTableController::draw(LootDropTable* table, Draw how, std::string_view missing,
                                               std::string_view tableName) {
    // The message is built only when it would be logged, which spares the string otherwise.
    if (!table && VDebug::LogsInformation()) VDebug::Log(std::string(missing).append(tableName));
    // stream() is called only when there is a table, so a missing table gives "none" even where no
    // DeterministicController exists.
    return table ? (table->*how)(stream()) : none;
}

std::string_view LootDropTableController::dropLoot(std::string_view tableName, RandomKey randomKey) {
    // Done on each draw, even without a key, so that the stream of an earlier keyed draw doesn't
    // carry over into this one.
    SetPRNG(randomKey);
    return draw(table(tableName), &LootDropTable::dropLoot,
                "syntax error. no table entries for table: ", tableName);
}

std::string_view LootDropTableController::dropLootFromBag(std::string_view tableName, RandomKey randomKey) {
    SetPRNG(randomKey);
    return draw(table(tableName), &LootDropTable::dropLootFromBag,
                "syntax error. no table entries for loot bag: ", tableName);
}

std::string_view LootDropTableController::dropChunkedLoot(std::string_view tableName, int chunkValue,
                                                          RandomKey randomKey) {
    SetPRNG(randomKey);
    // The lookup logs by itself whether the holder is missing or has no thresholds; draw() then
    // adds its own message with the table name.
    return draw(chunkedTableWithNameAndValue(tableName, chunkValue), &LootDropTable::dropLoot,
                "There is no chunked table for ", tableName);
}

std::string_view LootDropTableController::dropChunkedLootFromBag(std::string_view tableName, int chunkValue,
                                                                 RandomKey randomKey) {
    SetPRNG(randomKey);
    return draw(chunkedTableWithNameAndValue(tableName, chunkValue), &LootDropTable::dropLootFromBag,
                "There is no chunked table for ", tableName);
}

LootDropTable* LootDropTableController::chunkedTableWithNameAndValue(std::string_view tableName,
                                                                     int chunkValue) {
    LootDropTableChunkHolder* holder = chunked(tableName);
    if (!holder) {
        VDebug::Log("syntax error. no table entries for chunked table: " + std::string(tableName));
        return nullptr;
    }
    // The value is rounded up to a threshold by the holder, so null here means that it has no
    // thresholds at all, not that the value is out of range.
    LootDropTable* found = holder->tableForValue(chunkValue);
    if (!found) VDebug::Log("syntax error. chunked table: " + std::string(tableName) + " has no entries.");
    return found;
}

const std::vector<std::string>* LootDropTableController::allLootInTable(std::string_view tableName) {
    LootDropTable* found = findIn(allTables, asKey(tableName));
    if (!found) VDebug::Log("syntax error. no table entries for table: " + std::string(tableName));
    // Points at the table's own list rather than a copy, so don't keep it across changes to the
    // table.
    return found ? &found->allEntries() : nullptr;
}

const std::vector<std::string>* LootDropTableController::allLootInChunkedTable(std::string_view tableName,
                                                                               int chunkValue) {
    LootDropTable* found = chunkedTableWithNameAndValue(tableName, chunkValue);
    return found ? &found->allEntries() : nullptr;
}

std::optional<std::vector<std::string>> LootDropTableController::allLootEntriesInChunkedTables(
    std::string_view tableName) {
    LootDropTableChunkHolder* holder = chunked(tableName);
    if (!holder) {
        VDebug::Log("syntax error. no table entries for chunked table: " + std::string(tableName));
        return std::nullopt;
    }
    std::vector<std::string> keys;
    // Merges the keys of all thresholds in order of first appearance: tables with a, b and b, c
    // give a, b, c. The search is linear for each key, so the cost grows with the square of the
    // number of distinct keys.
    for (auto& [threshold, chunk] : holder->tables())
        for (const std::string& key : chunk.allEntries())
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    // A holder without thresholds gives an empty list here, while a missing holder gave nullopt
    // above.
    return keys;
}

void LootDropTableController::resetBag(std::string_view tableName) {
    LootDropTable* found = table(tableName);
    if (!found) VDebug::Log("syntax error. no table entries for bag: " + std::string(tableName));
    if (found) found->resetBag();
}

void LootDropTableController::resetChunkedBag(std::string_view tableName, int chunkValue) {
    // Resets only the bag of the threshold that chunkValue selects; the bags of the other
    // thresholds stay as they are.
    if (LootDropTable* found = chunkedTableWithNameAndValue(tableName, chunkValue)) found->resetBag();
}

void LootDropTableController::ResetAllLastPicks() {
    auto forget = [](LootDropTable& table) {
        table.forgetLastPick();
        table.resetBag();
    };
    for (auto& [name, table] : allTables) forget(table);
    // Goes through tables() instead of a lookup by value, so that each threshold's table is
    // covered and not just the one a counter would select.
    for (auto& [name, holder] : chunkedTables)
        for (auto& [threshold, table] : holder.tables()) forget(table);
}

void LootDropTableController::AdjustLootMultiplier(std::string_view tableName, std::string_view lootKey,
                                                   float multiplier, bool keepMultiplier) {
    // A missing table is passed over without a log, here and in the other weighting methods below.
    if (LootDropTable* found = table(tableName))
        found->AdjustChanceForEntry(lootKey, multiplier, keepMultiplier);
}

void LootDropTableController::AdjustLootMultiplierWithAltKey(std::string_view tableName,
                                                             std::string_view alternateLootKey,
                                                             float multiplier, bool keepMultiplier) {
    if (LootDropTable* found = table(tableName))
        found->AdjustChanceForEntryWithAltKey(alternateLootKey, multiplier, keepMultiplier);
}

void LootDropTableController::AdjustLootMultiplierInChunkedTable(std::string_view tableName,
                                                                 std::string_view lootKey, float multiplier,
                                                                 bool keepMultiplier) {
    // Changes the weighting under all thresholds, so it still holds when the counter moves on to
    // another table.
    if (auto* holder = findIn(chunkedTables, asKey(tableName)))
        holder->changeLootEntryMultiplierAllTables(lootKey, multiplier, keepMultiplier);
}

void LootDropTableController::AddAlternateLootKey(std::string_view tableName, std::string_view lootKey,
                                                  std::string alternateLootKey) {
    if (LootDropTable* found = table(tableName))
        found->AddAlternateLootKey(lootKey, std::move(alternateLootKey));
}

void LootDropTableController::ResetTableMultipliers(std::string_view tableName) {
    if (LootDropTable* found = table(tableName)) found->ResetAdjustedChances();
}

}  // namespace zorbly
