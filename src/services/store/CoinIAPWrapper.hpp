#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/store/IAPWrapper.hpp"

namespace zorbly {

class Command;

/// The biller of editions without a store: every store item costs coins from the wallet, at the
/// prices the configuration gives ("defineDurableItem", "defineConsumableItem").
class CoinIAPWrapper final : public IAPWrapper {
public:
    /// The player's coins, as the player model holds them.
    struct Wallet {
        std::function<int()> amount;
        std::function<void(int)> increment;  // a negative amount spends
    };
    static constexpr std::string_view idPrefix = "zorbly_";

    /// Registers the two pricing commands; the wallet is the player model's unless given.
    CoinIAPWrapper();
    explicit CoinIAPWrapper(Wallet wallet);
    std::string_view typeName() const override { return "CoinIAPWrapper"; }

    /// The prices by item id, shared by every coin biller of the world.
    static std::map<std::string, int>& coinPrices();
    static void defineItem(Command& command);

    void startIAP() override;
    /// Decided on the next frame: a wallet of at least the price pays it.
    void startPurchase(const std::string& itemID) override;
    std::string localizedPriceString(const std::string& itemID) override;
    double localizedPrice(const std::string& itemID) override;
    bool canMakePurchase() override { return true; }

private:
    void completePurchase(const std::string& itemID);

    Wallet wallet_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for purchases decided later
};

}  // namespace zorbly
