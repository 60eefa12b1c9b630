#pragma once
// The quantity purchase: several copies of an offer of the title's store at its unit price, paid from
// the player's balance in one currency. The price the client names must be the store's.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class OfferPurchaseFunctions {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNotSold = "the store sells no ";
    static constexpr const char* kWrongPrice = "the offer has another price in ";
    static constexpr const char* kInsufficientFunds = "the balance does not cover ";

    // Parameters: item id, amount, unit price, currency code. Answers the granted records.
    static nlohmann::ordered_json QuantityPurchase(CloudScriptContext& context,
                                                   const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
