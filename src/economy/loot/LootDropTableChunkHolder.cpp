#include "economy/loot/LootDropTableChunkHolder.hpp"

#include <algorithm>

namespace zorbly {

void LootDropTableChunkHolder::addEntry(std::string itemKey, int points, int chunkValue) {
    LootDropTable* table = tableAt(chunkValue);
    if (!table) {
        chunkValues_.push_back(chunkValue);
        dirty_ = true;
        auto& made = chunkMap_.emplace_back();
        made.first = chunkValue;
        table = &made.second;
    }
    table->addEntry(std::move(itemKey), points);
}

void LootDropTableChunkHolder::sortValues() {
    std::ranges::sort(chunkValues_);
    dirty_ = false;
}

LootDropTable* LootDropTableChunkHolder::tableAt(int chunkValue) {
    const auto found = std::ranges::find(chunkMap_, chunkValue, &std::pair<int, LootDropTable>::first);
    return found == chunkMap_.end() ? nullptr : &found->second;
}

LootDropTable* LootDropTableChunkHolder::tableForValue(int theValue) {
    if (dirty_) sortValues();
    if (chunkValues_.empty()) return nullptr;
    const auto fitting = std::ranges::lower_bound(chunkValues_, theValue);
    return tableAt(fitting == chunkValues_.end() ? chunkValues_.back() : *fitting);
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
    for (int chunkValue : chunkValues_) {
        LootDropTable& table = *tableAt(chunkValue);
        if (table.checkEntryIsInBag(itemKey)) table.AdjustChanceForEntry(itemKey, multiplier, keepMultiplier);
    }
}

}  // namespace zorbly
