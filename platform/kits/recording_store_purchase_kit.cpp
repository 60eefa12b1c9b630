/*
 * Plays a store whose outcomes the caller decides. Initialize builds the product table from the
 * configuration and then waits for CompleteInitialization or FailInitialization to answer the
 * listener. InitiatePurchase only queues an id; CompletePurchase or FailPurchase later takes it
 * off the queue and reports the end. Completed purchases stay in transactions_ for HasTransaction.
 */
#include "platform/kits/recording_store_purchase_kit.h"

#include <algorithm>

#include "platform/core/random_bytes.h"

namespace platform::kits {

void RecordingStorePurchaseKit::Initialize(StoreListener& listener, const StoreConfiguration& configuration) {
    ++initializeCalls_;
    // Only the address is kept, so the listener must stay alive until FailInitialization drops it
    // or another Initialize replaces it.
    listener_ = &listener;
    configuration_ = configuration;
    initialized_ = false;
    // A repeated call invalidates pointers from WithId, while metadata_, open_ and transactions_
    // carry over.
    products_.clear();
    for (const auto& [id, type] : configuration.products) {
        StoreProduct made;
        made.id = id;
        made.type = type;
        if (const auto it = metadata_.find(id); it != metadata_.end()) {
            made.metadata = it->second;
            made.availableToPurchase = true;
        }
        products_[id] = std::move(made);
    }
}

const StoreProduct* RecordingStorePurchaseKit::WithId(const std::string& id) const {
    const auto it = products_.find(id);
    return it == products_.end() ? nullptr : &it->second;
}

StoreProduct* RecordingStorePurchaseKit::product(const std::string& id) {
    const auto it = products_.find(id);
    return it == products_.end() ? nullptr : &it->second;
}

void RecordingStorePurchaseKit::InitiatePurchase(const std::string& id) {
    started_.push_back(id);
    // started_ is the lasting history; open_ holds just the purchases not yet ended, with repeats
    // allowed.
    open_.push_back(id);
}

void RecordingStorePurchaseKit::RestoreTransactions(std::function<void(bool)> onDone) {
    ++restoreCalls_;
    if (onDone) onDone(restoreResult_);
}

void RecordingStorePurchaseKit::SetMetadata(const std::string& id, ProductMetadata metadata) {
    // Kept even when no such product exists yet, so a later Initialize finds it.
    metadata_[id] = metadata;
    if (StoreProduct* made = product(id)) {
        made->metadata = std::move(metadata);
        made->availableToPurchase = true;
    }
}

void RecordingStorePurchaseKit::CompleteInitialization() {
    if (!listener_ || initialized_) return;
    initialized_ = true;
    listener_->OnInitialized(*this, *this);
}

void RecordingStorePurchaseKit::FailInitialization(InitializationFailureReason reason) {
    if (!listener_ || initialized_) return;
    StoreListener* listener = listener_;
    // Cleared before the call, so a listener that calls Initialize again from the callback keeps
    // its new registration.
    listener_ = nullptr;
    listener->OnInitializeFailed(reason);
}

bool RecordingStorePurchaseKit::takeStarted(const std::string& id) {
    // The first match is the oldest: with a, b, a open, taking a leaves b, a.
    const auto it = std::find(open_.begin(), open_.end(), id);
    if (it == open_.end()) return false;
    open_.erase(it);
    return true;
}

std::optional<PurchaseProcessingResult> RecordingStorePurchaseKit::CompletePurchase(const std::string& id) {
    StoreProduct* bought = product(id);
    // takeStarted comes last because it removes the entry; a failed earlier check leaves the
    // purchase open.
    if (!listener_ || !bought || !takeStarted(id)) return std::nullopt;
    bought->transactionId = "tx-" + RandomBytes::Hex(8);
    bought->receipt = "receipt-" + RandomBytes::Hex(16);
    // Recorded before the listener runs, so HasTransaction already confirms the purchase inside
    // ProcessPurchase.
    transactions_[bought->transactionId] = {id, bought->receipt};
    return listener_->ProcessPurchase(*bought);
}

void RecordingStorePurchaseKit::FailPurchase(const std::string& id, PurchaseFailureReason reason) {
    StoreProduct* bought = product(id);
    if (!listener_ || !bought || !takeStarted(id)) return;
    listener_->OnPurchaseFailed(*bought, reason);
}

bool RecordingStorePurchaseKit::HasTransaction(const std::string& productId, const std::string& transactionId,
                                               const std::string& receipt) const {
    const auto it = transactions_.find(transactionId);
    return it != transactions_.end() && it->second.productId == productId && it->second.receipt == receipt;
}

}  // namespace platform::kits
