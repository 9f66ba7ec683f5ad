#pragma once
#include <memory>
#include <string>

#include "services/store/IAPWrapper.hpp"

namespace zorbly {

struct PurchasingProduct;
enum class InitializationFailureReason : std::uint8_t;
enum class PurchaseFailureReason : std::uint8_t;

/// The biller of the store editions: the catalogue goes to the platform's store under ids with
/// the build's suffix; purchases, restores and prices come from there.
class StoreIAPWrapper final : public IAPWrapper {
public:
    StoreIAPWrapper();
    ~StoreIAPWrapper() override;
    std::string_view typeName() const override { return "StoreIAPWrapper"; }

    std::string iapIDSuffix;
    bool canMakePayments = true;

    /// Phones and tablets, and the editor; never a desktop player.
    static bool isMobile();
    /// The store has answered that it is ready; shared by every store biller of the world.
    static bool isInitialized();
    std::string storeID(const std::string& rawID) const;
    std::string cleanedItemID(const std::string& rawID) const;

    void startIAP() override;
    void initializeStoreIAP();
    void startPurchase(const std::string& itemID) override;
    void restorePurchases(std::function<void()> success, std::function<void()> fail) override;
    std::string localizedPriceString(const std::string& itemID) override;
    double localizedPrice(const std::string& itemID) override;
    bool canMakePurchase() override { return isInitialized() && canMakePayments; }

    // The store's answers.
    void storeDidInitialize();
    void storeDidFailToInitialize(InitializationFailureReason reason);
    void purchaseDidComplete(const PurchasingProduct& product);
    void purchaseDidFail(const PurchasingProduct& product, PurchaseFailureReason reason);

private:
    class Listener;
    std::shared_ptr<Listener> listener_;
};

}  // namespace zorbly
