/*
 * Parses the text through BoundedJson and reads the elements in list order; an empty list gives an
 * empty vector.
 */
#include "game/backend/playfab/api_results.h"

#include <string>

#include "game/data/bounded_json.h"

std::vector<RewardRecord> ApiResults::ParseGrantedItems(std::string_view text) {
    const nlohmann::ordered_json json = BoundedJson::Parse(text);
    if (!json.is_array()) throw platform::backend::RecordJsonError("granted items: the result is not a list");
    std::vector<RewardRecord> records;
    records.reserve(json.size());
    // The index becomes the element's path: the third item is read with "/2".
    for (std::size_t i = 0; i < json.size(); ++i)
        records.push_back(RewardRecord::Read(json[i], "/" + std::to_string(i)));
    return records;
}
