/*
 * Reads the catalog and a store's offers, joins the two by item id, and buys single offers.
 * Configure has to run first, because GetCatalog uses the catalog and the factory without testing
 * them. GetStoreItems goes through GetCatalog, so its first call makes two requests in a row and
 * later ones only the store read, as long as the catalog has items. Problems found in an answer
 * that itself succeeded are reported as an ApiError with kStatusOk.
 */
#include "game/backend/playfab/store_service.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/backend/transport/service_call.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"

namespace backend = platform::backend;

void StoreService::Configure(std::shared_ptr<const CatalogItemFactory> factory, std::string catalogVersion,
                             std::string storeId) {
    if (catalogVersion.empty()) DebugLog::LogError(kNoCatalogVersion);
    if (storeId.empty()) DebugLog::LogError(kNoStoreId);
    catalogVersion_ = std::move(catalogVersion);
    storeId_ = std::move(storeId);
    // Logs the members, since the parameters have been moved from by now.
    DebugLog::Log(kConfiguredFormat, catalogVersion_, storeId_);
    factory_ = std::move(factory);
    // Configuring again puts a new, empty catalog in place, so the next read asks for the new
    // version; holders of the former pointer keep the former catalog.
    catalog_ = std::make_shared<ItemCatalog>();
    ServiceLocator::Add(std::static_pointer_cast<Service>(catalog_));
}

void StoreService::GetCatalog(CatalogCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    // The cache test is the item count. On a hit the callback runs before GetCatalog returns; a
    // catalog without items is requested again on the next call, and calls made before the first
    // answer each send their own request.
    if (!catalog_->get_Items().empty()) {
        if (onSuccess) onSuccess(*catalog_);
        return;
    }
    const backend::GetCatalogItemsRequest request{catalogVersion_};
    // The answer handler is wrapped in WhileAlive because it uses the factory and catalog of this
    // service. The store and purchase handlers below don't touch the service and go without it.
    ServiceCall::Run<backend::GetCatalogItemsResult>(
        kCatalogCall, ServiceCall::Variant::Plain,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::CatalogRead(request, std::move(ok), std::move(error), std::move(policy));
        },
        WhileAlive(*this,
                   [this, onSuccess, onError](const backend::GetCatalogItemsResult& result) {
                       IItemCatalog::Definitions definitions;
                       definitions.reserve(result.Catalog.size());
                       // The definitions are collected in a local list first, so an item that
                       // fails halfway leaves no partial catalog behind.
                       try {
                           for (const backend::CatalogItem& item : result.Catalog)
                               definitions.push_back(factory_->Create(item));
                           catalog_->SetItems(std::move(definitions));
                       } catch (const std::exception& error) {
                           // The catalog stays empty; the next call reads it again.
                           if (onError) onError(ApiError(error.what(), ApiError::kStatusOk));
                           return;
                       }
                       // Outside the try block, so an exception thrown by the caller's callback
                       // isn't reported as a catalog failure.
                       if (onSuccess) onSuccess(*catalog_);
                   }),
        onError, std::move(retry));
}

void StoreService::GetStoreItems(StoreItemsCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry,
                                 const std::optional<std::string>& storeId) {
    // Only a missing store id falls back to the configured one; an empty string is sent as given.
    const backend::GetStoreItemsRequest request{storeId.value_or(storeId_), catalogVersion_};
    GetCatalog(
        [request, onSuccess, onError, retry](ItemCatalog& catalog) {
            // The keys are views, not copies, so an item id must stay unchanged in place while the
            // map is used; the shared pointers beside them keep the definitions alive.
            std::unordered_map<std::string_view, std::shared_ptr<CatalogItemDef>> byId;
            byId.reserve(catalog.get_Items().size());
            for (const auto& definition : catalog.get_Items()) {
                // One repeated id fails the whole call with a single error, before the store is
                // asked.
                if (!byId.emplace(definition->get_ItemId(), definition).second) {
                    if (onError)
                        onError(ApiError(
                            "StoreService: the catalog lists an item twice: " + definition->get_ItemId(),
                            ApiError::kStatusOk));
                    return;
                }
            }
            ServiceCall::Run<backend::GetStoreItemsResult>(
                kStoreCall, ServiceCall::Variant::Plain,
                [request](auto ok, auto error, auto policy) {
                    PlayFabRequestManager::StoreRead(request, std::move(ok), std::move(error),
                                                     std::move(policy));
                },
                [byId = std::move(byId), onSuccess](const backend::GetStoreItemsResult& result) {
                    std::vector<StoreItem> offers;
                    offers.reserve(result.Store.size());
                    for (const backend::StoreItem& offer : result.Store) {
                        const auto found = byId.find(offer.ItemId);
                        // An offer without a catalog definition is dropped silently: three offers
                        // with one unknown id yield two.
                        if (found == byId.end()) continue;
                        std::map<std::string, std::uint32_t> prices;
                        // Negative prices become 0 before the cast; cast directly, -5 would turn
                        // into 4294967291.
                        for (const auto& [code, price] : offer.VirtualCurrencyPrices)
                            prices.emplace(code, static_cast<std::uint32_t>(price < 0 ? 0 : price));
                        offers.emplace_back(found->second, PriceTable(std::move(prices)));
                    }
                    if (onSuccess) onSuccess(offers);
                },
                onError, retry);
        },
        onError, retry);
}

void StoreService::PurchaseItem(const StoreItem& offer, const std::string& currencyCode,
                                PurchaseCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry,
                                const std::optional<std::string>& storeId) {
    // The price sent is the one the offer carries. For an offer read from a store other than the
    // configured one, pass that store's id here too, or the request names the configured store.
    const backend::PurchaseItemRequest request{offer.get_Definition()->get_ItemId(), currencyCode,
                                               offer.get_Prices().GetPrice(currencyCode), catalogVersion_,
                                               storeId.value_or(storeId_)};
    ServiceCall::Run<backend::PurchaseItemResult>(
        kPurchaseCall, ServiceCall::Variant::BadRequestRule,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::ItemPurchase(request, std::move(ok), std::move(error), std::move(policy));
        },
        [onSuccess](const backend::PurchaseItemResult& result) {
            std::vector<GrantedItemEntry> granted;
            granted.reserve(result.Items.size());
            for (const backend::ItemInstance& item : result.Items)
                granted.push_back({item.ItemId, item.ItemInstanceId, item.ItemClass, item.UsesIncrementedBy});
            if (onSuccess) onSuccess(granted);
        },
        std::move(onError), std::move(retry));
}
