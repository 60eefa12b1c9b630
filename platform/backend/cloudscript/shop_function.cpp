/*
 * Sells one catalog item, up to a limited count, for virtual currency at the price found in the
 * title's stores. Run reads the parameters, finds the store's price, compares it with the price
 * the client saw, and then charges and grants in one database transaction. Bought uses go onto an
 * instance the player already holds when it counts uses; otherwise ItemGrants makes a new
 * instance. The answer has the touched instances in the order of the rounds.
 */
#include "platform/backend/cloudscript/shop_function.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace shop = title_contract::shop;

// Reads a whole number that must fit an int. A missing name, a text or a fraction such as 2.0 is
// refused, and Refuse has to throw, because the line after it reads through the iterator.
int Integer(const Json& parameter, const char* name) {
    const auto it = parameter.find(name);
    if (it == parameter.end() || !it->is_number_integer() || it->get<std::int64_t>() < INT32_MIN ||
        it->get<std::int64_t>() > INT32_MAX)
        CloudScriptParameter::Refuse(shop::kFunction, ShopFunction::kBadParameter + std::string(name));
    return static_cast<int>(it->get<std::int64_t>());
}

// The price of the item in the currency in the first store that sells it so; none when no store does.
std::optional<int> StorePrice(const TitleData& title, const std::string& itemId,
                              const std::string& currency) {
    // The stores' own order decides. If the first store offers the item for another currency only
    // and the second asks 30 in the wanted one, the answer is 30; a later store asking 20 is not
    // reached.
    for (const auto& [id, store] : title.Stores()) {
        (void)id;
        for (const StoreItem& offer : store.Items) {
            if (offer.ItemId != itemId) continue;
            const auto price = offer.VirtualCurrencyPrices.find(currency);
            if (price != offer.VirtualCurrencyPrices.end()) return price->second;
        }
    }
    return std::nullopt;
}

}  // namespace

Json ShopFunction::Run(CloudScriptContext& context, const Json& parameter) {
    CloudScriptParameter::RequireObject(parameter, shop::kFunction, kNotAnObject);
    const int count = Integer(parameter, shop::kCount);
    if (count < 1 || count > kMaxCount)
        CloudScriptParameter::Refuse(shop::kFunction, kBadParameter + std::string(shop::kCount));
    const int price = Integer(parameter, shop::kPrice);
    const std::string currency = CloudScriptParameter::Text(
        parameter, shop::kCurrency, shop::kFunction, kBadParameter, CloudScriptParameter::Empty::Refused);
    const std::string itemId = CloudScriptParameter::Text(
        parameter, shop::kItemId, shop::kFunction, kBadParameter, CloudScriptParameter::Empty::Refused);
    // The client's price is only checked, never charged: the store's is.
    const std::optional<int> storePrice = StorePrice(context.Title, itemId, currency);
    if (!storePrice)
        throw CloudScriptFailure("ItemNotFound", kNotSold + itemId, std::string("at ") + shop::kFunction);
    if (*storePrice != price)
        throw CloudScriptFailure("WrongPrice", kWrongPrice + itemId, std::string("at ") + shop::kFunction);
    // Widened before multiplying: a price of 2147483647 times 100 is 214748364700, which an int
    // cannot hold.
    const std::int64_t total = std::int64_t{*storePrice} * count;
    std::vector<ItemInstance> granted;
    // The charge comes first and shares the transaction with the grants, so an item the catalog
    // lacks, which makes Grant throw, leaves the player's balance as it was.
    context.Database.transaction([&] {
        PlayerState::Charge(context, currency, total, kInsufficientFunds + itemId, shop::kFunction);
        for (int i = 0; i < count; ++i) {
            std::optional<ItemInstance> stack;
            // The inventory is read anew in each round because an earlier round may have made the
            // stack. Buying 3 of an item with one use, none held, grants an instance with 1 use
            // and then raises it to 2 and 3; the answer lists that instance three times, with 1, 2
            // and 3 uses. An item without uses never matches and gets a new instance each round.
            for (const ItemInstance& item : context.Database.items(context.PlayerId)) {
                if (item.ItemId == itemId && item.RemainingUses) {
                    stack = item;
                    break;
                }
            }
            if (stack) {
                stack->RemainingUses = *stack->RemainingUses + 1;
                context.Database.setRemainingUses(stack->ItemInstanceId, *stack->RemainingUses);
                granted.push_back(*stack);
                continue;
            }
            const std::vector<ItemInstance> added =
                ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {itemId});
            granted.insert(granted.end(), added.begin(), added.end());
        }
    });
    return RecordJson::Write(granted);
}

void ShopFunction::Register(CloudScriptFunctions& functions) {
    functions.Add(shop::kFunction, &ShopFunction::Run);
}

}  // namespace platform::backend
