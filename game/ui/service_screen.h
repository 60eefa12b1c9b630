#pragma once
// The battle-mode screen's controller: a tab selector over the builder screen's three pages (0 story,
// 1 challenge, 2 live event; -1 the mode choice), the pages bound once with the player's data, a mode
// entered only with a team of it when the builder asks for that check, and the back action routed
// through the open page. Whoever shows the screen may leave an argument here (the shortcut screen's is
// its tab selector).
#include <memory>

#include "game/data/tracked_object.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class BuilderScreen;
class RewardSummary;
class TabSelector;
class ViewStackManager;

class ServiceScreen : public ViewController {
public:
    static constexpr int kStoryPage = 0;
    static constexpr int kChallengePage = 1;
    static constexpr int kLiveEventPage = 2;
    static constexpr int kNoPage = -1;
    static constexpr int kMenuSection = 1;
    // The only rewards source the pages are told of.
    static constexpr int kPageRewardSource = 1;
    static constexpr const char* kPageEvent = "ServiceScreen.PageEvent";
    static constexpr const char* kHomeView = "Home";
    // The footer panel home shows too.
    static constexpr const char* kFooterView = "FooterPanel";
    static constexpr const char* kShortcutView = "BattleModeScreen";
    static constexpr const char* kMusicCue = "bgm_battle_mode";
    static constexpr const char* kPageBackLine = "ServiceScreen: the page handled the back action";
    static constexpr const char* kLiveEventBackLine =
        "ServiceScreen: the live-event page handled the back action";
    static constexpr const char* kTooFewTitle = "Not enough fighters";
    static constexpr const char* kTooFewMessage = "You need more fighters to play this mode.";
    static constexpr const char* kTooFewButton = "OK";

    // The three tab buttons of the mode choice.
    platform::Ref<platform::Button> StoryTabButton;
    platform::Ref<platform::Button> ChallengeTabButton;
    platform::Ref<platform::Button> LiveEventTabButton;

    const std::shared_ptr<TrackedObject>& get_Argument() const { return argument_; }
    void set_Argument(std::shared_ptr<TrackedObject> argument) { argument_ = std::move(argument); }
    const platform::Ref<BuilderScreen>& get_Builder() const { return builder_; }
    void set_Builder(platform::Ref<BuilderScreen> builder) { builder_ = std::move(builder); }
    const std::shared_ptr<TabSelector>& get_Tabs() const { return tabs_; }
    void set_Tabs(std::shared_ptr<TabSelector> tabs) { tabs_ = std::move(tabs); }
    const platform::Ref<ViewStackManager>& get_ViewStack() const { return viewStack_; }
    void set_ViewStack(platform::Ref<ViewStackManager> stack) { viewStack_ = std::move(stack); }

    // Once: the tab selector, the builder on this object, the view stack.
    void Initialize();
    void Start() override;
    void OnEnter(bool changed) override;
    void OnRefresh() override;

    void SelectTab(int index);
    void SelectStoryTab() { SelectTab(kStoryPage); }
    void SelectChallengeTab() { SelectTab(kChallengePage); }
    void SelectLiveEventTab();
    static void OpenShortcut();

    void OnBack();
    void OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary);
    void OnPageEvent(const int& first, const int& second);
    void ShowModeChoice();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowHome();
    void OnRewardsEvent(const std::shared_ptr<RewardSummary>& summary) { OnRewardsGranted(summary); }
    void RemoveTypedListeners();

    std::shared_ptr<TrackedObject> argument_;
    platform::Ref<BuilderScreen> builder_;
    std::shared_ptr<TabSelector> tabs_;
    platform::Ref<ViewStackManager> viewStack_;
    bool initialized_ = false;
    bool started_ = false;
    platform::Button::ListenerId tabListeners_[3]{};
};
