/*
 * Sends the player's scores to a platform's online boards and turns the boards' replies into a
 * single notification that carries friend scores. On Android, bootstrap signs in first; the reply
 * sets the sign-in flag, sends scores parked until then and loads the board. A score that comes
 * before sign-in, or that the service refuses, waits in a one-value slot for its board. On Steam,
 * reports pass through the SteamController bridge with the pilot, the boost and a hash attached.
 * The editor variant replaces all this with timers and random scores. The loading paths of all
 * three end in announceFriendScores.
 */
#include "services/leaderboards/PlatformDependantLeaderboardController.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <memory>

#include "economy/PlayerStore.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/bridges/SteamController.hpp"
#include "services/leaderboards/FriendScore.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/LaterFrame.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PlayerFacts.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
// Looked up afresh on each call and dereferenced directly, so gameService must be set before an
// Android method that uses it runs.
OnlineGameService& service() { return *OutsideServices::current().gameService; }
}  // namespace

void PlatformDependantLeaderboardController::announceFriendScores(std::vector<FriendScore> scores) {
    // An empty list posts nothing, so a listener can't tell a failed load from a board without
    // entries.
    if (scores.empty()) return;
    auto list = std::make_shared<FriendScoreList>();
    list->scores = std::move(scores);
    Tarnwick::NotificationServer::instance().postNotification("LeaderboardScoresDidLoadNotification",
                                                              std::shared_ptr<const engine::Record>(list));
}

// ---- The online game service ----------------------------------------------------------------------

void LeaderboardControllerAndroid::bootstrap() {
    service().setDebugLog(true);
    service().initialize(true);
    service().activate();
    VDebug::Log("[LEADERBOARD - Android] try to authenticate");
    // The callback keeps a bare this, so the controller has to outlive the sign-in reply.
    service().authenticate([this](bool success) { authenticated(success); });
}

void LeaderboardControllerAndroid::authenticated(bool success) {
    VDebug::Log(fmt::format("[LEADERBOARD - Android] Authenticate: {}", success));
    // Must be set before the waiting scores go out: report reads this flag and would park them
    // again if it were still false.
    playerIsAuthenticated = success;
    if (!success) return;
    if (highScoreWaitingToBeSent) {
        // Cleared before sending, because a failed send sets the flag again from its callback.
        // Clearing it afterwards could wipe out that new request.
        highScoreWaitingToBeSent = false;
        setNewHighScore(highScoreThatIsWaiting);
    }
    if (highBallScoreWaitingToBeSent) {
        highBallScoreWaitingToBeSent = false;
        setNewHighBallScore(highBallScoreThatIsWaiting);
    }
    loadScores();
}

/// What differs between the two boards of the online game service.
struct LeaderboardControllerAndroid::Board {
    // Pointers to members rather than values, so one report function can serve both boards and
    // reads the id as it stands at the time of the call.
    std::string LeaderboardControllerAndroid::*id;
    const char* idLabel;
    const char* reportName;
    bool LeaderboardControllerAndroid::*waiting;
    int LeaderboardControllerAndroid::*waitingScore;
};

// Shared path of both boards: it sends at once when signed in and otherwise parks the score. A
// parked score goes out from authenticated after the next successful sign-in.
void LeaderboardControllerAndroid::report(const Board& board, int newScore) {
    VDebug::Log(fmt::format("[LEADERBOARD - Android] Set new high score: {}", newScore));
    VDebug::Log(fmt::format("[LEADERBOARD - Android] {}: {}", board.idLabel, this->*board.id));
    // Copied into the send callback, so newScore survives the return of report. The slot keeps the
    // latest parked score, not the highest: parking 500 and then 300 leaves 300.
    const auto wait = [this, &board, newScore] {
        this->*board.waiting = true;
        this->*board.waitingScore = newScore;
    };
    if (!playerIsAuthenticated) {
        VDebug::Log("[LEADERBOARD - Android] Player is logged out, will wait till next time");
        return wait();
    }
    // The callback holds board by reference and may run after report has returned, so a Board
    // passed here needs static lifetime.
    service().reportScore(newScore, this->*board.id, [wait, &board](bool sent) {
        VDebug::Log(
            fmt::format("[Leaderboard Android] {}: {}", board.reportName, sent ? "SUCCESS" : "FAILED"));
        if (!sent) wait();
    });
}

