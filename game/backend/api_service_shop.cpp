// The shop purchase: the server takes the price and grants the offer's items, the grant goes back for
// processing and, when asked, the inventory and the wallet are read again before the caller hears.
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/api_results.h"
#include "game/data/catalog_item_def.h"
#include "game/framework/life_guard.h"

namespace {

using Json = nlohmann::ordered_json;
namespace shop = platform::backend::title_contract::shop;

}  // namespace

void ApiService::PurchaseShopItem(const StoreItem& offer, std::int32_t count, const std::string& currency,
                                  bool refresh, std::int32_t source, GrantedListCallback onSuccess,
                                  ErrorCallback onError) {
    if (!offer.get_Definition()) {
        if (onError) onError(kNoOfferDefinition);
        return;
    }
    Json parameter = Json::object();
    parameter[shop::kCount] = count;
    parameter[shop::kPrice] = offer.get_Prices().GetPrice(currency);
    parameter[shop::kCurrency] = currency;
    parameter[shop::kItemId] = offer.get_Definition()->get_ItemId();
    // The offer is the caller's: the report after the refresh must not read a list that changed since.
    auto kept = std::make_shared<const StoreItem>(offer);
    Call(kShopFunction, std::move(parameter),
         WhileAlive(*this,
                    [this, kept, count, refresh, source, onSuccess, onError](const Json& result) {
                        const std::vector<RewardRecord> granted = ParseGrantedList(result);
                        ProcessGrantedItems(granted,
                                            WhileAlive(*this,
                                                       [this, kept, count, refresh, source, onSuccess,
                                                        onError](const std::any& processed) {
                                                           const std::vector<RewardRecord> list =
                                                               GrantedListOf(processed);
                                                           if (!refresh) {
                                                               if (onSuccess) onSuccess(list);
                                                               return;
                                                           }
                                                           RefreshInventoryThenWallet(
                                                               processed, source,
                                                               [kept, count, list, onSuccess] {
                                                                   if (onSuccess) onSuccess(list);
                                                                   // The count bought: the report multiplies
                                                                   // it by each price.
                                                                   AnalyticsReports::ReportStoreSpendQuantity(
                                                                       *kept, count, kShopContext);
                                                               },
                                                               onError);
                                                       }),
                                            onError, kShopContext);
                    }),
         onError, ServerErrorPolicy());
}
