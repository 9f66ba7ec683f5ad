#include <algorithm>

#include "config/Command.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace AsciiCase = Tarnwick::AsciiCase;
using Tarnwick::VDebug;

// ---- Results of the biller ----------------------------------------------------------------------------

void EconomyController::purchaseWasBad(const std::string& characterID) {
    VDebug::Log("PURCHASE BAD!");
    if (buyItemFail_) buyItemFail_(characterID);
}

void EconomyController::purchaseWasCancelled(const std::string& characterID) {
    VDebug::Log("PURCHASE CANCELLED!");
    if (buyItemFail_) buyItemFail_(characterID);
}

void EconomyController::restoreItem(const std::string& itemID) {
    // A ticket pack that the store replays (an interrupted purchase) is consumed after this, so
    // its tickets must be paid here or never.
    const auto& payTickets = EconomyNeighbours::current().payTicketShopSku;
    if (payTickets && payTickets(itemID))
        Tarnwick::NotificationServer::instance().postNotification("PlayerGoldenTicketsDidChange");
    unlockItem(itemID);
    playerPurchases_.insert(itemID);
}

void EconomyController::purchaseDelivered(const std::string& productID, const std::string& askedFor,
                                          const std::function<void(std::string)>& success) {
    // The store may deliver another product meanwhile (a replayed one): it is paid as a restore,
    // never handed to the handler of the product that was asked for.
    if (AsciiCase::lowered(productID) != AsciiCase::lowered(askedFor)) return restoreItem(productID);
    if (success) success(productID);
}

std::vector<std::string> EconomyController::purchasesList() const {
    return {playerPurchases_.begin(), playerPurchases_.end()};
}

// ---- Configuration commands ---------------------------------------------------------------------------

void EconomyController::defineIAP(Command& theCommand) {
    const std::string* id = theCommand[1];
    if (!id) return theCommand.setError("syntax error. defineIAP <productID> <itemID>...");
    VDebug::Log((theCommand.commandName() == "defineiappack" ? "DEFINE IAP PACK" : "DEFINE IAP") + *id);
    const std::string packID = AsciiCase::lowered(*id);
    if (!itemPacks_.contains(packID)) packOrder_.push_back(packID);
    itemPacks_[packID] = theCommand.slicedArgList(2);
    addIAP("non-consumable", packID);
}

void EconomyController::defineIAPPack(Command& theCommand) { defineIAP(theCommand); }

void EconomyController::setPackTimeRange(Command& theCommand) {
    const std::string* pack = theCommand[1];
    const std::string* start = theCommand[2];
    const std::string* end = theCommand[3];
    const std::optional<engine::DateTime> from = start ? engine::DateTime::parse(*start) : std::nullopt;
    const std::optional<engine::DateTime> to = end ? engine::DateTime::parse(*end) : std::nullopt;
    if (!pack || !from || !to)
        return theCommand.setError("syntax error. setPackTimeRange <packID> <start> <end>");
    packTimeLimits_[AsciiCase::lowered(*pack)] = TimeRange{*from, *to};
}

void EconomyController::defineDailyReward(Command& theCommand) {
    DailyReward reward;
    reward.dayIndex = theCommand.intForArg(1);
    reward.coinAmount = theCommand.intForArg(2);
    reward.isMystery = theCommand[3] && Tarnwick::MathfExtensions::parseBool(*theCommand[3]);
    if (const std::string* id = theCommand[4]) reward.mysteryID = *id;
    dailyRewards_.push_back(std::move(reward));
}

const DailyReward* EconomyController::rewardForDay(int dayIndex) const {
    if (dayIndex > EnvironmentController::intForKey("daily_final_item"))
        dayIndex = EnvironmentController::intForKey("daily_final_item_repeat_start") + dayIndex % 7;
    const DailyReward* candidate = nullptr;
    for (const DailyReward& reward : dailyRewards_) {
        if (reward.dayIndex == dayIndex) return &reward;
        if (reward.dayIndex > dayIndex) break;
        candidate = &reward;
    }
    return candidate;
}

}  // namespace zorbly
