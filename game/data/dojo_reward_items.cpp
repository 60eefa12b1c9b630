// The reward catalog items of the power band and dojo rank reward rows.
#include "game/data/catalog_item_definition.h"
#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/power_band_definition.h"
#include "game/framework/debug_log.h"

namespace {

constexpr const char* kNoRewardItem = "master data: no catalog item for the reward ";

// Looks the id up on each call. A miss is logged with the id and returned as null, so callers must
// check the result before using it. Power bands and dojo rank rewards share this helper and so
// report a missing item in the same way.
std::shared_ptr<CatalogItemDefinition> RewardItem(const std::string& itemId) {
    std::shared_ptr<CatalogItemDefinition> item = MasterDataStore::Instance().CatalogItems.TryGet(itemId);
    if (!item) DebugLog::LogError(kNoRewardItem + itemId);
    return item;
}

}  // namespace

std::shared_ptr<CatalogItemDefinition> PowerBandDefinition::GetRewardItem() const { return RewardItem(RewardItemId); }

std::shared_ptr<CatalogItemDefinition> DojoRankRewardDefinition::GetRewardItem() const {
    return RewardItem(RewardItemId);
}
