#pragma once

// The reward an inbox message carries. The server sends it as {"itemId": text, "amount": int}, either as
// that object or as its JSON text.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct InboxPayload {
    std::string ItemId;  // catalog item id of the reward
    std::int32_t Amount = 0;
    std::int32_t Claimed = 0;  // not sent; 0 at creation

    // platform::backend::RecordJsonError naming what was wrong when the value is no payload.
    static InboxPayload Read(const platform::backend::RecordJson::Json& value);

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("itemId", &InboxPayload::ItemId),
                        platform::backend::JsonField("amount", &InboxPayload::Amount));
};
