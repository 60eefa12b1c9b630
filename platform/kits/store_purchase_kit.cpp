/*
 * Keeps the process-wide pointer to the store kit in use and turns failure reasons into fixed
 * text. The two parts share no state.
 */
#include "platform/kits/store_purchase_kit.h"

namespace platform::kits {

namespace {
StorePurchaseKit* current = nullptr;
}

StorePurchaseKit* StorePurchaseKit::Current() {
    return current;
}
void StorePurchaseKit::SetCurrent(StorePurchaseKit* kit) {
    // Replaces the pointer without deleting the earlier kit; null leaves none installed.
    current = kit;
}

// Returns string literals, so the caller may keep the pointer and must not free it.
const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached just for a value outside the named reasons, such as one cast from an integer.
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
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
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // Gives the same text as the Unknown reason, so the result does not tell the two apart.
    return "Unknown";
}

}  // namespace platform::kits
