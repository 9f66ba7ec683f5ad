/*
 * Runs one step of a quest: chooseMission picks the step's mission, and executeCommand carries out
 * a step that is a command instead. A choice goes by listType to one of six ways of picking, which
 * end either in a mission looked up by name or in a draw among the current quest's missions that
 * carry a set of tags. The random picks go through selectionKey. chooseMission returns null for a
 * command step, so the caller has to look at isCommand and run executeCommand itself. Commands
 * take effect through command lines, notifications, panel calls and calls on the playlist.
 */
#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/LocalizationController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/PlaylistNeighbours.hpp"
#include "game/playlist/QuestDefinition.hpp"

namespace zorbly {

namespace {

constexpr const char* selectionKey = QuestDefinition::MISSION_SELECTION_RANDOM_KEY;

// Null when there is no DeterministicController; drawOne and chooseFromList then return null
// themselves rather than draw from elsewhere.
PRNG* selectionStream() {
    DeterministicController* streams = DeterministicController::instance();
    return streams ? &streams->RandomForKey(selectionKey) : nullptr;
}

// Null when the list is empty or there is no stream. An empty list returns before Range is called,
// so it uses up no number. The index relies on Range leaving out its upper bound: three entries
// give 0, 1 or 2.
template <class T>
T* drawOne(const std::vector<T*>& from) {
    PRNG* stream = selectionStream();
    if (from.empty() || !stream) return nullptr;
    return from[static_cast<std::size_t>(stream->Range(0, static_cast<int>(from.size())))];
}

// The lists below are kept from draw to draw, and read before the next draw.

/// The missions that carry every tag, in a list kept for it.
const std::vector<MissionDefinition*>& carryingAll(const std::vector<MissionDefinition*>& missions,
                                                   std::span<const std::string> tags) {
    // One list per thread, cleared and refilled at each call, so a reference from an earlier call
    // shows the new content. Copy the list if two results are needed together.
    thread_local std::vector<MissionDefinition*> matching;
    matching.clear();
    for (MissionDefinition* mission : missions)
        if (playlist::missionMatchesTags(*mission, tags)) matching.push_back(mission);
    return matching;
}

/// The pieces between commas, in a list kept for it.
const std::vector<std::string>& splitAtCommas(std::string_view text) {
    // A list apart from the one in carryingAll, so that function can read these pieces as its tags
    // while it fills its own.
    thread_local std::vector<std::string> parts;
    Tarnwick::TextRoom::resize(parts, 0);
    std::size_t start = 0;
    // For "boss,night" the loop finds the comma at 4, appends "boss" and moves start to 5; the
    // line after the loop appends "night".
    for (std::size_t cut; (cut = text.find(',', start)) != std::string_view::npos; start = cut + 1)
        Tarnwick::TextRoom::append(parts, text.substr(start, cut - start));
    // The last piece has no comma behind it. It is appended even when empty, so "boss," gives
    // "boss" and an empty piece, and an empty text gives one empty piece.
    Tarnwick::TextRoom::append(parts, text.substr(start));
    return parts;
}

// Two items a and b come out as ["a","b"], and no items as [].
std::string quotedList(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ",\"" : "\"") + items[i] + "\"";
    return text + "]";
}

// Without an object the observers get an empty value.
void post(std::string_view name, const engine::Value& object = {}) {
    Tarnwick::NotificationServer::instance().postNotification(name, object);
}

void hook(std::string_view text) { playlist::logNewMissionName(text); }

// Takes the value as a position in the name table, so it suits enums numbered from 0 without gaps,
// with the table in the same order. A value beyond the table, or a negative one, which the cast
// makes very large, is written as its number: for MultiListType, 4 gives "lootBag" and 9 gives
// "9".
template <class E>
std::string nameOf(E value) {
    const auto names = enumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index].name) : std::to_string(static_cast<int>(value));
}

}  // namespace

