/*
 * Gives every opponent panel its sample name and reward and routes selection through one static
 * event, so a handler hears of a selection on whichever panel raised it.
 */
#include "game/screens/live_events/opponent_panel_base.h"

#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/live_events/live_event_names.h"

namespace {

MulticastDelegate<OpponentPanelBase&>& SelectedEvent() {
    // Built on first use, so handlers can be added even while other globals are still being
    // initialised.
    static MulticastDelegate<OpponentPanelBase&> event;
    return event;
}

}  // namespace

OpponentPanelBase::OpponentPanelBase()
    : sampleNames_{LiveEventNames::kSampleNameA, LiveEventNames::kSampleNameB} {}

void OpponentPanelBase::FillSampleData() {
    RandomSource* random = ServiceLocator::Find<RandomSource>();
    const int pick = random ? random->Range(0, 2) : RandomSource::RangeShared(0, 2);
    // The modulo keeps the index within the two names: 0 and 1 stay, 2 would become 0.
    displayName_ = sampleNames_[static_cast<std::size_t>(pick) % sampleNames_.size()];
    reward_ = std::make_shared<RewardSummary>();
    reward_->Amounts = kSampleAmounts;
}

void OpponentPanelBase::add_Selected(const SelectedHandler& handler) {
    SelectedEvent().Add(handler);
}

void OpponentPanelBase::remove_Selected(const SelectedHandler& handler) {
    SelectedEvent().Remove(handler);
}

void OpponentPanelBase::RaiseSelected(OpponentPanelBase& panel) {
    SelectedEvent().Invoke(panel);
}
