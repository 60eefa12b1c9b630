/*
 * Copies one live event into the widgets of a panel and keeps its countdown and enter button
 * current. OnDataChanged and Refresh each read the event from the panel's data into liveEvent_,
 * while OnTick and DrawRewards work from that cached pointer. New data therefore reaches the last
 * two only after one of the first two has run.
 */
#include "game/screens/live_events/live_event_panel.h"

#include "game/data/resource_cache.h"
#include "game/screens/live_events/live_event_data.h"
#include "platform/ui/button.h"

namespace {

// Shows the reward in its slot; false (slot hidden) without a reward or without its sprite.
bool DrawSlot(const std::shared_ptr<CatalogItemDefinition>& reward, platform::Image& icon,
              platform::Text* name) {
    const std::string sprite = reward ? ResourceCache::GetSprite(reward->IconName) : std::string();
    if (sprite.empty()) {
        // The name is cleared along with the icon, so a reused slot keeps no text of an earlier
        // reward.
        icon.setEnabled(false);
        if (name) name->setText("");
        return false;
    }
    icon.setEnabled(true);
    icon.setSprite(sprite);
    if (name) name->setText(reward->DisplayName);
    return true;
}

}  // namespace

std::shared_ptr<LiveEventModel> LiveEventPanel::GetEvent() const {
    return LiveEventData::EventOf(Data());
}

void LiveEventPanel::OnDataChanged() {
    FillSampleData();
    liveEvent_ = GetEvent();
    // Locked until OnTick finds the event started, so a panel that moves from a started event to a
    // future one is not left clickable.
    if (Button) Button->setInteractable(false);
    if (liveEvent_ && UpcomingRewardIcon && CurrentRewardIcon) DrawRewards();
}

void LiveEventPanel::Refresh() {
    FillSampleData();
    // Cleared before the event check, so a panel that lost its event keeps no opponents from it.
    Opponents.clear();
    timeLeftText_.clear();
    liveEvent_ = GetEvent();
    if (!liveEvent_) return;
    for (const auto& fight : liveEvent_->get_Fights())
        if (fight) Opponents.push_back(fight->get_Opponent());
    if (const auto& definition = liveEvent_->get_Definition()) {
        if (EventName) EventName->setText(definition->get_Name());
        if (EventImage) EventImage->setSprite(definition->get_Image());
        if (InfoText) InfoText->setText(definition->get_InfoText());
        if (InfoNumber) InfoNumber->setText(std::to_string(definition->get_InfoNumber()));
    }
    // Without fights the view keeps the unit it showed.
    if (OpponentView && !Opponents.empty()) OpponentView->SetUnit(Opponents.front());
}

void LiveEventPanel::OnTick() {
    OpponentPanelBase::OnTick();
    if (!liveEvent_) return;
    if (Button) {
        const bool started = liveEvent_->HasStarted();
        // This runs on each tick, so the button and the countdown text are written only when their
        // value differs.
        if (Button->interactable() != started) Button->setInteractable(started);
    }
    liveEvent_->GetCountdownText(timeLeftText_);
    if (TimeLeft && TimeLeft->text() != timeLeftText_) TimeLeft->setText(timeLeftText_);
}

void LiveEventPanel::DrawRewards() {
    if (!liveEvent_ || !UpcomingRewardIcon || !CurrentRewardIcon) return;
    const int tier = liveEvent_->GetRewardTier();
    // With tier 2, the upcoming slot gets reward 3 and the current slot gets reward 2.
    const auto upcoming = liveEvent_->GetReward(tier + 1);
    const auto current = liveEvent_->GetReward(tier);
    if (!DrawSlot(upcoming, *UpcomingRewardIcon, UpcomingRewardName.get())) return;
    // The comparison is by pointer: when both tiers give the same reward object, it appears once,
    // in the upcoming slot.
    if (!current || current == upcoming) {
        CurrentRewardIcon->setEnabled(false);
        if (CurrentRewardName) CurrentRewardName->setText("");
        return;
    }
    DrawSlot(current, *CurrentRewardIcon, CurrentRewardName.get());
}
