/*
 * Connects the catalogue to the platform's store. Initializing sends each product under its store
 * id together with a listener, through which the store's answers come back to the biller. A
 * successful answer sets the ready flag that billers of the world share, and purchases, restores
 * and prices check that flag before they ask the store. Results carry the id with the build's
 * suffix taken off again. The purchase callbacks stay set after a result, unlike with the base
 * class's reporting.
 */
#include "services/store/StoreIAPWrapper.hpp"

#include <fmt/format.h>

#include <exception>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/Purchasing.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
/// The store's readiness outlives any one biller.
const engine::PerWorld<bool> storeIsReady;

// Needs `purchasing` to be set in the current outside services before the first use.
Purchasing& store() { return *OutsideServices::current().purchasing; }
engine::DevicePlatform platform() { return engine::World::current().platform().device.platform; }

std::string platformName() { return engine::platformName(platform()); }

// Analytics must not disturb a purchase: without a controller the report is skipped, and a
// standard exception thrown by it ends in the log instead of reaching the store that made the
// call.
template <class Report>
void reportToAnalytics(Report report) {
    try {
        if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance()) report(*analytics);
    } catch (const std::exception& failure) {
        VDebug::LogError(std::string("[StoreIAPWrapper] Could not log the purchase: ") + failure.what());
    }
}
}  // namespace

/// Hands the store's answers to the biller while it lives; the store holds it weakly.
class StoreIAPWrapper::Listener final : public PurchasingListener {
public:
    // The biller owns this listener and passes itself in, so the reference is valid for as long as
    // the biller exists.
    explicit Listener(StoreIAPWrapper& biller) : biller_(biller) {}
    void storeDidInitialize() override { biller_.storeDidInitialize(); }
    void storeDidFailToInitialize(InitializationFailureReason reason) override {
        biller_.storeDidFailToInitialize(reason);
    }
    PurchaseProcessing purchaseDidComplete(const PurchasingProduct& product) override {
        biller_.purchaseDidComplete(product);
        // Reached only after the biller's success callback has returned; a purchase that finds no
        // callback set is answered the same way.
        return PurchaseProcessing::complete;
    }
    void purchaseDidFail(const PurchasingProduct& product, PurchaseFailureReason reason) override {
        biller_.purchaseDidFail(product, reason);
    }

private:
    StoreIAPWrapper& biller_;
};

// The store prices its products itself: the coin price lines, which the same configuration holds
// for the editions without a store, are read and left.
StoreIAPWrapper::StoreIAPWrapper() : listener_(std::make_shared<Listener>(*this)) {
    CommandDispatch& dispatcher = CommandDispatch::dispatcher();
    for (const char* name : {"defineDurableItem", "defineConsumableItem"})
        dispatcher.registerFunction(name, [](Command&) {});
}
StoreIAPWrapper::~StoreIAPWrapper() = default;

bool StoreIAPWrapper::isMobile() {
    const engine::DevicePlatform device = platform();
    return device == engine::DevicePlatform::android || device == engine::DevicePlatform::iPhone ||
           engine::World::current().isEditor();
}

bool StoreIAPWrapper::isInitialized() { return *storeIsReady; }

// "Pack_One" with the suffix ".Dev" becomes "pack_one.dev". Initializing, purchases and prices
// must all use this one mapping, or the store would not find the product.
std::string StoreIAPWrapper::storeID(const std::string& rawID) const {
    return Tarnwick::AsciiCase::lowered(rawID) + Tarnwick::AsciiCase::lowered(iapIDSuffix);
}

std::string StoreIAPWrapper::cleanedItemID(const std::string& rawID) const {
    // Store ids are built with the lower-cased suffix, so that is the one to take off, once.
    const std::string suffix = Tarnwick::AsciiCase::lowered(iapIDSuffix);
    // With the suffix ".dev", "pack_one.dev" gives "pack_one", while "pack.dev_one" stays whole
    // because only the end counts. An id without the suffix comes back unchanged.
    if (suffix.empty() || !rawID.ends_with(suffix)) return rawID;
    return rawID.substr(0, rawID.size() - suffix.size());
}

void StoreIAPWrapper::startIAP() {
    // A disabled store, a desktop player or a store that is already ready ends the start here,
    // without a call to `iapInitCompleted`.
    if (!EnvironmentController::boolForKey("disableIAP") && isMobile() && !isInitialized())
        initializeStoreIAP();
}

void StoreIAPWrapper::initializeStoreIAP() {
    // Checked again because this method is public and can be called without going through
    // `startIAP`.
    if (isInitialized()) return;
    // Kept for `canMakePurchase`, which needs both this answer and the ready flag.
    canMakePayments = store().canMakePayments();
    std::vector<PurchasingDefinition> products;
    for (const VIAPProduct& product : vantorDefinedProducts) {
        const std::string id = storeID(product.storeID);
        VDebug::Log("ADD PRODUCT: " + product.storeID + " " + id);
        products.push_back({.id = id, .consumable = product.consumable});
    }
    // The catalogue has to be filled by now, since the store gets the list as it stands at this
    // call.
    store().initialize(std::move(products), listener_);
}

