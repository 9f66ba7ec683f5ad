#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "economy/loot/LootDropTable.hpp"
#include "economy/loot/LootDropTableChunkHolder.hpp"

namespace zorbly {

class Command;
class CommandDispatch;
class PRNG;

/// Every loot table of the game, filled by the configuration's commands and drawn by name,
/// optionally on a keyed random stream so that daily missions repeat exactly. A missing table
/// draws "none"; an empty one "".
class LootDropTableController {
public:
    using RandomKey = std::optional<std::string_view>;
    /// The pilots of a character block, in roster order; installed by the roster.
    using CharacterBlock = std::function<std::vector<std::string>(std::string_view block)>;

    static LootDropTableController& instance();
    static void registerCommands(CommandDispatch& dispatch);
    static void setCharacterBlockLookup(CharacterBlock lookup);

    // Draws: each first points the controller at the key's stream, the default one for none. The
    // key drawn is a view of the table's row (or of "none"), good until that table next changes.
    std::string_view dropLoot(std::string_view tableName, RandomKey randomKey = std::nullopt);
    std::string_view dropLootFromBag(std::string_view tableName, RandomKey randomKey = std::nullopt);
    std::string_view dropChunkedLoot(std::string_view tableName, int chunkValue,
                                     RandomKey randomKey = std::nullopt);
    std::string_view dropChunkedLootFromBag(std::string_view tableName, int chunkValue,
                                            RandomKey randomKey = std::nullopt);
    LootDropTable* chunkedTableWithNameAndValue(std::string_view tableName, int chunkValue);

    // Key lists: none for a missing table.
    const std::vector<std::string>* allLootInTable(std::string_view tableName);
    const std::vector<std::string>* allLootInChunkedTable(std::string_view tableName, int chunkValue);
    std::optional<std::vector<std::string>> allLootEntriesInChunkedTables(std::string_view tableName);
    bool tableExists(std::string_view tableName) const;

    void resetBag(std::string_view tableName);
    void resetChunkedBag(std::string_view tableName, int chunkValue);
    /// Forgets every table's last pick and empties every bag: a daily mission starts afresh.
    void ResetAllLastPicks();

    void AdjustLootMultiplier(std::string_view tableName, std::string_view lootKey, float multiplier,
                              bool keepMultiplier);
    void AdjustLootMultiplierWithAltKey(std::string_view tableName, std::string_view alternateLootKey,
                                        float multiplier, bool keepMultiplier);
    void AdjustLootMultiplierInChunkedTable(std::string_view tableName, std::string_view lootKey,
                                            float multiplier, bool keepMultiplier);
    void AddAlternateLootKey(std::string_view tableName, std::string_view lootKey,
                             std::string alternateLootKey);
    void ResetTableMultipliers(std::string_view tableName);

    void addLootEntry(std::string_view tableName, std::string lootKey, int weight);
    void addChunkedLootEntry(std::string_view tableName, int chunkValue, std::string lootKey, int weight);

    void SetPRNG(RandomKey key);
    PRNG* prng() const { return prng_; }
    /// Gives the bosses seen this run their boost back in "boss_spawn_table".
    void resetBossesSeen();

    // Command handlers.
    static void addLootEntry(Command& command);
    static void addChunkedLootEntry(Command& command);
    static void lootDrop(Command& command);
    static void adjustNewContentWeightings(Command& command);
    static void adjustPilotPrizeMachineWeighting(Command& command);

private:
    using Draw = std::string_view (LootDropTable::*)(PRNG&);
    std::string_view draw(LootDropTable* table, Draw how, std::string_view missing,
                          std::string_view tableName);
    LootDropTable* table(std::string_view tableName);
    LootDropTableChunkHolder* chunked(std::string_view tableName);
    PRNG& stream();
    float contentBoost(std::string_view contentId, float multiplier);

    std::unordered_map<std::string, LootDropTable> allTables;
    std::unordered_map<std::string, LootDropTableChunkHolder> chunkedTables;
    PRNG* prng_ = nullptr;
};

}  // namespace zorbly
