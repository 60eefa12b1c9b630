#pragma once

// A granted item in a custom-backend reply.

#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct GrantedItemRecord {
    std::string ItemInstanceId;
    std::string ItemId;
    std::string ItemClass;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("ItemInstanceId", &GrantedItemRecord::ItemInstanceId),
                        platform::backend::JsonField("ItemId", &GrantedItemRecord::ItemId),
                        platform::backend::JsonField("ItemClass", &GrantedItemRecord::ItemClass));
};
