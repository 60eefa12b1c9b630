#pragma once
// The store kit for tests and the headless runtime: products get their metadata from the test, the
// test decides when initialisation answers and how each purchase ends, and every transaction the kit
// made can be checked afterwards (as a store's receipt validation would).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/store_purchase_kit.h"

namespace platform::kits {

class RecordingStorePurchaseKit final : public StorePurchaseKit,
                                        public StoreController,
                                        public StoreExtensions {
public:
    // -- The kit. --
    void Initialize(StoreListener& listener, const StoreConfiguration& configuration) override;
    const StoreProduct* WithId(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(std::function<void(bool)> onDone) override;

    // -- Test controls. --
    // Metadata a configured product of that id gets (available for purchase).
    void SetMetadata(const std::string& id, ProductMetadata metadata);
    // Answers the pending initialisation.
    void CompleteInitialization();
    void FailInitialization(InitializationFailureReason reason);
    // Ends the oldest purchase started for the product: a new transaction and receipt, handed to the
    // listener; answers its processing result (none when no purchase of it was started).
    std::optional<PurchaseProcessingResult> CompletePurchase(const std::string& id);
    void FailPurchase(const std::string& id, PurchaseFailureReason reason);
    void SetRestoreResult(bool result) { restoreResult_ = result; }

    // -- What happened. --
    bool Initializing() const { return listener_ != nullptr && !initialized_; }
    bool Initialized() const { return initialized_; }
    int InitializeCalls() const { return initializeCalls_; }
    const StoreConfiguration& Configuration() const { return configuration_; }
    const std::vector<std::string>& PurchasesStarted() const { return started_; }
    int RestoreCalls() const { return restoreCalls_; }
    // Whether the kit made this transaction for this product with this receipt.
    bool HasTransaction(const std::string& productId, const std::string& transactionId,
                        const std::string& receipt) const;

private:
    StoreProduct* product(const std::string& id);
    bool takeStarted(const std::string& id);

    StoreListener* listener_ = nullptr;
    StoreConfiguration configuration_;
    std::map<std::string, StoreProduct> products_;
    std::map<std::string, ProductMetadata> metadata_;
    std::vector<std::string> started_;
    std::vector<std::string> open_;
    struct Transaction {
        std::string productId;
        std::string receipt;
    };
    std::map<std::string, Transaction> transactions_;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    int restoreCalls_ = 0;
    bool restoreResult_ = true;
};

}  // namespace platform::kits
