#include "economy/player/EconomyController.hpp"
#include "config/EnvironmentController.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

using Tarnwick::VDebug;

// With no store wired in, nothing can be bought: purchases and restores fail, prices are unknown,
// and the biller reports a failed start.

IAPWrapper& EconomyController::biller() { throw std::logic_error("no store biller in this build"); }

bool EconomyController::platformSupportsIAPs() {
    return EnvironmentController::boolForKey("useCoinsForIAPs");
}

void EconomyController::addIAP(std::string_view, std::string_view) {}

void EconomyController::startBiller(std::function<void()> billerFinishedLoadingAction) {
    billerStarted_ = std::move(billerFinishedLoadingAction);
    billerDidBoot(false);
}

void EconomyController::billerDidBoot(bool success) {
    VDebug::Log(std::string("[ECONOMY] biller loaded: ") + (success ? "good" : "bad"));
    if (success) billerIsReady = true;
    if (billerStarted_) billerStarted_();
}

void EconomyController::inAppPurchase(std::string_view itemID, std::function<void(std::string)>,
                                      std::function<void(std::string)> fail) {
    buyItemFail_ = std::move(fail);
    purchaseWasBad(std::string(itemID));
}

void EconomyController::restorePurchases(std::function<void()>, std::function<void()> fail) {
    VDebug::Log("[ECONOMY] Restoring purchases");
    if (fail) fail();
}

double EconomyController::priceForItem(std::string_view) { return -1; }

std::string EconomyController::priceStringForItem(std::string_view) { return "-1"; }

}  // namespace zorbly
