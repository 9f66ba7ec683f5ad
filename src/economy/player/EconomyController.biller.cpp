/*
 * Makes the in-app purchase biller on first use and routes its answers back to the player model.
 * The biller has one slot for each callback: startBiller, inAppPurchase and restorePurchases put
 * their own handler in purchaseSuccess, so the latest of them decides whether a delivered product
 * goes to restoreItem or to purchaseDelivered. The transactionsAreRestoring mark goes up before
 * the boot and before a store restore, ahead of the call that can deliver products.
 */
#include "economy/player/EconomyController.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "services/store/CoinIAPWrapper.hpp"
#include "services/store/IAPWrapper.hpp"
#include "services/store/StoreIAPWrapper.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
/// Restores reach the store only on a device or in the desktop store edition; elsewhere they are
/// simulated.
bool restoresReachAStore() {
    return engine::World::current().platform().device.isMobile ||
           EnvironmentController::marketplace() == EnvironmentMarketplace::steam;
}
}  // namespace

IAPWrapper& EconomyController::biller() {
    // The configuration is read only when no biller is held, so one given through useBiller
    // beforehand wins, and a later change of the key does not swap a biller already made.
    if (!_biller) InstantiateBiller();
    return *_biller;
}

void EconomyController::InstantiateBiller() {
    VDebug::Log("[ECONOMY] Instantiating biller...");
    if (EnvironmentController::boolForKey("useCoinsForIAPs"))
        _biller = std::make_shared<CoinIAPWrapper>();
    else
        _biller = std::make_shared<StoreIAPWrapper>();
    VDebug::Log("[ECONOMY] Created biller: " + std::string(_biller->typeName()));
}

bool EconomyController::platformSupportsIAPs() {
    return EnvironmentController::boolForKey("useCoinsForIAPs") ||
           EnvironmentController::marketplace() != EnvironmentMarketplace::vesmar;
}

void EconomyController::addIAP(std::string_view iapType, std::string_view iapID) {
    biller().defineIAP(iapType, iapID);
}

void EconomyController::startBiller(std::function<void()> billerFinishedLoadingAction) {
    // Kept in a field because the boot answers through iapInitCompleted; billerDidBoot runs it
    // whether the boot succeeded or not.
    billerStarted = std::move(billerFinishedLoadingAction);
    // The callbacks hold a Ref and test it before use, as the biller can answer after this
    // component is gone.
    const engine::Ref<EconomyController> self(this);
    biller().iapInitCompleted = [self](bool success) {
        if (self) self->billerDidBoot(success);
    };
    biller().purchaseSuccess = [self](const std::string& id) {
        if (self) self->restoreItem(id);
    };
    biller().transactionsAreRestoring = true;
    // Only the store biller takes the suffix, so the cast skips any other kind. It has to be set,
    // like the callbacks above, before startIAP runs.
    if (auto* store = dynamic_cast<StoreIAPWrapper*>(&biller())) store->iapIDSuffix = iapSuffix;
    biller().startIAP();
}

void EconomyController::billerDidBoot(bool success) {
    VDebug::Log(std::string("[ECONOMY] biller loaded: ") + (success ? "good" : "bad"));
    // This choice does not look at `success`: a failed boot also restores when the key is on.
    // Passing no actions leaves haveRestoredPurchasesThisSession_ as it was, so a boot restore
    // does not count as one the player asked for.
    if (EnvironmentController::boolForKey("restorePurchasesAtBoot"))
        restorePurchases(nullptr, nullptr);
    else
        biller().transactionsAreRestoring = false;
    if (success) billerIsReady = true;
    if (billerStarted) billerStarted();
    Tarnwick::NotificationServer::instance().postNotification("BillerDidBoot", success);
}

void EconomyController::inAppPurchase(std::string_view itemID, std::function<void(std::string)> success,
                                      std::function<void(std::string)> fail) {
    buyItemFail = std::move(fail);
    const engine::Ref<EconomyController> self(this);
    // The id is copied because the view may not outlive this call, while the answer comes later.
    // The handler stays in place after the purchase, until another call replaces it.
    biller().purchaseSuccess = [self, askedFor = std::string(itemID), success](const std::string& id) {
        if (self) self->purchaseDelivered(id, askedFor, success);
    };
    biller().purchaseFail = [self](const std::string& id) {
        if (self) self->purchaseWasBad(id);
    };
    biller().startPurchase(std::string(itemID));
}

void EconomyController::restorePurchases(std::function<void()> success, std::function<void()> fail) {
    VDebug::Log("[ECONOMY] Restoring purchases");
    const engine::Ref<EconomyController> self(this);
    if (!restoresReachAStore()) {
        // The simulated outcome is drawn now and told after the delay: a draw of 0.7 runs
        // `success`, a draw of exactly 0.5 runs `fail`.
        const bool succeeds = Tarnwick::EngineRandom::value() > 0.5f;
        if (succeeds && success) haveRestoredPurchasesThisSession_ = true;
        Tarnwick::AnimationHelper::playAfterDelay(*this, 2, [succeeds, success, fail] {
            if (succeeds && success) success();
            if (!succeeds && fail) fail();
        });
        return;
    }
    // Puts restoreItem back in the slot, which an earlier inAppPurchase may have left pointing at
    // purchaseDelivered.
    biller().purchaseSuccess = [self](const std::string& id) {
        if (self) self->restoreItem(id);
    };
    biller().transactionsAreRestoring = true;
    biller().restorePurchases(
        [self, success] {
            if (!self) return;
            self->biller().transactionsAreRestoring = false;
            if (!success) return;
            // Set before the action runs, so `success` already sees the session as restored.
            self->haveRestoredPurchasesThisSession_ = true;
            success();
        },
        [self, fail] {
            if (!self) return;
            self->biller().transactionsAreRestoring = false;
            if (fail) fail();
        });
}

// Without a player model the price is -1, which callers must tell apart from a real price;
// priceStringForItem gives an empty text instead.
double EconomyController::priceForItem(std::string_view itemID) {
    EconomyController* model = instance();
    return model ? model->biller().localizedPrice(std::string(itemID)) : -1;
}

std::string EconomyController::priceStringForItem(std::string_view itemID) {
    EconomyController* model = instance();
    return model ? model->biller().localizedPriceString(std::string(itemID)) : std::string();
}

}  // namespace zorbly
