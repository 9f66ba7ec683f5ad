/*
 * Copies player values to the cloud and merges cloud values back into the local save. A push
 * writes the fixed records first, then the item unlocks, and hands the grouped keys and
 * achievements to a routine that spreads them over frames. Each cloud key starts with a mark for
 * its kind, and the merge picks its rule by that mark: flags only turn on, integers only rise,
 * texts are replaced and tickets go to the ledger. Writes depend on the store taking them, and
 * most also on the cloud having been loaded.
 */
#include <algorithm>
#include <array>

#include "config/PersistentStorage.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/player/PlayerCloud.hpp"
#include "economy/player/VantorCurrency.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace AsciiCase = Tarnwick::AsciiCase;
using Tarnwick::JsonArray;
using Tarnwick::JsonObject;
using Tarnwick::JsonValue;
using Tarnwick::MathfExtensions;
using Tarnwick::VDebug;

namespace {
PlayerCloud& cloud() { return PlayerCloud::current(); }

// The kind picks the setter that pushes a record, and so the mark put before its key: "b" for a
// flag, "i" for an integer, "s_" for a text and "t" for tickets. cloudSaveDidChange reads the same
// marks, so a new kind needs a branch there as well as in saveToCloudStore.
enum class Record { flag, integer, text, tickets };

/// The records of every push, in order; item unlocks, groups and achievements follow them.
struct CloudRecord {
    Record kind;
    std::string_view key;
};
// The length must match the list: a larger number would compile and add records of kind flag with
// an empty key.
constexpr std::array<CloudRecord, 16> pushedRecords{{
    {Record::flag, "hasSeenTutorial"},
    {Record::integer, "numberOfTutorialPanelsSeen"},
    {Record::integer, "playerTopScore"},
    {Record::integer, "playerTotalMysteryBoxesUnlocked"},
    {Record::integer, "playerTotalFreeGifts"},
    {Record::integer, "playerTopBallScore"},
    {Record::flag, "playerHasPurchasedItem"},
    {Record::integer, "dailyRewardsUnlocked"},
    {Record::text, "last daily reward time"},
    {Record::text, "legacyadremoval"},
    {Record::tickets, "playergoldentickets"},
    {Record::tickets, "playerGoldenTicketVantorCurrency"},
    {Record::flag, "hasReceivedFirstTimeTicketsGift"},
    {Record::flag, "coinMachineIsAvailable"},
    {Record::flag, "PlayerIsOnNewCloudSaveSystem"},
    {Record::flag, "goldenTicketsConverted"},
}};

constexpr std::string_view ledgerKey = "playerGoldenTicketVantorCurrency";

}  // namespace

/// A group of player keys carried by one cloud record.
struct KeyValueGroup {
    struct KeyValue {
        std::string key, value;
    };
    std::string groupKey;
    std::vector<KeyValue> groupedKeyValues;

    // A key without a stored value is left out, so the record holds no pair for it.
    void storeKeyAndValue(const std::string& key) {
        const std::optional<std::string> value = EconomyController::playerStringForKey(key);
        if (value) groupedKeyValues.push_back({key, *value});
    }
    std::string json() const {
        JsonArray pairs;
        for (const KeyValue& entry : groupedKeyValues) {
            JsonObject pair;
            pair.set("key", entry.key);
            pair.set("value", entry.value);
            pairs.emplace_back(std::move(pair));
        }
        JsonObject record;
        record.set("groupKey", groupKey);
        record.set("groupedKeyValues", std::move(pairs));
        return Tarnwick::GenericsJSONParser::JsonEncode(JsonValue(std::move(record)));
    }
};

