// The server records of the progress models: opponents and dojos, live events with their date texts,
// inbox messages with their payloads, fight results, leaderboards, player updates and achievement
// statuses. Any reply reads as a record whose written form reads back the same, or fails with
// RecordJsonError; dates and payloads read or are refused, never crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/data/bounded_json.h"
#include "game/data/achievement_status_record.h"
#include "game/data/dojo_opponent_record.h"
#include "game/data/fight_result_record.h"
#include "game/data/inbox_message_record.h"
#include "game/data/inbox_payload.h"
#include "game/data/leaderboard_record.h"
#include "game/data/live_event_record.h"
#include "game/data/player_update_record.h"
#include "game/data/unix_time.h"
#include "platform/backend/record_json.h"
#include "tests/fuzz/record_round_trip.h"

namespace {

using platform::backend::RecordJson;
using platform::backend::RecordJsonError;

// Each record, and each element of an array of them.
template <class R>
void Records(const RecordJson::Json& json) {
    fuzz::RecordRoundTrip<R>(json);
    if (json.is_array()) {
        for (const auto& element : json) fuzz::RecordRoundTrip<R>(element);
    }
}

void Dates(const RecordJson::Json& json) {
    try {
        const auto record = RecordJson::Read<LiveEventRecord>(json);
        for (const auto& text : {record.start, record.end}) {
            if (const auto date = UnixTime::ParseDateText(text)) {
                (void)UnixTime::FormatDateMinutes(*date);
            }
        }
    } catch (const RecordJsonError&) {
    }
}

void Payloads(const RecordJson::Json& json) {
    const auto one = [](const RecordJson::Json& message) {
        try {
            const auto record = RecordJson::Read<InboxMessageRecord>(message);
            (void)UnixTime::FromMilliseconds(record.creationDate);
            if (!record.payload.is_null()) (void)InboxPayload::Read(record.payload);
        } catch (const RecordJsonError&) {
        }
    };
    one(json);
    if (json.is_array()) {
        for (const auto& element : json) one(element);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordJson::Json json;
    try {
        json = BoundedJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    Records<DojoOpponentRecord>(json);
    Records<LiveEventRecord>(json);
    Records<LiveEventProgressRecord>(json);
    Records<InboxMessageRecord>(json);
    Records<FightResultRecord>(json);
    Records<LeaderboardRecord>(json);
    Records<PlayerUpdateRecord>(json);
    Records<AchievementStatusRecord>(json);
    Dates(json);
    Payloads(json);
    return 0;
}
