/*
 * Turns a purchase the store confirms into a catalog item for the calling player and remembers the
 * transaction, so that a repeat grants nothing. Run checks the parameter, asks the context's
 * receipt validator, looks the transaction up under no player, grants the product and then records
 * the transaction. The local backend calls Run inside a database transaction, so the grant and the
 * record are kept or dropped together.
 */
#include "platform/backend/cloudscript/purchase_fulfilment_function.h"

#include <string>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace fulfilment = title_contract::fulfilment;

// Delivered transactions are the title's, not one player's: kept under no player.
constexpr const char* kTitleWide = "";

CloudScriptFailure failure(const char* error, const std::string& message) {
    return CloudScriptFailure(error, message, std::string("at ") + fulfilment::kFunction);
}

std::string text(const Json& parameter, const char* name) {
    return CloudScriptParameter::Text(parameter, name, fulfilment::kFunction,
                                      PurchaseFulfilmentFunction::kBadParameter,
                                      CloudScriptParameter::Empty::Refused);
}

Json status(const char* value) {
    Json answer = Json::object();
    answer[fulfilment::kStatus] = value;
    return answer;
}

}  // namespace

Json PurchaseFulfilmentFunction::Run(CloudScriptContext& context, const Json& parameter) {
    CloudScriptParameter::RequireObject(parameter, fulfilment::kFunction, kNotAnObject);
    const std::string product = text(parameter, fulfilment::kProductParameter);
    const std::string transaction = text(parameter, fulfilment::kTransactionParameter);
    const std::string receipt = text(parameter, fulfilment::kReceiptParameter);
    // Refuses when no validator is set as well as when the validator says no. It stands before the
    // lookup, so a repeat must be confirmed too before it learns that the transaction was
    // delivered.
    if (!context.Receipts || !*context.Receipts || !(*context.Receipts)(product, transaction, receipt))
        throw failure("ReceiptInvalid", kNotConfirmed);
    if (context.Database.state(kTitleWide, fulfilment::kFunction, transaction))
        return status(fulfilment::kAlreadyDelivered);
    try {
        ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {product});
    } catch (const UnknownItemError&) {
        // Leaves before the transaction is recorded, so the same purchase can be sent again once
        // the catalog has the product.
        throw failure("ItemNotFound", kUnknownProduct);
    }
    // The value names the player who received the item; the lookup above only asks whether a value
    // is there.
    context.Database.setState(kTitleWide, fulfilment::kFunction, transaction, context.PlayerId);
    return status(fulfilment::kDelivered);
}

void PurchaseFulfilmentFunction::Register(CloudScriptFunctions& functions) {
    functions.Add(fulfilment::kFunction, &PurchaseFulfilmentFunction::Run);
}

}  // namespace platform::backend
