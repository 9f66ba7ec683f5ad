#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/outside/OnlineGameService.hpp"

namespace zorbly {

struct FriendScore;

/// One platform's leaderboards; this base has none and does nothing.
class PlatformDependantLeaderboardController {
public:
    using AchievementsLoaded = std::function<void(std::vector<AchievementProgress>)>;

    std::string leaderboardID;

    virtual ~PlatformDependantLeaderboardController() = default;
    virtual std::string_view typeName() const { return "PlatformDependantLeaderboardController"; }
    virtual bool usesInGameLeaderboard() const { return false; }
    virtual bool leaderboardsAreAvailable() { return false; }
    virtual void bootstrap() {}
    virtual void showLeaderboards() {}
    virtual void setNewHighScore(int newScore) { (void)newScore; }
    virtual void setNewHighBallScore(int newScore) { (void)newScore; }
    virtual void loadAchievementProgress(AchievementsLoaded callback) { (void)callback; }

    /// Posts "LeaderboardScoresDidLoadNotification" when the list is not empty.
    static void announceFriendScores(std::vector<FriendScore> scores);
};

/// The online game service's boards (the Android store editions).
class LeaderboardControllerAndroid final : public PlatformDependantLeaderboardController {
public:
    std::string androidBallModeID;
    bool playerIsAuthenticated = false;
    bool highScoreWaitingToBeSent = false;
    int highScoreThatIsWaiting = 0;
    bool highBallScoreWaitingToBeSent = false;
    int highBallScoreThatIsWaiting = 0;

    std::string_view typeName() const override { return "LeaderboardControllerAndroid"; }
    bool leaderboardsAreAvailable() override { return playerIsAuthenticated; }
    void bootstrap() override;
    void showLeaderboards() override;
    void setNewHighScore(int newScore) override;
    void setNewHighBallScore(int newScore) override;
    void loadAchievementProgress(AchievementsLoaded callback) override;

private:
    struct Board;
    void report(const Board& board, int newScore);
    void authenticated(bool success);
    void loadScores();
};

/// The placeholder board of the other Android store.
class LeaderboardControllerAmazon final : public PlatformDependantLeaderboardController {
public:
    std::string_view typeName() const override { return "LeaderboardControllerAmazon"; }
};

/// The desktop store's boards, through its bridge, shown in the game's own panel.
class LeaderboardControllerSteam final : public PlatformDependantLeaderboardController {
public:
    std::string steamBallModeID = "zorblyGlobalBallLeaderboard";
    bool loginDidSucceed = false;
    bool hasBooted = false;

    std::string_view typeName() const override { return "LeaderboardControllerSteam"; }
    bool usesInGameLeaderboard() const override { return true; }
    void bootstrap() override;
    void showLeaderboards() override;
    void showLeaderboardWithID(const std::string& boardID);
    void setNewHighScore(int newScore) override;
    void setNewHighBallScore(int newScore) override;
    void loadAchievementProgress(AchievementsLoaded callback) override;
    void authenticationDidComplete(bool success);
    void authenticationDidCompleteShowLeaderboard(bool success);

    /// The value sent with a score so that a stored entry can be checked: a 32-bit hash of the
    /// score, the pilot and a separator.
    static int scorePilotHash(int score, std::string_view pilotKey);

private:
    static std::string pilotForScore();
    void report(const std::string& boardID, int score);
};

/// The iOS boards, never chosen.
class LeaderboardControlleriOS final : public PlatformDependantLeaderboardController {
public:
    std::string_view typeName() const override { return "LeaderboardControlleriOS"; }
};

/// The editor's imitation: a fake sign-in and fifteen fake friends.
class LeaderboardControllerEditor final : public PlatformDependantLeaderboardController {
public:
    std::string_view typeName() const override { return "LeaderboardControllerEditor"; }
    bool leaderboardsAreAvailable() override { return true; }
    void bootstrap() override;
};

}  // namespace zorbly
