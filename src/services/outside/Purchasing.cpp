/*
 * Names the store's failure reasons as text and answers for a store that does not exist.
 * Initialising and restoring each queue one failure for the next frame, and the product list
 * passed in is ignored.
 */
#include "services/outside/Purchasing.hpp"

#include "services/outside/LaterFrame.hpp"

namespace zorbly {

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view reasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Unknown";
}

std::string_view reasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        // Gives the same text as the fallback below, so the two cannot be told apart by name.
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

void OfflinePurchasing::initialize(std::vector<PurchasingDefinition>,
                                   std::weak_ptr<PurchasingListener> listener) {
    // Only a weak pointer waits in the queue, so a pending answer does not keep the listener
    // alive. If it is gone by then the answer is dropped; otherwise the locked pointer holds it
    // for the length of the call.
    runOnLaterFrame([listener = std::move(listener)] {
        if (const auto receiver = listener.lock())
            receiver->storeDidFailToInitialize(InitializationFailureReason::PurchasingUnavailable);
    });
}

void OfflinePurchasing::restoreTransactions(std::function<void(bool)> callback) {
    runOnLaterFrame([callback = std::move(callback)] {
        if (callback) callback(false);
    });
}

}  // namespace zorbly
