/*
 * Holds the difficulty levels defined by configuration, tracks which one is current and answers
 * gameplay questions from its settings. Each "loadDifficulty" command appends one entry to
 * difficultySettings, and the getters look up the entry for currentDifficulty on every call, with
 * a fixed fallback when there is none. changeDifficulty saves the choice in the player store,
 * where loadCurrentDifficulty finds it again. It also lets the level set the explosion detail,
 * unless the player has chosen one.
 */
#include "game/playlist/DifficultyController.hpp"

#include <optional>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/SceneSingleton.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "foundation/text/NumberReader.hpp"
#include "game/playlist/PlaylistNeighbours.hpp"

namespace zorbly {

ENGINE_REGISTER(DifficultyController);

namespace {
const engine::PerWorld<engine::Ref<DifficultyController>> sharedInstance;
// These texts are the keys of saved values, so with a changed text the values stored under the old
// one are no longer found.
constexpr const char* levelKey = "DifficultyLevel";
constexpr const char* setByDifficulty = "HasChangedExplosionDetailByDifficulty";
constexpr const char* setByPlayer = "HasChangedExplosionDifficultyByPlayer";

// A missing argument gives the same empty result as one that does not parse, so the caller can
// test for both at once.
std::optional<float> strictFloat(const std::string* token) {
    if (!token) return std::nullopt;
    return Tarnwick::NumberReader::readFloat(*token, Tarnwick::NumberStyles{.leadingSign = true});
}

std::optional<int> strictInt(const std::string* token) {
    if (!token) return std::nullopt;
    return Tarnwick::NumberReader::readInt32(*token, Tarnwick::NumberStyles{.leadingSign = true});
}
}  // namespace

std::span<const engine::EnumName> enumNames(DifficultyLevel) {
    // The array is static because the returned span refers to it after the function ends. The
    // entries stand in order of value, since difficultyName uses the level as an index.
    static constexpr engine::EnumName names[] = {{"Easy", 0}, {"Medium", 1}, {"Hard", 2}, {"Extreme", 3}};
    return names;
}

std::string_view difficultyName(DifficultyLevel level) {
    const auto names = enumNames(level);
    const auto index = static_cast<std::size_t>(level);
    // A negative level turns into a very large index, so it ends in the "Hard" fallback just like
    // one above 3.
    return index < names.size() ? names[index].name : std::string_view("Hard");
}

void DifficultyController::describe(engine::Type<DifficultyController>& type) {
    type.field<&DifficultyController::currentDifficulty>("currentDifficulty")
        .operation<&DifficultyController::bootstrap>("bootstrap");
}

DifficultyController* DifficultyController::instance() {
    return sceneSingleton(sharedInstance, "DifficultyController");
}

void DifficultyController::registerCommands(CommandDispatch& dispatch) {
    // Looks the controller up when the command runs, not when it is registered, so the handler
    // holds no pointer to a particular controller.
    dispatch.registerFunction("loadDifficulty", [](Command& command) {
        if (DifficultyController* controller = instance()) controller->loadDifficultySettings(command);
    });
}

void DifficultyController::loadCurrentDifficulty() {
    // A player with no saved level gets 2, which is Hard. The level is stored as a float, so it
    // passes through int before it becomes a level again. The explosion detail is not adjusted
    // here.
    const float stored = PlayerStore::current().floatForKey(levelKey, 2);
    currentDifficulty = static_cast<DifficultyLevel>(static_cast<int>(stored));
}

// The numbers are read strictly: a line with one that does not parse defines no level.
void DifficultyController::loadDifficultySettings(Command& command) {
    command.recapitalize();
    // The arguments are the level, the name, the speed, the shot delay, the start quest, the
    // experience, the wave increment, the explosion detail and the tickets, in positions 1 to 9.
    const auto speed = strictFloat(command[3]);
    const auto shots = strictFloat(command[4]);
    const auto quest = strictInt(command[5]);
    const auto experience = strictFloat(command[6]);
    const auto increment = strictFloat(command[7]);
    const auto tickets = strictInt(command[9]);
    // Everything is checked before the list is touched, so a faulty line adds no half-filled entry
    // and the dereferences below are valid.
    if (!command[1] || !command[2] || !speed || !shots || !quest || !experience || !increment ||
        !command[8] || !tickets) {
        command.setError(
            "loadDifficulty needs a level, a name, four numbers, a start quest, a detail and tickets");
        return;
    }
    // The values are matched to the fields by position, so their order must follow the declaration
    // of DifficultySettings. The entry is appended without looking for an earlier one of the same
    // level, and settingsFor returns the first match, so the earlier definition stays in force.
    difficultySettings.push_back({getDifficultyFromString(*command[1]), *command[2], *speed, *shots, *quest,
                                  *experience, *increment, LODController::getLODFromString(*command[8]),
                                  *tickets});
}

// Ignores case, and has no test for "hard" because any other text ends there: "EXTREME" gives
// Extreme, while "hard" and "insane" both give Hard.
DifficultyLevel DifficultyController::getDifficultyFromString(std::string_view text) {
    const std::string lower = Tarnwick::AsciiCase::lowered(text);
    if (lower == "easy") return DifficultyLevel::Easy;
    if (lower == "medium") return DifficultyLevel::Medium;
    if (lower == "extreme") return DifficultyLevel::Extreme;
    return DifficultyLevel::Hard;
}

// The result points at the entry in the list, not at a copy, and is null for a level that no
// command has defined. Callers have to test for null, as the getters below do.
const DifficultySettings* DifficultyController::settingsFor(DifficultyLevel level) const {
    for (const DifficultySettings& settings : difficultySettings)
        if (settings.difficultyLevel == level) return &settings;
    return nullptr;
}

const DifficultySettings* DifficultyController::currentDifficultySettings() const {
    return settingsFor(currentDifficulty);
}

const DifficultySettings* DifficultyController::getDifficultySettings(std::string_view levelName) const {
    return settingsFor(getDifficultyFromString(levelName));
}

float DifficultyController::gameplaySpeed() const {
    const DifficultySettings* s = currentDifficultySettings();
    // Until the current level is defined the speed is 1.3, whereas the multipliers below fall back
    // to a neutral 1.
    return s ? s->gameplaySpeed : 1.3f;
}

float DifficultyController::shotDelayMultiplier() const {
    const DifficultySettings* s = currentDifficultySettings();
    return s ? s->shotDelay : 1;
}

int DifficultyController::startQuest() const {
    const DifficultySettings* s = currentDifficultySettings();
    return s ? s->startQuest : 1;
}

float DifficultyController::waveIncrement() const {
    const DifficultySettings* s = currentDifficultySettings();
    return s ? s->waveIncrement : 1;
}

float DifficultyController::experienceMultiplier() const {
    const DifficultySettings* s = currentDifficultySettings();
    return s ? s->experienceEarned : 1;
}

DeviceQualityLevel DifficultyController::explosionDetail() const {
    const DifficultySettings* s = currentDifficultySettings();
    return s ? s->explosionDetail : DeviceQualityLevel::High;
}

void DifficultyController::changeDifficulty(DifficultyLevel level) {
    // Has to be set before adjustExplosionSettings, which reads the new level's detail through
    // currentDifficulty.
    currentDifficulty = level;
    // Saved as a float, the form in which loadCurrentDifficulty reads it: Extreme is stored as 3.
    PlayerStore::current().setFloatForKey(levelKey, static_cast<float>(level));
    adjustExplosionSettings();
    playlist::logEventWithInt("TEBU3_DIFFICULTY_CHANGE", "difficulty", static_cast<int>(level));
}

// Only works out the level; the change itself takes a call to changeDifficulty. Below Easy there
// is nothing, so Easy is returned again after logging an error. Otherwise the value drops by one,
// from Hard (2) to Medium (1), which relies on the levels being numbered without gaps.
DifficultyLevel DifficultyController::getLowerDifficulty() const {
    if (currentDifficulty == DifficultyLevel::Easy) {
        Tarnwick::VDebug::LogError(
            "[DifficultyController] Tried to get a lower difficulty that doesn't exist");
        return DifficultyLevel::Easy;
    }
    return static_cast<DifficultyLevel>(static_cast<int>(currentDifficulty) - 1);
}

DifficultyLevel DifficultyController::getHigherDifficulty() const {
    if (currentDifficulty == DifficultyLevel::Extreme) {
        Tarnwick::VDebug::LogError(
            "[DifficultyController] Tried to get a higher difficulty that doesn't exist");
        return DifficultyLevel::Medium;
    }
    return static_cast<DifficultyLevel>(static_cast<int>(currentDifficulty) + 1);
}

// The player's own choice of explosion detail always wins over the level's.
void DifficultyController::adjustExplosionSettings() {
    LODController* lod = LODController::instance();
    if (!lod) return;
    PlayerStore& store = PlayerStore::current();
    const DeviceQualityLevel quality = lod->ExplosionQuality();
    // Explosions that are switched off stay off, whatever the level asks for.
    if (quality == DeviceQualityLevel::Off || store.boolForKey(setByPlayer)) return;
    // Once a level has set the detail, later changes of level go on setting it, even though the
    // quality may no longer be High.
    if (store.boolForKey(setByDifficulty)) {
        lod->setExplosionQuality(explosionDetail());
    } else if (quality == DeviceQualityLevel::High) {
        // The first time, only a quality of High is replaced. Any other setting that carries no
        // mark is left as it is.
        lod->setExplosionQuality(explosionDetail());
        // Without this mark, a detail lowered by one level would fail the test for High at the
        // next change and would stop following the difficulty.
        store.setStringForKey(setByDifficulty, "YES");
    }
}

}  // namespace zorbly
