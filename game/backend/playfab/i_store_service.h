#pragma once
// The title catalog, a store's offers and virtual-currency purchases. Every call needs a retry policy:
// transport failures go to it (a purchase refused with 400 goes to the error callback instead).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/granted_item_entry.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/playfab/store_item.h"
#include "game/data/api_error.h"
#include "game/framework/service_locator.h"

class IStoreService : public virtual Service {
public:
    using StoreItemsCallback = std::function<void(const std::vector<StoreItem>& offers)>;
    using CatalogCallback = std::function<void(ItemCatalog& catalog)>;
    using PurchaseCallback = std::function<void(const std::vector<GrantedItemEntry>& granted)>;

    // No store id: the configured store.
    virtual void GetStoreItems(StoreItemsCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry,
                               const std::optional<std::string>& storeId = std::nullopt) = 0;
    virtual void GetCatalog(CatalogCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void PurchaseItem(const StoreItem& offer, const std::string& currencyCode,
                              PurchaseCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry,
                              const std::optional<std::string>& storeId = std::nullopt) = 0;
};
