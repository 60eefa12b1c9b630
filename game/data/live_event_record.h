#pragma once

// The server's live-event records: an event on offer, and the player's progress in one.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/record_json.h"

struct LiveEventRecord {
    std::string liveEventId;
    std::int32_t metadataId = 0;  // the event's master-data id
    std::string start;            // date texts, taken as UTC
    std::string end;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("liveEventId", &LiveEventRecord::liveEventId),
                        platform::backend::JsonField("metadataId", &LiveEventRecord::metadataId),
                        platform::backend::JsonField("start", &LiveEventRecord::start),
                        platform::backend::JsonField("end", &LiveEventRecord::end));
};

struct LiveEventProgressRecord {
    std::string liveEventId;
    std::int32_t numberPlays = 0;
    std::vector<platform::backend::RecordJson::Json> results;  // one per fight played; kept as sent

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("liveEventId", &LiveEventProgressRecord::liveEventId),
                        platform::backend::JsonField("numberPlays", &LiveEventProgressRecord::numberPlays),
                        platform::backend::JsonField("results", &LiveEventProgressRecord::results));
};
