/*
 * Draws a live event's card and keeps its countdown current, and opens the battle-mode screen on
 * the live-event tab. A data change caches the event, which the tick then reads without casting
 * the data again. The opening functions are static and use no card state.
 */
#include "game/screens/live_events/live_event_list_item.h"

#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/screens/live_events/live_event_data.h"
#include "game/screens/live_events/live_event_names.h"
#include "game/ui/builder_screen.h"
#include "game/ui/service_screen.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

std::shared_ptr<LiveEventModel> LiveEventListItem::GetEvent() const {
    return LiveEventData::EventOf(Data());
}

void LiveEventListItem::OnDataChanged() {
    ListItemView::OnDataChanged();
    liveEvent_ = GetEvent();
    if (!liveEvent_ || !liveEvent_->get_Definition()) return;
    const LiveEventDefinition& definition = *liveEvent_->get_Definition();
    if (EventImage) EventImage->setSprite(definition.get_Image());
    if (EventName) EventName->setText(definition.get_Name());
    // The event stores only the featured fighter's id, so the name is looked up in the master
    // data; an unknown id writes no name.
    const auto fighter = MasterDataStore::Instance().Fighters.TryGet(definition.get_FeaturedFighterId());
    if (fighter && FeaturedFighterName) FeaturedFighterName->setText(fighter->Name);
}

void LiveEventListItem::OnTick() {
    ListItemView::OnTick();
    if (!liveEvent_) return;
    liveEvent_->GetCountdownText(timeLeftText_);
    // Written only on a change: a shown minute changes rarely, the frame comes every time.
    if (TimeLeft && TimeLeft->text() != timeLeftText_) TimeLeft->setText(timeLeftText_);
}

// Initialize comes before the tabs and builder are used. The tab is selected first, then that same
// tab's page gets home as its return target.
void LiveEventListItem::SelectLiveEventTab(platform::GameObject* panel) {
    const platform::Ref<ServiceScreen> screen = panel ? panel->GetComponent<ServiceScreen>() : nullptr;
    if (!screen) return;
    screen->Initialize();
    screen->get_Tabs()->SetSelectedIndex(LiveEventNames::kLiveEventTab);
    if (const platform::Ref<BuilderScreen>& builder = screen->get_Builder())
        if (BuilderView* page = builder->GetView(LiveEventNames::kLiveEventTab))
            page->set_ReturnTarget(LiveEventNames::kReturnHome);
}

void LiveEventListItem::OpenLiveEventTab() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(LiveEventNames::kBattleModePanel, true, &LiveEventListItem::SelectLiveEventTab);
}
