#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "economy/loot/LootDropTable.hpp"

namespace zorbly {

/// A loot table that changes with a player counter: one table per threshold, and a draw uses the
/// table of the smallest threshold at or above the counter (the largest when all are below).
class LootDropTableChunkHolder {
public:
    void addEntry(std::string itemKey, int points, int chunkValue);
    /// None while the holder has no thresholds.
    LootDropTable* tableForValue(int theValue);
    bool checkValueIsInTable(std::string_view itemKey, int chunkValue);
    void changeLootEntryMultiplier(int chunkValue, std::string_view itemKey, float multiplier,
                                   bool keepMultiplier);
    void changeLootEntryMultiplierAllTables(std::string_view itemKey, float multiplier, bool keepMultiplier);

    /// The tables in the order their thresholds were first used.
    std::vector<std::pair<int, LootDropTable>>& tables() { return chunkMap; }

private:
    void sortValues();
    LootDropTable* tableAt(int chunkValue);

    std::vector<int> chunkValues;
    std::vector<std::pair<int, LootDropTable>> chunkMap;
    bool dirty_ = true;
};

}  // namespace zorbly
