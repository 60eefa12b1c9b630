/*
 * Ties three strings to JSON names taken from the fulfilment section of the title contract, so the
 * kept record and the fulfilment parameters share their names.
 */
#pragma once
// A real-money purchase the platform store completed, as it is kept until the backend delivered it.
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct PurchaseRecord {
    std::string productId;
    std::string transactionId;
    std::string receipt;

    // A new member needs an entry here to join the JSON mapping. The entries are member pointers,
    // so the table belongs to the type.
    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::fulfilment::kProductParameter,
                                     &PurchaseRecord::productId),
        platform::backend::JsonField(platform::backend::title_contract::fulfilment::kTransactionParameter,
                                     &PurchaseRecord::transactionId),
        platform::backend::JsonField(platform::backend::title_contract::fulfilment::kReceiptParameter,
                                     &PurchaseRecord::receipt));
};
