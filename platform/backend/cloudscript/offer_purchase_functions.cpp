#include "platform/backend/cloudscript/offer_purchase_functions.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace purchases = title_contract::purchases;

// The offer's prices in the title's store: the store's own over the catalog's.
const std::map<std::string, int>* OfferPrices(const CloudScriptContext& context, const std::string& itemId) {
    const StoreDefinition* store = context.Title.FindStore(context.Title.PlayerInfo().StoreVersion);
    if (!store) return nullptr;
    for (const StoreItem& offer : store->Items) {
        if (offer.ItemId != itemId) continue;
        if (!offer.VirtualCurrencyPrices.empty()) return &offer.VirtualCurrencyPrices;
        const CatalogItem* definition = context.Title.FindItem(store->CatalogVersion, itemId);
        return definition ? &definition->VirtualCurrencyPrices : nullptr;
    }
    return nullptr;
}

Json Purchase(CloudScriptContext& context, const Json& parameter, const char* function,
              const char* countMember) {
    using P = OfferPurchaseFunctions;
    CloudScriptParameter::RequireObject(parameter, function, P::kNotAnObject);
    const std::string itemId = CloudScriptParameter::Text(
        parameter, purchases::kItem, function, P::kBadParameter, CloudScriptParameter::Empty::Refused);
    const int count = CloudScriptParameter::Integer(parameter, countMember, function, P::kBadParameter, 1,
                                                    purchases::kMaxCopies);
    const int price =
        CloudScriptParameter::Integer(parameter, purchases::kPrice, function, P::kBadParameter, 0);
    const std::string currency = CloudScriptParameter::Text(
        parameter, purchases::kCurrency, function, P::kBadParameter, CloudScriptParameter::Empty::Refused);
    const std::map<std::string, int>* prices = OfferPrices(context, itemId);
    if (!prices)
        throw CloudScriptFailure("ItemNotFound", P::kNotSold + itemId, std::string("at ") + function);
    const auto listed = prices->find(currency);
    if (listed == prices->end() || listed->second != price)
        CloudScriptParameter::Refuse(function, P::kWrongPrice + currency);

    const std::int64_t cost = static_cast<std::int64_t>(count) * price;
    std::vector<ItemInstance> granted;
    context.Database.transaction([&] {
        PlayerState::Charge(context, currency, cost, P::kInsufficientFunds + std::to_string(cost) + " " + currency,
                            function);
        granted = ItemGrants::Grant(context.Database, context.Title, context.PlayerId,
                                    std::vector<std::string>(static_cast<std::size_t>(count), itemId));
    });
    return ItemGrants::Records(granted);
}

}  // namespace

Json OfferPurchaseFunctions::QuantityPurchase(CloudScriptContext& context, const Json& parameter) {
    return Purchase(context, parameter, purchases::kQuantityFunction, purchases::kAmount);
}

void OfferPurchaseFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(purchases::kQuantityFunction, &OfferPurchaseFunctions::QuantityPurchase);
}

}  // namespace platform::backend
