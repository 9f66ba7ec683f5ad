#include "services/outside/PlayerFacts.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"

namespace zorbly {

int PlayerFacts::coins() { return EnvironmentController::intForKey("playerwallet"); }

void PlayerFacts::incrementCoins(int) {}

int PlayerFacts::goldenTickets() { return 0; }

int PlayerFacts::bestScore() { return 0; }

bool PlayerFacts::ownsAdRemoval() {
    const PlayerStore& player = PlayerStore::current();
    return player.boolForKey("legacyadremoval") || player.boolForKey("remove_ads_iapunlocked");
}

bool PlayerFacts::ballModeActive() { return false; }

int PlayerFacts::topBallScore() { return 0; }

std::string PlayerFacts::currentCharacterKey() { return {}; }

float PlayerFacts::elapsedGameSeconds() { return 0; }

}  // namespace zorbly
