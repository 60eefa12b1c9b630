#pragma once
// The client's view of the title catalog and its stores: the catalog is read once into an ItemCatalog,
// a store's offers are read on every call and paired with their definitions, and an offer is bought
// with one virtual currency. Every call names the catalog version configured at set-up.
#include <memory>
#include <optional>
#include <string>

#include "game/backend/playfab/catalog_item_factory.h"
#include "game/backend/playfab/i_store_service.h"

class StoreService : public IStoreService {
public:
    static constexpr const char* kNoCatalogVersion = "StoreService: no catalog version is configured";
    static constexpr const char* kNoStoreId = "StoreService: no store id is configured";
    static constexpr const char* kConfiguredFormat = "StoreService: catalog version {0}, store {1}";
    static constexpr const char* kCatalogCall = "GetCatalogItems";
    static constexpr const char* kStoreCall = "GetStoreItems";
    static constexpr const char* kPurchaseCall = "PurchaseItem";

    // Empty texts are logged as errors and used as they are. Registers the (empty) catalog under
    // IItemCatalog.
    void Configure(std::shared_ptr<const CatalogItemFactory> factory, std::string catalogVersion,
                   std::string storeId);

    void GetStoreItems(StoreItemsCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry,
                       const std::optional<std::string>& storeId = std::nullopt) override;
    void GetCatalog(CatalogCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) override;
    void PurchaseItem(const StoreItem& offer, const std::string& currencyCode, PurchaseCallback onSuccess,
                      ApiErrorCallback onError, RetryPolicy retry,
                      const std::optional<std::string>& storeId = std::nullopt) override;

    const std::string& get_CatalogVersion() const { return catalogVersion_; }
    const std::string& get_StoreId() const { return storeId_; }
    const std::shared_ptr<ItemCatalog>& get_Catalog() const { return catalog_; }

private:
    std::shared_ptr<const CatalogItemFactory> factory_;
    std::shared_ptr<ItemCatalog> catalog_;
    std::string catalogVersion_;
    std::string storeId_;
};
