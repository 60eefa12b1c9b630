#pragma once
// The reward part of a battle result, in its least form until the reward screens land: it keeps what
// it was last asked to show.
#include <memory>

#include "game/framework/base_behaviour.h"

class BattleResult;
class RewardSummary;

class ResultRewardView : public BaseBehaviour {
public:
    void Show(std::shared_ptr<BattleResult> result, std::shared_ptr<RewardSummary> summary) {
        result_ = std::move(result);
        summary_ = std::move(summary);
        ++shows_;
    }
    const std::shared_ptr<BattleResult>& get_Result() const { return result_; }
    const std::shared_ptr<RewardSummary>& get_Summary() const { return summary_; }
    int get_ShowCount() const { return shows_; }

private:
    std::shared_ptr<BattleResult> result_;
    std::shared_ptr<RewardSummary> summary_;
    int shows_ = 0;
};
