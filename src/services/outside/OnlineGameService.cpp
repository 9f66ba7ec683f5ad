/*
 * Answers the requests of a game service that has no backend. Each request passes its callback and
 * a fixed failure result to answerLater, which queues them for the next frame, so a caller never
 * sees its callback run inside the request itself. No state is kept between requests.
 */
#include "services/outside/OnlineGameService.hpp"

#include "services/outside/LaterFrame.hpp"

namespace zorbly {

namespace {
/// Hands `answer` its arguments on the next frame.
template <class Answer, class... Args>
void answerLater(Answer answer, Args... args) {
    // The callback and its arguments are held by value, so nothing of the caller's has to outlive
    // the request. The lambda is mutable because it moves the arguments out when it runs, and an
    // empty callback is skipped only then.
    runOnLaterFrame([answer = std::move(answer), args...]() mutable {
        if (answer) answer(std::move(args)...);
    });
}
constexpr SavedGameStatus notSignedIn = SavedGameStatus::AuthenticationError;
}  // namespace

void OfflineGameService::authenticate(std::function<void(bool)> answer) {
    answerLater(std::move(answer), false);
}

void OfflineGameService::reportScore(std::int64_t, const std::string&, std::function<void(bool)> answer) {
    answerLater(std::move(answer), false);
}

void OfflineGameService::loadScores(const std::string&,
                                    std::function<void(bool, std::vector<BoardScore>)> answer) {
    answerLater(std::move(answer), false, std::vector<BoardScore>{});
}

void OfflineGameService::loadAchievements(std::function<void(std::vector<AchievementProgress>)> answer) {
    answerLater(std::move(answer), std::vector<AchievementProgress>{});
}

void OfflineGameService::openSavedGame(const std::string&,
                                       std::function<void(SavedGameStatus, Handle)> answer) {
    answerLater(std::move(answer), notSignedIn, Handle{});
}

void OfflineGameService::readData(const Handle&,
                                  std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> answer) {
    answerLater(std::move(answer), notSignedIn, std::vector<std::uint8_t>{});
}

void OfflineGameService::commit(const Handle& handle, const SavedGameChange&, std::vector<std::uint8_t>,
                                std::function<void(SavedGameStatus, Handle)> answer) {
    // The caller gets its own handle back, neither closed nor changed; the queued copy keeps the
    // saved game alive until then.
    answerLater(std::move(answer), notSignedIn, handle);
}

}  // namespace zorbly
