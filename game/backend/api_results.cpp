/*
 * Turns result text into granted-item records, parsing it with BoundedJson before RecordJson reads
 * the list.
 */
#include "game/backend/api_results.h"

#include "game/backend/transport/bounded_json.h"

std::vector<GrantedItemRecord> ApiResults::ParseGrantedItems(std::string_view resultText) {
    return platform::backend::RecordJson::Read<std::vector<GrantedItemRecord>>(
        BoundedJson::Parse(resultText));
}
