#pragma once
// The buying steps the store page and the event offers share: the balance check with its shortage
// confirm, the guard against opening the purchase dialog twice, and the dialog set up with the owner's
// purchase call for each of its three currencies.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class StoreItem;
class StoreItemView;

class PurchaseFlow {
public:
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using PurchaseCall = std::function<void(const StoreItem& item, const std::string& currency,
                                            DoneCallback onSuccess, ErrorCallback onError)>;

    // The balance and the price are compared as signed 64-bit numbers: a negative balance is short of
    // any price above it.
    static bool IsShortage(std::int64_t balance, std::int64_t price) { return balance < price; }

    // Real-money items skip the balance check.
    void TryPurchase(const StoreItem& item, const std::string& currency, DoneCallback onSuccess,
                     ErrorCallback onError, PurchaseCall purchase);

    // The same for the item a view shows (nothing without one), in a currency or in the first code of
    // its price table.
    void TryPurchase(StoreItemView& view, const std::string& currency, DoneCallback onSuccess,
                     ErrorCallback onError, PurchaseCall purchase);
    void TryPurchaseInFirstCurrency(StoreItemView& view, DoneCallback onSuccess, ErrorCallback onError,
                                    PurchaseCall purchase);

    // Set while the purchase dialog is being opened.
    bool get_Busy() const { return *busy_; }
    void set_Busy(bool busy) { *busy_ = busy; }

    // The shortage confirm's yes: the store on its currency tab.
    static void OpenCurrencyTab();

private:
    // Shared with the open callback, which may outlive the owner.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};
