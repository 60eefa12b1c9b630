#pragma once
// The list of everything a reveal brought out: one entry per item, filled by the item.
#include <vector>

#include "game/data/reward_item.h"
#include "game/framework/base_behaviour.h"

class RewardCellView;
namespace platform {
class Transform;
}  // namespace platform

class RewardListPanel : public BaseBehaviour {
public:
    void Fill(const std::vector<RewardItem>& items);
    void Clear();

    platform::Ref<platform::Transform> Container;
    platform::Ref<RewardCellView> EntryPrefab;
};
