/*
 * Holds plain parameter records whose members are tied to the JSON member names of the title
 * contract. A caller fills the members, and the record's kJsonFields tuple pairs each of them with
 * its contract name for the record JSON code. The names live in the contract alone, so a change
 * there reaches these records without an edit here.
 */
#pragma once
// The parameters of the chest and offer calls: the chest key query, the opening with a key and the
// quantity purchase of an offer (unit price in the chosen currency).
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct ChestKeyQuery {
    std::string chestInstanceId;

    // The tuple holds pointers to members, not values, so one compile-time constant serves every
    // record; a new member needs its own entry here to take part in the JSON.
    static constexpr auto kJsonFields = std::make_tuple(platform::backend::JsonField(
        platform::backend::title_contract::chests::kChestMember, &ChestKeyQuery::chestInstanceId));
};

struct ChestOpenRecord {
    std::string chestInstanceId;
    std::string keyInstanceId;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField(platform::backend::title_contract::chests::kChestMember,
                                                     &ChestOpenRecord::chestInstanceId),
                        platform::backend::JsonField(platform::backend::title_contract::chests::kKeyMember,
                                                     &ChestOpenRecord::keyInstanceId));
};

// The price is for one unit, not the total: three units at 50 each are amount 3 and price 50, not
// 150.
struct QuantityPurchaseRecord {
    std::string itemId;
    std::int32_t amount = 0;
    std::int32_t price = 0;
    std::string currencyCode;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField(platform::backend::title_contract::purchases::kItem,
                                                     &QuantityPurchaseRecord::itemId),
                        platform::backend::JsonField(platform::backend::title_contract::purchases::kAmount,
                                                     &QuantityPurchaseRecord::amount),
                        platform::backend::JsonField(platform::backend::title_contract::purchases::kPrice,
                                                     &QuantityPurchaseRecord::price),
                        platform::backend::JsonField(platform::backend::title_contract::purchases::kCurrency,
                                                     &QuantityPurchaseRecord::currencyCode));
};
