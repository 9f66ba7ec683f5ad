#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/leaderboards/PlatformDependantLeaderboardController.hpp"

namespace zorbly {

/// The game's leaderboards: one platform's controller, chosen by the store edition at bootstrap,
/// and the best score reported to it.
class LeaderboardController {
public:
    static constexpr std::string_view amazonLeaderboardID = "flerg";
    /// The online game service's high-score board: the deployment setting "googleLeaderboardID".
    static std::string googleLeaderboardID();

    int highScore = 0;
    std::unique_ptr<PlatformDependantLeaderboardController> platformLeaderboard;
    bool hasBeenBootstrapped = false;

    static LeaderboardController& instance();

    void bootstrap();
    bool usingInGameLeaderboard() const;
    int playerHighScore() const { return highScore; }
    bool leaderboardsAreAvailable();
    void showLeaderboards();
    void loadAchievementProgress(PlatformDependantLeaderboardController::AchievementsLoaded callback);
    /// Forwards the score as given; keeps the larger of it and the best so far. Scores that come
    /// before the boards are set up wait for them, the last of each kind.
    void setHighScore(int newScore);
    void setHighBallScore(int newScore);

private:
    std::optional<int> waitingScore_;
    std::optional<int> waitingBallScore_;
};

}  // namespace zorbly