// Entry n must hold value n, because nameOf picks the name by position and not by the number
// beside it.
std::span<const engine::EnumName> enumNames(MultiListType) {
    static constexpr engine::EnumName names[] = {{"list", 0},    {"lootTable", 1},
                                                 {"tags", 2},    {"chunkedLootTable", 3},
                                                 {"lootBag", 4}, {"chunkedLootBag", 5}};
    return names;
}

// Names the commands executeCommand handles: a new command needs an entry here as well as a case
// there.
std::span<const engine::EnumName> enumNames(QuestCommandBlockType) {
    static constexpr engine::EnumName names[] = {{"raw", 0},
                                                 {"lootChange", 1},
                                                 {"dropPowerupOnEnemy", 2},
                                                 {"dropPowerupInScene", 3},
                                                 {"showStatusBanner", 4},
                                                 {"forceGameOver", 5},
                                                 {"postNotification", 6},
                                                 {"autoDropPowerups", 7},
                                                 {"showPanel", 8},
                                                 {"hidePanel", 9},
                                                 {"startNewQuest", 10},
                                                 {"startNewQuestByName", 11},
                                                 {"dropCollectableOnEnemy", 12},
                                                 {"dropCollectableInScene", 13},
                                                 {"autoDropCollectables", 14}};
    return names;
}

// Which fields matter depends on isCommand, listType and commandType. Some serve more than one
// kind of step: statusBanner is the key of the banner's text for showStatusBanner, and the panel's
// name for showPanel and hidePanel.
void MissionList::describe(engine::Type<MissionList>& type) {
    type.field<&MissionList::isCommand>("isCommand")
        .field<&MissionList::commandType>("commandType")
        .field<&MissionList::coinDropTable>("coinDropTable")
        .field<&MissionList::powerupDropTable>("powerupDropTable")
        .field<&MissionList::statusBanner>("statusBanner")
        .field<&MissionList::notification>("notification")
        .field<&MissionList::questName>("questName")
        .field<&MissionList::powerupDropInterval>("powerupDropInterval")
        .field<&MissionList::powerupDropIntervalRandomness>("powerupDropIntervalRandomness")
        .field<&MissionList::repeatCount>("repeatCount")
        .field<&MissionList::listType>("listType")
        .field<&MissionList::missions>("missions")
        .field<&MissionList::lootTable>("lootTable")
        .field<&MissionList::tags>("tags")
        .field<&MissionList::command>("command")
        .field<&MissionList::commandWaitTime>("commandWaitTime")
        .field<&MissionList::chunkedCounter>("chunkedCounter");
}

// Null comes back for a command step and also when the choice finds nothing, so null alone does
// not tell the two apart; isCommand does.
MissionDefinition* MissionList::chooseMission(PlaylistController& playlist, QuestDefinition& quest,
                                              bool validationCheck) {
    // Counted before the command check, so command steps and validation passes raise it too.
    ++missionCounter;
    // A validation pass leaves the quest's repeat index alone. Otherwise an index of 2 becomes 3,
    // for command steps as well.
    if (!validationCheck) quest.RepeatMIndex(quest.RepeatMIndex() + 1);
    if (isCommand) return nullptr;
    switch (listType) {
        case MultiListType::list:
            return chooseFromList(playlist);
        case MultiListType::lootTable:
            return chooseFromLootTable(playlist);
        case MultiListType::tags:
            return chooseFromTags(playlist);
        case MultiListType::chunkedLootTable:
            return chooseFromChunkedLootTable(playlist);
        case MultiListType::lootBag:
            return chooseFromLootBag(playlist);
        case MultiListType::chunkedLootBag:
            return chooseFromChunkedLootBag(playlist);
    }
    // Reached only when listType holds a number outside the six named kinds, since each case
    // returns.
    return playlist.startMission();
}

// Draws a name, not a mission, so a name listed twice among three holds two of the three indexes.
// missionWithName then searches the current quest's missions without regard to case and gives null
// when none has the name.
MissionDefinition* MissionList::chooseFromList(PlaylistController& playlist) {
    hook("<list>");
    PRNG* stream = selectionStream();
    if (missions.empty() || !stream) return nullptr;
    const std::string& name =
        missions[static_cast<std::size_t>(stream->Range(0, static_cast<int>(missions.size())))];
    return playlist.missionWithName(name);
}

