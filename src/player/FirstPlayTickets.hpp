#pragma once
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// A new player's first golden tickets ("goldenTicketsToGiveFirstPlay"), paid once: when the
/// tutorial ends, or once the hangar is built for a player who finished it without them. They are
/// paid in the new ticket count, so the one-time conversion of old tickets is marked done first.
class FirstPlayTickets : public engine::Component {
public:
    std::string source = "firstPlayGift";  // the ticket ledger's source of the payment

    static void describe(engine::Type<FirstPlayTickets>& type);
    void start() override;
    /// Pays the tickets unless this player has had them; true when it paid.
    bool payIfDue();
};

}  // namespace zorbly
