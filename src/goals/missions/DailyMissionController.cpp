/*
 * Keeps the calendar of daily missions, filled by one configuration command per mission, and holds
 * the mission in play. Each command's names are resolved to an objective and modifiers, while an
 * unusable pilot or terrain is replaced by a draw that depends on the date. Starting a mission
 * makes it current, seeds the random streams from its date and applies its drop rates; ending it
 * takes these back. The objective runner reaches the current mission through hooks installed on
 * awake. Wins and cleared months are counted in player values.
 */
#include "goals/missions/DailyMissionController.hpp"

#include <algorithm>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SharedCommands.hpp"
#include "config/TextHelpers.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "player/pickups/AutoDroppers.hpp"
#include "services/segments/SegmentController.hpp"
#include "services/time/CloudTime.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {

ENGINE_REGISTER(DailyMissionController);

using Tarnwick::VDebug;

namespace {
PlayerStore& player() { return PlayerStore::current(); }

/// Calls `f` with each name of the arguments from `first` on, each trimmed and split at commas and
/// blanks, as views into the command.
template <class F>
void forEachModifierName(const Command& command, int first, F f) {
    // A negative start is raised to 0, the first index a command has.
    for (int i = std::max(first, 0); i < command.argCount(); ++i) {
        const std::string_view arg = text::trim(*command[i]);
        // For "fast, big" the comma at 4 yields "fast"; at 5 the blank is found at once, so the
        // empty piece is skipped, and "big" follows from 6.
        for (std::size_t at = 0; at < arg.size();) {
            // With no separator left the search answers npos, which min turns into the text's end;
            // the step past it then finishes the loop.
            const std::size_t end = std::min(arg.find_first_of(", \t", at), arg.size());
            if (end > at) f(arg.substr(at, end - at));
            at = end + 1;
        }
    }
}

// Ids with this prefix are refused as a mission's pilot, both in the command and among the
// fallbacks.
bool isRandomPilot(std::string_view id) { return id.starts_with("goodguy_random"); }

// Whether `name` lowered is `lower`, without making the lowered name.
bool lowersTo(std::string_view name, std::string_view lower) {
    // Given both ends of each range, equal also compares lengths, so a mere beginning of a name
    // does not match. Only `name` is lowered here; a capital in `lower` would match nothing.
    return std::equal(name.begin(), name.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return Tarnwick::AsciiCase::lower(a) == b; });
}
}  // namespace

void DailyMissionController::describe(engine::Type<DailyMissionController>& type) {
    type.field<&DailyMissionController::allObjectives>("allObjectives")
        .field<&DailyMissionController::allModifiers>("allModifiers")
        .field<&DailyMissionController::allModifierPacks>("allModifierPacks")
        .operation<&DailyMissionController::EndCurrentDailyMission>("EndCurrentDailyMission")
        .operation<&DailyMissionController::ResetPRNGsToUnknownKeys>("ResetPRNGsToUnknownKeys");
}

// ---- Boot ------------------------------------------------------------------------------------------

void DailyMissionController::awake() {
    installAnswers();
    // No mission is in play yet, so the streams begin with unknown seeds.
    ResetPRNGsToUnknownKeys();
}

void DailyMissionController::onDestroy() {
    // The map owns the missions these two refer to, so they are cleared before it is emptied.
    currentDailyMission = lastDailyMission = nullptr;
    dailyMissionsByDate.clear();
}

// The objective runner asks for the calendar's objectives and the current mission's score; both
// are answered as long as this controller lives.
void DailyMissionController::installAnswers() {
    // The lambdas can be called after the controller has gone. Each tests the reference first and
    // then answers an empty list or a score of 0, or does nothing.
    const engine::Ref<DailyMissionController> self(this);
    ObjectiveController::setAllObjectives([self] {
        std::vector<Objective*> list;
        if (self)
            for (const engine::Ref<Objective>& objective : self->allObjectives)
                if (objective) list.push_back(objective.get());
        return list;
    });
    // The hooks look up the current mission at each call, so one installation serves every
    // mission, and between missions scores and wins go nowhere.
    ObjectiveController::DailyMissionHooks hooks;
    hooks.cumulativeScore = [self] {
        return self && self->currentDailyMission ? self->currentDailyMission->cumulativeScore() : 0;
    };
    hooks.storeCumulativeScore = [self](int score) {
        if (self && self->currentDailyMission) self->currentDailyMission->setCumulativeScore(score);
    };
    hooks.complete = [self] {
        if (self && self->currentDailyMission) self->currentDailyMission->Complete();
    };
    ObjectiveController::setDailyMissionHooks(std::move(hooks));
}

