#pragma once
#include <string>
#include <vector>

#include "engine/scene/Value.hpp"

namespace zorbly {

/// A friend's name and leaderboard score.
struct FriendScore {
    std::string name;
    int score = 0;
};

/// The object of "LeaderboardScoresDidLoadNotification".
struct FriendScoreList : engine::Record {
    std::vector<FriendScore> scores;
};

}  // namespace zorbly