void LeaderboardControllerAndroid::setNewHighScore(int newScore) {
    // Static because the send callback still refers to it after this method has ended; a local
    // Board would be gone by then.
    static constexpr Board highScores{&LeaderboardControllerAndroid::leaderboardID, "leaderboardID",
                                      "setNewHighScore",
                                      &LeaderboardControllerAndroid::highScoreWaitingToBeSent,
                                      &LeaderboardControllerAndroid::highScoreThatIsWaiting};
    report(highScores, newScore);
}

void LeaderboardControllerAndroid::setNewHighBallScore(int newScore) {
    static constexpr Board ballScores{&LeaderboardControllerAndroid::androidBallModeID, "androidBallModeID",
                                      "setNewBallHighScore",
                                      &LeaderboardControllerAndroid::highBallScoreWaitingToBeSent,
                                      &LeaderboardControllerAndroid::highBallScoreThatIsWaiting};
    report(ballScores, newScore);
}

void LeaderboardControllerAndroid::loadScores() {
    VDebug::Log("[Leaderboard Android] try to load scores: " + leaderboardID);
    // Reads the leaderboardID board alone; ball mode scores are reported but not loaded here.
    service().loadScores(leaderboardID, [](bool loaded, std::vector<BoardScore> scores) {
        VDebug::Log(fmt::format("[LEADERBOARD - Android] loaded scores?{}", loaded));
        std::vector<FriendScore> friends;
        if (!loaded) {
            VDebug::Log("[LEADERBOARD - Android]  No scores to load");
        } else {
            VDebug::Log(fmt::format("[LEADERBOARD - Android] Got {} scores", scores.size()));
            for (const BoardScore& score : scores) {
                VDebug::Log(fmt::format("Load: {} {}", score.userId, score.value));
                // The user id stands in as the friend's name, and the value is narrowed to int.
                friends.push_back({.name = score.userId, .score = static_cast<int>(score.value)});
            }
        }
        // Also reached after a failed load, with an empty list that announceFriendScores drops.
        announceFriendScores(std::move(friends));
    });
}

void LeaderboardControllerAndroid::showLeaderboards() {
    if (playerIsAuthenticated) service().showLeaderboardUI();
}

void LeaderboardControllerAndroid::loadAchievementProgress(AchievementsLoaded callback) {
    service().loadAchievements(std::move(callback));
}

// ---- The desktop store ---------------------------------------------------------------------------

void LeaderboardControllerSteam::bootstrap() {
    if (hasBooted) return;
    hasBooted = true;
    VDebug::Log("[Leaderboard Steam] Bootstrap");
}

void LeaderboardControllerSteam::showLeaderboards() {
    VDebug::Log("showing leaderboard?");
    showLeaderboardWithID(leaderboardID);
}

// The board id is ignored: whichever id is passed, the same in-game panel opens, 0.1 game seconds
// later.
void LeaderboardControllerSteam::showLeaderboardWithID(const std::string&) {
    VDebug::Log("showing leaderboard???");
    runAfterGameSeconds(0.1f, [] { GameSurroundings::showPanel("LeaderboardPanel"); });
}

// Hashes the decimal score, the pilot key and "|" as one text: score 120 with pilot "abc" gives
// "120abc|". Changing the text or its order changes the value for the same score, so it would no
// longer match entries already stored.
int LeaderboardControllerSteam::scorePilotHash(int score, std::string_view pilotKey) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    const std::string text = std::to_string(score) + std::string(pilotKey) + "|";
    // The unsigned char matters: a signed byte above 127 would extend to 32 bits and alter the
    // hash. The multiplication wraps modulo 2^32 by design of the algorithm.
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    // Hashes of 2^31 and above come out negative; 4294967295 becomes -1.
    return static_cast<int>(hash);
}

std::string LeaderboardControllerSteam::pilotForScore() {
    std::string pilot = PlayerFacts::currentCharacterKey();
    // An empty or random key doesn't name the pilot actually flown, so the last loaded head
    // replaces it. If none is stored, the key is returned unchanged and may still be empty.
    if (pilot.empty() || pilot == "goodguy_random" || pilot == "goodguy_random_gold") {
        const std::string lastHead = PlayerStore::current().stringForKey("last loaded head key").value_or("");
        if (!lastHead.empty()) pilot = lastHead;
    }
    return pilot;
}

