#pragma once
// Readers of cloud-script results shared by the services.
#include <string_view>
#include <vector>

#include "game/backend/transport/granted_item_record.h"

class ApiResults {
public:
    ApiResults() = delete;

    // The granted-item list of a result text: a JSON list of granted items. RecordJsonError or a JSON
    // parse error names what was wrong.
    static std::vector<GrantedItemRecord> ParseGrantedItems(std::string_view resultText);
};
