#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/LODController.hpp"
#include "engine/scene/Component.hpp"

namespace zorbly {

class Command;
class CommandDispatch;

enum class DifficultyLevel : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Extreme = 3 };
std::span<const engine::EnumName> enumNames(DifficultyLevel);
/// "Easy", "Medium", "Hard", "Extreme".
std::string_view difficultyName(DifficultyLevel level);

/// One level as a "loadDifficulty" line defines it.
struct DifficultySettings {
    DifficultyLevel difficultyLevel = DifficultyLevel::Hard;
    std::string difficultyName;
    float gameplaySpeed = 1.3f;
    float shotDelay = 1;
    int startQuest = 1;
    float experienceEarned = 1;
    float waveIncrement = 1;
    DeviceQualityLevel explosionDetail = DeviceQualityLevel::High;
    int bonusTickets = 0;
};

/// The loaded difficulty levels and the player's current one, with the factors other parts read.
class DifficultyController : public engine::Component {
public:
    std::vector<DifficultySettings> difficultySettings;
    DifficultyLevel currentDifficulty = DifficultyLevel::Hard;

    static void describe(engine::Type<DifficultyController>& type);
    static DifficultyController* instance();
    /// "loadDifficulty": level, display name, speed, shot delay, start quest, experience, wave
    /// increment, explosion detail, bonus tickets.
    static void registerCommands(CommandDispatch& dispatch);

    void bootstrap() { loadCurrentDifficulty(); }
    void loadCurrentDifficulty();
    void loadDifficultySettings(Command& command);
    static DifficultyLevel getDifficultyFromString(std::string_view text);
    const DifficultySettings* currentDifficultySettings() const;
    const DifficultySettings* getDifficultySettings(std::string_view levelName) const;

    float gameplaySpeed() const;
    float shotDelayMultiplier() const;
    int startQuest() const;
    float waveIncrement() const;
    float experienceMultiplier() const;
    DeviceQualityLevel explosionDetail() const;

    void changeDifficulty(DifficultyLevel level);
    DifficultyLevel getLowerDifficulty() const;
    DifficultyLevel getHigherDifficulty() const;
    void adjustExplosionSettings();

private:
    const DifficultySettings* settingsFor(DifficultyLevel level) const;
};

}  // namespace zorbly
