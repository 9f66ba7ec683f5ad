#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/KeptText.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "goals/achievements/AchievementGroup.hpp"

namespace engine {
template <class T>
class Type;
class Value;
}  // namespace engine

namespace zorbly {

class Command;

/// The achievements: the groups that the configuration defines, counted from the notifications of
/// play, announced when a level is reached and paid in golden tickets when claimed.
class AchievementController : public Tarnwick::SingletonScript<AchievementController> {
public:
    static constexpr std::string_view countedItemsKey = "countedforachievements";
    static constexpr std::string_view claimedCountKey = "achievementsclaimedcount";
    static constexpr std::string_view ticketSource = "achievementReward";

    /// In definition order.
    std::vector<AchievementGroup> achievementGroups;

    static void describe(engine::Type<AchievementController>& type);
    /// The scene's controller without logging its absence: enemies and pickups ask it in every scene.
    static AchievementController* ifPresent();

    void awake() override;
    void bootstrap();
    /// The configuration line "achievement" ID TYPE TARGET TICKETS [TARGET TICKETS ...].
    void defineAchievement(Command& command);

    void InitializeAchievements();
    /// Counts an enemy, sidekick or boost id once; true the first time.
    bool CountUniqueItem(std::string_view itemID);
    /// The same, for callers that reach it by name.
    void countUniqueItemByName(std::string itemID);
    void ResetAll();

    AchievementGroup* group(std::string_view id);
    /// Pays the group's reached levels; answers the tickets paid (0 when nothing was due).
    int claimReward(std::string_view id);
    bool hasRewardsToClaim() const;
    /// Kept as a player value, so that it can be asked before the groups are defined.
    static int numberOfAchievementsClaimed();
    /// In the order of their texts.
    const std::vector<engine::KeptText>& countedItems() const { return counted_; }
    /// The enemy of a death notification carries a boss's controller.
    static bool isBoss(const engine::Value& enemy);

private:
    void observe();
    void count(AchievementScoringType type, int amount);
    void recountUniqueItems();
    void enemyDidDie(const engine::Value& enemy);
    void raise(AchievementGroup& group, int value);
    void announce(const AchievementGroup& group);
    void syncWithOnlineService();
    void loadCountedItems();
    /// False when it is counted already.
    bool insertCounted(std::string_view item);
    int everyEnemyKindCount() const;
    int enemyKindsKilled() const;

    // Sorted, with room for many more than the game's kinds, the ids kept once as the enemies that
    // bear them keep theirs: the first kill of a kind takes nothing.
    static constexpr std::size_t countedRoom = 256;
    std::vector<engine::KeptText> counted_;
    std::string itemKey_;      // the lower-cased item being counted
    std::string countedText_;  // the counted items joined, as they are stored
};

}  // namespace zorbly
