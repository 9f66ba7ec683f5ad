#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// A product of the catalogue: its id, lower-cased and without any store suffix.
struct VIAPProduct {
    std::string storeID;
    bool consumable = false;
};

/// The items that a purchasable pack unlocks, in the order given.
struct iapItemPack {
    std::string itemPackID;
    std::vector<std::string> itemsInPack;

    iapItemPack() = default;
    explicit iapItemPack(std::string packID) : itemPackID(std::move(packID)) {}
    void addItem(std::string itemID) { itemsInPack.push_back(std::move(itemID)); }
};

/// Base of every biller: the catalogue, the result callbacks and the store's operations. A biller
/// that overrides nothing cannot sell: purchases fail at once, restores fail, prices are -1.
class IAPWrapper {
public:
    std::function<void(bool)> iapInitCompleted;
    std::function<void(const std::string&)> purchaseSuccess;
    std::function<void(const std::string&)> purchaseFail;
    std::vector<VIAPProduct> vantorDefinedProducts;
    bool transactionsAreRestoring = false;

    virtual ~IAPWrapper() = default;
    /// The class name, which the player model logs.
    virtual std::string_view typeName() const { return "IAPWrapper"; }

    /// Reports readiness once through `iapInitCompleted`.
    virtual void startIAP();
    /// Reports the outcome later through `purchaseSuccess` or `purchaseFail`, with the catalogue's id.
    virtual void startPurchase(const std::string& itemID);
    virtual void restorePurchases(std::function<void()> success, std::function<void()> fail);
    virtual std::string localizedPriceString(const std::string& itemID);
    virtual double localizedPrice(const std::string& itemID);
    virtual bool canMakePurchase() { return false; }

    /// Adds a product, consumable when `iapType` is "consumable" in any letter case.
    void defineIAP(std::string_view iapType, std::string_view itemID);
    /// Reports to the callback that is set, then clears both.
    void purchaseSuccessInBiller(const std::string& context);
    void purchaseFailureInBiller(const std::string& context);
};

}  // namespace zorbly