void StoreIAPWrapper::startPurchase(const std::string& itemID) {
    // Used only while `startPurchase` runs, so the id can be captured by reference. It hands back
    // the caller's own id, with no suffix to remove.
    const auto fail = [this, &itemID] {
        if (purchaseFail) purchaseFail(itemID);
    };
    if (!isInitialized()) {
        VDebug::Log("BuyProductID FAIL. Not initialized.");
        return fail();
    }
    try {
        const std::optional<PurchasingProduct> product = store().product(storeID(itemID));
        // A product can be known to the store and still not be for sale; both cases fail at once.
        if (!product || !product->available) {
            VDebug::Log(
                "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                "purchase");
            return fail();
        }
        VDebug::Log(fmt::format("Purchasing product asychronously: '{}'", product->id));
        // No result is reported here: success or failure arrives through the listener.
        store().purchase(product->id);
    } catch (const std::exception& failure) {
        // An exception from the lookup or from the purchase call still has to give the caller a
        // result, so it counts as a failure.
        VDebug::Log(std::string("BuyProductID: FAIL. Exception during purchase. ") + failure.what());
        fail();
    }
}

void StoreIAPWrapper::restorePurchases(std::function<void()> success, std::function<void()> fail) {
    const auto call = [](const std::function<void()>& action) {
        if (action) action();
    };
    if (!isInitialized()) {
        VDebug::Log("RestorePurchases FAIL. Not initialized.");
        return call(fail);
    }
    const engine::DevicePlatform device = platform();
    if (device == engine::DevicePlatform::iPhone || device == engine::DevicePlatform::macPlayer) {
        VDebug::Log("RestorePurchases started ...");
        // Both callbacks move into the closure because the answer may come after this method has
        // returned. Either may be empty, so the chosen one is tested before the call.
        store().restoreTransactions([success = std::move(success), fail = std::move(fail)](bool result) {
            VDebug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                        ". If no further messages, no purchases available to restore.");
            const auto& answer = result ? success : fail;
            if (answer) answer();
        });
    } else if (device == engine::DevicePlatform::android) {
        // The store is not asked on this platform; success is reported before the method returns.
        VDebug::Log("RestorePurchases Semi-fail?. Google Play and Amazon restore automatically");
        call(success);
    } else {
        VDebug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " + platformName());
        call(fail);
    }
}

std::string StoreIAPWrapper::localizedPriceString(const std::string& itemID) {
    VDebug::Log("checking localizedPriceString for: " + itemID);
    // The same placeholder stands for a store that is not ready and for an unknown product, so
    // callers cannot tell the two apart.
    if (!isInitialized()) return "????";
    const std::optional<PurchasingProduct> product = store().product(storeID(itemID));
    if (product) return product->localizedPriceString;
    VDebug::Log("CANNOT FIND ITEM ID: " + itemID);
    return "????";
}

double StoreIAPWrapper::localizedPrice(const std::string& itemID) {
    VDebug::Log("checking localizedPrice for: " + itemID);
    // Without a ready store or a known product the price is 0, not the -1 that the base class
    // gives.
    if (!isInitialized()) return 0;
    const std::optional<PurchasingProduct> product = store().product(storeID(itemID));
    return product ? product->localizedPrice : 0;
}

void StoreIAPWrapper::storeDidInitialize() {
    VDebug::Log("OnInitialized: PASS");
    *storeIsReady = true;
    // Comes after the ready flag is set, so a handler can ask for prices or start a purchase
    // straight away.
    if (iapInitCompleted) iapInitCompleted(true);
}

void StoreIAPWrapper::storeDidFailToInitialize(InitializationFailureReason reason) {
    VDebug::Log("OnInitializeFailed InitializationFailureReason:" + std::string(reasonName(reason)));
    // The ready flag is left as it was, so a later `startIAP` can ask the store again.
    if (iapInitCompleted) iapInitCompleted(false);
}

void StoreIAPWrapper::purchaseDidComplete(const PurchasingProduct& product) {
    VDebug::Log("PURCHASE SUCCESS: itemPurchased:" + product.id);
    if (product.hasReceipt) VDebug::Log("receipt: " + product.receipt);
    VDebug::Log("isoCurrencyCode " + product.isoCurrencyCode);
    VDebug::Log("localizedDescription " + product.localizedDescription);
    VDebug::Log(fmt::format("localizedPrice {}", product.localizedPrice));
    VDebug::Log("localizedPriceString " + product.localizedPriceString);
    VDebug::Log("localizedTitle " + product.localizedTitle);
    // A handler may replace the field it was called through.
    if (const auto success = purchaseSuccess) success(cleanedItemID(product.id));
    // Reported after the callback, so the player's purchase is handled before analytics sees it.
    reportToAnalytics([&](ZorblyAnalyticsController& analytics) { analytics.logIAPSuccess(&product); });
}

void StoreIAPWrapper::purchaseDidFail(const PurchasingProduct& product, PurchaseFailureReason reason) {
    VDebug::Log(fmt::format("Purchase failed: {} {}", product.id, reasonName(reason)));
    // Called through a copy, as on success, so the handler may replace `purchaseFail` while it
    // runs.
    if (const auto fail = purchaseFail) fail(cleanedItemID(product.id));
    reportToAnalytics([&](ZorblyAnalyticsController& analytics) {
        analytics.logIAPFail(product, std::string(reasonName(reason)));
    });
}

}  // namespace zorbly
