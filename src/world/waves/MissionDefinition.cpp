/*
 * Runs a mission as a chain of slots. playWave asks a slot for its wave and starts it with a
 * callback that calls playWave for the next index; when the slots run out, the stored completion
 * is called. A slot finds its wave by name, by loot draw or by tags, and lends the wave its own
 * end conditions before play. lastIndexPlayed and lastWavePlayed record progress, which
 * continueMission and missionCompletionPercent read. The remaining code matches tags, validates
 * slots and converts slot lists to and from text for editing.
 */
#include "world/waves/MissionDefinition.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "config/CommandDispatch.hpp"
#include "config/TextHelpers.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/waves/MissionHooks.hpp"
#include "world/waves/WaveDefinition.hpp"
#include "world/waves/WaveStreams.hpp"

namespace zorbly {

ENGINE_REGISTER(MissionDefinitionHolder);

namespace {
// The draws made by chooseWave and chooseWaveFromTags all go through this one key, whether they
// pick a list index, a loot entry or a tagged wave.
constexpr std::string_view selectionKey = WaveList::WAVE_SELECTION_RANDOM_KEY;

// The comparison is exact, case included, and an empty wanted list is satisfied by anything.
bool containsAll(const std::vector<std::string>& own, std::span<const std::string> wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& tag) {
        return std::find(own.begin(), own.end(), tag) != own.end();
    });
}
}  // namespace

namespace {
// Whether some part of the name, lower-cased, is the tag.
bool nameHasTag(std::string_view name, std::string_view tag) {
    // Only the name's side is lowered, so the tag must arrive in lower case: "Fire" in a name
    // matches the tag "fire" but not the tag "Fire".
    const auto sameLowered = [](char part, char wanted) {
        return Tarnwick::AsciiCase::lower(part) == wanted;
    };
    for (std::size_t at = 0;;) {
        const std::size_t end = name.find('_', at);
        // The last part has no underscore after it, and npos as the length takes the rest of the
        // name. For "boss_fire" the parts are 0 to 3 and then everything from 5. A trailing
        // underscore leaves at equal to the name's size, where substr gives an empty part.
        const std::string_view part = name.substr(at, end == std::string_view::npos ? end : end - at);
        if (std::equal(part.begin(), part.end(), tag.begin(), tag.end(), sameLowered)) return true;
        if (end == std::string_view::npos) return false;
        at = end + 1;
    }
}
}  // namespace

bool holdsAllTags(const std::vector<std::string>& tags, std::string_view name,
                  std::span<const std::string> wanted) {
    // Explicit tags replace the name altogether; the two are not combined. The name is searched
    // only when there are no tags, and without building the list that tagsFromName would.
    if (!tags.empty()) return containsAll(tags, wanted);
    return std::all_of(wanted.begin(), wanted.end(),
                       [name](const std::string& tag) { return nameHasTag(name, tag); });
}

// "Boss_Fire_02" becomes "boss", "fire" and "02".
std::vector<std::string> tagsFromName(std::string_view name) {
    std::vector<std::string> tags;
    for (const std::string& part : text::split(name, "_")) tags.push_back(text::lowered(part));
    return tags;
}

// ---- Wave slots --------------------------------------------------------------------------------

void WaveList::describe(engine::Type<WaveList>& type) {
    type.field<&WaveList::listType>("listType")
        .field<&WaveList::waves>("waves")
        .field<&WaveList::lootTable>("lootTable")
        .field<&WaveList::tags>("tags")
        .field<&WaveList::command>("command")
        .field<&WaveList::commandWaitTime>("commandWaitTime")
        .field<&WaveList::chunkedCounter>("chunkedCounter");
    // The end conditions live in the WaveEnd base and are registered by its own helper, which is
    // why they are not in the list above.
    WaveEnd::describeFields(type);
}

