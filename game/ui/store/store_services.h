#pragma once
// What the store screens reach of the backend: the wallet balance, the counter reload, the server
// purchase with a virtual currency, the granted-currency report and the live-event offers. The backend
// set-up installs the calls; without them a purchase fails through its error callback, a balance reads
// 0 and the report does nothing. Real-money products go through the product registry of the service
// locator.
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/observable_list.h"
#include "platform/core/object.h"

class CatalogItemDef;
class SpecialOfferEntry;
class StoreItem;

class StoreServices {
public:
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    // The balance as the server keeps it: a signed number that may be negative.
    using BalanceLookup = std::function<std::int64_t(const std::string& currencyCode)>;
    using CounterReload = std::function<void(DoneCallback onDone, const std::string& context)>;
    using VirtualPurchase =
        std::function<void(const StoreItem& item, const std::string& currencyCode, DoneCallback onSuccess,
                           ErrorCallback onError, const std::string& storeId)>;
    using GrantedReport = std::function<void(const CatalogItemDef& definition, const std::string& context)>;
    using StateRequest = std::function<void()>;

    static StoreServices& Instance();

    std::int64_t GetBalance(const std::string& currencyCode) const;
    // Reloads the player's counters, then runs onDone; without a reload installed onDone runs at once.
    void ReloadCounters(const DoneCallback& onDone, const std::string& context) const;
    void PurchaseWithCurrency(const StoreItem& item, const std::string& currencyCode, DoneCallback onSuccess,
                              const ErrorCallback& onError, const std::string& storeId) const;
    void ReportGrantedCurrency(const CatalogItemDef& definition, const std::string& context) const;
    // Asks the server for the live-event state again.
    void RequestLiveEventState() const;

    ObservableList<platform::Ref<SpecialOfferEntry>>& get_Offers() { return offers_; }

    void set_BalanceLookup(BalanceLookup lookup) { balance_ = std::move(lookup); }
    void set_CounterReload(CounterReload reload) { reload_ = std::move(reload); }
    void set_VirtualPurchase(VirtualPurchase purchase) { purchase_ = std::move(purchase); }
    void set_GrantedReport(GrantedReport report) { report_ = std::move(report); }
    void set_StateRequest(StateRequest request) { stateRequest_ = std::move(request); }
    // Drops every installed call and the offers (tests).
    void Reset();

private:
    BalanceLookup balance_;
    CounterReload reload_;
    VirtualPurchase purchase_;
    GrantedReport report_;
    StateRequest stateRequest_;
    ObservableList<platform::Ref<SpecialOfferEntry>> offers_;
};
