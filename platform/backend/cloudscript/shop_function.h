#pragma once
// The shop purchase on the title's side: the offer at the store's own price, paid from the player's
// balance, its items granted (a held item with uses gains the bought uses).
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class ShopFunction {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNotSold = "no store sells the item for that currency: ";
    static constexpr const char* kWrongPrice = "the price is not the store's: ";
    static constexpr const char* kInsufficientFunds = "the balance does not pay for ";
    // At most this many of one offer in one purchase.
    static constexpr int kMaxCount = 100;

    // Parameters: count (1 to kMaxCount), price, currency code, catalog item id. Answers the granted
    // item records.
    static nlohmann::ordered_json Run(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
