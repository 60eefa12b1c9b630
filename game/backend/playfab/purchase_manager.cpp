/*
 * Drives store purchases from product registration to delivery. RegisterProducts hands the ids to
 * the platform's store kit, which answers in OnInitialized with the controller that buying and the
 * text getters need. A purchase started by BuyProduct comes back through ProcessPurchase or
 * OnPurchaseFailed. ProcessPurchase passes it to the fulfilment service, whose Delivered event
 * then runs the success callback. BeginWaitStep adds a step to the boot flow that ends when a
 * purchase arrives or the time is up.
 */
#include "game/backend/playfab/purchase_manager.h"

#include <algorithm>

#include "game/backend/analytics_reports.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "platform/core/system_info.h"
#include "platform/core/time.h"

namespace kits = platform::kits;

namespace {

// Class-wide, as the platform store's are: set once the store answers, kept for the run.
kits::StoreController* storeController = nullptr;
kits::StoreExtensions* storeExtensions = nullptr;

}  // namespace

void PurchaseManager::ResetStoreForTests() {
    storeController = nullptr;
    storeExtensions = nullptr;
}

PurchaseManager::PurchaseManager() = default;

// The fulfilment service may go first (the registry drops services in its own order): the listener
// watches the manager's life token, so it is never called into a gone manager.
PurchaseManager::~PurchaseManager() = default;

// The store pointers outlive a manager, so the product list is checked too: a new manager that has
// registered nothing answers false even when the store is already up.
bool PurchaseManager::IsInitialized() const {
    return storeController && storeExtensions && !productIds_.empty();
}

// Once initialized, a further call changes nothing: the id list, the boot step and the listener
// stay as they are. The ids are stored first because ConfigureStore reads them.
void PurchaseManager::RegisterProducts(const std::vector<std::string>& productIds, FlowStep::Ptr step) {
    if (IsInitialized()) return;
    productIds_ = productIds;
    ConfigureStore();
    bootStep_ = std::move(step);
    fulfilment_ = ServiceLocator::Find<PurchaseFulfilmentService>();
    if (fulfilment_) {
        fulfilment_->add_Delivered(
            WhileAlive(*this, [this](const std::string& productId) { OnPurchaseDelivered(productId); }));
    }
}

// With no products or no store kit this logs and returns, and the store is not asked to
// initialize.
void PurchaseManager::ConfigureStore() {
    if (productIds_.empty()) {
        DebugLog::LogError(kNoProducts);
        return;
    }
    kits::StoreConfiguration configuration;
    for (const std::string& id : productIds_) configuration.AddProduct(id, kits::ProductType::Consumable);
    kits::StorePurchaseKit* kit = kits::StorePurchaseKit::Current();
    if (!kit) {
        DebugLog::LogError(kNoKit);
        return;
    }
    kit->Initialize(*this, configuration);
}

// Null before the store has answered, so callers check the result before using it.
const kits::StoreProduct* PurchaseManager::Product(const std::string& productId) const {
    return storeController ? storeController->WithId(productId) : nullptr;
}

// One pair of callbacks is held at a time; a newer call replaces the pair of an earlier one.
void PurchaseManager::BuyProduct(const std::string& productId, SuccessCallback onSuccess,
                                 FailureCallback onFailure) {
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    BuyProductId(productId);
}

void PurchaseManager::BuyProductId(const std::string& productId) {
    if (!IsInitialized()) {
        DebugLog::Log(kNotInitialized);
        return;
    }
    const kits::StoreProduct* product = Product(productId);
    if (!product) return;
    if (!product->availableToPurchase) {
        DebugLog::Log(kUnavailableFormat, productId);
        return;
    }
    DebugLog::Log(kBuyingFormat, productId);
    storeController->InitiatePurchase(productId);
}

// The member pointer selects which metadata text to return, so the getters below share the checks.
// An empty result can mean that the store is not ready, which is silent, or that the product is
// unknown, which is logged.
std::string PurchaseManager::Text(const std::string& productId,
                                  std::string kits::ProductMetadata::*field) const {
    if (!IsInitialized()) return {};
    const kits::StoreProduct* product = Product(productId);
    if (!product) {
        DebugLog::LogError(kUnknownProductFormat, productId);
        return {};
    }
    return product->metadata.*field;
}

std::string PurchaseManager::GetPriceText(const std::string& productId) const {
    return Text(productId, &kits::ProductMetadata::localizedPriceString);
}
std::string PurchaseManager::GetDescriptionText(const std::string& productId) const {
    return Text(productId, &kits::ProductMetadata::localizedDescription);
}
std::string PurchaseManager::GetTitleText(const std::string& productId) const {
    return Text(productId, &kits::ProductMetadata::localizedTitle);
}
std::string PurchaseManager::GetCurrencyCode(const std::string& productId) const {
    return Text(productId, &kits::ProductMetadata::isoCurrencyCode);
}

