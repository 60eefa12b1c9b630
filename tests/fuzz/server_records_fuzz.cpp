// The server's reward, team, fighter and deck records: any reply either reads as a record whose written
// form reads back the same, or fails with RecordJsonError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/backend/services/member_lists_response.h"
#include "game/backend/services/teams_response.h"
#include "game/backend/transport/encoded_record_reply.h"
#include "game/data/reward_record.h"
#include "platform/backend/record_json.h"
#include "tests/fuzz/record_round_trip.h"

namespace {

using platform::backend::RecordJson;
using platform::backend::RecordJsonError;

template <class R>
void RoundTrip(const RecordJson::Json& json) {
    fuzz::RecordRoundTrip<R>(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordJson::Json json;
    bool tooDeep = false;
    try {
        json = RecordJson::Json::parse(data, data + size,
                                       [&](int depth, RecordJson::Json::parse_event_t, RecordJson::Json&) {
                                           // The limit is twice kMaxDepth, so trees somewhat
                                           // deeper than kMaxDepth still reach the record readers.
                                           // The flag stays set once raised, so every later
                                           // callback refuses its value too.
                                           if (depth > 2 * RecordJson::kMaxDepth) tooDeep = true;
                                           return !tooDeep;
                                       });
    } catch (const RecordJson::Json::exception&) {
        return 0;
    }
    // A refusal by the callback raises no exception, it only drops values from the tree, so the
    // flag has to be tested here or a pruned tree would be read as if it were the reply.
    if (tooDeep) return 0;
    try {
        const RewardRecord record = RewardRecord::Read(json);
        const auto written = record.Write();
        // Compares the two written forms, not the input: a reply may hold fields or spellings that
        // the record does not keep.
        if (RewardRecord::Read(written).Write() != written) std::abort();
        (void)record.get_Kind();
    } catch (const RecordJsonError&) {
    }
    // These run even when the reward read failed, since each type judges the same tree on its own.
    RoundTrip<TeamsResponse>(json);
    RoundTrip<MemberListsResponse>(json);
    RoundTrip<FighterStateRecord>(json);
    RoundTrip<EncodedRecordReply>(json);
    return 0;
}