void DailyMissionController::registerCommands(CommandDispatch& dispatch) {
    // The controller is looked up when the command runs, so a command that arrives while there is
    // none is dropped.
    dispatch.registerFunction("dailymission", [](Command& command) {
        if (DailyMissionController* calendar = instance().get()) calendar->AddDailyMission(command);
    });
}

// ---- The calendar ----------------------------------------------------------------------------------

// dailymission  date(yyyy-mm-dd)  pilot  terrainTable  quest  objective  [modifiers, by commas or blanks]
void DailyMissionController::AddDailyMission(Command& command) {
    // Index 0 is the command's own name, so six entries reach the objective at index 5; modifiers
    // start at 6 and may be absent.
    if (!SharedCommands::checkArgCount(command, 6)) return;
    const std::string_view dateText = *command[1];
    const std::optional<engine::DateTime> parsed = engine::DateTime::parse(dateText);
    if (!parsed) {
        VDebug::LogWarning("Could not parse daily mission date: " + std::string(dateText));
        return;
    }
    // Time of day and kind are stripped because missionForDate looks missions up by the same bare
    // date; a key in another form would not be found.
    const engine::DateTime date = parsed->date().withKind(engine::DateTime::Kind::unspecified);
    // The calendar holds some three years of missions: its names are lowered into a text kept from
    // line to line, and each mission keeps only its own texts.
    thread_local std::string lowered;
    Tarnwick::AsciiCase::lowerInto(lowered, *command[5]);
    Objective* objective = objectiveNamed(lowered);
    // A mission cannot do without its objective, so the whole command is dropped. An unknown pilot
    // or terrain gets a fallback instead, and an unknown modifier is just left out.
    if (!objective) {
        VDebug::LogWarning("Could not parse daily mission objective: " + command.textForArg(5));
        return;
    }
    auto mission = std::make_unique<DailyMission>();
    mission->date = date;
    mission->quest = *command[4];
    mission->objective = objective;
    Tarnwick::AsciiCase::lowerInto(mission->pilotID, *command[2]);
    // Without a roster no pilot can be confirmed, so the fallback decides then as well.
    const SpecialCharacterController* roster = world().findObjectOfType<SpecialCharacterController>();
    if (!roster || !roster->getCharacterInfo(mission->pilotID) || isRandomPilot(mission->pilotID))
        mission->pilotID = fallbackPilot(date);
    // The buffer can be reused now, since the objective's name has already been resolved to a
    // pointer.
    Tarnwick::AsciiCase::lowerInto(lowered, *command[3]);
    // The answer may be a view of `lowered` itself, so it is stored before that text changes
    // again.
    mission->terrainID = fallbackTerrain(date, lowered);
    // This first pass only counts, so the list can be reserved in one go: one modifier and a pack
    // of three reserve four places. Empty members of a pack are counted but not added later, which
    // makes the number an upper limit.
    std::size_t modifiers = 0;
    forEachModifierName(command, 6, [&](std::string_view name) {
        if (modifierNamed(name))
            ++modifiers;
        else if (const GameModifierPack* pack = modifierPackNamed(name))
            modifiers += pack->modifiers.size();
    });
    mission->modifiers.reserve(modifiers);
    forEachModifierName(command, 6, [&](std::string_view name) {
        // A modifier's name is tried before a pack's, as in the counting pass, so a modifier hides
        // a pack of the same name.
        if (GameModifier* modifier = modifierNamed(name)) {
            mission->modifiers.emplace_back(modifier);
        } else if (GameModifierPack* pack = modifierPackNamed(name)) {
            // Duplicates are kept: a modifier named on its own and again through a pack is listed
            // twice, and its drop rate factor is applied twice.
            for (const engine::Ref<GameModifier>& member : pack->modifiers)
                if (member) mission->modifiers.push_back(member);
        } else {
            VDebug::LogWarning("Could not find daily mission modifier: " + std::string(name));
        }
    });
    // The first mission filed for a date stays; a later one is logged and discarded.
    if (dailyMissionsByDate.contains(date)) {
        VDebug::LogError("Could not add daily mission; exception: a mission is already filed under " +
                         missionDateText(date) + "\n" + command.toString());
        return;
    }
    dailyMissionsByDate.emplace(date, std::move(mission));
}