namespace {

/// Writes over `group` the group a player key belongs to in the cloud, or the empty text for none.
void groupForKey(std::string_view key, std::string& group) {
    // Cleared first, since callers reuse the text and several paths below return or fall through
    // without writing a group.
    group.clear();
    if (key.starts_with("goodguy_") && key.ends_with("unlocked")) {
        thread_local std::string pilot;  // kept, as the keys come by the hundred at every save
        pilot.assign(key);
        // Strips every "unlocked" and then every "_gold", so the plain and gold keys of one pilot
        // meet: "goodguy_x_goldunlocked" becomes "goodguy_x_gold" and then "goodguy_x", the same
        // as "goodguy_xunlocked".
        for (std::string_view part : {std::string_view("unlocked"), std::string_view("_gold")})
            for (std::size_t at; (at = pilot.find(part)) != std::string::npos;) pilot.erase(at, part.size());
        const auto& lookup = EconomyNeighbours::current().pilot;
        // A pilot that the lookup does not know, or a missing lookup, leaves the group empty, and
        // the key is then neither grouped nor counted.
        const std::optional<PilotFacts> facts = lookup ? lookup(pilot) : std::nullopt;
        if (!facts) VDebug::LogWarning("We couldn't find the pilot - " + pilot);
        if (facts) group.assign(facts->characterBlock);
        return;
    }
    if (key.starts_with("itempack") && key.ends_with("unlocked")) {
        group.assign("itempack");
        return;
    }
    if (key.starts_with("dailymissioncompleted") || key.starts_with("dailymissionunlocked")) {
        // The first, second and fourth of the parts between dashes.
        std::array<std::string_view, 4> parts;
        // For "dailymissionunlocked-4-a-7" the parts are "dailymissionunlocked", "4", "a" and "7",
        // and the group becomes "dailymissionunlocked47". Text after a fourth dash is ignored.
        std::size_t count = 0;
        for (std::size_t start = 0; count < parts.size();) {
            const std::size_t found = key.find('-', start);
            parts[count++] = key.substr(start, found - start);
            if (found == std::string_view::npos) break;
            start = found + 1;
        }
        // A key with fewer than four parts belongs to no group.
        if (count == parts.size()) group.append(parts[0]).append(parts[1]).append(parts[3]);
    }
}

std::string groupForKey(std::string_view key) {
    std::string group;
    groupForKey(key, group);
    return group;
}

/// How many groups the player's keys fall into.
std::size_t cloudGroupCount(const PersistentStorage::Entries& entries) {
    // Kept, so that counting allocates nothing once warm.
    thread_local std::vector<std::string> names;
    thread_local std::string name;
    Tarnwick::TextRoom::resize(names, 0);
    for (const auto& [key, value] : entries) {
        groupForKey(key, name);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            Tarnwick::TextRoom::append(names, name);
    }
    return names.size();
}

/// The frames `EconomyController::storeCloudKeys` takes: one for every ten groups and every ten
/// achievements, and one between them.
engine::Routine framesOfStoringCloudKeys(std::size_t groups, std::size_t achievements) {
    // Rounds both counts up to whole tens: 25 groups and 12 achievements take 3 + 1 + 2 = 6
    // frames. This has to follow the waits in storeCloudKeys, or the two paths of
    // workOutCloudGroupedKeyValuesToStore would last differently.
    const std::size_t frames = (groups + 9) / 10 + 1 + (achievements + 9) / 10;
    for (std::size_t i = 0; i < frames; ++i) co_await engine::nextFrame();
}

/// The cloud's key of a record: its kind's mark and the record's own key, put together in a text
/// kept for it. Good until the next call.
std::string_view cloudKey(std::string_view mark, std::string_view key) {
    // The key must not be a view of an earlier result, because assign rewrites this text before
    // append reads the key.
    thread_local std::string text;
    text.assign(mark).append(key);
    return text;
}

/// The model's field that mirrors an int record, when there is one.
int* mirroredField(EconomyController& model, std::string_view key) {
    // Lowered so that the match holds whatever the case of the cloud's key. An integer record
    // without a field here is still merged into the store.
    const std::string lowered = AsciiCase::lowered(key);
    if (lowered == "playertopscore") return &model._playerTopScore;
    if (lowered == "playertopballscore") return &model._playerTopBallScore;
    if (lowered == "playertotalmysteryboxesunlocked") return &model._playerTotalMysteryBoxesUnlocked;
    if (lowered == "playertotalfreegifts") return &model._playerTotalFreeGifts;
    return nullptr;
}
}  // namespace

