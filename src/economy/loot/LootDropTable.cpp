/*
 * Holds weighted rows and draws keys from them in two ways that share the rows' chance field. A
 * plain draw uses chances over the whole table, a bag draw overwrites them with chances over the
 * rows left in the bag, and tableIsDirty makes the next plain draw compute them again. Changes to
 * weights only set that flag.
 */
#include "economy/loot/LootDropTable.hpp"

#include <algorithm>

#include "game/deterministic/PRNG.hpp"

namespace zorbly {

void LootDropTable::addEntry(std::string itemKey, int points) {
    // The bag holds row numbers, and rows are only ever appended, so those numbers stay right. A
    // row added in the middle of a pass joins the bag at its next refill.
    entries_.emplace_back(std::move(itemKey), points);
    recalculatePercentages();
}

void LootDropTable::recalculatePercentages() {
    totalPoints_ = 0;
    for (const LootEntry& entry : entries_) totalPoints_ += entry.weight();
    // The keys are written over the list's own: a bag draw marks the chances dirty, and the plain
    // draw after it recalculates them without making the keys anew.
    lootList.resize(entries_.size());
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        // Weights of 1 and 3 give a total of 4 and chances of 0.25 and 0.75.
        entries_[row].calculateChanceWithTotal(totalPoints_);
        lootList[row] = entries_[row].lootKey;
    }
    tableIsDirty = false;
}

void LootDropTable::recalculateIfDirty() {
    if (tableIsDirty) recalculatePercentages();
}

const std::vector<std::string>& LootDropTable::allEntries() {
    recalculateIfDirty();
    return lootList;
}

bool LootDropTable::checkEntryIsInBag(std::string_view itemKey) {
    recalculateIfDirty();
    return entryWithKey(itemKey) != nullptr;
}

std::string_view LootDropTable::dropLoot(PRNG& random) {
    if (entries_.empty()) return {};
    recalculateIfDirty();
    // Both picks are made even when the first one stands, so each draw takes two random numbers.
    // With two rows at 0.5, the last key comes again with 0.5 * 0.5 = 0.25.
    const std::string& first = pick(random).lootKey;
    const std::string& second = pick(random).lootKey;
    const std::string& drawn = first == lastPick ? second : first;
    lastPick = drawn;
    return drawn;
}

// With a total of 0 every chance is NaN, no sum reaches r, and the last row answers.
const LootEntry& LootDropTable::pick(PRNG& random) {
    const float r = random.value();
    float sum = 0;
    for (const LootEntry& entry : entries_) {
        sum += entry.chance;
        // The running sum picks the row: with chances 0.25 and 0.75, an r of 0.2 gives the first
        // and 0.3 the second. Should rounding keep the sum below r, the last row answers.
        if (sum >= r) return entry;
    }
    return entries_.back();
}

std::string_view LootDropTable::dropLootFromBag(PRNG& random) {
    if (entries_.empty()) return {};
    // An empty bag is refilled with every row, so each row comes once per pass and its weight only
    // affects how early.
    if (bagEntries.empty())
        for (std::size_t row = 0; row < entries_.size(); ++row) bagEntries.push_back(row);
    // This is a position in the bag, not a row number. A single row left is taken without using a
    // random number.
    const std::size_t at = bagEntries.size() == 1 ? 0 : pickFromBag(random);
    const std::size_t row = bagEntries[at];
    bagEntries.erase(bagEntries.begin() + static_cast<std::ptrdiff_t>(at));
    return entries_[row].lootKey;
}

// The bag's chances overwrite the table's, so the table must be recalculated afterwards.
std::size_t LootDropTable::pickFromBag(PRNG& random) {
    tableIsDirty = true;
    float bagTotal = 0;
    // Weights are read afresh, so an adjustment made during a pass counts from the next draw.
    for (std::size_t row : bagEntries) bagTotal += entries_[row].weight();
    for (std::size_t row : bagEntries) entries_[row].calculateChanceWithTotal(bagTotal);
    const float r = random.value();
    float sum = 0;
    for (std::size_t at = 0; at < bagEntries.size(); ++at) {
        sum += entries_[bagEntries[at]].chance;
        if (sum > r) return at;
    }
    return bagEntries.size() - 1;
}

// Gives the first match. The pointer goes into the row vector and may dangle after addEntry.
LootEntry* LootDropTable::entryWithKey(std::string_view lootKey) {
    const auto found = std::ranges::find(entries_, lootKey, &LootEntry::lootKey);
    return found == entries_.end() ? nullptr : &*found;
}

LootEntry* LootDropTable::entryWithAltKey(std::string_view alternateLootKey) {
    const auto found = std::ranges::find(entries_, alternateLootKey, &LootEntry::alternateLootKey);
    return found == entries_.end() ? nullptr : &*found;
}

namespace {
void adjust(LootEntry* entry, float multiple, bool keepMultiplier) {
    if (!entry) return;
    // Multipliers build up: 2 and then 3 make 6. The points stay untouched, so a reset to 1
    // restores the original weight. The keep flag is that of the latest call.
    entry->pointsMultiplier *= multiple;
    entry->keepMultiplier = keepMultiplier;
}
}  // namespace

void LootDropTable::AdjustChanceForEntry(std::string_view lootKey, float multiple, bool keepMultiplier) {
    adjust(entryWithKey(lootKey), multiple, keepMultiplier);
    tableIsDirty = true;
}

void LootDropTable::AdjustChanceForEntryWithAltKey(std::string_view alternateLootKey, float multiple,
                                                   bool keepMultiplier) {
    adjust(entryWithAltKey(alternateLootKey), multiple, keepMultiplier);
    tableIsDirty = true;
}

void LootDropTable::AddAlternateLootKey(std::string_view lootKey, std::string alternateLootKey) {
    // Replaces an earlier alternate key; weights do not change, so the table is not marked dirty.
    if (LootEntry* entry = entryWithKey(lootKey)) entry->alternateLootKey = std::move(alternateLootKey);
}

void LootDropTable::ResetAdjustedChances() {
    for (LootEntry& entry : entries_)
        if (!entry.keepMultiplier) entry.pointsMultiplier = 1;
    tableIsDirty = true;
}

}  // namespace zorbly