// Prefers the configured pilots that the roster knows, and takes the roster's own list only if
// none of those remain. The draw is seeded by the date, so a date gets the same pilot at each load
// while the candidates and their order stay the same. With no candidates at all the id is empty.
std::string DailyMissionController::fallbackPilot(engine::DateTime date) const {
    std::vector<std::string> pilots;
    const SpecialCharacterController* roster = world().findObjectOfType<SpecialCharacterController>();
    if (const ConfigurationController* config = world().findObjectOfType<ConfigurationController>())
        for (const std::string& id : config->allPilotsAllVersions)
            if (!isRandomPilot(id) && (!roster || roster->getCharacterInfo(id))) pilots.push_back(id);
    if (pilots.empty() && roster)
        for (const CharacterMeta* pilot : roster->orderedCharacters())
            if (!isRandomPilot(pilot->characterID)) pilots.push_back(pilot->characterID);
    DeterministicController* streams = world().findObjectOfType<DeterministicController>();
    // Without random streams the first candidate is taken, so there is still a pilot.
    if (pilots.empty() || !streams) return pilots.empty() ? std::string() : pilots.front();
    PRNG& random = streams->InitializeRandomForKeyWithDate("pilotFallback", date, true);
    // Relies on Range leaving out its upper end: with three pilots the index is 0, 1 or 2.
    return pilots[static_cast<std::size_t>(random.Range(0, static_cast<int>(pilots.size())))];
}

// Answers a view, either of `wanted` or of a table name the roster holds, so the caller must store
// the text before either changes.
std::string_view DailyMissionController::fallbackTerrain(engine::DateTime date,
                                                         const std::string& wanted) const {
    LootDropTableController& loot = LootDropTableController::instance();
    if (loot.tableExists(wanted)) return wanted;
    // The pilots' tables, read where the roster keeps them, in a list kept from mission to mission.
    thread_local std::vector<std::string_view> known;
    // Empties the list on entry, as views from the previous call may refer to names that have
    // since gone, while its storage is kept for reuse.
    known.clear();
    // Each table is listed once however many pilots share it, so sharing does not make it likelier
    // to be drawn.
    if (const SpecialCharacterController* roster = world().findObjectOfType<SpecialCharacterController>())
        for (const CharacterMeta* pilot : roster->orderedCharacters())
            if (std::ranges::find(known, std::string_view(pilot->terrainTable)) == known.end())
                known.emplace_back(pilot->terrainTable);
    DeterministicController* streams = world().findObjectOfType<DeterministicController>();
    if (known.empty() || !streams) return wanted;
    PRNG& random = streams->InitializeRandomForKeyWithDate("terrainFallback", date, true);
    // A pilot's table may be missing from the loot tables, and a draw may repeat an earlier one,
    // so the tries are limited to ten. If all of them miss, the wanted name is kept although no
    // such table exists.
    for (int draw = 0; draw < 10; ++draw) {
        const std::string_view candidate =
            known[static_cast<std::size_t>(random.Range(0, static_cast<int>(known.size())))];
        if (loot.tableExists(candidate)) return candidate;
    }
    return wanted;
}

DailyMission* DailyMissionController::missionForDate(engine::DateTime date) const {
    // Reduces the date to the form of the map's keys, so any time of that day finds the mission.
    const auto found = dailyMissionsByDate.find(date.date().withKind(engine::DateTime::Kind::unspecified));
    return found == dailyMissionsByDate.end() ? nullptr : found->second.get();
}