// The table yields a mission's name, which is looked up as for a plain list. No stream is fetched
// here: selectionKey goes to the loot controller.
MissionDefinition* MissionList::chooseFromLootTable(PlaylistController& playlist) {
    hook("<table>");
    return playlist.missionWithName(LootDropTableController::instance().dropLoot(lootTable, selectionKey));
}

// Uses the lootTable field for the bag as well, so one field serves all four loot kinds.
MissionDefinition* MissionList::chooseFromLootBag(PlaylistController& playlist) {
    hook("<bag>");
    return playlist.missionWithName(
        LootDropTableController::instance().dropLootFromBag(lootTable, selectionKey));
}

// A mission must carry all of the step's tags to enter the draw: for boss and night, one with boss
// alone is left out. When none qualifies the result is null, with no fallback to the start
// mission.
MissionDefinition* MissionList::chooseFromTags(PlaylistController& playlist) {
    hook("<tags>");
    return drawOne(carryingAll(playlist.missionsForCurrentQuest(), tags));
}

// Chunk entries are split at commas only: a blank after a comma stays part of the next tag.
MissionDefinition* MissionList::drawFromChunk(PlaylistController& playlist, std::string_view chunk) {
    return drawOne(carryingAll(playlist.missionsForCurrentQuest(), splitAtCommas(chunk)));
}

// The drop here is a set of tags between commas rather than a mission's name. The counter's value
// goes in as it stands, without the scaling of difficultyForCountType: with chunkedCounter on
// questCount and four quests counted, the table is asked for 4.
MissionDefinition* MissionList::chooseFromChunkedLootTable(PlaylistController& playlist) {
    const int value = playlist.valueForCountType(chunkedCounter);
    hook("<chunked table>");
    const std::string_view chunk =
        LootDropTableController::instance().dropChunkedLoot(lootTable, value, selectionKey);
    const auto& matching = carryingAll(playlist.missionsForCurrentQuest(), splitAtCommas(chunk));
    // drawOne would return null for an empty list too; leaving here keeps the second label from
    // being logged when there is nothing to select from.
    if (matching.empty()) return nullptr;
    hook("selecting random element from filtered list");
    return drawOne(matching);
}

// The bag form of chooseFromChunkedLootTable. It goes through drawFromChunk and leaves the empty
// case to drawOne.
MissionDefinition* MissionList::chooseFromChunkedLootBag(PlaylistController& playlist) {
    hook("<chunked bag>");
    const int value = playlist.valueForCountType(chunkedCounter);
    return drawFromChunk(
        playlist, LootDropTableController::instance().dropChunkedLootFromBag(lootTable, value, selectionKey));
}