// Null means that the slot gives no wave: an empty list, a draw of "none", no wave with the tags,
// or a type without a case here. Table and bag draws yield a wave name, while chunked draws yield
// tags to search by.
WaveDefinition* WaveList::chooseWave(PlaylistController& playlist) const {
    LootDropTableController& loot = LootDropTableController::instance();
    // The table's key and a chunk's tags are put together in room kept from wave to wave.
    thread_local std::string tableKey;
    // The result may refer to tableKey, so it holds only until the next call on this thread.
    const std::string& table = text::lowerInto(lootTable, tableKey);
    auto byName = [&](std::string_view drawn) -> WaveDefinition* {
        return text::equalsIgnoringCase(drawn, "none") ? nullptr : playlist.waveWithName(drawn);
    };
    auto chunkTags = [&](std::string_view drawn) {
        // A drawn chunk is a comma-separated list of tags: "boss,fire" looks for a wave that
        // matches both.
        thread_local std::vector<std::string> chunk;
        return chooseWaveFromTags(playlist, text::splitInto(drawn, ",", chunk));
    };
    // Tells the chunked draws how far the chosen count has got; the other types ignore it.
    const int counter = playlist.valueForCountType(chunkedCounter);
    switch (listType) {
        case MissionWaveType::list:
            if (waves.empty()) return nullptr;
            return playlist.waveWithName(
                waves[static_cast<std::size_t>(drawIndex(selectionKey, static_cast<int>(waves.size())))]);
        case MissionWaveType::lootTable:
            return byName(loot.dropLoot(table, selectionKey));
        case MissionWaveType::lootBag:
            return byName(loot.dropLootFromBag(table, selectionKey));
        case MissionWaveType::tags:
            return chooseWaveFromTags(playlist, tags);
        case MissionWaveType::chunkedLootTable:
            return chunkTags(loot.dropChunkedLoot(table, counter, selectionKey));
        case MissionWaveType::chunkedLootBag:
            return chunkTags(loot.dropChunkedLootFromBag(table, counter, selectionKey));
        // Command slots end up here; playWave and validationPass deal with them before asking for
        // a wave.
        default:
            return nullptr;
    }
}

WaveDefinition* WaveList::chooseWaveFromTags(PlaylistController& playlist,
                                             std::span<const std::string> tags) {
    thread_local std::vector<WaveDefinition*> matches;  // kept from draw to draw
    // The buffer still holds the pointers of the previous draw on this thread.
    matches.clear();
    for (WaveDefinition* wave : playlist.allWaves())
        if (wave && wave->matchesTags(tags)) matches.push_back(wave);
    // Returns before drawIndex is called, so an index is never drawn from an empty set.
    if (matches.empty()) return nullptr;
    return matches[static_cast<std::size_t>(drawIndex(selectionKey, static_cast<int>(matches.size())))];
}

// Copies only the WaveEnd part of the slot and leaves the wave's other fields as they are. The
// wave object itself is changed, so a wave used by two slots carries the conditions of whichever
// slot set them last; they have to be set again before each play.
void WaveList::setWaveExitTrigger(WaveDefinition& wave) const { static_cast<WaveEnd&>(wave) = *this; }

std::string WaveList::description(PlaylistController&) const {
    std::string text = " type:" + std::string(nameOf(listType)) + " ";
    switch (listType) {
        case MissionWaveType::chunkedLootTable:
        case MissionWaveType::chunkedLootBag:
            return text + lootTable + listForm(tags);
        case MissionWaveType::lootTable:
        case MissionWaveType::lootBag:
            return text + lootTable;
        case MissionWaveType::tags:
            return text + listForm(tags);
        case MissionWaveType::list:
            return text + listForm(waves);
        case MissionWaveType::command:
            return text + command;
    }
    return text;
}

