/*
 * Turns a reward summary into a chest prefab path that is never empty: Named picks a candidate,
 * and Resolve replaces an empty or refused one with the default.
 */
#include "game/battle_fx/rewards/chest_prefab_path.h"

#include "game/backend/reward_summary.h"
#include "game/battle_fx/rewards/reward_names.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/prefab_item_model.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/core/text_format.h"

namespace chest_prefab_path {

namespace {

std::string Named(const RewardSummary& summary) {
    // The chest id wins over the packs. With an unknown id the packs are not tried, so Resolve
    // logs its own warning as well.
    if (!summary.ChestCatalogId.empty()) {
        const auto definition = MasterDataStore::Instance().CatalogItems.TryGet(summary.ChestCatalogId);
        if (!definition) {
            platform::Debug::LogWarning(reward_names::kUnknownChestId + summary.ChestCatalogId);
            return {};
        }
        // A media name of "Gold" gives "Rewards/Chests/Gold".
        return platform::Format(reward_names::kChestPathFormat, {reward_names::kChestPrefix, definition->MediaName});
    }
    // The asset name is used without the chest prefix; a null first pack counts as no path.
    if (!summary.PrefabItems.empty() && summary.PrefabItems.front()) return summary.PrefabItems.front()->AssetName;
    return {};
}

}  // namespace

bool IsAcceptable(std::string_view path) {
    return platform::Resources::IsSafePath(path);
}

std::string Resolve(const RewardSummary& summary) {
    std::string path = Named(summary);
    if (path.empty()) {
        platform::Debug::LogWarning(reward_names::kNoChestPath);
        return reward_names::kDefaultChestPath;
    }
    if (!IsAcceptable(path)) {
        platform::Debug::LogWarning(reward_names::kUnsafeChestPath + path);
        return reward_names::kDefaultChestPath;
    }
    return path;
}

}  // namespace chest_prefab_path
