/*
 * Adds a duration, read from the custom data, to the base catalog definition. A missing duration
 * is tolerated with a warning and a default, while a malformed one throws CatalogDataError.
 */
#include "game/data/timed_item_def.h"

#include <charconv>

#include "game/data/catalog_data_error.h"
#include "game/framework/debug_log.h"
#include "platform/backend/title_contract.h"

void TimedItemDef::Init(const std::string& itemId, const std::string* itemClass,
                        const std::string& displayName, const std::vector<std::string>& tags,
                        const std::string& customData) {
    namespace keys = platform::backend::title_contract::custom_data;
    // The base runs first because the code below reads CustomData and ItemId.
    CatalogItemDef::Init(itemId, itemClass, displayName, tags, customData);
    MetadataId = GetMetadataId();
    const auto values = ParseCustomData(CustomData);
    const auto it = values.find(keys::kDurationMinutes);
    if (it == values.end()) {
        DurationMinutes = kDefaultDurationMinutes;
        DebugLog::LogWarning(std::string(kMissingDurationPrefix) + ItemId);
        return;
    }
    const std::string& text = it->second;
    std::int32_t minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "60m". A value beyond 32 bits sets the error, and "-5" is accepted as a number.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw CatalogDataError("duration " + text + " is not a 32-bit integer");
    DurationMinutes = minutes;
}

std::string TimedItemDef::ToString() const {
    return CatalogItemDef::ToString() + " lasts " + std::to_string(DurationMinutes) + " min";
}
