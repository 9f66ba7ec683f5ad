/*
 * Plays a quest's list of steps for a number of passes, and also edits, tags and checks that list.
 * `restart` resets the run state; each `nextMission` call then runs the command steps it meets and
 * answers the mission of the next chooser step, while `beginNextPass` rewinds the list at its end.
 * The position and the counters are fields of the quest itself, so all holders of one record see
 * the same run. Validation goes through the same choosers and overwrites the current theme.
 */
#include "game/playlist/QuestDefinition.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/PlaylistNeighbours.hpp"

namespace zorbly {

ENGINE_REGISTER(QuestDefinitionHolder);

// The table is static, so the span stays valid after the return. Each number must equal its
// enumerator's value.
std::span<const engine::EnumName> enumNames(QuestTheme) {
    static constexpr engine::EnumName names[] = {{"animals", 0}, {"bots", 1}, {"food", 2}};
    return names;
}

// Run state such as missionIndex, repeatIndex and currentTheme is not bound here; `restart` sets
// it.
void QuestDefinition::describe(engine::Type<QuestDefinition>& type) {
    type.field<&QuestDefinition::name>("name")
        .field<&QuestDefinition::tags>("tags")
        .field<&QuestDefinition::missionLists>("missionLists")
        .field<&QuestDefinition::missionCount>("missionCount")
        .field<&QuestDefinition::repeatCount>("repeatCount")
        .field<&QuestDefinition::robots>("robots")
        .field<&QuestDefinition::animals>("animals")
        .field<&QuestDefinition::food>("food")
        .field<&QuestDefinition::testQuest>("testQuest")
        .field<&QuestDefinition::enemyTags>("enemyTags");
}

void QuestDefinitionHolder::describe(engine::Type<QuestDefinitionHolder>& type) {
    type.field<&QuestDefinitionHolder::content>("content");
}

void QuestDefinition::restart() {
    if (Tarnwick::VDebug::LogsInformation()) Tarnwick::VDebug::Log("[QUEST] Quest did start: " + name);
    if (playlist::consoleIsShown()) playlist::consoleLine("[QUEST] Start: " + name);
    missionIndex = 0;
    totalMissionCount = 0;
    repeatMIndex = 0;
    repeatIndex = repeatCount;
    addRepeats = true;
    for (MissionList& step : missionLists) step.missionCounter = 1;
    currentTheme = randomTheme();
}

// Quest themes are cosmetic: they draw from the engine's numbers, not a content stream.
QuestTheme QuestDefinition::randomTheme() const {
    // Enabled themes are packed to the front: with robots and food on, slots 0 and 1 hold bots and
    // food and count is 2. The slot left over must not be drawn.
    std::array<QuestTheme, 3> allowed{};
    int count = 0;
    if (robots) allowed[count++] = QuestTheme::bots;
    if (animals) allowed[count++] = QuestTheme::animals;
    if (food) allowed[count++] = QuestTheme::food;
    // With no theme enabled there is nothing to draw from, so animals stands in although its flag
    // is off.
    if (count == 0) return QuestTheme::animals;
    return allowed[static_cast<std::size_t>(engine::World::current().random().range(0, count))];
}

// A quest without steps is over at once: reading a step of an empty list would be out of bounds.
MissionDefinition* QuestDefinition::nextMission(PlaylistController& playlist) {
    if (missionCount <= 0 || missionLists.empty()) return nullptr;
    // missionCount is bound separately from the list and may disagree with it; the smaller of the
    // two keeps the index within the list.
    const int steps = std::min(missionCount, static_cast<int>(missionLists.size()));
    for (;;) {
        if (missionIndex >= steps && !beginNextPass(playlist)) return nullptr;
        MissionList& step = missionLists[static_cast<std::size_t>(missionIndex)];
        if (step.isCommand) {
            // Moved on before the command runs, so that a command which restarts this quest keeps
            // its index of 0.
            ++missionIndex;
            step.executeCommand(playlist);
            continue;
        }
        // The counter is one ahead of the uses so far. With a repeatCount of 3 the index stays put
        // at counters 1 and 2 and moves on at 3, while `step` still refers to the step being used.
        if (step.missionCounter >= step.repeatCount) {
            if (Tarnwick::VDebug::LogsInformation())
                Tarnwick::VDebug::Log("[QUEST] This is the last run of chunk: " +
                                      std::to_string(missionIndex));
            ++missionIndex;
        }
        return step.chooseMission(playlist, *this, false);
    }
}

// repeatIndex includes the pass just finished: from a repeatCount of 3, successive calls bring it
// to 2, 1 and 0, which gives two more passes and then false. The final end neither raises
// questCount nor posts the notification.
bool QuestDefinition::beginNextPass(PlaylistController& playlist) {
    totalMissionCount = 0;
    repeatMIndex = 0;
    addRepeats = true;
    missionIndex = 0;
    --repeatIndex;
    if (repeatIndex < 1) return false;
    for (MissionList& step : missionLists) step.missionCounter = 1;
    ++playlist.questCount;
    if (Tarnwick::VDebug::LogsInformation()) Tarnwick::VDebug::Log("Quest will repeat: " + name);
    Tarnwick::NotificationServer::instance().postNotification("QuestCompleted");
    return true;
}

// Answers a fraction, not a number out of 100. The first call in a pass sums the repeats of the
// chooser steps and addRepeats stops later calls from adding them again. Steps of 2 and 3 repeats
// total 5, so a repeatMIndex of 3 gives 2 / 4 = 0.5.
float QuestDefinition::completionPercent() {
    if (addRepeats) {
        for (const MissionList& step : missionLists)
            if (!step.isCommand) totalMissionCount += step.repeatCount;
        addRepeats = false;
    }
    return static_cast<float>(repeatMIndex - 1) / static_cast<float>(totalMissionCount - 1);
}

// The theme is drawn anew on each pass, so a step that fails only under one theme needs many
// passes to show up.
void QuestDefinition::validate(PlaylistController& playlist) {
    for (int pass = 0; pass < 500; ++pass) validationPass(playlist);
}

void QuestDefinition::validationPass(PlaylistController& playlist) {
    currentTheme = randomTheme();
    for (std::size_t index = 0; index < missionLists.size(); ++index) {
        MissionList& step = missionLists[index];
        if (step.isCommand) continue;
        if (MissionDefinition* mission = step.chooseMission(playlist, *this, true))
            playlist::validateMission(*mission, playlist, *this);
        else
            playlist.addValidationError(*this, "Cannot Find Mission: MissionIndex: " + std::to_string(index) +
                                                   " " + step.description());
    }
}

// "Animals_Boss" gives the tags "animals" and "boss"; an empty name gives one empty tag. The old
// tags are cleared first, so newName must not view one of them.
void QuestDefinition::updateName(std::string_view newName) {
    tags.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = newName.find('_', start);
        tags.push_back(Tarnwick::AsciiCase::lowered(newName.substr(start, cut - start)));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    name = std::string(newName);
}

bool QuestDefinition::matchesTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

// An empty list of wanted tags matches every quest. The comparison is exact, so wanted tags must
// be in lower case to match those made by `updateName`.
bool QuestDefinition::matchesTags(std::span<const std::string> wanted) const {
    return std::ranges::all_of(wanted, [this](const std::string& tag) { return matchesTag(tag); });
}

// Shrinking drops steps from the end and growing appends default ones.
void QuestDefinition::adjustMissionCount(int count) {
    missionCount = std::max(count, 0);
    missionLists.resize(static_cast<std::size_t>(missionCount));
}

// An index out of range is clamped, not refused: -3 inserts at the front and one past the end
// appends.
void QuestDefinition::insertNewAt(int index) {
    const auto at =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, missionLists.size());
    missionLists.insert(missionLists.begin() + static_cast<std::ptrdiff_t>(at), MissionList{});
    missionCount = static_cast<int>(missionLists.size());
}

void QuestDefinition::removeAt(int index) {
    if (index < 0 || index >= static_cast<int>(missionLists.size())) return;
    missionLists.erase(missionLists.begin() + index);
    missionCount = static_cast<int>(missionLists.size());
}

std::string QuestDefinition::dumpToString() const { return "defineQuest\t" + name + "\t"; }

}  // namespace zorbly
