/*
 * Typed forms of three server answers. The status and the counters list their fields in
 * kJsonFields for the shared record reader, while the granted items have a Read of their own.
 */
#pragma once
// The challenge mode's answers besides the opponent list: the player's defence status, the items the
// defence rewards granted and the challenge counters.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/reward_record.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct DojoStatusRecord {
    std::string dojoKey;
    std::int32_t accumulatedPoints = 0;
    std::int32_t damagePoints = 0;
    std::int32_t expectedTime = 0;
    std::int32_t maxPoint = 0;
    bool isMax = false;
    std::int32_t defendingWins = 0;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("dojoKey", &DojoStatusRecord::dojoKey),
        platform::backend::JsonField("accumulatedPoints", &DojoStatusRecord::accumulatedPoints),
        platform::backend::JsonField("damagePoints", &DojoStatusRecord::damagePoints),
        platform::backend::JsonField("expectedTime", &DojoStatusRecord::expectedTime),
        platform::backend::JsonField("maxPoint", &DojoStatusRecord::maxPoint),
        platform::backend::JsonField("isMax", &DojoStatusRecord::isMax),
        platform::backend::JsonField("defendingWins", &DojoStatusRecord::defendingWins));
};

struct GrantedItemsRecord {
    std::vector<RewardRecord> granted;

    // The granted records keep their origin chains; RecordJsonError for anything but an object of them.
    static GrantedItemsRecord Read(const platform::backend::RecordJson::Json& json);
};

// The counters stay in a map under the server's own keys, and the getters pick three of them. If
// the answer holds only the first key with 4, the getters give 4, 0 and 0.
struct ChallengeCountsRecord {
    // The order of the getters is fixed here: first is the fights key, second the wins key, third
    // the renewals key.
    static constexpr const char* kFirstKey = platform::backend::title_contract::challenge::kFightsKey;
    static constexpr const char* kSecondKey = platform::backend::title_contract::challenge::kWinsKey;
    static constexpr const char* kThirdKey = platform::backend::title_contract::challenge::kRenewalsKey;

    std::map<std::string, std::int32_t> counts;

    // A key the answer lacks counts 0.
    std::int32_t GetFirstValue() const { return ValueOf(kFirstKey); }
    std::int32_t GetSecondValue() const { return ValueOf(kSecondKey); }
    std::int32_t GetThirdValue() const { return ValueOf(kThirdKey); }

    static constexpr auto kJsonFields = std::make_tuple(platform::backend::JsonField(
        platform::backend::title_contract::challenge::kCounts, &ChallengeCountsRecord::counts));

private:
    // Uses find because operator[] would insert a missing key and cannot be called on a const map.
    // The caller cannot tell a missing counter from one stored as 0.
    std::int32_t ValueOf(const char* key) const {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }
};
