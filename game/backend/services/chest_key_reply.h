#pragma once
// The server's answer to which key opens a chest: the key's catalog item id, then an error text (null
// when there is none).
#include <optional>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct ChestKeyReply {
    std::string keyItemId;
    std::optional<std::string> error;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField(platform::backend::title_contract::chests::kReplyKey,
                                                     &ChestKeyReply::keyItemId),
                        platform::backend::JsonField(platform::backend::title_contract::chests::kReplyError,
                                                     &ChestKeyReply::error));
};
