#pragma once
// The live-event page of the battle-mode screen: the live events in a list, the selected one in a
// large panel, its fight set-up, and the result of the last fight. Three states, each with its own
// group of panels: 0 the list, 1 the fight set-up, 2 the result.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/screens/live_events/live_event_data.h"
#include "game/screens/live_events/live_event_panel.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/builder_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class BattleResult;
class LiveEventMatchSetupScreen;
class LiveEventService;
class ResultFollowUpPanel;
class ResultRewardView;
class RewardSummary;
class UserDataStore;

class LiveEventScreen : public UIListView<LiveEventPanel>, public BuilderView {
public:
    static constexpr int kListState = 0;
    static constexpr int kSetupState = 1;
    static constexpr int kResultState = 2;
    static constexpr int kMenuSection = 1;

    platform::Ref<platform::GameObject> ListObject;
    platform::Ref<LiveEventMatchSetupScreen> SetupScreen;
    platform::Ref<ResultFollowUpPanel> FollowUpPanel;
    platform::Ref<LiveEventPanel> DetailPanel;
    platform::Ref<ResultRewardView> ResultView;
    // The page's own controls: select team, reopen the set-up, continue after a result.
    platform::Ref<platform::Button> SelectTeamButton;
    platform::Ref<platform::Button> ReopenSetupButton;
    platform::Ref<platform::Button> ContinueButton;

    UserDataStore* get_ScreenData() const { return screenData_; }
    void set_ScreenData(UserDataStore* data) { screenData_ = data; }
    const BuilderView::VisibilityCallback& get_StateChanged() const { return stateChanged_; }
    int get_State() const { return state_; }
    void set_State(int state) { state_ = state; }
    int get_ReturnTarget() const override { return returnTarget_; }
    void set_ReturnTarget(int target) override { returnTarget_ = target; }
    const std::shared_ptr<RewardSummary>& get_LastRewards() const { return lastRewards_; }
    // A set value also becomes the follow-up panel's pending dialog.
    void set_LastRewards(std::shared_ptr<RewardSummary> rewards);
    const std::shared_ptr<BattleResult>& get_LastResult() const { return lastResult_; }
    // A set value refreshes every panel of the list.
    void set_LastResult(std::shared_ptr<BattleResult> result);

    // BuilderView.
    void SetVisibilityCallback(BuilderView::VisibilityCallback callback) override {
        stateChanged_ = std::move(callback);
    }
    void Prepare() override;
    void Activate() override;
    ActionItems GetActionItems() override;
    void RunPageAction(BuilderView::DoneCallback onSuccess, BuilderView::ErrorCallback onError) override;
    void Bind(UserDataStore* userData) override;
    bool Back() override;
    void RefreshPage() override { Refresh(); }

    void OnEventsChanged(const std::vector<LiveEventData::Event>& events);
    void SetEvents(const std::vector<LiveEventData::Event>& events);
    void OnPanelClicked(LiveEventPanel& item);
    void OnSelectTeam();
    void ReopenSetup();
    void OnContinue();
    void ClearResult();
    void SetState(int state);
    void Refresh();
    void RefreshPanels();
    void RegisterPanelGroup(int key, platform::GameObject* object);

protected:
    void Awake() override;
    // The list's items, then the detail panel (no list ticks it).
    void Update() override;
    void OnDestroy() override;

private:
    void ShowInDetail(const LiveEventData::Event& event);
    LiveEventService* Service() const;

    UserDataStore* screenData_ = nullptr;
    BuilderView::VisibilityCallback stateChanged_;
    int state_ = kListState;
    int returnTarget_ = 1;
    std::shared_ptr<RewardSummary> lastRewards_;
    std::shared_ptr<BattleResult> lastResult_;
    platform::Ref<LiveEventService> service_;
    std::map<int, platform::Ref<AnimatedPanelGroup>> panelGroups_;
    LiveEventDataSet data_;
    LiveEventDataSet detailData_;
    bool listening_ = false;
    platform::Button::ListenerId selectTeamListener_{};
    platform::Button::ListenerId reopenListener_{};
    platform::Button::ListenerId continueListener_{};
};
