#pragma once
// One achievement in the achievements list: title, description, reward icon and amount, progress
// gauge, and the claim button while the reward waits.
#include <memory>
#include <optional>
#include <string>

#include "game/data/catalog_item_definition.h"
#include "game/data/achievement_progress.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/list_item_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class AchievementListItemView : public ListItemView {
public:
    static constexpr const char* kRewardFormat = "x{0}";

    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> DescriptionText;
    platform::Ref<platform::Image> IconImage;
    platform::Ref<platform::Text> RewardText;
    platform::Ref<platform::GameObject> ClaimButton;
    platform::Ref<GaugeBar> Gauge;

    // The bound record; null without one.
    std::shared_ptr<AchievementProgress> Progress() const;

    void OnDataChanged() override;
    void Refresh() override;
    std::string GetIconSprite();
    // 0 when the reward item is not in the catalog.
    std::int32_t GetRewardAmount();
    // Empty when the reward item is not in the catalog.
    std::string GetIconName();
    // Marks the item's record claimed and shows it again.
    static void MarkClaimed(AchievementListItemView& item);

private:
    const CatalogItemDefinition* RewardItem();

    std::shared_ptr<CatalogItemDefinition> rewardItem_;
    std::optional<std::string> iconSprite_;
};
