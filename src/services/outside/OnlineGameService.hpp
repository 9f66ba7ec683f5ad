#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorbly {

/// How a saved-game request of the online game service ended.
enum class SavedGameStatus : int {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

struct BoardScore {
    std::string userId;
    std::int64_t value = 0;
};

struct AchievementProgress {
    std::string id;
    double percent = 0;
    bool completed = false;
};

/// An open saved game; a commit closes it.
struct SavedGameHandle {
    std::string name;
    bool isOpen = false;
};

struct SavedGameChange {
    double playedTimeSeconds = 0;
    std::string description;
};

/// The platform's online game service: sign-in, leaderboards, achievements and saved games.
/// Answers come on the main thread, on a later frame.
class OnlineGameService {
public:
    using Handle = std::shared_ptr<SavedGameHandle>;
    virtual ~OnlineGameService() = default;

    virtual void setDebugLog(bool on) = 0;
    virtual void initialize(bool savedGamesEnabled) = 0;
    virtual void activate() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(std::function<void(bool)> answer) = 0;

    virtual void reportScore(std::int64_t score, const std::string& boardId,
                             std::function<void(bool)> answer) = 0;
    virtual void loadScores(const std::string& boardId,
                            std::function<void(bool, std::vector<BoardScore>)> answer) = 0;
    virtual void showLeaderboardUI() = 0;
    virtual void loadAchievements(std::function<void(std::vector<AchievementProgress>)> answer) = 0;

    virtual void openSavedGame(const std::string& name,
                               std::function<void(SavedGameStatus, Handle)> answer) = 0;
    virtual void readData(const Handle& handle,
                          std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> answer) = 0;
    virtual void commit(const Handle& handle, const SavedGameChange& change, std::vector<std::uint8_t> bytes,
                        std::function<void(SavedGameStatus, Handle)> answer) = 0;
};

/// The shipped service: there is none. Sign-in answers false; every request fails as not signed
/// in (false, or the authentication status), on the next frame.
class OfflineGameService final : public OnlineGameService {
public:
    void setDebugLog(bool) override {}
    void initialize(bool) override {}
    void activate() override {}
    bool isAuthenticated() const override { return false; }
    void authenticate(std::function<void(bool)> answer) override;
    void reportScore(std::int64_t, const std::string&, std::function<void(bool)> answer) override;
    void loadScores(const std::string&, std::function<void(bool, std::vector<BoardScore>)> answer) override;
    void showLeaderboardUI() override {}
    void loadAchievements(std::function<void(std::vector<AchievementProgress>)> answer) override;
    void openSavedGame(const std::string& name, std::function<void(SavedGameStatus, Handle)> answer) override;
    void readData(const Handle& handle,
                  std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> answer) override;
    void commit(const Handle& handle, const SavedGameChange& change, std::vector<std::uint8_t> bytes,
                std::function<void(SavedGameStatus, Handle)> answer) override;
};

}  // namespace zorbly
