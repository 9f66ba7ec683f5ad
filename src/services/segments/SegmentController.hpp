#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"
#include "foundation/singletons/SingletonScript.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class Command;

/// A marketing segment of players; each is one bit of the segment flags.
enum class PlayerSegment : std::int32_t {
    unknown = -1,
    buyer = 0,
    continueAdWatcher = 1,
    earnCoinsAdWatcher = 2,
    dailyMissionsPlayer = 3,
    goldenTicketBuyer = 4,
    achievementHunter = 5,
    boostAdsWatcher = 6,
    dailyMissionsContinueAdWatcher = 7,
    boostRenterCoins = 8,
    doublerBuyer = 9,
    lowScore = 10,
    mediumScore = 11,
    highScore = 12,
    extremeScore = 13
};
std::span<const engine::EnumName> enumNames(PlayerSegment);

/// A band of best scores, (lowestValue, highestValue], that puts the player in a score segment.
struct ScoreTier {
    std::string key;  // also its remote-settings key
    int lowestValue = 0;
    int highestValue = 0;
    std::string defaultValue;  // the range as configured, "low-high"

    PlayerSegment segmentToPutIn() const;
};

/// Sorts the player into marketing segments and counts the behaviours behind them, all kept in
/// the player value "segc".
class SegmentController : public Tarnwick::SingletonScript<SegmentController> {
public:
    /// What the player did before segments were counted, asked once per player. The goals
    /// install their answers; the daily missions' saved values answer where none is installed.
    struct PastActivity {
        std::function<bool()> hasPlayedDailyMission;
        std::function<int()> completedDailyMissionCount;
        std::function<int()> numberOfAchievementsClaimed;
    };
    static void setPastActivity(PastActivity activity);
    /// The answers installed so far, for a part of the game that gives only its own.
    static PastActivity& pastActivityAnswers();

    std::uint32_t stateFlags = 0;
    int bootCount = 0;
    int continueAdsWatched = 0;
    int earnCoinsAdsWatched = 0;
    int dailyMissionsPlayed = 0;
    int goldenTicketsScreenOpened = 0;
    int achievementsScreenOpened = 0;
    int goldenTicketPacksPurchased = 0;
    int boostAdsWatched = 0;
    int continueAdsWatchedDailyMissions = 0;
    int boostsRentedByCoins = 0;
    int achievementsClaimed = 0;
    int dailyMissionsCompleted = 0;
    int highscore = 0;
    std::vector<ScoreTier> scoreTiers;

    static void describe(engine::Type<SegmentController>& type);
    void bootstrap();
    void loadState();
    void onDestroy() override;

    static void setPlayerInSegment(PlayerSegment segment);
    static void removePlayerFromSegment(PlayerSegment segment);
    static bool isPlayerInSegment(PlayerSegment segment);
    static void watchedContinueAd();
    static void watchedEarnCoinsAd();
    static void playedDailyMission();
    static void openedGoldenTicketScreen();
    static void openedAchievementScreen();
    static void purchasedGoldenTicketPack();
    static void watchedBoostAd();
    static void watchedDailyMissionsContinueAd();
    static void rentedBoostWithCoins();
    static void achievementWasClaimed();
    static void completedDailyMission();
    static void achievedNewHighscore(int highScore);
    /// The command "setScoreSegmentTiers" KEY LOW-HIGH.
    static void setScoreSegmentTiers(Command& command);
    static void save();

private:
    static void count(int SegmentController::*counter);
    void saveState();
    void checkPastActivity();
    void refreshTiers();
    bool inSegment(PlayerSegment segment) const;
    void setSegment(PlayerSegment segment, bool on);

    int remoteToken_ = 0;
};

}  // namespace zorbly
