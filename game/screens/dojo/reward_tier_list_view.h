#pragma once
// The rank reward tiers a team's power reaches, one icon each (the attack team picker shows them).
#include <memory>
#include <vector>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class DojoRankRewardDefinition;
namespace platform {
class Image;
class TypeRegistry;
}  // namespace platform

// What a tier item is bound to.
class RewardTierData : public platform::Object {
public:
    explicit RewardTierData(std::shared_ptr<DojoRankRewardDefinition> row) : Row(std::move(row)) {}
    std::shared_ptr<DojoRankRewardDefinition> Row;
};

class RewardTierItemView : public ListItemView {
public:
    platform::Ref<platform::Image> Icon;

    // The item's row, or null.
    std::shared_ptr<DojoRankRewardDefinition> get_Row() const;
    void OnDataChanged() override;
};

class RewardTierListView : public UIListView<RewardTierItemView> {
public:
    using Rows = std::vector<std::shared_ptr<DojoRankRewardDefinition>>;

    // One item per row, in order (at least minimumCount items), then onDone.
    void SetRows(const Rows& rows, int minimumCount, DoneCallback onDone);

    static void RegisterType(platform::TypeRegistry& registry);

private:
    std::vector<std::unique_ptr<RewardTierData>> bound_;
};
