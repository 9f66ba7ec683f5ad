/*
 * Passes deaths and coins to the economy: a death counts in total and for the current character,
 * coins go to both wallets.
 */
#include "player/PlayerController.hpp"
#include "economy/player/EconomyController.hpp"

namespace zorbly {

void PlayerController::recordDeath() {
    EconomyController::incrementTotalDeaths(1);
    EconomyController::incrementPlayerCharacterDeaths(currentCharacterID, 1);
}

void PlayerController::payCoins(int count) {
    EconomyController::incrementRoundWallet(count);
    EconomyController::incrementWallet(count);
}

}  // namespace zorbly