DailyMission* DailyMissionController::todaysMission() const { return missionForDate(CloudTime::LocalTime()); }

// Runs from today backwards and includes both ends: daysBack 2 looks at three days. Days without a
// mission leave no gap, so the list can be shorter, and a negative number gives an empty one.
std::vector<DailyMission*> DailyMissionController::recentMissions(int daysBack) const {
    std::vector<DailyMission*> missions;
    const engine::DateTime today = CloudTime::LocalTime().date();
    for (int day = 0; day <= daysBack; ++day)
        if (DailyMission* mission = missionForDate(today.addDays(-day))) missions.push_back(mission);
    return missions;
}

// Ignores case and answers the first match, so of two modifiers whose names differ only in case
// the later one is never found.
GameModifier* DailyMissionController::modifierNamed(std::string_view name) const {
    for (const engine::Ref<GameModifier>& modifier : allModifiers)
        if (modifier && text::equalsIgnoringCase(modifier->name(), name)) return modifier.get();
    return nullptr;
}

GameModifierPack* DailyMissionController::modifierPackNamed(std::string_view name) const {
    for (const engine::Ref<GameModifierPack>& pack : allModifierPacks)
        if (pack && text::equalsIgnoringCase(pack->name(), name)) return pack.get();
    return nullptr;
}

// Expects a name that is already lowered, as AddDailyMission passes it.
Objective* DailyMissionController::objectiveNamed(std::string_view lowerName) const {
    for (const engine::Ref<Objective>& objective : allObjectives)
        if (objective && lowersTo(objective->name(), lowerName)) return objective.get();
    return nullptr;
}

// ---- The mission in play ---------------------------------------------------------------------------

bool DailyMissionController::ModifierIsActive(std::string_view modifierName) const {
    return currentDailyMission && currentDailyMission->hasModifier(modifierName);
}

std::string DailyMissionController::activeModifiersString() const {
    return currentDailyMission ? currentDailyMission->modifiersString() : std::string();
}

void DailyMissionController::missionDidStart(DailyMission& mission) {
    // Has to come before the streams are seeded, because SetPRNGsForNextMission does nothing
    // without a current mission.
    currentDailyMission = &mission;
    InitialisePRNGsForDate(mission.date);
    // Factors multiply: 2 and 0.5 cancel out to 1. A mission without modifiers also gives 1, which
    // puts the droppers at the plain rate.
    float factor = 1;
    for (const engine::Ref<GameModifier>& modifier : mission.modifiers)
        if (modifier) factor *= modifier->powerupDropRateFactor;
    setDropRateFactor(factor);
    player().setStringForKey(playedKey, "true");
    SegmentController::playedDailyMission();
}

void DailyMissionController::EndCurrentDailyMission() {
    // Makes a second call harmless: lastDailyMission is not overwritten with null.
    if (!currentDailyMission) return;
    VDebug::LogGreen("[DAILY] ending the mission of " + missionDateText(currentDailyMission->date));
    lastDailyMission = currentDailyMission;
    // Cleared before the objective ends, so a hook called from EndObjective finds no mission and
    // neither stores a score nor completes it.
    currentDailyMission = nullptr;
    setDropRateFactor(1);
    if (ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>())
        objectives->EndObjective();
    // Takes the streams off the date's seeds, so play after the mission does not go on with its
    // draws.
    ResetPRNGsToUnknownKeys();
}

// Replaces each dropper's multiplier instead of scaling it, so repeated calls do not add up. Only
// droppers found at this moment are changed; one made later is not.
void DailyMissionController::setDropRateFactor(float factor) {
    std::vector<PowerupAutoDropper*> droppers;
    world().findObjectsOfType(droppers);
    for (PowerupAutoDropper* dropper : droppers) dropper->rateMultiplier = factor;
}

// Expects the mission's completion to be stored already, and one call per mission, as Complete
// ensures; each call raises the count.
void DailyMissionController::missionWasCompleted(DailyMission& mission) {
    player().setStringForKey(completedCountKey, std::to_string(completedDailyMissionCount() + 1));
    SegmentController::completedDailyMission();
    // True on the win that completes the month's last open mission, so earlier wins leave the
    // month count alone.
    if (monthIsCleared(mission.date.year(), mission.date.month())) {
        const int cleared = static_cast<int>(player().floatForKey(monthsClearedKey, 0)) + 1;
        player().setStringForKey(monthsClearedKey, std::to_string(cleared));
    }
}

