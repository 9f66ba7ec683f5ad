/*
 * Supplies the answers of a biller that cannot sell, the filling of the catalogue, and a one-shot
 * report of a purchase's result for derived billers to use.
 */
#include "services/store/IAPWrapper.hpp"

#include "config/LocalizationController.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"

namespace zorbly {

using Tarnwick::VDebug;

void IAPWrapper::startIAP() {
    if (iapInitCompleted) iapInitCompleted(false);
}

void IAPWrapper::startPurchase(const std::string& itemID) { purchaseFailureInBiller(itemID); }

void IAPWrapper::restorePurchases(std::function<void()>, std::function<void()> fail) {
    if (fail) fail();
}

std::string IAPWrapper::localizedPriceString(const std::string&) {
    return LocalizationController::stringForKey("error");
}

double IAPWrapper::localizedPrice(const std::string&) { return -1; }

void IAPWrapper::defineIAP(std::string_view iapType, std::string_view itemID) {
    // Any type other than "consumable" makes a durable product; a misspelt type raises no error.
    vantorDefinedProducts.push_back(
        {.storeID = Tarnwick::AsciiCase::lowered(itemID),
         .consumable = Tarnwick::AsciiCase::equalsIgnoringCase(iapType, "consumable")});
}

void IAPWrapper::purchaseSuccessInBiller(const std::string& context) {
    VDebug::Log("[IAPWrapper] Purchase success");
    // The handler is moved out and both callbacks are cleared before it runs, so a handler that
    // sets new callbacks for another purchase keeps them.
    const auto handler = std::move(purchaseSuccess);
    purchaseSuccess = nullptr;
    purchaseFail = nullptr;
    if (handler) handler(context);
}

void IAPWrapper::purchaseFailureInBiller(const std::string& context) {
    VDebug::Log("[IAPWrapper] Purchase failure");
    // A second report for the same purchase finds no handler and only logs.
    const auto handler = std::move(purchaseFail);
    purchaseSuccess = nullptr;
    purchaseFail = nullptr;
    if (handler) handler(context);
}

}  // namespace zorbly
