#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// What the player model needs to know of a pilot of the roster.
struct PilotFacts {
    std::string characterBlock;
    bool isSecret = false;
    bool canBePurchased = false;
};

/// What the player model asks of the roster, the shops and the menus. A part of the game that
/// is not always in the scene fills in its answers when it boots; an answer left empty behaves as
/// if that part were absent (no pilot known, nothing shown). Tests give their own.
struct EconomyNeighbours {
    // The roster of pilots.
    std::function<std::vector<std::string>()> orderedCharacters;
    std::function<std::optional<PilotFacts>(std::string_view pilotId)> pilot;
    std::function<void(std::string_view pilotId)> loadCustomisations;
    std::function<void(std::string_view pilotId)> clearRoundXP;
    std::function<void(std::string_view pilotId)> checkForRedundantHeadPack;
    std::function<std::string()> coinDoublerItemID;
    /// The achievement groups' ids, whose progress the cloud carries as texts.
    std::function<std::vector<std::string>()> achievementGroupIds;
    /// How many there are, without their texts.
    std::function<std::size_t()> achievementGroupCount;

    // The golden-ticket shop.
    /// Plays the ticket burst and calls `done` when it ends; false when the scene has no burst.
    std::function<bool(int tickets, std::function<void()> done)> showTicketExplosion;
    /// Pays the items of the golden-ticket shop's product `productId` without a burst; false when
    /// the id names none of its products.
    std::function<bool(std::string_view productId)> payTicketShopSku;

    /// The roster's and the powerups' answers come from the scene; the rest start empty.
    EconomyNeighbours();
    static EconomyNeighbours& current();
};

}  // namespace zorbly