std::string WaveList::dumpToString() const {
    // A command slot has no end conditions to print, so its row stops here.
    if (listType == MissionWaveType::command)
        return fmt::format("command\t[{}]\t{:.2f}", text::trim(command), commandWaitTime);
    std::string text;
    if (listType == MissionWaveType::list)
        text = "list\t" + (waves.empty() ? std::string() : waves.front()) + "\t";
    if (listType == MissionWaveType::lootTable) text = "lootTable\t" + lootTable + "\t";
    if (listType == MissionWaveType::tags) text = "tags\t" + listForm(tags) + "\t";
    text += std::string(nameOf(waveEndTriggerType)) + "\t";
    switch (waveEndTriggerType) {
        case WaveEndTriggerType::lessThanHealth:
            text += fmt::format("{:.2f}\t", minimumHealth.value);
            break;
        case WaveEndTriggerType::lessThanUnits:
            text += fmt::format("{}\t", minimumUnits.value);
            break;
        case WaveEndTriggerType::timedWave:
            text += fmt::format("{:.2f}\t", waveTime.value);
            break;
    }
    // Three flag characters, with a dash for each one that is off. A forced exit, no shortcut and
    // a maxWaveTime of -1 give "F-I". The "I" stands in for the time, which is written only when
    // it is zero or more.
    text += std::string(forceExit ? "F" : "-") + (shortcutWaveTimeForZeroEnemies ? "S" : "-") +
            (maxWaveTime < 0 ? "I" : "-") + "\t";
    if (maxWaveTime >= 0) text += fmt::format("{}\t", maxWaveTime);
    return text;
}

// ---- Missions ----------------------------------------------------------------------------------

void MissionDefinition::describe(engine::Type<MissionDefinition>& type) {
    type.field<&MissionDefinition::name>("name")
        .field<&MissionDefinition::tags>("tags")
        .field<&MissionDefinition::waveGroups>("waveGroups")
        .field<&MissionDefinition::waveCount>("waveCount")
        .field<&MissionDefinition::pickNextMissionFromSameGroup>("pickNextMissionFromSameGroup")
        .field<&MissionDefinition::nextMissionlistType>("nextMissionlistType")
        .field<&MissionDefinition::nextMissionTags>("nextMissionTags")
        .field<&MissionDefinition::nextMissionList>("nextMissionList")
        .field<&MissionDefinition::nextMissionLootTable>("nextMissionLootTable")
        .field<&MissionDefinition::missionCompleteCommand>("missionCompleteCommand")
        .field<&MissionDefinition::missionFailCommand>("missionFailCommand");
}

void MissionDefinitionHolder::describe(engine::Type<MissionDefinitionHolder>& type) {
    type.field<&MissionDefinitionHolder::content>("content");
}

// The state is reset before the first slot starts, because playWave may run through to the
// completion within this same call. Later callbacks hold a bare this, so the mission must outlive
// its waves and delays.
void MissionDefinition::playMission(PlaylistController& playlist, Completion completion) {
    missionCompletion = std::move(completion);
    lastWavePlayed = nullptr;
    lastIndexPlayed = -1;
    myController = &playlist;
    playWave(0);
}

void MissionDefinition::playWave(int index) {
    // The loop advances only past slots without a wave. Once a wave or command has been started it
    // returns, and the callback comes back in with the next index.
    for (;; ++index) {
        // The smaller of the two limits ends the mission: a waveCount of 5 with 3 slots completes
        // at index 3. An empty mission completes at once.
        if (index >= waveCount || index >= static_cast<int>(waveGroups.size())) {
            if (missionCompletion) missionCompletion();
            return;
        }
        const WaveList& slot = waveGroups[static_cast<std::size_t>(index)];
        // Taken before the record below is written, so a command slot leaves lastIndexPlayed and
        // lastWavePlayed at the last slot that was asked for a wave.
        if (slot.listType == MissionWaveType::command) {
            playCommandSlot(slot, index);
            return;
        }
        WaveDefinition* wave = myController ? slot.chooseWave(*myController) : nullptr;
        // A slot that gave no wave is recorded too, with a null wave. It still counts towards the
        // completion percentage, and continueMission recognises the case by the null.
        lastWavePlayed = wave;
        lastIndexPlayed = index;
        if (wave) {
            playWaveSlot(*wave, slot, index);
            return;
        }
        Tarnwick::VDebug::LogRed("NULL WAVE! AGH! " +
                                 (myController ? slot.description(*myController) : std::string()));
        Tarnwick::VDebug::LogRed("SKIPPING THIS WAVE!");
    }
}

