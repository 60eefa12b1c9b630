#pragma once
// The reward widgets' display of a granted item, for the kinds the widgets show (cards, equipment,
// chests, currencies); false for the others.
#include "game/data/reward_item.h"

class RewardCellView;
class RewardPopupView;

namespace reward_item_display {

bool ShowInCell(const RewardItem& item, RewardCellView& cell);
bool ShowInPopup(const RewardItem& item, RewardPopupView& popup);

}  // namespace reward_item_display