// Carries out the step's command at once; commandWaitTime is not read here. The log lines that
// join in a field ask LogsInformation first, so that text is not built when it is not wanted,
// while the fixed lines go without the check.
void MissionList::executeCommand(PlaylistController& playlist) {
    using Tarnwick::VDebug;
    switch (commandType) {
        case QuestCommandBlockType::raw:
            if (!command.empty()) CommandDispatch::splitAndExecute(command);
            break;
        case QuestCommandBlockType::lootChange: {
            // A line is copied into its queue before it runs, so one kept text serves both.
            thread_local std::string line;
            // Tabs stand between the parts of the line, because the setting's name holds spaces
            // itself. With powerupDropTable "rare" the line ends in a tab and "rare". assign
            // starts the text afresh, so the coin line carries nothing over from this one.
            CommandDispatch::execute(
                line.assign("setconfig\tpowerup drop loot table\t").append(powerupDropTable));
            CommandDispatch::execute(line.assign("setconfig\tcoin drop loot table\t").append(coinDropTable));
            VDebug::Log("[QUEST] Change loot table");
            break;
        }
        case QuestCommandBlockType::dropPowerupOnEnemy:
            post("MarkNextEnemyForPowerupNotification");
            VDebug::Log("[QUEST] Mark Next Enemy for Powerup");
            break;
        case QuestCommandBlockType::dropPowerupInScene:
            post("SpawnPowerupNotification");
            VDebug::Log("[QUEST] Spawn Powerup In Scene");
            break;
        case QuestCommandBlockType::showStatusBanner: {
            if (VDebug::LogsInformation()) VDebug::Log("[QUEST] Show Banner: " + statusBanner);
            thread_local std::string text;  // put together in room kept from banner to banner
            thread_local engine::Value status;
            // statusBanner is a lookup key here, not the text shown: the localized string is what
            // travels with the notification.
            post("ShowStatusBannerNotification",
                 status.assignText(LocalizationController::stringForKeyInto(statusBanner, text)));
            break;
        }
        case QuestCommandBlockType::forceGameOver:
            VDebug::Log("[QUEST] Force game over");
            CommandDispatch::execute("endplayer");
            break;
        case QuestCommandBlockType::postNotification:
            if (VDebug::LogsInformation()) VDebug::Log("[QUEST] Post notification: " + notification);
            // Sends the name alone. A notification that has to carry data needs a case of its own,
            // as startNewQuestByName has.
            post(notification);
            break;
        case QuestCommandBlockType::autoDropPowerups:
            VDebug::Log("[QUEST] Starting the auto drop powerups");
            playlist.startPowerupAutoDropper(powerupDropInterval, powerupDropIntervalRandomness);
            break;
        case QuestCommandBlockType::showPanel:
            if (VDebug::LogsInformation()) VDebug::Log("[QUEST] Showing Panel " + statusBanner);
            playlist::showPanel(statusBanner, 0.1f);
            break;
        case QuestCommandBlockType::hidePanel:
            if (VDebug::LogsInformation()) VDebug::Log("[QUEST] Hiding Panel " + statusBanner);
            playlist::hidePanel(statusBanner);
            break;
        case QuestCommandBlockType::startNewQuest:
            // PlaylistController::bootstrap subscribes startNewQuest under this name, so the two
            // strings must stay the same.
            post("StartNewQuestNotification");
            VDebug::Log("[QUEST] Start New Quest");
            break;
        case QuestCommandBlockType::startNewQuestByName: {
            thread_local engine::Value name;  // kept: the quest's name is written over the last
            // The quest's name travels as the value, and the controller's startNewQuestByName
            // receives it. This string too must match the one in bootstrap.
            post("StartNewQuestByNameNotification", name.assignText(questName));
            if (VDebug::LogsInformation()) VDebug::Log("[QUEST] Start New Quest By Name : " + questName);
            break;
        }
        case QuestCommandBlockType::dropCollectableOnEnemy:
            post("MarkNextEnemyForCollectableNotification");
            VDebug::Log("[QUEST] Mark Next Enemy for Collectable");
            break;
        case QuestCommandBlockType::dropCollectableInScene:
            post("SpawnCollectableNotification");
            VDebug::Log("[QUEST] Spawn Collectable In Scene");
            break;
        case QuestCommandBlockType::autoDropCollectables:
            VDebug::Log("[QUEST] Starting the auto drop collectables");
            // Reads the same two interval fields as autoDropPowerups, so a change to what they
            // mean reaches both commands.
            playlist.startCollectableAutoDropper(powerupDropInterval, powerupDropIntervalRandomness);
            break;
    }
}

// Writes the kind, then what it draws from: a tags step with boss and night ends in
// type:tags["boss","night"]. The default case takes the four loot kinds, which all draw from
// lootTable.
std::string MissionList::description() const {
    std::string text = " type:" + nameOf(listType);
    switch (listType) {
        case MultiListType::list:
            return text + quotedList(missions);
        case MultiListType::tags:
            return text + quotedList(tags);
        default:
            return text + lootTable;
    }
}

// Tells whether the step is a command and nothing more: a command step gives subQuest, a tab,
// command:True and a last tab.
std::string MissionList::dumpToString() const {
    return std::string("subQuest\tcommand:") + (isCommand ? "True" : "False") + "\t";
}

}  // namespace zorbly