// The controller and extensions are kept as plain pointers and not owned here. From this point
// IsInitialized can answer true.
void PurchaseManager::OnInitialized(kits::StoreController& controller, kits::StoreExtensions& extensions) {
    DebugLog::Log(kInitialized);
    storeController = &controller;
    storeExtensions = &extensions;
}

void PurchaseManager::OnInitializeFailed(kits::InitializationFailureReason reason) {
    if (!onFailure_) return;
    // The callback is moved out and the field cleared before the call. It therefore runs once, and
    // if it starts another purchase, the new failure callback is not wiped afterwards.
    const FailureCallback failure = std::move(onFailure_);
    onFailure_ = nullptr;
    failure(DebugLog::Compose(kInitializeFailedFormat, kits::ToString(reason)));
}

void PurchaseManager::OnPurchaseFailed(const kits::StoreProduct& product,
                                       kits::PurchaseFailureReason reason) {
    if (!onFailure_) return;
    // Taken out before the call for the same reason as in OnInitializeFailed: the handler may
    // start a new purchase.
    const FailureCallback failure = std::move(onFailure_);
    onFailure_ = nullptr;
    failure(DebugLog::Compose(kPurchaseFailedFormat, kits::ToString(reason), product.transactionId));
}

// The result tells the store whether it may close the transaction. Complete is returned only after
// Add has come back, and Add throws when the purchase cannot be recorded, so an unrecorded
// purchase is not reported as complete.
kits::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const kits::StoreProduct& product) {
    // An arriving purchase ends the boot wait whatever becomes of it, even when the answer below
    // is Pending.
    FinishWaitStep();
    // No service may have been registered when RegisterProducts looked, so the locator is asked
    // again before the purchase is left with the store.
    if (!fulfilment_) fulfilment_ = ServiceLocator::Find<PurchaseFulfilmentService>();
    if (!fulfilment_) {
        // Completing it would lose a paid purchase: the store keeps it and offers it again.
        DebugLog::LogError(kNoFulfilment + product.id);
        return kits::PurchaseProcessingResult::Pending;
    }
    const bool registered =
        std::find(productIds_.begin(), productIds_.end(), product.id) != productIds_.end();
    // An id outside the registered list is logged but still fulfilled, since it has been paid for;
    // it is only left out of the analytics report.
    if (!registered) DebugLog::LogError(kUnregisteredFormat, product.id);
    fulfilment_->Add({product.id, product.transactionId, product.receipt});
    if (registered) AnalyticsReports::ReportStorePurchase(product);
    return kits::PurchaseProcessingResult::Complete;
}

// Success is tied to the backend's confirmation and not to the store's charge, so the callback may
// run well after ProcessPurchase has returned.
void PurchaseManager::OnPurchaseDelivered(const std::string& productId) {
    DebugLog::Log(kDeliveredFormat, productId);
    CompleteSuccess(productId);
}

void PurchaseManager::CompleteSuccess(const std::string& productId) {
    // A delivery can arrive with nobody waiting, for instance for a purchase recorded in an
    // earlier run and sent again.
    if (!onSuccess_) return;
    const SuccessCallback success = std::move(onSuccess_);
    onSuccess_ = nullptr;
    success(productId);
}

// Without a boot step only the timer is reset. The new step is fetched right after Then, while it
// is still the last one added, so that FinishWaitStep can end it early.
void PurchaseManager::BeginWaitStep() {
    waitTimer_ = 0;
    if (!bootStep_) return;
    bootStep_->Then(kWaitStepName, StepCondition(this, &PurchaseManager::IsWaitOver), true);
    waitStep_ = bootStep_->get_LastAdded();
}

void PurchaseManager::FinishWaitStep() {
    if (!waitStep_) return;
    // The field is emptied before Finish, so a second purchase, or a call made from within Finish,
    // finds no step to end.
    const FlowStep::Ptr step = std::move(waitStep_);
    waitStep_ = nullptr;
    step->Finish();
}

// Each call adds one frame's time, so it is meant to be polled once a frame. The call that fills
// the timer still answers false; the next one answers true.
bool PurchaseManager::IsWaitOver() {
    if (waitTimer_ < kWaitSeconds) {
        waitTimer_ += platform::Time::deltaTime();
        return false;
    }
    return true;
}

// Restoring is requested on iOS and macOS players; elsewhere the platform's number is logged and
// the store is not called. The callback logs the result and captures nothing, so it does not
// depend on the manager's life.
void PurchaseManager::RestorePurchases() {
    if (!IsInitialized()) return;
    const platform::RuntimePlatform platform = platform::SystemInfo::platform();
    if (platform == platform::RuntimePlatform::IPhonePlayer ||
        platform == platform::RuntimePlatform::OSXPlayer) {
        DebugLog::Log(kRestoring);
        storeExtensions->RestoreTransactions(
            [](bool result) { DebugLog::Log(kRestoreFinishedFormat, result ? "true" : "false"); });
        return;
    }
    DebugLog::Log(kRestoreUnsupportedFormat, static_cast<int>(platform));
}
