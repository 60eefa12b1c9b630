#pragma once
// The server's health state of a fighter after a battle: hit points, the time of the reading and the
// knocked-out flag.
#include <cstdint>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct FighterHealthReply {
    std::int32_t hp = 0;
    double timeStamp = 0.0;
    bool isKnockedOut = false;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::battle::kReplyHp,
                                     &FighterHealthReply::hp),
        platform::backend::JsonField(platform::backend::title_contract::battle::kReplyTimeStamp,
                                     &FighterHealthReply::timeStamp),
        platform::backend::JsonField(platform::backend::title_contract::battle::kReplyKnockedOut,
                                     &FighterHealthReply::isKnockedOut));
};
