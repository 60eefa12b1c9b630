/*
 * Fills a catalog item from plain values and reads its custom data, a flat JSON object whose
 * values are texts. Init stores the custom data unparsed; GetMetadataId parses it on each call, so
 * malformed data throws CatalogDataError there and not in Init.
 */
#include "game/data/catalog_item_def.h"

#include <nlohmann/json.hpp>

#include "game/data/catalog_data_error.h"
#include "game/framework/debug_log.h"
#include "platform/backend/title_contract.h"

namespace {

constexpr int kMaxCustomDataDepth = 8;

}  // namespace

void CatalogItemDef::Init(const std::string& itemId, const std::string* itemClass,
                          const std::string& displayName, const std::vector<std::string>& /*tags*/,
                          const std::string& customData) {
    ItemId = itemId;
    Type = ParseItemType(itemClass);
    DisplayName = displayName;
    CustomData = customData;
}

std::map<std::string, std::string> CatalogItemDef::ParseCustomData(std::string_view json) {
    std::map<std::string, std::string> values;
    // Empty text means no values; the parser would reject it as invalid JSON.
    if (json.empty()) return values;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Returning false makes the parser discard what lies deeper than the limit instead of
            // storing it. Nested values that remain are refused below, because they are not texts.
            return depth <= kMaxCustomDataDepth;
        });
    } catch (const nlohmann::json::exception& e) {
        throw CatalogDataError(std::string("custom data is not JSON (") + e.what() + ")");
    }
    if (!doc.is_object()) throw CatalogDataError("custom data is not a JSON object");
    for (const auto& [key, value] : doc.items()) {
        // One wrong value rejects the whole object: {"a": "1"} gives a = 1 as text, while {"a": 1}
        // throws.
        if (!value.is_string()) throw CatalogDataError("custom data value " + key + " is not a text");
        values[key] = value.get<std::string>();
    }
    return values;
}

std::map<std::string, std::string> CatalogItemDef::ParseCustomData(const std::string* json) {
    // A null pointer is treated like empty text and gives an empty map.
    return json ? ParseCustomData(std::string_view(*json)) : std::map<std::string, std::string>{};
}

std::string CatalogItemDef::GetMetadataId() const {
    namespace keys = platform::backend::title_contract::custom_data;
    const auto values = ParseCustomData(CustomData);
    if (const auto it = values.find(keys::kMetadataId); it != values.end()) return it->second;
    // A missing key is logged with the item id and gives an empty id, whereas custom data that
    // cannot be parsed throws before this point.
    DebugLog::LogError(std::string(kMissingMetadataPrefix) + ItemId);
    return {};
}

std::string CatalogItemDef::ToString() const {
    return "[" + ItemId + " " + ItemTypeName(Type) + " \"" + DisplayName + "\" " + CustomData + "]";
}