void MissionDefinition::playCommandSlot(const WaveList& slot, int index) {
    CommandDispatch::splitAndExecute(slot.command);
    auto next = [this, index] { playWave(index + 1); };
    // The command has already run; the wait only holds back the next slot. A time of 0 goes on
    // within this call, while 1.5 continues after a delay hosted by the controller, which is why a
    // missing controller also goes on at once.
    if (slot.commandWaitTime <= 0.001f || !myController)
        next();
    else
        Tarnwick::AnimationHelper::playAfterDelay(*myController, slot.commandWaitTime, next);
}

// myController is used without a test because playWave obtains a wave only when it is set. The end
// conditions must be on the wave before play begins.
void MissionDefinition::playWaveSlot(WaveDefinition& wave, const WaveList& slot, int index) {
    slot.setWaveExitTrigger(wave);
    myController->waveCount += 1;
    missionHooks::waveWillPlay(wave.name);
    wave.play(*myController, [this, index] { playWave(index + 1); });
}

void MissionDefinition::continueMission(PlaylistController& playlist, Completion completion) {
    // Controller and completion are replaced before anything resumes, so that the rest of the
    // mission reports to the new caller.
    myController = &playlist;
    missionCompletion = std::move(completion);
    if (lastIndexPlayed < 0) {
        playWave(0);
        return;
    }
    if (lastWavePlayed) {
        // Fixed now and captured by value: after a resumed slot 2 the chain goes on with slot 3.
        const int next = lastIndexPlayed + 1;
        lastWavePlayed->continueWave(playlist, [this, next] { playWave(next); });
        return;
    }
    // A recorded slot without a wave: its command slot was waiting. Run the mission's completion so
    // the playlist completes the mission once and goes on.
    if (missionCompletion) missionCompletion();
}

void MissionDefinition::missionCompleted() {
    if (missionCompleteCommand.empty()) return;
    Tarnwick::VDebug::Log("missionCompleted calling command " + missionCompleteCommand);
    ObjectiveController* objectives = ObjectiveController::instance().get();
    // Without an objective controller or a current objective this is false, and the command below
    // runs as usual.
    const bool defeatWave = objectives && objectives->currentObjective &&
                            objectives->currentObjective->scoringType == Objective::ScoringType::DefeatWave;
    std::string lowered = text::lowered(missionCompleteCommand);
    const std::string_view bossKill = "boss_kill_success";
    // The command is compared by its ending, in any letter case: "show_Boss_Kill_Success" is held
    // back, "boss_kill_success_2" is run. The size test must come first, since the subtraction
    // would wrap round for a command shorter than the 17 characters. The lowered copy serves only
    // for the comparison.
    if (defeatWave && lowered.size() >= bossKill.size() &&
        lowered.compare(lowered.size() - bossKill.size(), bossKill.size(), bossKill) == 0) {
        Tarnwick::VDebug::Log("Aborted showing next level status in defeat wave objective");
        return;
    }
    CommandDispatch::splitAndExecute(missionCompleteCommand);
}

void MissionDefinition::missionFailed() {
    if (!missionFailCommand.empty()) CommandDispatch::splitAndExecute(missionFailCommand);
}

