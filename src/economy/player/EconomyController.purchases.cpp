#include <algorithm>

#include "config/Command.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace AsciiCase = Tarnwick::AsciiCase;
using Tarnwick::VDebug;

namespace {
constexpr std::string_view dailyRewardCoinsTable = "daily_reward_coins";
}  // namespace

// ---- Results of the biller ----------------------------------------------------------------------------

void EconomyController::purchaseWasBad(const std::string& characterID) {
    VDebug::Log("PURCHASE BAD!");
    if (buyItemFail) buyItemFail(characterID);
}

void EconomyController::purchaseWasCancelled(const std::string& characterID) {
    VDebug::Log("PURCHASE CANCELLED!");
    if (buyItemFail) buyItemFail(characterID);
}

void EconomyController::restoreItem(const std::string& itemID) {
    // A ticket pack that the store replays (an interrupted purchase) is consumed after this, so
    // its tickets must be paid here or never.
    const auto& payTickets = EconomyNeighbours::current().payTicketShopSku;
    if (payTickets && payTickets(itemID))
        Tarnwick::NotificationServer::instance().postNotification("PlayerGoldenTicketsDidChange");
    unlockItem(itemID);
    playerPurchases.insert(itemID);
}

void EconomyController::purchaseDelivered(const std::string& productID, const std::string& askedFor,
                                          const std::function<void(std::string)>& success) {
    // The store may deliver another product meanwhile (a replayed one): it is paid as a restore,
    // never handed to the handler of the product that was asked for.
    if (AsciiCase::lowered(productID) != AsciiCase::lowered(askedFor)) return restoreItem(productID);
    if (success) success(productID);
}

std::vector<std::string> EconomyController::purchasesList() const {
    return {playerPurchases.begin(), playerPurchases.end()};
}

// ---- Configuration commands ---------------------------------------------------------------------------

void EconomyController::defineIAP(Command& theCommand) {
    const std::string* id = theCommand[1];
    if (!id) return theCommand.setError("syntax error. defineIAP <productID> <itemID>...");
    VDebug::Log((theCommand.commandName() == "defineiappack" ? "DEFINE IAP PACK" : "DEFINE IAP") + *id);
    const std::string packID = AsciiCase::lowered(*id);
    if (!itemPacks.contains(packID)) packOrder_.push_back(packID);
    itemPacks[packID] = theCommand.slicedArgList(2);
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
    packTimeLimits[AsciiCase::lowered(*pack)] = TimeRange{*from, *to};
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

int EconomyController::dailyRewardCoins(int dayIndex, engine::DateTime date) const {
    const DailyReward* reward = rewardForDay(dayIndex);
    if (!reward) return 0;
    LootDropTableController& loot = LootDropTableController::instance();
    DeterministicController* streams = DeterministicController::instance();
    LootDropTable* table = loot.chunkedTableWithNameAndValue(dailyRewardCoinsTable, dayIndex);
    if (reward->isMystery || !streams || !table) return reward->coinAmount;
    const int dayOfDate[] = {dayIndex};
    const std::string seedText =
        DeterministicController::ConcatValues(date.year(), date.month(), date.day(), "", dayOfDate);
    const std::string drawKey = "daily_reward_coins" + seedText;
    streams->InitializeRandomForKeyWithFixedSeed(drawKey);
    // The table's memory of its last pick would make a look at the calendar change the claim.
    table->forgetLastPick();
    const std::string drawn(loot.dropChunkedLoot(dailyRewardCoinsTable, dayIndex, drawKey));
    // Afterwards the reward's streams run from seeds nobody can know, until the next draw fixes them.
    streams->InitializeRandomForKeyWithUnknownSeed(drawKey);
    streams->InitializeRandomForKeyWithUnknownSeed("daily_rewars_loot_drop" + seedText);
    // A row that is not an amount (or an empty table) leaves the day's own.
    const int coins = Tarnwick::MathfExtensions::parseInt(drawn);
    return coins > 0 ? coins : reward->coinAmount;
}

}  // namespace zorbly