// Throws when there is no bridge; both callers catch this and log it. The hash must be built from
// the same pilot string that is sent beside it. Elapsed time loses its fraction: 93.8 becomes 93.
void LeaderboardControllerSteam::report(const std::string& boardID, int score) {
    const std::string pilot = pilotForScore();
    const std::string boost = PlayerStore::current().stringForKey("slot item selected").value_or("");
    SteamController* bridge = SteamController::instance().get();
    if (!bridge) throw std::runtime_error("no SteamController in the scene");
    bridge->UpdateLeaderboardScore(boardID, score, pilot, boost, scorePilotHash(score, pilot),
                                   static_cast<int>(PlayerFacts::elapsedGameSeconds()));
}

void LeaderboardControllerSteam::setNewHighScore(int newScore) {
    try {
        const bool ballMode = PlayerFacts::ballModeActive();
        VDebug::Log(fmt::format("Set new high score: {}", newScore));
        SteamController* bridge = SteamController::instance().get();
        if (!bridge || bridge->leaderboardIDs.empty()) throw std::runtime_error("no board to report to");
        // The target is the bridge's first board, not leaderboardID. If this report throws, the
        // ball score below is skipped as well.
        report(bridge->leaderboardIDs.front(), newScore);
        if (ballMode) report(steamBallModeID, PlayerFacts::topBallScore());
    } catch (const std::exception& failure) {
        VDebug::Log(std::string("There was a problem in the LeaderboardControllerSteam:setNewHighScore ") +
                    failure.what());
    }
}

// The argument is ignored; the score sent is the top ball score from PlayerFacts, and only while
// ball mode is active.
void LeaderboardControllerSteam::setNewHighBallScore(int) {
    try {
        if (PlayerFacts::ballModeActive()) report(steamBallModeID, PlayerFacts::topBallScore());
    } catch (const std::exception& failure) {
        VDebug::Log(
            std::string("There was a problem in the LeaderboardControllerSteam:setNewHighBallScore ") +
            failure.what());
    }
}

void LeaderboardControllerSteam::loadAchievementProgress(AchievementsLoaded callback) {
    // Without a bridge the callback is dropped uncalled, so callers can't rely on getting a reply.
    if (SteamController* bridge = SteamController::instance().get())
        bridge->GetAchievementProgress(std::move(callback));
}

void LeaderboardControllerSteam::authenticationDidComplete(bool success) {
    if (!success) {
        VDebug::Log("[Leaderboard IOS] Authentication failed.");
        return;
    }
    loginDidSucceed = true;
    VDebug::Log("[Leaderboard IOS] Authenticated successfully");
    if (SteamController* bridge = SteamController::instance().get()) {
        bridge->LoadFriendScores(leaderboardID, [](std::map<std::string, int> scores) {
            std::vector<FriendScore> friends;
            // A std::map iterates by key, so the friends arrive sorted by name, not by score.
            for (const auto& [name, score] : scores) friends.push_back({.name = name, .score = score});
            announceFriendScores(std::move(friends));
        });
    }
}

void LeaderboardControllerSteam::authenticationDidCompleteShowLeaderboard(bool success) {
    authenticationDidComplete(success);
    // Runs whatever the sign-in result, so the panel opens after a failure too.
    showLeaderboardWithID(leaderboardID);
}

// ---- The editor's imitation ----------------------------------------------------------------------

void LeaderboardControllerEditor::bootstrap() {
    VDebug::Log("[Leaderboard Editor] Bootstrap");
    // The two delays are nested, so the fake scores arrive about four game seconds after
    // bootstrap.
    runAfterGameSeconds(2, [] {
        VDebug::Log("[Leaderboard Editor] playerAuthenticatedEvent");
        runAfterGameSeconds(2, [] {
            VDebug::Log("[Leaderboard Editor] scoresLoadedEvent");
            engine::Random& random = engine::World::current().random();
            std::vector<FriendScore> friends;
            // The bounds climb by 200 but span 250: friend 3 draws between 600 and 850, friend 4
            // between 800 and 1050, so neighbours can swap rank.
            for (int i = 0; i < 15; ++i)
                friends.push_back(
                    {.name = fmt::format("fakeFriend{}", i), .score = random.range(200 * i, 200 * i + 250)});
            announceFriendScores(std::move(friends));
        });
    });
}

}  // namespace zorbly
