/*
 * Extends the unit picker with a live-event header and with objects that mark whether a fighter is
 * picked. Its overrides run the base method first and then adjust their own widgets. The event is
 * looked up through eventPanel_ at each use, so set_EventPanel has to come before Open for the
 * header to show one.
 */
#include "game/screens/live_events/live_event_team_picker.h"

#include "game/data/resource_cache.h"
#include "game/framework/game_object_util.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) GameObjectUtil::SetActiveIfChanged(*object, active);
}

}  // namespace

void LiveEventTeamPicker::Start() {
    UnitPickerPanel::Start();
    if (wired_) return;  // Start may run twice
    wired_ = true;
    const platform::Ref<LiveEventTeamPicker> self(this);
    if (ConfirmButton) confirmListener_ = ConfirmButton->AddListener([self] {
        if (self) self->Confirm();
    });
    if (BackButton) backListener_ = BackButton->AddListener([self] {
        if (self) self->Back();
    });
}

void LiveEventTeamPicker::OnDestroy() {
    UnitPickerPanel::OnDestroy();
    // The listener ids are assigned in Start, so without it there is nothing to remove.
    if (!wired_) return;
    if (ConfirmButton) ConfirmButton->RemoveListener(confirmListener_);
    if (BackButton) BackButton->RemoveListener(backListener_);
}

void LiveEventTeamPicker::Open(const UnitPickerRequest& request, int count, int flag) {
    UnitPickerPanel::Open(request, count, flag);
    // A given unit list fills the team slots, as the picker's list form does.
    if (request.Source) UnitPickerPanel::Open(*request.Source, count, flag != 0);
    const std::shared_ptr<LiveEventModel> event = Event();
    if (EventName && event && event->get_Definition())
        EventName->setText(event->get_Definition()->get_Name());
    // The selection starts hidden, so Back returns false until something shows it. A request with
    // a source list starts in the picked state.
    SetActive(SelectionRoot, false);
    SetPickedState(request.Source != nullptr);
    ShowCurrentFight();
}

void LiveEventTeamPicker::SetPickedState(bool picked) {
    SetActive(PickedOnA, picked);
    SetActive(PickedOnB, picked);
    SetActive(PickedOnC, picked);
    SetActive(PickedOff, !picked);
}

// Reads the fight from the event anew, so it can be called again after a fight to update opponent,
// gauge and reward together.
void LiveEventTeamPicker::ShowCurrentFight() {
    const std::shared_ptr<LiveEventModel> event = Event();
    const LiveEventFight* fight = event ? event->get_CurrentFight() : nullptr;
    // With every fight played there is no opponent to show.
    if (OpponentView) OpponentView->SetUnit(fight ? fight->get_Opponent() : nullptr);
    ShowProgress();
    ShowReward();
}

void LiveEventTeamPicker::ShowProgress() {
    if (!ProgressGauge) return;
    const std::shared_ptr<LiveEventModel> event = Event();
    // The maximum is set before the value, so the value is measured against the right range. A
    // progress of 0.25 gives 25 of 100; no event gives 0.
    ProgressGauge->SetMaxValue(kGaugeMaximum);
    ProgressGauge->SetValue(event ? event->GetProgress() * kGaugeMaximum : 0.0f);
}

void LiveEventTeamPicker::ShowReward() {
    const std::shared_ptr<LiveEventModel> event = Event();
    const std::shared_ptr<CatalogItemDefinition> reward = event ? event->GetCurrentReward() : nullptr;
    if (!reward) {
        if (RewardIcon) RewardIcon->setEnabled(false);
        if (RewardName) RewardName->setText("");
        return;
    }
    if (RewardIcon) {
        // Enabled again here because an earlier call without a reward may have switched the icon
        // off.
        RewardIcon->setEnabled(true);
        RewardIcon->setSprite(ResourceCache::GetSprite(reward->IconName));
    }
    if (RewardName) RewardName->setText(reward->DisplayName);
}

void LiveEventTeamPicker::Confirm() {
    UnitPickerPanel::Confirm();
    SetPickedState(false);
}

void LiveEventTeamPicker::OnItemClicked(UnitListView::Entry& entry) {
    UnitPickerPanel::OnItemClicked(entry);
    SetPickedState(true);
}

// Handles the back action only while the selection is showing; otherwise it returns false and
// changes nothing, leaving the action to the caller. The button's listener ignores the result.
bool LiveEventTeamPicker::Back() {
    if (!SelectionRoot || !SelectionRoot->activeSelf()) return false;
    if (SelectionPanel) SelectionPanel->Play(true);
    SetActive(SelectionRoot, false);
    SetPickedState(false);
    if (TeamPanel) TeamPanel->Play(true);
    return true;
}
