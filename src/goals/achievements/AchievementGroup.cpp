/*
 * Holds one achievement's progress and claimed levels, and works out from its ladder what is
 * reached, shown and owed. `load` reads both numbers, and `raiseProgressTo`, `claim` and `reset`
 * change them and write them back through `store`. Levels are claimed by position from the front,
 * so the ladder's targets must rise.
 */
#include "goals/achievements/AchievementGroup.hpp"

#include <algorithm>

#include "config/TextHelpers.hpp"
#include "economy/PlayerStore.hpp"
#include "math/MathfExtensions.hpp"
#include "services/bridges/SteamController.hpp"

namespace zorbly {

std::span<const engine::EnumName> enumNames(AchievementScoringType) {
    static constexpr engine::EnumName names[] = {
        {"EnemiesKilled", 0},
        {"BossesKilled", 1},
        {"UniqueItems", 2},
        {"EveryEnemyKind", 3},
        {"RunsPlayed", 4},
        {"ConsecutiveDaysPlayed", 5},
        {"GoldenTicketsEarned", 6},
        {"FreeGiftsOpened", 7},
        {"QuestGiftsOpened", 8},
        {"EscortScore", 9},
        {"CollectablesCollected", 10},
        {"DailyMissionsCompleted", 11},
    };
    return names;
}

AchievementGroup::AchievementGroup(std::string groupId, AchievementScoringType type,
                                   std::vector<Level> ladder)
    : id(std::move(groupId)), scoringType(type), levels(std::move(ladder)) {}

// A target of 0 stands for the number of enemy kinds, and the floor of 1 keeps such a level from
// being reached at no progress.
int AchievementGroup::targetOf(const Level& level) const {
    return level.target > 0 ? level.target : std::max(everyKindCount_, 1);
}

// Counts every level met, not the first run of them: a ladder of 50 then 10 at progress 20 would
// answer 1 and so point at the level of 50.
int AchievementGroup::reachedLevels() const {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(),
                                          [this](const Level& l) { return progress_ >= targetOf(l); }));
}

int AchievementGroup::nextTarget() const {
    for (const Level& level : levels)
        if (progress_ < targetOf(level)) return targetOf(level);
    return levels.empty() ? 0 : targetOf(levels.back());
}

// With targets 10, 50 and 100, progress 60 and one level claimed, this shows 50; once that is
// claimed it shows 100.
int AchievementGroup::shownTarget() const {
    if (!hasRewardToClaim()) return nextTarget();
    return targetOf(levels[static_cast<std::size_t>(reachedLevels() - 1)]);
}

int AchievementGroup::ticketsToClaim() const {
    int tickets = 0;
    const int reached = reachedLevels();
    for (int i = claimed_; i < reached; ++i) tickets += levels[static_cast<std::size_t>(i)].tickets;
    return tickets;
}

// A stored text that is not ours reads as no progress rather than failing the boot.
void AchievementGroup::load() {
    const std::string stored = PlayerStore::current().stringForKey(id).value_or("");
    const std::vector<std::string> parts = text::split(stored, ",");
    progress_ = std::max(0, Tarnwick::MathfExtensions::parseInt(parts.empty() ? std::string() : parts[0]));
    // Read after the progress, because the limit depends on it: a stored "60,5" with two levels
    // reached gives 2 claimed.
    claimed_ =
        parts.size() > 1 ? std::clamp(Tarnwick::MathfExtensions::parseInt(parts[1]), 0, reachedLevels()) : 0;
}

// Lower or equal values are dropped without a write. Otherwise the answer is the number of levels
// newly reached, which may be 0 or more than 1.
int AchievementGroup::raiseProgressTo(int value) {
    if (value <= progress_) return 0;
    const int before = reachedLevels();
    progress_ = value;
    store();
    return reachedLevels() - before;
}

int AchievementGroup::claim() {
    // Summed before claimed_ moves, or nothing would be left to pay.
    const int tickets = ticketsToClaim();
    claimed_ = reachedLevels();
    store();
    return tickets;
}

void AchievementGroup::reset() {
    progress_ = 0;
    claimed_ = 0;
    store();
}

// Progress 60 with one level claimed is stored as "60,1", the order `load` expects. Steam receives
// the progress alone.
void AchievementGroup::store() const {
    PlayerStore::current().setStringForKey(id, std::to_string(progress_) + "," + std::to_string(claimed_));
    if (SteamController::instanceExists()) SteamController::instance()->SetStat(id, progress_);
}

}  // namespace zorbly
