#pragma once
// Delivers a real-money purchase: the platform store must confirm the transaction (product, transaction
// id and receipt); each transaction is delivered once, whoever sends it, and a repeat answers that it
// was delivered already. Delivery grants the catalog item of the product id.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class PurchaseFulfilmentFunction {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or not a text: ";
    static constexpr const char* kNotConfirmed = "the store does not confirm the transaction";
    static constexpr const char* kUnknownProduct = "the product is no catalog item";

    static nlohmann::ordered_json Run(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
