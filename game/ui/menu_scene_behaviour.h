#pragma once
// The reward summary screen: takes the summary of what a fight or a purchase granted, runs the reward
// reveal scene for it behind a fade-toggle overlay, counts the revealed items and closes back to the
// menu.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/reward_item.h"
#include "game/ui/view_controller.h"

class FadeToggleView;
namespace platform {
class Button;
}
class IRewardReveal;
class RewardSummary;
class ScreenModel;

class MenuSceneBehaviour : public ViewController {
public:
    using ClosedCallback = std::function<void()>;

    static constexpr const char* kViewName = "RewardSummaryView";
    static constexpr const char* kCountFormat = "{0}/{1}";
    static constexpr const char* kMenuMusic = "bgm_menu";
    static constexpr const char* kClosedEvent = "RewardSummaryClosed";

    // Shows the screen, keeping the other panels, and once shown hands it the summary and the callback.
    static void OpenDialog(std::shared_ptr<RewardSummary> summary, ClosedCallback onClosed);

    void Start() override;
    void OnEnter(bool changed) override;
    void OnExit(bool changed) override;

    // With items, fades the overlay in and then starts the reveal.
    void SetSummary(std::shared_ptr<RewardSummary> summary);
    const std::shared_ptr<RewardSummary>& get_Summary() const { return summary_; }
    void StartReveal();
    void ShowCount(const RewardItem& item, bool highlighted, bool flag);
    void ClearProps();
    void ShowRevealedItems(const std::vector<RewardItem>& items);
    void OnRevealStep(int step);
    void Close();

    const platform::Ref<FadeToggleView>& get_Overlay() const { return Overlay; }
    IRewardReveal* get_Reveal() const { return reveal_; }

    platform::Ref<FadeToggleView> Overlay;
    // A screen without a reveal closes through this button.
    platform::Ref<platform::Button> CloseButton;
    ClosedCallback OnClosed;

protected:
    void Awake() override;

private:
    std::shared_ptr<ScreenModel> Model;
    std::shared_ptr<RewardSummary> summary_;
    IRewardReveal* reveal_ = nullptr;
    platform::Ref<platform::GameObject> revealObject_;
    platform::Ref<platform::GameObject> secondObject_;
};
