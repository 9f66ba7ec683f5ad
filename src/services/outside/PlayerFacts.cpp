/*
 * Forwards the services' questions about the player to EconomyController and to the current
 * GameController, keeping no state of its own. The two facts about the run fall back to an empty
 * key or zero seconds when there is no game controller.
 */
#include "services/outside/PlayerFacts.hpp"

#include "economy/player/EconomyController.hpp"
#include "game/GameController.hpp"

namespace zorbly {

int PlayerFacts::coins() { return EconomyController::playerWallet(); }

void PlayerFacts::incrementCoins(int amount) { EconomyController::incrementWallet(amount); }

int PlayerFacts::goldenTickets() { return EconomyController::playerGoldenTickets(); }

int PlayerFacts::bestScore() { return EconomyController::playerHighScore(); }

// Either form of ownership is enough; the purchase is looked up only when the legacy flag is not
// set.
bool PlayerFacts::ownsAdRemoval() {
    return EconomyController::playerHasLegacyAdRemoval() || EconomyController::playerOwnsAdRemovalIAP();
}

bool PlayerFacts::ballModeActive() { return EconomyController::ballModeActive(); }

int PlayerFacts::topBallScore() { return EconomyController::maxBallScore(); }

std::string PlayerFacts::currentCharacterKey() {
    const GameController* game = GameController::instance();
    return game ? game->currentCharacterKey : std::string();
}

float PlayerFacts::elapsedGameSeconds() {
    const GameController* game = GameController::instance();
    return game ? game->elapsedGameTime : 0;
}

}  // namespace zorbly
