/*
 * Forwards the store screens' requests to installed callbacks and supplies a fallback where one is
 * not set. Screens share one instance, so a callback installed once serves them all.
 */
#include "game/ui/store/store_services.h"

#include "game/ui/store/special_offer_entry.h"
#include "game/ui/store/store_names.h"

// Created on the first call and kept until the program ends, so installed calls persist until
// replaced or reset.
StoreServices& StoreServices::Instance() {
    static StoreServices services;
    return services;
}

std::int64_t StoreServices::GetBalance(const std::string& currencyCode) const {
    return balance_ ? balance_(currencyCode) : 0;
}

void StoreServices::ReloadCounters(const DoneCallback& onDone, const std::string& context) const {
    if (reload_) {
        reload_(onDone, context);
    } else if (onDone) {
        // Completion still runs without a reload, so a caller that continues in onDone is not left
        // waiting.
        onDone();
    }
}

void StoreServices::PurchaseWithCurrency(const StoreItem& item, const std::string& currencyCode,
                                         DoneCallback onSuccess, const ErrorCallback& onError,
                                         const std::string& storeId) const {
    if (purchase_) {
        purchase_(item, currencyCode, std::move(onSuccess), onError, storeId);
    } else if (onError) {
        // The error arrives before this call returns, and onSuccess is dropped without running.
        onError(StoreNames::kNoBackend);
    }
}

void StoreServices::ReportGrantedCurrency(const CatalogItemDef& definition,
                                          const std::string& context) const {
    // An empty context suppresses the report even when one is installed.
    if (report_ && !context.empty()) report_(definition, context);
}

void StoreServices::RequestLiveEventState() const {
    if (stateRequest_) stateRequest_();
}

void StoreServices::Reset() {
    // An emptied callback tests false, which brings back the fallbacks above.
    balance_ = nullptr;
    reload_ = nullptr;
    purchase_ = nullptr;
    report_ = nullptr;
    stateRequest_ = nullptr;
    offers_.Clear();
}