// ---- The push ----------------------------------------------------------------------------------------

bool EconomyController::cloudIsLoaded() const { return cloud().loadedFromCloud(); }

// Flags, integers and texts are skipped one by one while the cloud is not loaded, so a call made
// too early does no harm but pushes little. The last step only starts a routine: grouped records
// are still being written when this returns.
void EconomyController::saveToCloudStore() {
    for (const CloudRecord& record : pushedRecords) {
        switch (record.kind) {
            case Record::flag:
                setCloudBool(record.key);
                break;
            case Record::integer:
                setCloudInt(record.key);
                break;
            case Record::text:
                setCloudString(record.key);
                break;
            case Record::tickets:
                setCloudTickets(record.key);
                break;
        }
    }
    saveBoostsToCloud();
    setCloudString("segc");
    workOutCloudGroupedKeyValuesToStore();
}

// Waits for the cloud to be loaded, as an earlier write could replace a record that has not been
// merged yet. The integer and text setters keep the same rule.
void EconomyController::setCloudBool(std::string_view key) {
    if (cloudIsLoaded() && cloud().takesWrites())
        cloud().setString(cloudKey("b", key), playerStringForKey(key));
}

void EconomyController::setCloudInt(std::string_view key) {
    if (cloudIsLoaded() && cloud().takesWrites())
        cloud().setString(cloudKey("i", key), playerStringForKey(key));
}

void EconomyController::setCloudString(std::string_view key) {
    if (cloudIsLoaded() && cloud().takesWrites())
        cloud().setString(cloudKey("s_", key), playerStringForKey(key));
}

// Tickets wait for the wallet's first change instead of for the load, so an untouched wallet does
// not write over the cloud's tickets.
void EconomyController::setCloudTickets(std::string_view key) {
    if (cloud().takesWrites() && playerFlagForKey("TicketWalletHasChangedForFirstTime"))
        cloud().setString(cloudKey("t", key), playerStringForKey(key));
}

// Writes both ticket records without asking whether the wallet has changed, for the migration,
// which has just emptied the cloud.
void EconomyController::pushTicketRecords() {
    if (!cloud().takesWrites()) return;
    for (std::string_view key : {std::string_view("playergoldentickets"), ledgerKey})
        cloud().setString(cloudKey("t", key), playerStringForKey(key));
}

void EconomyController::saveBoostsToCloud() {
    if (!stateHolder_) return;
    // The cloud is a store of its own: writing to it leaves these entries as they are.
    for (const auto& [key, value] : stateHolder_->entries())
        if (key.starts_with("item_") && key.ends_with("unlocked")) setCloudBool(key);
}

void EconomyController::workOutCloudGroupedKeyValuesToStore() {
    // Gives the reference below something that outlives the call when there is no local store.
    static const PersistentStorage::Entries none;
    const PersistentStorage::Entries& entries = stateHolder_ ? stateHolder_->entries() : none;
    if (!cloud().takesWrites()) {
        // A store that keeps nothing is handed nothing, but the frames pass as if it were: the
        // order of the routines that run after depends on them.
        const auto& achievements = EconomyNeighbours::current().achievementGroupCount;
        // Counts the groups with the same groupForKey rule as the real push, so both take the same
        // number of frames.
        startRoutine(framesOfStoringCloudKeys(cloudGroupCount(entries), achievements ? achievements() : 0));
        return;
    }
    std::vector<KeyValueGroup> groups;
    for (const auto& [key, value] : entries) {
        const std::string name = groupForKey(key);
        if (name.empty()) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&name](const KeyValueGroup& candidate) {
            return candidate.groupKey == name;
        });
        // Groups keep the order in which their first key turns up. insert may move the vector's
        // contents, so the iterator it returns replaces the old one.
        if (group == groups.end()) group = groups.insert(groups.end(), KeyValueGroup{name, {}});
        group->storeKeyAndValue(key);
    }
    const auto& achievements = EconomyNeighbours::current().achievementGroupIds;
    startRoutine(
        storeCloudKeys(std::move(groups), achievements ? achievements() : std::vector<std::string>{}));
}

