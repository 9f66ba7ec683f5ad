#pragma once
#include <string>

namespace zorbly {

/// What the services read of the player model and the run: balances, best scores, the ad
/// removal, the pilot and the play time.
struct PlayerFacts {
    static int coins();
    /// Adds to the wallet; a negative amount spends.
    static void incrementCoins(int amount);
    static int goldenTickets();
    static int bestScore();
    static bool ownsAdRemoval();
    static bool ballModeActive();
    static int topBallScore();
    /// The pilot of the run, as the game flow names it.
    static std::string currentCharacterKey();
    /// Seconds of play in the current run.
    static float elapsedGameSeconds();
};

}  // namespace zorbly
