#pragma once
// The server's answer about the player's account: which set-up calls the account still needs.
#include <cstdint>
#include <tuple>

#include "platform/backend/record_json.h"

struct AccountStatusRecord {
    std::int32_t accountStatus = 0;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("accountStatus", &AccountStatusRecord::accountStatus));
};
