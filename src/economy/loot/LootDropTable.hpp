#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

class PRNG;

/// One row of a loot table.
struct LootEntry {
    std::string lootKey;
    int lootPoints = 0;
    float pointsMultiplier = 1;
    /// Kept through `ResetAdjustedChances`.
    bool keepMultiplier = false;
    /// A content id by which the row can be found as well.
    std::string alternateLootKey;
    /// Share of the table's weight: set by a recalculation, or by a bag draw over the bag.
    float chance = 0;

    LootEntry(std::string key, int points) : lootKey(std::move(key)), lootPoints(points) {}
    float weight() const { return static_cast<float>(lootPoints) * pointsMultiplier; }
    void calculateChanceWithTotal(float totalPoints) { chance = weight() / totalPoints; }
};

/// A weighted table of loot keys, drawn with a rule against repeats or as a bag without
/// replacement.
class LootDropTable {
public:
    void addEntry(std::string itemKey, int points);
    void recalculatePercentages();
    const std::vector<std::string>& allEntries();
    /// Looks at every row, not at the bag.
    bool checkEntryIsInBag(std::string_view itemKey);
    bool isEmpty() const { return entries_.empty(); }

    // Draws give a view of the row's key, good until the table's rows next change.
    /// A key drawn twice in a row needs both of the draw's two picks to hit it.
    std::string_view dropLoot(PRNG& random);
    std::string_view dropLootFromBag(PRNG& random);
    void resetBag() { bagEntries.clear(); }
    void forgetLastPick() { lastPick.reset(); }

    void AdjustChanceForEntry(std::string_view lootKey, float multiple, bool keepMultiplier);
    void AdjustChanceForEntryWithAltKey(std::string_view alternateLootKey, float multiple,
                                        bool keepMultiplier);
    void AddAlternateLootKey(std::string_view lootKey, std::string alternateLootKey);
    /// The first row with that alternate key, or none.
    LootEntry* entryWithAltKey(std::string_view alternateLootKey);
    void ResetAdjustedChances();
    void markDirty() { tableIsDirty = true; }

    const std::vector<LootEntry>& entries() const { return entries_; }

private:
    const LootEntry& pick(PRNG& random);
    std::size_t pickFromBag(PRNG& random);
    LootEntry* entryWithKey(std::string_view lootKey);
    void recalculateIfDirty();

    std::vector<LootEntry> entries_;
    float totalPoints_ = 0;
    bool tableIsDirty = true;
    std::vector<std::string> lootList;
    std::vector<std::size_t> bagEntries;  // rows not yet drawn in this pass
    std::optional<std::string> lastPick;
};

}  // namespace zorbly
