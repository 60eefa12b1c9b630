#include "game/data/chest_item_def.h"

#include <nlohmann/json.hpp>

#include "game/data/catalog_data_error.h"
#include "game/data/saturating_int.h"
#include "platform/backend/title_contract.h"

namespace {

namespace keys = platform::backend::title_contract::custom_data;
using Json = nlohmann::json;

std::int32_t Integer(const Json& object, const char* key, std::int32_t fallback) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (it->is_number_unsigned()) return SaturateToInt32(static_cast<double>(it->get<std::uint64_t>()));
    if (it->is_number_integer()) return SaturateToInt32(it->get<std::int64_t>());
    throw CatalogDataError(std::string("chest value ") + key + " is not an integer");
}

}  // namespace

void ChestItemDef::Init(const std::string& itemId, const std::string* itemClass,
                        const std::string& displayName, const std::vector<std::string>& tags,
                        const std::string& customData) {
    CatalogItemDef::Init(itemId, itemClass, displayName, tags, customData);
    Code = 1;
    Level = 1;
    DurationMinutes = 0;
    Tiers.clear();
    if (CustomData.empty()) return;
    Json doc;
    try {
        doc = Json::parse(CustomData, [](int depth, Json::parse_event_t, Json&) { return depth <= 4; });
    } catch (const Json::exception& e) {
        throw CatalogDataError(std::string("chest custom data is not JSON (") + e.what() + ")");
    }
    if (!doc.is_object()) throw CatalogDataError("chest custom data is not a JSON object");
    Code = Integer(doc, keys::kChestCode, 1);
    Level = Integer(doc, keys::kChestLevel, 1);
    DurationMinutes = Integer(doc, keys::kChestDuration, 0);
    const auto tiers = doc.find(keys::kChestTiers);
    if (tiers == doc.end() || tiers->is_null()) return;
    if (!tiers->is_array()) throw CatalogDataError("chest tiers are not a list");
    for (const Json& tier : *tiers) {
        if (!tier.is_object()) throw CatalogDataError("a chest tier is not an object");
        ChestTier parsed;
        parsed.Minutes = Integer(tier, keys::kTierMinutes, 0);
        const auto reward = tier.find(keys::kTierReward);
        if (reward != tier.end() && !reward->is_null()) {
            if (!reward->is_string()) throw CatalogDataError("a chest tier's reward is not a text");
            parsed.Reward = reward->get<std::string>();
        }
        Tiers.push_back(std::move(parsed));
    }
}

std::string ChestItemDef::ToString() const {
    return BundleItemDef::ToString() + " chest " + std::to_string(Code) + " level " + std::to_string(Level) +
           " lasts " + std::to_string(DurationMinutes) + " min, " + std::to_string(Tiers.size()) + " tiers";
}
