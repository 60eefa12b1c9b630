#pragma once
// The fighter picker in its live-event form: a header with the event's name, the current fight's
// opponent, the event's progress and the current reward, and objects that switch between the state
// before a fighter is picked and after.
#include "game/screens/live_events/live_event_panel.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_picker_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LiveEventTeamPicker : public UnitPickerPanel {
public:
    static constexpr float kGaugeMaximum = 100.0f;

    platform::Ref<UnitDetailView> OpponentView;
    platform::Ref<platform::Text> EventName;
    platform::Ref<platform::GameObject> PickedOnA;
    platform::Ref<platform::GameObject> PickedOff;
    platform::Ref<platform::GameObject> PickedOnB;
    platform::Ref<platform::GameObject> PickedOnC;
    platform::Ref<GaugeBar> ProgressGauge;
    platform::Ref<platform::Image> RewardIcon;
    platform::Ref<platform::Text> RewardName;
    // The document's controls of the selection: confirm the picked fighters, and back out of it.
    platform::Ref<platform::Button> ConfirmButton;
    platform::Ref<platform::Button> BackButton;

    const platform::Ref<LiveEventPanel>& get_EventPanel() const { return eventPanel_; }
    void set_EventPanel(platform::Ref<LiveEventPanel> panel) { eventPanel_ = std::move(panel); }

    void Open(const UnitPickerRequest& request, int count, int flag) override;
    void Confirm() override;
    void OnItemClicked(UnitListView::Entry& entry) override;
    // Whether the picker handled the back action.
    bool Back();
    void SetPickedState(bool picked);
    void ShowCurrentFight();
    void ShowProgress();
    void ShowReward();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LiveEventModel> Event() const { return eventPanel_ ? eventPanel_->GetEvent() : nullptr; }

    platform::Ref<LiveEventPanel> eventPanel_;
    platform::Button::ListenerId confirmListener_{};
    platform::Button::ListenerId backListener_{};
    bool wired_ = false;
};
