/*
 * Binds rank reward rows to list items that each show the icon of their reward. SetRows wraps the
 * rows in data objects owned by the list and hands the items plain pointers to them; an item reads
 * its row back through get_Row when its data changes.
 */
#include "game/screens/dojo/reward_tier_list_view.h"

#include "game/data/catalog_item_definition.h"
#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/resource_cache.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"

std::shared_ptr<DojoRankRewardDefinition> RewardTierItemView::get_Row() const {
    const platform::Ref<RewardTierData> data = Data().as<RewardTierData>();
    return data ? data->Row : nullptr;
}

void RewardTierItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const std::shared_ptr<DojoRankRewardDefinition> row = get_Row();
    if (!row || !Icon) return;
    if (const std::shared_ptr<CatalogItemDefinition> item = row->GetRewardItem())
        Icon->setSprite(ResourceCache::GetSprite(item->IconName));
}

void RewardTierListView::SetRows(const Rows& rows, const int minimumCount, DoneCallback onDone) {
    // The old data stays alive until the new items are bound.
    std::vector<std::unique_ptr<RewardTierData>> previous = std::move(bound_);
    bound_.clear();
    DataList data;
    for (const std::shared_ptr<DojoRankRewardDefinition>& row : rows) {
        // Each object has its own allocation, so the pointer taken below stays valid when bound_
        // grows.
        bound_.push_back(std::make_unique<RewardTierData>(row));
        data.emplace_back(bound_.back().get());
    }
    // A negative minimum counts as 0.
    SetItems(data, nullptr, minimumCount < 0 ? 0 : minimumCount, true, std::move(onDone));
}