void EconomyController::setCloudGroupedKeys(const KeyValueGroup& groupedKeys) {
    if (cloud().takesWrites()) cloud().setString("g_" + groupedKeys.groupKey, groupedKeys.json());
}

// Both lists are taken by value because the routine outlives the call that starts it; references
// would dangle after the first wait.
engine::Routine EconomyController::storeCloudKeys(std::vector<KeyValueGroup> cloudKeyValueGroup,
                                                  std::vector<std::string> achievementIds) {
    for (std::size_t i = 0; i < cloudKeyValueGroup.size(); ++i) {
        setCloudGroupedKeys(cloudKeyValueGroup[i]);
        // Waits after items 0, 10, 20 and so on, so the first group is written alone and the
        // following ones in tens.
        if (i % 10 == 0) co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    for (std::size_t i = 0; i < achievementIds.size(); ++i) {
        setCloudString(achievementIds[i]);
        if (i % 10 == 0) co_await engine::nextFrame();
    }
}

// ---- The merge ---------------------------------------------------------------------------------------

void EconomyController::cloudSaveDidChange() {
    // The marks differ in their first letter, so the order of the tests does not matter. A key
    // with no known mark is logged and skipped.
    for (const std::string& key : cloud().cloudKeys()) {
        VDebug::Log("Cloud key is loading " + key);
        if (key.starts_with("b")) {
            mergeBoolFromCloud(key);
        } else if (key.starts_with("i")) {
            mergeIntFromCloud(key);
        } else if (key.starts_with("t")) {
            VDebug::Log("[EconomyController] Calling mergeTicketsFromCloud: " + key);
            mergeTicketsFromCloud(key);
        } else if (key.starts_with("g_")) {
            mergeGroupedKeys(key);
        } else if (key.starts_with("s_")) {
            mergeStringFromCloud(key);
        }
    }
}

// A false, absent or unreadable cloud value changes nothing, so an unlock made on this device
// survives a cloud that lacks it. substr drops the one-letter mark to give the player's key.
void EconomyController::mergeBoolFromCloud(std::string_view key) {
    if (MathfExtensions::parseBool(cloud().stringForKey(key))) setPlayerFlagForKey(key.substr(1), true);
}

// The larger number wins: 120 in the cloud against 90 here stores 120, while 90 against 120 leaves
// the save alone.
void EconomyController::mergeIntFromCloud(std::string_view key) {
    const std::string_view playerKey = key.substr(1);
    const int theirs = MathfExtensions::parseInt(cloud().stringForKey(key));
    if (theirs <= playerIntForKey(playerKey, 0)) return;
    setPlayerIntForKey(playerKey, theirs);
    // The field can be ahead of the stored text, so it is raised to the cloud's number and never
    // lowered.
    if (int* field = mirroredField(*this, playerKey)) *field = std::max(*field, theirs);
}

// Texts have no larger side, so any cloud text that is not empty replaces the local one. The mark
// "s_" is two letters long, hence substr(2).
void EconomyController::mergeStringFromCloud(std::string_view key) {
    const std::optional<std::string> theirs = cloud().stringForKey(key);
    if (theirs && !theirs->empty()) setPlayerStringForKey(key.substr(2), theirs);
}

// Reads what KeyValueGroup::json wrote. Text that does not parse, is no object or has no pairs is
// dropped whole, without touching the save.
void EconomyController::mergeGroupedKeys(std::string_view key) {
    const std::optional<std::string> text = cloud().stringForKey(key);
    if (!text) return;
    bool parsed = false;
    const JsonValue record = Tarnwick::GenericsJSONParser::JsonDecode(*text, parsed);
    if (!parsed || record.kind() != JsonValue::Kind::object) return;
    const JsonValue* pairs = record.asObject().find("groupedKeyValues");
    if (!pairs) return;
    for (const JsonValue& pair : pairs->asArray()) {
        const JsonValue* name = pair.asObject().find("key");
        const JsonValue* value = pair.asObject().find("value");
        // Like the single flags, a pair can only turn its key on. The group's name is not needed
        // here, as each pair carries its full player key.
        if (name && value && !name->asText().empty() && MathfExtensions::parseBool(value->asText()))
            setPlayerFlagForKey(name->asText(), true);
    }
}

// Handles the two ticket layouts: the old plain count is credited to the ledger, and the ledger's
// own record is merged into the local one.
void EconomyController::mergeTicketsFromCloud(std::string_view key) {
    const std::optional<std::string> theirs = cloud().stringForKey(key);
    if (key == "tplayergoldentickets") {
        const int a = MathfExtensions::parseInt(theirs);
        const int b = playerIntForKey("playergoldentickets", 0);
        if (a == 0 && b == 0) {
            VDebug::Log("[EconomyController] Ignoring ticket restore, old tickets are at 0.");
            return;
        }
        // Both counts are of the same old tickets, so the larger is credited, not the sum: 5 in
        // the cloud and 8 here credit 8.
        creditOldLayoutTickets(std::max(a, b));
        // The stored count and its field go to 0 together after the credit, so the local count is
        // not credited a second time.
        setPlayerIntForKey("playergoldentickets", 0);
        playerGoldenTicketAmount = 0;
        Tarnwick::NotificationServer::instance().postNotification("PlayerGoldenTicketsDidChange");
        VDebug::Log("[EconomyController] Moved old " + theirs.value_or("") +
                    " tickets over to the new system.");
    } else if (key == "tplayergoldenticketvantorcurrency") {
        playerGoldenTicket().MergeString(theirs);
        // Saved at once from the merged ledger, so the stored text matches it before observers of
        // the notification read it.
        setPlayerStringForKey(ledgerKey, playerGoldenTicket().SaveToString());
        Tarnwick::NotificationServer::instance().postNotification("PlayerGoldenTicketsDidChange");
        VDebug::Log("[EconomyController] Merged cloud tickets: " + theirs.value_or(""));
    } else {
        VDebug::Log("[EconomyController] Key not found: \"" + std::string(key) + "\"");
    }
}

bool EconomyController::isOnNewCloudSaveSystem() const { return playerFlagForKey(newCloudSaveSystemKey); }

// Asks for fresh cloud data and leaves the decision to finishOldCloudMigration, which tests the
// state after the delay and not at the time of this call.
void EconomyController::mergeOldCloudSystem() {
    cloud().forceRefresh();
    const engine::Ref<EconomyController> self(this);
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.3f, [self] {
        if (self) self->finishOldCloudMigration();
    });
}

void EconomyController::finishOldCloudMigration() {
    // Before the boot merge the cloud may hold this player's records on the new layout: removing
    // them then would lose progress until the next save. The next save tries again.
    if (!cloudIsLoaded() || isOnNewCloudSaveSystem()) return;
    // The cloud is emptied before the new records are written; the other way round would erase
    // them too.
    cloud().removeAllCloudKeys();
    // The flag is one of the pushed records, so it has to be set before saveToCloudStore for the
    // cloud to receive it. It also keeps the migration from running again.
    setPlayerFlagForKey(newCloudSaveSystemKey, true);
    saveToCloudStore();
    // saveToCloudStore skips tickets while the wallet has not changed, so a ledger that already
    // holds transactions is pushed here directly, or the emptied cloud would be left without it.
    if (!playerGoldenTicket().transactionList().empty()) pushTicketRecords();
}

}  // namespace zorbly
