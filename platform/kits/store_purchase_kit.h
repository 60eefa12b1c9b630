#pragma once
// The platform store that sells real-money products: a configuration of products, initialisation that
// answers a listener, products with their store metadata, availability, the transaction id and receipt
// of the last purchase, purchase with a failure reason, and the transaction restore of the Apple family.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::kits {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// The reasons' names, as messages carry them.
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

enum class PurchaseProcessingResult { Complete, Pending };

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // Of the last purchase; empty before one.
    std::string transactionId;
    std::string receipt;
};

struct StoreConfiguration {
    std::vector<std::pair<std::string, ProductType>> products;
    void AddProduct(std::string id, ProductType type) { products.emplace_back(std::move(id), type); }
};

class StoreController {
public:
    virtual ~StoreController() = default;
    // The product of that id, or null.
    virtual const StoreProduct* WithId(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
};

// The Apple family's extension; other platforms have no restore call.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> onDone) = 0;
};

// Called on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StorePurchaseKit {
public:
    virtual ~StorePurchaseKit() = default;
    // Answers the listener later, once.
    virtual void Initialize(StoreListener& listener, const StoreConfiguration& configuration) = 0;

    // The kit in use; null until one is installed.
    static StorePurchaseKit* Current();
    static void SetCurrent(StorePurchaseKit* kit);
};

}  // namespace platform::kits
