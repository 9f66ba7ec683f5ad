// The configuration's loot commands, and the weightings kept in the player's values.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
// Empty until setCharacterBlockLookup fills it; until then adjustPilotPrizeMachineWeighting
// returns without touching a table.
const engine::PerWorld<LootDropTableController::CharacterBlock> characterBlock;

/// The line's last token as a float in the invariant culture; none when it is no number.
std::optional<float> lastTokenAsFloat(const Command& command) {
    // back() needs at least one token, so both callers check argCount before they come here.
    return engine::text::parseFloat(command.argList.back());
}

// Put together in room kept from call to call.
const std::string& lastMultiplierKey(std::string_view contentId) {
    // The returned reference is to a per-thread buffer that the next call overwrites, so use it up
    // before asking for another key. The release version is part of the key: a boost stored under
    // one major version is not found under the next, and contentBoost starts over.
    thread_local std::string key;
    key.assign(contentId).append("_lastMultiplier").append(ConfigurationController::majorReleaseVersion());
    return key;
}

constexpr std::string_view bossSpawnTable = "boss_spawn_table";
}  // namespace

void LootDropTableController::registerCommands(CommandDispatch& dispatch) {
    // The lambdas pick the Command& overload, since these two names also have a member form that
    // takes plain values.
    dispatch.registerFunction("lootEntry", [](Command& c) { addLootEntry(c); });
    dispatch.registerFunction("chunkedLootEntry", [](Command& c) { addChunkedLootEntry(c); });
    dispatch.registerFunction("lootDrop", lootDrop);
    dispatch.registerFunction("adjustWeighting", adjustNewContentWeightings);
    dispatch.registerFunction("adjustWeightingPilots", adjustPilotPrizeMachineWeighting);
}

void LootDropTableController::setCharacterBlockLookup(CharacterBlock lookup) {
    *characterBlock = std::move(lookup);
}

void LootDropTableController::addLootEntry(std::string_view tableName, std::string lootKey, int weight) {
    if (weight == Command::missingInt) VDebug::LogError("the points are in error");
    // operator[] creates the table with its first accepted entry. A table whose entries all have a
    // weight of 0 or less is therefore never made, and lookups treat it as missing.
    if (weight > 0) return allTables[std::string(tableName)].addEntry(std::move(lootKey), weight);
    VDebug::Log(fmt::format("Low Loot Entry: {} : {} : {}", tableName, lootKey, weight));
}

void LootDropTableController::addChunkedLootEntry(std::string_view tableName, int chunkValue,
                                                  std::string lootKey, int weight) {
    if (chunkValue == Command::missingInt) VDebug::LogError("the chunkValue is in error");
    if (weight == Command::missingInt) VDebug::LogError("the points is in error");
    // The threshold, too, comes into being only with a positive weight. If all entries for
    // threshold 10 weigh 0, a value of 7 goes on to the next higher threshold that has one.
    if (weight > 0)
        return chunkedTables[std::string(tableName)].addEntry(std::move(lootKey), weight, chunkValue);
    VDebug::Log(fmt::format("Low Loot Entry: {} : {} : {} : {}", tableName, lootKey, chunkValue, weight));
}

void LootDropTableController::addLootEntry(Command& command) {
    // argCount includes the command word at index 0, so three arguments make 4.
    if (command.argCount() < 4)
        return command.setError("syntax error. lootEntry <tableName> <lootKey> <chancePoints>");
    instance().addLootEntry(*command[1], *command[2], command.intForArg(3));
}

void LootDropTableController::addChunkedLootEntry(Command& command) {
    if (command.argCount() < 5)
        return command.setError(
            "syntax error. chunkedLootEntry <tableName> <chunk> <lootKey> <chancePoints>");
    instance().addChunkedLootEntry(*command[1], command.intForArg(2), *command[3], command.intForArg(4));
}

