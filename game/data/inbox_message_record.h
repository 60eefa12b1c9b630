#pragma once

// A message of the player's inbox as the server sends it.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct InboxMessageRecord {
    std::string instanceId;
    std::string metadataId;         // key of the message's master record
    std::int64_t creationDate = 0;  // Unix milliseconds
    bool isRead = false;
    platform::backend::RecordJson::Json payload;  // the attached reward; null when there is none

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("instanceId", &InboxMessageRecord::instanceId),
                        platform::backend::JsonField("metadataId", &InboxMessageRecord::metadataId),
                        platform::backend::JsonField("creationDate", &InboxMessageRecord::creationDate),
                        platform::backend::JsonField("isRead", &InboxMessageRecord::isRead),
                        platform::backend::JsonField("payload", &InboxMessageRecord::payload));
};
