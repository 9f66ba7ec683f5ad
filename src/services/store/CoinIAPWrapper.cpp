/*
 * Sells store items for the player's coins. The pricing commands fill a price map that all coin
 * billers of a world share, keyed by the id just as the command writes it. Lookups put `idPrefix`
 * in front of the asked id, so an item has a price only when its command named it with that
 * prefix. A purchase is decided on a later frame from the wallet's two functions, and its result
 * goes out through the base class, which clears both purchase callbacks.
 */
#include "services/store/CoinIAPWrapper.hpp"

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/outside/LaterFrame.hpp"
#include "services/outside/PlayerFacts.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
const engine::PerWorld<std::map<std::string, int>> prices;
constexpr int priceArgument = 9;
}  // namespace

CoinIAPWrapper::CoinIAPWrapper()
    : CoinIAPWrapper(Wallet{.amount = &PlayerFacts::coins, .increment = &PlayerFacts::incrementCoins}) {}

CoinIAPWrapper::CoinIAPWrapper(Wallet wallet) : wallet_(std::move(wallet)) {
    VDebug::Log("[CoinIAPWrapper] Registering functions...");
    CommandDispatch& dispatcher = CommandDispatch::dispatcher();
    dispatcher.registerFunction("defineDurableItem", &CoinIAPWrapper::defineItem);
    dispatcher.registerFunction("defineConsumableItem", &CoinIAPWrapper::defineItem);
}

std::map<std::string, int>& CoinIAPWrapper::coinPrices() { return *prices; }

void CoinIAPWrapper::defineItem(Command& command) {
    const std::vector<std::string> args = command.slicedArgList(1);
    // The ninth argument sits at index 8. The size check guards that index and also ensures that
    // `args.front()` exists below.
    const std::optional<int> price =
        args.size() >= priceArgument ? engine::text::parseInt(args[priceArgument - 1]) : std::nullopt;
    if (!price)
        return command.setError("a coin item needs its id and an integer price as its ninth argument");
    coinPrices()[args.front()] = *price;
}

void CoinIAPWrapper::startIAP() {
    if (iapInitCompleted) iapInitCompleted(true);
}

void CoinIAPWrapper::startPurchase(const std::string& itemID) {
    // `alive_` dies with the biller, so a purchase still waiting by then is dropped before `this`
    // is used, and neither callback runs.
    runOnLaterFrame([alive = std::weak_ptr<bool>(alive_), this, itemID] {
        if (alive.lock()) completePurchase(itemID);
    });
}

void CoinIAPWrapper::completePurchase(const std::string& itemID) {
    const auto found = coinPrices().find(std::string(idPrefix) + itemID);
    // An item without a price fails just like a short wallet. Exactly enough is enough: 5 coins
    // buy an item priced 5.
    const bool affordable =
        found != coinPrices().end() && wallet_.amount && wallet_.amount() >= found->second;
    if (!affordable) return purchaseFailureInBiller(itemID);
    // The coins are spent before success is reported, so the handler runs after the payment.
    if (wallet_.increment) wallet_.increment(-found->second);
    purchaseSuccessInBiller(itemID);
}

double CoinIAPWrapper::localizedPrice(const std::string& itemID) {
    const auto found = coinPrices().find(std::string(idPrefix) + itemID);
    return found == coinPrices().end() ? -1 : found->second;
}

std::string CoinIAPWrapper::localizedPriceString(const std::string& itemID) {
    return engine::text::formatDouble(localizedPrice(itemID)) + " \u00a2";
}

}  // namespace zorbly