void MissionDefinition::validationPass(PlaylistController& playlist, QuestDefinition& quest) {
    // Goes through every slot in waveGroups, including those beyond waveCount that playWave would
    // not reach.
    for (std::size_t i = 0; i < waveGroups.size(); ++i) {
        const WaveList& slot = waveGroups[i];
        if (slot.listType == MissionWaveType::command) continue;
        // This is a real draw, so one pass checks the wave that came up this time and not each
        // wave the slot could give.
        if (WaveDefinition* wave = slot.chooseWave(playlist))
            wave->validationPass(playlist, quest, *this);
        else
            playlist.addValidationError(
                quest, *this,
                fmt::format("Cannot Find Wave: WaveIndex: {} {}", i, slot.description(playlist)));
    }
}

bool MissionDefinition::matchesTags(std::span<const std::string> wanted) const {
    return holdsAllTags(tags, name, wanted);
}

bool MissionDefinition::matchesTag(std::string_view tag) const {
    // The span needs a string to point at, and this local one lasts for the whole call.
    const std::string one(tag);
    return matchesTags(std::span<const std::string>(&one, 1));
}

// ---- Authoring aids ----------------------------------------------------------------------------

void MissionDefinition::updateName(std::string_view newName) {
    name = std::string(newName);
    // Replaces the tags, including any set by hand. Matching then uses this list and no longer
    // looks at the name, unless the list comes out empty.
    tags = tagsFromName(newName);
}

void MissionDefinition::adjustWaveCount(int count) {
    // A negative count becomes 0. Shrinking from 5 to 3 drops the last two slots, and growing
    // appends default ones, so the count and the slots agree afterwards.
    waveCount = std::max(count, 0);
    waveGroups.resize(static_cast<std::size_t>(waveCount));
}

void MissionDefinition::setItemsFromText(std::vector<std::string>& list, std::string_view text) {
    list.clear();
    for (const std::string& line : text::split(text, "\n"))
        if (!line.empty()) list.push_back(line);
}

std::string MissionDefinition::itemsAsText(std::span<const std::string> list) {
    std::string text;
    for (const std::string& item : list) text += item + "\n";
    return text;
}

void MissionDefinition::fillEmptyWaveGroups() {
    // Creates slots only when there are none; an existing list keeps its size even if waveCount
    // differs. The clamp matters because a negative count would turn into a huge unsigned size.
    if (waveGroups.empty()) waveGroups.resize(static_cast<std::size_t>(std::max(waveCount, 0)));
}

void MissionDefinition::setWaveGroupFromText(std::string_view text, int index) {
    fillEmptyWaveGroups();
    // An index outside the slots is ignored. Only the names are replaced; the slot's listType
    // stays as it was.
    if (index >= 0 && index < static_cast<int>(waveGroups.size()))
        setItemsFromText(waveGroups[index].waves, text);
}

void MissionDefinition::setWaveTagsFromText(std::string_view text, int index) {
    fillEmptyWaveGroups();
    if (index >= 0 && index < static_cast<int>(waveGroups.size()))
        setItemsFromText(waveGroups[index].tags, text);
}

// Not const, because reading may first create the slots. An index out of range gives an empty
// string.
std::string MissionDefinition::waveGroupAsText(int index) {
    fillEmptyWaveGroups();
    return index >= 0 && index < static_cast<int>(waveGroups.size()) ? itemsAsText(waveGroups[index].waves)
                                                                     : "";
}

std::string MissionDefinition::waveTagsAsText(int index) {
    fillEmptyWaveGroups();
    return index >= 0 && index < static_cast<int>(waveGroups.size()) ? itemsAsText(waveGroups[index].tags)
                                                                     : "";
}

// Gives a fraction, not a value up to 100, and leaves out the latest recorded slot: index 2 of 4
// slots gives 0.5. It is 0 before any slot is recorded, and the test on waveCount prevents a
// division by zero.
float MissionDefinition::missionCompletionPercent() const {
    if (lastIndexPlayed < 0 || waveCount <= 0) return 0;
    return static_cast<float>(lastIndexPlayed) / static_cast<float>(waveCount);
}

}  // namespace zorbly
