/*
 * Pays a new player's starting tickets at most once, by keeping a received flag among the player's
 * economy values. Two notifications lead to the same payIfDue, so it must bear repeated calls: the
 * first one that is due pays, and later ones find the flag set and return false.
 */
#include "player/FirstPlayTickets.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"

ENGINE_REGISTER(zorbly::FirstPlayTickets);

namespace zorbly {

namespace {
constexpr std::string_view receivedKey = "hasReceivedFirstTimeTicketsGift";
constexpr std::string_view amountKey = "goldenTicketsToGiveFirstPlay";
}  // namespace

void FirstPlayTickets::describe(engine::Type<FirstPlayTickets>& type) {
    type.field<&FirstPlayTickets::source>("source").operation<&FirstPlayTickets::payIfDue>("payIfDue");
}

void FirstPlayTickets::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(this, "TutorialDidCompleteNotification", [this] { payIfDue(); });
    // This can arrive before the tutorial is finished, hence the extra test; the tutorial's own
    // notification needs none.
    hub.addObserver(this, "spaceOutCharacterHeadBuildingDidComplete", [this] {
        if (PlayerStore::current().boolForKey("hasSeenTutorial")) payIfDue();
    });
}

bool FirstPlayTickets::payIfDue() {
    if (EconomyController::playerFlagForKey(receivedKey)) return false;
    // Both flags go in before the tickets, so that the save the payment makes holds all three.
    EconomyController::setPlayerStringForKey(EconomyController::newTicketEconomyKey, "true");
    EconomyController::setPlayerFlagForKey(receivedKey, true);
    // An amount of 0 or less adds no tickets, yet the gift counts as received and the result is
    // still true.
    if (const int amount = EnvironmentController::intForKey(amountKey); amount > 0)
        EconomyController::incrementGoldenTickets(amount, source, true);
    return true;
}

}  // namespace zorbly