bool DailyMissionController::monthIsCleared(int year, int month) const {
    // Tells a month with no missions apart from one whose missions are all won; the former does
    // not count as cleared. Days without a mission do not matter.
    bool any = false;
    for (const auto& [date, mission] : dailyMissionsByDate) {
        if (date.year() != year || date.month() != month) continue;
        if (!mission->isCompleted()) return false;
        any = true;
    }
    return any;
}

// What the current difficulty pays above Easy: with 5 for Easy and 12 for Hard the bonus is 7, and
// goldenTickets adds the 5 back. Easy itself gives 0, as does a level that pays less.
int DailyMissionController::ticketBonusForDifficultyLevel() {
    const DifficultyController* difficulty = DifficultyController::instance();
    // Without a difficulty controller the level counts as Hard.
    const DifficultyLevel level = difficulty ? difficulty->currentDifficulty : DifficultyLevel::Hard;
    const int current =
        EnvironmentController::intForKey("goldenTicketsToAward_" + std::string(difficultyName(level)));
    return std::max(0, current - EnvironmentController::intForKey("goldenTicketsToAward_Easy"));
}

bool DailyMissionController::hasPlayedDailyMission() { return player().boolForKey(playedKey); }
int DailyMissionController::completedDailyMissionCount() {
    return static_cast<int>(player().floatForKey(completedCountKey, 0));
}

// ---- Random streams ----------------------------------------------------------------------------------

void DailyMissionController::InitialisePRNGsForDate(engine::DateTime date) {
    DeterministicController* streams = world().findObjectOfType<DeterministicController>();
    if (!streams) return;
    // Seeding from the date alone makes every attempt at a mission begin with the same draws.
    streams->InitializeDefaultRandomWithDate(date);
    for (std::string_view key : randomKeysToInitialize)
        streams->InitializeRandomForKeyWithDate(key, date, true);
    // SetPRNGsForNextMission counts up before it seeds, so -1 makes the first round number 0.
    missionNumber = -1;
    SetPRNGsForNextMission();
}

// Moves on to the next round within the daily mission. Its number goes into the seeds, so rounds
// differ from each other but repeat on every attempt.
void DailyMissionController::SetPRNGsForNextMission() {
    if (!currentDailyMission) return;
    ++missionNumber;
    // The next wave counts up first, so each round's waves start at 0 again.
    waveNumber = -1;
    DeterministicController* streams = world().findObjectOfType<DeterministicController>();
    if (!streams) return;
    const int extra[] = {missionNumber};
    streams->InitializeRandomForKeyWithDate("WaveSelection", currentDailyMission->date, true, extra);
    streams->InitializeRandomForKeyWithDate("PowerupChoice", currentDailyMission->date, true, extra);
}

// Seeds the spawns afresh for each wave, so they do not depend on how many draws earlier waves
// used. The third wave of the first round is seeded with 0 and 2.
void DailyMissionController::SetPRNGsForNextWave() {
    if (!currentDailyMission) return;
    ++waveNumber;
    DeterministicController* streams = world().findObjectOfType<DeterministicController>();
    if (!streams) return;
    const int extra[] = {missionNumber, waveNumber};
    streams->InitializeRandomForKeyWithDate("EnemySpawns", currentDailyMission->date, true, extra);
}

// Called on awake and at a mission's end, it gives the default stream and every listed key an
// unknown seed, so ordinary play does not repeat a date's draws.
void DailyMissionController::ResetPRNGsToUnknownKeys() {
    VDebug::Log("Resetting to unknown.....");
    DeterministicController* streams = world().findObjectOfType<DeterministicController>();
    if (!streams) return;
    streams->InitializeDefaultRandomWithUnknownSeed();
    for (std::string_view key : randomKeysToInitialize) streams->InitializeRandomForKeyWithUnknownSeed(key);
}

}  // namespace zorbly
