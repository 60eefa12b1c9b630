/*
 * Shows one achievement record and the catalog item that is its reward. New data arrives through
 * OnDataChanged, which drops the cached reward and sprite before Refresh fills the widgets;
 * Refresh can also be called alone when the same record has changed. Icon and amount both come
 * from RewardItem, so one catalog lookup serves the two. Each widget reference is optional and
 * skipped when unset.
 */
#include "game/ui/achievements/achievement_list_item_view.h"

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/ui/achievements/achievement_item_data.h"
#include "platform/core/text_format.h"

std::shared_ptr<AchievementProgress> AchievementListItemView::Progress() const {
    // The cast gives null both for an unbound view and for data of another type, so callers need a
    // single null check.
    const auto* const data = dynamic_cast<const AchievementItemData*>(Data().get());
    return data ? data->Progress : nullptr;
}

void AchievementListItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    // Another record may name another reward.
    rewardItem_.reset();
    // The sprite was derived from the old reward, so it has to be dropped together with it.
    iconSprite_.reset();
    Refresh();
}

void AchievementListItemView::Refresh() {
    const std::shared_ptr<AchievementProgress> progress = Progress();
    if (!progress || !progress->get_Definition()) return;
    const AchievementDefinition& definition = *progress->get_Definition();
    if (TitleText) TitleText->setText(definition.Title);
    if (DescriptionText) DescriptionText->setText(definition.Description);
    if (IconImage) IconImage->setSprite(GetIconSprite());
    if (RewardText) RewardText->setText(platform::Format(kRewardFormat, {GetRewardAmount()}));
    if (Gauge) {
        Gauge->SetMaxValue(static_cast<float>(progress->GetTarget()));
        Gauge->SetValue(static_cast<float>(progress->get_Progress()));
    }
    // The button shows only between completion and claiming, so MarkClaimed hides it through its
    // call to Refresh.
    if (ClaimButton) ClaimButton->SetActive(progress->get_IsCompleted() && !progress->get_IsRewardClaimed());
}

std::string AchievementListItemView::GetIconSprite() {
    // The optional tells "not looked up yet" from "looked up and empty", so an empty result is
    // cached too.
    if (!iconSprite_) iconSprite_ = ResourceCache::GetSprite(GetIconName());
    return *iconSprite_;
}

// The pointer is owned by rewardItem_ and must not be kept past the next OnDataChanged. A failed
// lookup is not remembered, so the next call asks the catalog again.
const CatalogItemDefinition* AchievementListItemView::RewardItem() {
    if (!rewardItem_) {
        const std::shared_ptr<AchievementProgress> progress = Progress();
        if (!progress || !progress->get_Definition()) return nullptr;
        rewardItem_ = MasterDataStore::Instance().CatalogItems.TryGet(progress->get_Definition()->RewardItemId);
    }
    return rewardItem_.get();
}

std::string AchievementListItemView::GetIconName() {
    const CatalogItemDefinition* const item = RewardItem();
    return item ? item->IconName : std::string();
}

std::int32_t AchievementListItemView::GetRewardAmount() {
    const CatalogItemDefinition* const item = RewardItem();
    return item ? item->Amount : 0;
}

void AchievementListItemView::MarkClaimed(AchievementListItemView& item) {
    if (const std::shared_ptr<AchievementProgress> progress = item.Progress()) progress->MarkRewardClaimed();
    item.Refresh();
}
