#pragma once
// Readers of cloud-script results that the services share.
#include <string_view>
#include <vector>

#include "game/data/reward_record.h"

class ApiResults {
public:
    ApiResults() = delete;

    // A JSON list of granted items (each a RewardRecord). RecordJsonError, or the JSON reader's error,
    // naming what is wrong with the text.
    static std::vector<RewardRecord> ParseGrantedItems(std::string_view text);
};
