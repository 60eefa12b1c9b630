#pragma once
// The reward summary screen: a panel that takes the summary of what a fight or a purchase granted and
// runs the callback when it closes. The reveal of the items is not built yet: the screen keeps the
// summary and the callback.
#include <functional>
#include <memory>

#include "game/ui/view_controller.h"

class RewardSummary;

class MenuSceneBehaviour : public ViewController {
public:
    using ClosedCallback = std::function<void()>;

    static constexpr const char* kViewName = "RewardSummaryView";

    // Shows the screen, keeping the other panels, and once shown hands it the summary and the callback.
    static void OpenDialog(std::shared_ptr<RewardSummary> summary, ClosedCallback onClosed);

    void SetSummary(std::shared_ptr<RewardSummary> summary) { summary_ = std::move(summary); }
    const std::shared_ptr<RewardSummary>& get_Summary() const { return summary_; }

    ClosedCallback OnClosed;

private:
    std::shared_ptr<RewardSummary> summary_;
};
