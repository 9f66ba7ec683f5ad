#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

/// What an achievement counts. The numbers are those of the configuration.
enum class AchievementScoringType : int {
    EnemiesKilled = 0,
    BossesKilled = 1,
    UniqueItems = 2,     // distinct enemies, sidekicks and boosts met
    EveryEnemyKind = 3,  // distinct kinds among the enemy registry's ids
    RunsPlayed = 4,
    ConsecutiveDaysPlayed = 5,
    GoldenTicketsEarned = 6,
    FreeGiftsOpened = 7,
    QuestGiftsOpened = 8,
    EscortScore = 9,
    CollectablesCollected = 10,
    DailyMissionsCompleted = 11,
};

std::span<const engine::EnumName> enumNames(AchievementScoringType);

/// One achievement: a count that rises towards a ladder of targets, each paying golden tickets
/// once claimed. Its progress and claimed levels are kept as the player text under its id,
/// "progress,claimed", which the cloud save carries.
class AchievementGroup {
public:
    struct Level {
        int target = 0;  // 0 for an every-kind achievement: every kind there is
        int tickets = 0;
    };

    std::string id;
    AchievementScoringType scoringType = AchievementScoringType::EnemiesKilled;
    std::vector<Level> levels;

    AchievementGroup(std::string id, AchievementScoringType type, std::vector<Level> levels);

    int progress() const { return progress_; }
    int claimedLevels() const { return claimed_; }
    /// Levels whose target the progress has reached.
    int reachedLevels() const;
    bool hasRewardToClaim() const { return reachedLevels() > claimed_; }
    bool isComplete() const { return claimed_ >= static_cast<int>(levels.size()); }
    /// The target of the first level not reached yet, or of the last one.
    int nextTarget() const;
    /// The target the trophies show: while a reward waits, that of the highest level reached, which
    /// it pays for; else the next one.
    int shownTarget() const;
    /// The tickets that the reached but unclaimed levels pay.
    int ticketsToClaim() const;
    /// Where every-kind targets of 0 count up to.
    void setEveryKindCount(int count) { everyKindCount_ = count; }

    /// Reads the stored progress.
    void load();
    /// Raises the progress (never lowers it); answers how many levels this reached.
    int raiseProgressTo(int value);
    int addProgress(int amount) { return raiseProgressTo(progress_ + amount); }
    /// Marks every reached level claimed and answers the tickets they pay.
    int claim();
    void reset();

    std::string titleKey() const { return "achievement_" + id; }
    std::string descriptionKey() const { return "achievement_" + id + "_desc"; }

private:
    int targetOf(const Level& level) const;
    void store() const;

    int progress_ = 0;
    int claimed_ = 0;
    int everyKindCount_ = 0;
};

}  // namespace zorbly
