#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// A product as the game defines it to the store.
struct PurchasingDefinition {
    std::string id;
    bool consumable = false;
};

/// A product as the store knows it.
struct PurchasingProduct {
    std::string id;
    bool available = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
};

enum class InitializationFailureReason : std::uint8_t {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown
};
enum class PurchaseFailureReason : std::uint8_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
std::string_view reasonName(InitializationFailureReason reason);
std::string_view reasonName(PurchaseFailureReason reason);

/// Whether the game has finished with a delivered purchase.
enum class PurchaseProcessing : std::uint8_t { complete, pending };

/// Receives the store's answers, on the main thread.
class PurchasingListener {
public:
    virtual ~PurchasingListener() = default;
    virtual void storeDidInitialize() = 0;
    virtual void storeDidFailToInitialize(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessing purchaseDidComplete(const PurchasingProduct& product) = 0;
    virtual void purchaseDidFail(const PurchasingProduct& product, PurchaseFailureReason reason) = 0;
};

/// The platform's store: its catalogue, purchases and restores. The listener is held weakly.
class Purchasing {
public:
    virtual ~Purchasing() = default;
    virtual bool canMakePayments() const = 0;
    virtual void initialize(std::vector<PurchasingDefinition> products,
                            std::weak_ptr<PurchasingListener> listener) = 0;
    virtual std::optional<PurchasingProduct> product(const std::string& id) const = 0;
    virtual void purchase(const std::string& id) = 0;
    virtual void restoreTransactions(std::function<void(bool)> callback) = 0;
};

/// The shipped store: there is none. Initialising fails as unavailable and restores fail, each on
/// the next frame; no product exists and nothing can be bought.
class OfflinePurchasing final : public Purchasing {
public:
    bool canMakePayments() const override { return false; }
    void initialize(std::vector<PurchasingDefinition> products,
                    std::weak_ptr<PurchasingListener> listener) override;
    std::optional<PurchasingProduct> product(const std::string&) const override { return std::nullopt; }
    void purchase(const std::string&) override {}
    void restoreTransactions(std::function<void(bool)> callback) override;
};

}  // namespace zorbly