void LootDropTableController::lootDrop(Command& command) {
    if (command.argCount() < 3) return command.setError("syntax error. lootDrop <tableName> <variableName>");
    // The drawn key is a view into the table, so it is copied into a string before being handed
    // on. No random key is given, so the draw uses the default stream, and a missing table puts
    // "none" in the variable.
    EnvironmentController::addEnvironmentValueForKey(std::string(instance().dropLoot(*command[1])),
                                                     *command[2]);
}

// The boost of new content for this release: the first sighting stores it, later ones keep
// whatever the boss controller has lowered it to, never below 1.
float LootDropTableController::contentBoost(std::string_view contentId, float multiplier) {
    PlayerStore& player = PlayerStore::current();
    const std::string& key = lastMultiplierKey(contentId);
    const float stored = player.floatForKey(key);
    // Zero or less counts as not stored yet. With a multiplier of 3, a stored 0 gives 3 and writes
    // it, a stored 2.2 is used as it is without a write, and a stored 0.5 is raised to 1 and
    // written back.
    const float used = stored <= 0 ? multiplier : std::max(stored, 1.0f);
    if (used != stored) player.setFloatForKey(key, used);
    return used;
}

void LootDropTableController::adjustNewContentWeightings(Command& command) {
    if (command.argCount() < 7)
        return command.setError(
            "syntax error. adjustWeighting <lootKey> <contentId> <tableName> <unused> <unused> <multiplier>");
    const std::optional<float> multiplier = lastTokenAsFloat(command);
    if (!multiplier) return command.setError("adjustWeighting: the multiplier is not a number");
    // A multiplier of 1 or less ends the command here, before the stored boost is read and before
    // the alternate key is attached.
    if (*multiplier <= 1) return;
    LootDropTableController& loot = instance();
    const std::string& lootKey = *command[1];
    const std::string& tableName = *command[3];
    // The command's own multiplier counts only while no boost is stored for this content; after
    // that contentBoost returns the stored value instead.
    loot.AdjustLootMultiplier(tableName, lootKey, loot.contentBoost(*command[2], *multiplier), true);
    // Ties the content id to the loot row, which is how resetBossesSeen finds a boss's row through
    // entryWithAltKey.
    loot.AddAlternateLootKey(tableName, lootKey, *command[2]);
}

void LootDropTableController::adjustPilotPrizeMachineWeighting(Command& command) {
    if (command.argCount() < 6)
        return command.setError(
            "syntax error. adjustWeightingPilots <characterBlock> <tableName> <unused> <unused> "
            "<multiplier>");
    const std::optional<float> multiplier = lastTokenAsFloat(command);
    if (!multiplier) return command.setError("adjustWeightingPilots: the multiplier is not a number");
    if (*multiplier <= 1 || !*characterBlock) return;
    // Pilots get the multiplier straight from the command, with no stored boost involved, and in
    // each threshold's table that holds them.
    for (const std::string& pilot : (*characterBlock)(*command[1]))
        instance().AdjustLootMultiplierInChunkedTable(*command[2], pilot, *multiplier, true);
}

void LootDropTableController::resetBossesSeen() {
    PlayerStore& player = PlayerStore::current();
    const std::string* held = player.textForKey("bossesSeen");
    if (!held || held->empty()) return;
    thread_local std::string seen;  // a copy in kept room: the boosts write the store
    seen.assign(*held);
    LootDropTable* bosses = table(bossSpawnTable);
    EnvironmentController::forEachConfigPiece(seen, [&](std::string_view id) {
        if (id.empty()) return;
        // The boost is fetched before the row is looked for, so an id with nothing stored gets a 1
        // in the player's values even when the table or its row is missing.
        const float boost = contentBoost(id, 1);
        LootEntry* row = bosses ? bosses->entryWithAltKey(id) : nullptr;
        if (!row) return;
        // The row's fields are written directly here rather than through an adjusting method of
        // the table, so the table has to be told with markDirty that a row has changed.
        row->pointsMultiplier = boost;
        row->keepMultiplier = true;
        bosses->markDirty();
    });
    // Cleared only after the whole list is worked through, so that the next call does not handle
    // the same bosses again.
    player.setTextForKey("bossesSeen", "");
}

}  // namespace zorbly
