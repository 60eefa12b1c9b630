#pragma once
// A reward that can show itself in the two reward widgets.
class RewardCellView;
class RewardPopupView;

class IRewardDisplay {
public:
    virtual ~IRewardDisplay() = default;
    virtual void ShowInCell(RewardCellView& cell) = 0;
    virtual void ShowInPopup(RewardPopupView& popup) = 0;
};
