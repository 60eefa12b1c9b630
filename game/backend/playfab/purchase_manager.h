/*
 * Declares the class that stands between three sides: callers that register and buy through
 * IProductRegistry, the platform store that reports back through StoreListener, and the fulfilment
 * service reached through a pointer. An object's own state is the registered ids, two flow steps,
 * a wait timer and one pair of purchase callbacks. The outcome of a purchase arrives through the
 * listener methods or OnPurchaseDelivered, separately from the call that started it, so the
 * callbacks have to be held in between.
 */
#pragma once
// Sells the real-money products through the platform store. Once the store offers are known the product
// ids are registered and the store is initialised with them; screens then read the products' texts and
// buy with one-shot callbacks. A completed store purchase is handed to the fulfilment service, which
// keeps it until the backend delivered it; its delivered notification runs the success callback.
#include <memory>
#include <string>
#include <vector>

#include "game/backend/playfab/i_product_registry.h"
#include "game/backend/playfab/purchase_fulfilment_service.h"
#include "platform/kits/store_purchase_kit.h"

class PurchaseManager : public IProductRegistry, public platform::kits::StoreListener {
public:
    static constexpr const char* kNoProducts = "PurchaseManager: no product ids to register";
    static constexpr const char* kNoKit = "PurchaseManager: no platform store is installed";
    static constexpr const char* kNotInitialized = "PurchaseManager: the store is not initialised";
    static constexpr const char* kBuyingFormat = "PurchaseManager: buying {0}";
    static constexpr const char* kUnavailableFormat = "PurchaseManager: {0} is not available for purchase";
    static constexpr const char* kUnknownProductFormat = "PurchaseManager: the store knows no product {0}";
    static constexpr const char* kInitialized = "PurchaseManager: the store is initialised";
    static constexpr const char* kInitializeFailedFormat =
        "PurchaseManager: the store did not initialise: {0}";
    static constexpr const char* kPurchaseFailedFormat =
        "PurchaseManager: purchase failed: {0} (transaction {1})";
    static constexpr const char* kUnregisteredFormat =
        "PurchaseManager: a paid purchase of a product not registered is kept for delivery: {0}";
    // Has no placeholder, unlike the constants whose names end in Format: the text ends in a colon
    // and a space, ready for a detail to be appended.
    static constexpr const char* kNoFulfilment =
        "PurchaseManager: no fulfilment service; the purchase stays pending with the store: ";
    static constexpr const char* kDeliveredFormat = "PurchaseManager: {0} delivered";
    static constexpr const char* kRestoring = "PurchaseManager: restoring transactions";
    static constexpr const char* kRestoreFinishedFormat = "PurchaseManager: restore finished: {0}";
    static constexpr const char* kRestoreUnsupportedFormat =
        "PurchaseManager: transactions are not restored on platform {0}";
    static constexpr const char* kWaitStepName = "WaitForStorePurchase";
    static constexpr float kWaitSeconds = 5.0f;

    PurchaseManager();
    ~PurchaseManager() override;

    // -- IProductRegistry. --
    void RegisterProducts(const std::vector<std::string>& productIds, FlowStep::Ptr step) override;
    bool IsInitialized() const override;
    void BuyProduct(const std::string& productId, SuccessCallback onSuccess,
                    FailureCallback onFailure) override;
    std::string GetPriceText(const std::string& productId) const override;

    // Takes no callbacks, unlike BuyProduct, so the arguments give a caller no way to hear the
    // outcome.
    void BuyProductId(const std::string& productId);
    std::string GetDescriptionText(const std::string& productId) const;
    std::string GetTitleText(const std::string& productId) const;
    std::string GetCurrencyCode(const std::string& productId) const;

    void RestorePurchases();
    void BeginWaitStep();
    void FinishWaitStep();
    // Returns a reference to the member, so it follows later changes; copy the pointer to hold on
    // to the step that is current now.
    const FlowStep::Ptr& get_WaitStep() const { return waitStep_; }
    const std::vector<std::string>& get_ProductIds() const { return productIds_; }

    // -- The platform store's listener. --
    void OnInitialized(platform::kits::StoreController& controller,
                       platform::kits::StoreExtensions& extensions) override;
    void OnInitializeFailed(platform::kits::InitializationFailureReason reason) override;
    // The return value is the answer to the store about the purchase. The kNoFulfilment text names
    // a case in which the purchase stays pending there.
    platform::kits::PurchaseProcessingResult ProcessPurchase(
        const platform::kits::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::kits::StoreProduct& product,
                          platform::kits::PurchaseFailureReason reason) override;

    // Not a listener override: paid and delivered are separate events, and this one carries just
    // the product id, without receipt or transaction.
    void OnPurchaseDelivered(const std::string& productId);

    // The store's controller and extensions are the process's; for a fresh start (tests).
    static void ResetStoreForTests();

private:
    void ConfigureStore();
    // Not const, unlike IsInitialized, so asking may change the object; don't treat it as a free
    // query.
    bool IsWaitOver();
    void CompleteSuccess(const std::string& productId);
    // Returns a pointer, which leaves room for an unknown product; check it for null before
    // reading through it.
    const platform::kits::StoreProduct* Product(const std::string& productId) const;
    // The caller passes a pointer to the metadata member it wants, so one lookup can serve several
    // texts. The result is a copy.
    std::string Text(const std::string& productId, std::string platform::kits::ProductMetadata::*field) const;

    std::vector<std::string> productIds_;
    PurchaseFulfilmentService* fulfilment_ = nullptr;
    FlowStep::Ptr bootStep_;
    FlowStep::Ptr waitStep_;
    float waitTimer_ = 0;
    // There is one slot for each callback and no map by product id, so a single purchase's pair
    // fits at a time.
    SuccessCallback onSuccess_;
    FailureCallback onFailure_;
};
