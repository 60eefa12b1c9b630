#pragma once
// The shared base of the opponent panels (live event, dojo): the opponents shown, a sample display
// name and reward drawn on every refresh, and one selected event for all panels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/reward_summary.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/delegate.h"
#include "game/ui/list_item_view.h"

class OpponentPanelBase : public ListItemView {
public:
    using SelectedHandler = Delegate<OpponentPanelBase&>;
    static constexpr std::array<std::int32_t, RewardSummary::kAmountCount> kSampleAmounts{1300, 1500, 300,
                                                                                          8000, 500,  700};

    OpponentPanelBase();

    std::vector<std::shared_ptr<OwnedUnitModel>> Opponents;

    const std::array<std::string, 2>& get_SampleNames() const { return sampleNames_; }
    const std::shared_ptr<RewardSummary>& get_Reward() const { return reward_; }
    void set_Reward(std::shared_ptr<RewardSummary> reward) { reward_ = std::move(reward); }
    const std::string& get_DisplayName() const { return displayName_; }
    void set_DisplayName(std::string name) { displayName_ = std::move(name); }

    // One of the two sample names and a new reward of the sample amounts.
    void FillSampleData();

    static void add_Selected(const SelectedHandler& handler);
    static void remove_Selected(const SelectedHandler& handler);
    static void RaiseSelected(OpponentPanelBase& panel);

private:
    std::array<std::string, 2> sampleNames_;
    std::shared_ptr<RewardSummary> reward_;
    std::string displayName_;
};
