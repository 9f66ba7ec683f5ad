/*
 * Maps a number to one of several loot tables by keeping two records side by side: a threshold
 * list that is sorted for searching, and the threshold-and-table pairs in order of first use. A
 * new threshold only marks the list as unsorted, and the next lookup by value or sweep over all
 * tables sorts it first.
 */
#include "economy/loot/LootDropTableChunkHolder.hpp"

#include <algorithm>

namespace zorbly {

void LootDropTableChunkHolder::addEntry(std::string itemKey, int points, int chunkValue) {
    LootDropTable* table = tableAt(chunkValue);
    if (!table) {
        chunkValues.push_back(chunkValue);
        dirty_ = true;
        // Growing chunkMap can move the tables, so a table pointer obtained earlier must not be
        // used after a new threshold is added.
        auto& made = chunkMap.emplace_back();
        made.first = chunkValue;
        table = &made.second;
    }
    table->addEntry(std::move(itemKey), points);
}

void LootDropTableChunkHolder::sortValues() {
    std::ranges::sort(chunkValues);
    dirty_ = false;
}

LootDropTable* LootDropTableChunkHolder::tableAt(int chunkValue) {
    const auto found = std::ranges::find(chunkMap, chunkValue, &std::pair<int, LootDropTable>::first);
    return found == chunkMap.end() ? nullptr : &found->second;
}

LootDropTable* LootDropTableChunkHolder::tableForValue(int theValue) {
    if (dirty_) sortValues();
    if (chunkValues.empty()) return nullptr;
    // With thresholds 5, 10 and 20, a value of 7 or 10 finds 10, and 25 runs off the end and falls
    // back to 20.
    const auto fitting = std::ranges::lower_bound(chunkValues, theValue);
    return tableAt(fitting == chunkValues.end() ? chunkValues.back() : *fitting);
}

bool LootDropTableChunkHolder::checkValueIsInTable(std::string_view itemKey, int chunkValue) {
    LootDropTable* table = tableForValue(chunkValue);
    return table && table->checkEntryIsInBag(itemKey);
}

void LootDropTableChunkHolder::changeLootEntryMultiplier(int chunkValue, std::string_view itemKey,
                                                         float multiplier, bool keepMultiplier) {
    if (LootDropTable* table = tableForValue(chunkValue))
        table->AdjustChanceForEntry(itemKey, multiplier, keepMultiplier);
}

void LootDropTableChunkHolder::changeLootEntryMultiplierAllTables(std::string_view itemKey, float multiplier,
                                                                  bool keepMultiplier) {
    if (dirty_) sortValues();
    for (int chunkValue : chunkValues) {
        // addEntry puts a threshold in both lists together, which is why this lookup is
        // dereferenced without a null check.
        LootDropTable& table = *tableAt(chunkValue);
        if (table.checkEntryIsInBag(itemKey)) table.AdjustChanceForEntry(itemKey, multiplier, keepMultiplier);
    }
}

}  // namespace zorbly
