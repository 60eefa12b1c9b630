#pragma once
// The answers of the two live-event fetches: the event list (with the player's active event) and the
// featured-store list of special events. A function result is read as JSON or as the JSON text it holds.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "game/data/live_event_record.h"
#include "platform/backend/record_json.h"

struct LiveEventListRecord {
    LiveEventProgressRecord activeLiveEvent;
    std::vector<LiveEventRecord> liveEvents;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("activeLiveEvent", &LiveEventListRecord::activeLiveEvent),
        platform::backend::JsonField("liveEvents", &LiveEventListRecord::liveEvents));
};

struct FeaturedStoreListRecord {
    std::vector<LiveEventRecord> activeFeaturedStores;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("activeFeaturedStores", &FeaturedStoreListRecord::activeFeaturedStores));
};

class LiveEventAnswers {
public:
    static constexpr const char* kBadAnswer = "LiveEventService: the {0} answer is unreadable: {1}";

    LiveEventAnswers() = delete;

    // None, with an error naming what was wrong in the log, when the answer is no such record.
    static std::optional<LiveEventListRecord> ParseEventList(const nlohmann::ordered_json& result);
    static std::optional<FeaturedStoreListRecord> ParseFeaturedStores(const nlohmann::ordered_json& result);
};
