/*
 * Drives the live-event page as a small state machine. Prepare hooks up card clicks and panel
 * groups, Bind subscribes to the service's event list, and Activate chooses the state to enter
 * from the current event and the stored rewards. SetState then switches the visible objects and
 * plays the panel groups. The set-up screen is opened with DetailPanel, so ShowInDetail has to
 * fill that panel before the set-up state is entered.
 */
#include "game/screens/live_events/live_event_screen.h"

#include "game/backend/analytics_reports.h"
#include "game/backend/services/live_event_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/live_events/live_event_match_setup_screen.h"
#include "game/screens/live_events/live_event_names.h"
#include "game/screens/live_events/result_follow_up_panel.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/ui/store/store_names.h"

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Turns an unset reference into nullptr, which SetActive ignores, so call sites need no check for
// absent parts.
template <class T>
platform::GameObject* ObjectOf(const platform::Ref<T>& component) {
    return component ? &component->gameObject() : nullptr;
}

using EventsListener = ObservableList<LiveEventData::Event>::Listener;

}  // namespace

// Null until Bind has found a service, which is why callers fall back to the ServiceLocator.
LiveEventService* LiveEventScreen::Service() const {
    return service_.get();
}

void LiveEventScreen::Awake() {
    UIListView<LiveEventPanel>::Awake();
    SetActive(ObjectOf(SetupScreen), false);
    SetActive(ObjectOf(FollowUpPanel), false);
    SetActive(ObjectOf(ResultView), false);
    // The listeners hold this reference and test it before each call instead of capturing a bare
    // this. Their ids are kept so that OnDestroy can remove them.
    const platform::Ref<LiveEventScreen> self(this);
    if (SelectTeamButton)
        selectTeamListener_ = SelectTeamButton->AddListener([self] {
            if (self) self->OnSelectTeam();
        });
    if (ReopenSetupButton)
        reopenListener_ = ReopenSetupButton->AddListener([self] {
            if (self) self->ReopenSetup();
        });
    if (ContinueButton)
        continueListener_ = ContinueButton->AddListener([self] {
            if (self) self->OnContinue();
        });
}

void LiveEventScreen::Update() {
    UIListView<LiveEventPanel>::Update();
    if (DetailPanel) DetailPanel->OnTick();
}

void LiveEventScreen::Prepare() {
    Setup();
    state_ = kListState;
    // Removed before it is added, so running Prepare again does not leave two subscriptions and
    // handle one click twice.
    ItemEvent.Remove(Delegate<LiveEventPanel&>(this, &LiveEventScreen::OnPanelClicked));
    ItemEvent.Add(Delegate<LiveEventPanel&>(this, &LiveEventScreen::OnPanelClicked));
    RegisterPanelGroup(kListState, ListObject.get());
    RegisterPanelGroup(kSetupState, ObjectOf(SetupScreen));
}

// A null object, or one without an AnimatedPanelGroup, leaves the map as it was. Registering a key
// again replaces its group.
void LiveEventScreen::RegisterPanelGroup(int key, platform::GameObject* object) {
    if (!object) return;
    const platform::Ref<AnimatedPanelGroup> group = object->GetComponent<AnimatedPanelGroup>();
    if (group) panelGroups_[key] = group;
}

void LiveEventScreen::Bind(UserDataStore* userData) {
    screenData_ = userData;
    LiveEventService* service = ServiceLocator::Find<LiveEventService>();
    // The user data is replaced on each call, but the subscription is made once. If no service is
    // found, listening_ stays false and a later Bind can still subscribe.
    if (!service || listening_) return;
    service_ = service;
    listening_ = true;
    service->get_Events().AddListener(EventsListener(this, &LiveEventScreen::OnEventsChanged), true);
}

void LiveEventScreen::OnDestroy() {
    UIListView<LiveEventPanel>::OnDestroy();
    if (SelectTeamButton) SelectTeamButton->RemoveListener(selectTeamListener_);
    if (ReopenSetupButton) ReopenSetupButton->RemoveListener(reopenListener_);
    if (ContinueButton) ContinueButton->RemoveListener(continueListener_);
    // The listener is built again from the same object and method, so that it matches the one Bind
    // added.
    if (service_ && listening_)
        service_->get_Events().RemoveListener(EventsListener(this, &LiveEventScreen::OnEventsChanged));
    listening_ = false;
}

void LiveEventScreen::ShowInDetail(const LiveEventData::Event& event) {
    if (!DetailPanel) return;
    // The panel keeps data of its own: the list's data goes with the next fill.
    DetailPanel->SetData(detailData_.MakeOne(event));
    DetailPanel->OnShown(true);
    // Refresh reads the event back out of the panel's data, so it must follow SetData.
    DetailPanel->Refresh();
}

// Makes each card read its event again, then selects the first card and shows it in detail,
// replacing an earlier choice. With no cards the detail panel stays as it was.
void LiveEventScreen::OnEventsChanged(const std::vector<LiveEventData::Event>& events) {
    (void)events;
    for (const platform::Ref<LiveEventPanel>& panel : Items()) panel->Refresh();
    if (get_Count() == 0) return;
    const platform::Ref<LiveEventPanel> first = ItemAt(0);
    if (!first) return;
    SelectByData(first->Data());
    ShowInDetail(first->GetEvent());
}

void LiveEventScreen::Activate() {
    MessageHub::Broadcast<int>(StoreNames::kMenuSectionEvent, kMenuSection);
    SetActive(ObjectOf(SetupScreen), false);
    LiveEventService* service = Service() ? Service() : ServiceLocator::Find<LiveEventService>();
    const LiveEventData::Event event = service ? service->get_CurrentEvent() : nullptr;
    // The result needs both a completed event and stored rewards. Once OnContinue has dropped the
    // rewards, a completed event leads to the list; an unfinished event leads to the set-up even
    // while rewards are stored.
    if (event && lastRewards_ && event->get_IsCompleted()) {
        SetState(kResultState);
    } else if (event && !event->get_IsCompleted()) {
        // The set-up opens for the event under way, also when no card has put it in the panel yet.
        ShowInDetail(event);
        SetState(kSetupState);
    } else {
        SetState(kListState);
        std::vector<LiveEventData::Event> events;
        if (service)
            for (const LiveEventData::Event& each : service->get_Events()) events.push_back(each);
        SetEvents(events);
    }
}

// The list's data comes from data_ and the detail panel's from detailData_, so refilling the list
// leaves the detail panel's data alone.
void LiveEventScreen::SetEvents(const std::vector<LiveEventData::Event>& events) {
    SetItems(data_.Make(events), nullptr, 0, true);
}

// A click only fills the detail panel; the set-up opens later, through OnSelectTeam.
void LiveEventScreen::OnPanelClicked(LiveEventPanel& item) {
    ShowInDetail(item.GetEvent());
}

// Does not compare with the current state, so entering the same state again repeats the callback,
// the switching and the animations.
void LiveEventScreen::SetState(int state) {
    if (stateChanged_) stateChanged_(true);
    LiveEventService* service = Service() ? Service() : ServiceLocator::Find<LiveEventService>();
    switch (state) {
        case kResultState:
            if (ResultView) ResultView->Show(lastResult_, lastRewards_);
            SetActive(ObjectOf(ResultView), true);
            SetActive(ObjectOf(FollowUpPanel), false);
            SetActive(ObjectOf(SetupScreen), false);
            SetActive(ListObject.get(), false);
            break;
        case kSetupState: {
            if (SetupScreen) {
                const LiveEventMatchSetupScreen::Members team =
                    service ? service->GetEventTeam() : LiveEventMatchSetupScreen::Members{};
                // The team is a local passed by address, so the pointer must not be kept after
                // Open returns. Without a service the team is empty.
                SetupScreen->Open(DetailPanel, &team);
            }
            SetActive(ObjectOf(SetupScreen), true);
            SetActive(ListObject.get(), false);
            SetActive(ObjectOf(FollowUpPanel), false);
            // A result left by the back action is not shown over the other states.
            SetActive(ObjectOf(ResultView), false);
            break;
        }
        case kListState:
            SetActive(ListObject.get(), true);
            SetActive(ObjectOf(SetupScreen), false);
            SetActive(ObjectOf(FollowUpPanel), false);
            SetActive(ObjectOf(ResultView), false);
            break;
        // An unknown state switches no objects, yet it is still stored below.
        default:
            break;
    }
    // Stored before the loop, which compares each key with it. Entering state 1 calls PlayAll with
    // false for group 1 and with true for groups 0 and 2; keys without a registered group are
    // skipped.
    state_ = state;
    for (const int key : {kListState, kSetupState, kResultState}) {
        const auto group = panelGroups_.find(key);
        if (group != panelGroups_.end() && group->second) group->second->PlayAll(key != state_, nullptr);
    }
}

// Returns false in the list state, which tells the caller that nothing was handled here. Leaving
// the result this way keeps the stored rewards and result, so a later Activate can show them
// again.
bool LiveEventScreen::Back() {
    if (state_ != kSetupState && state_ != kResultState) return false;
    SetState(kListState);
    return true;
}

void LiveEventScreen::OnSelectTeam() {
    // The set-up works on the event in the detail panel, so without data there it is not entered.
    if (DetailPanel && DetailPanel->Data()) {
        SetState(kSetupState);
        return;
    }
    DebugLog::LogError(LiveEventNames::kNoEventSelected);
}

// Opens the set-up again with the team read anew from the service, leaving state_ and the visible
// objects unchanged.
void LiveEventScreen::ReopenSetup() {
    if (stateChanged_) stateChanged_(true);
    if (!SetupScreen) return;
    LiveEventService* service = Service() ? Service() : ServiceLocator::Find<LiveEventService>();
    const LiveEventMatchSetupScreen::Members team =
        service ? service->GetEventTeam() : LiveEventMatchSetupScreen::Members{};
    SetupScreen->Open(DetailPanel, &team);
}

void LiveEventScreen::OnContinue() {
    SetActive(ObjectOf(ResultView), false);
    const platform::Ref<LiveEventScreen> self(this);
    if (FollowUpPanel) {
        // The follow-up panel gets ClearResult as its callback, and that is what brings the page
        // back to the list.
        FollowUpPanel->Run([self] {
            if (self) self->ClearResult();
        });
    }
    SetActive(ObjectOf(FollowUpPanel), true);
    // Dropped now rather than in the callback, so an Activate in the meantime does not choose the
    // result state again.
    lastRewards_.reset();
    lastResult_.reset();
}

void LiveEventScreen::ClearResult() {
    lastRewards_.reset();
    lastResult_.reset();
    SetState(kListState);
}

void LiveEventScreen::Refresh() {
    RefreshItems();
    if (DetailPanel) DetailPanel->Refresh();
}

void LiveEventScreen::RefreshPanels() {
    for (const platform::Ref<LiveEventPanel>& panel : Items()) panel->Refresh();
}

void LiveEventScreen::set_LastRewards(std::shared_ptr<RewardSummary> rewards) {
    lastRewards_ = std::move(rewards);
    // Tests the member because the argument has been moved from. A null value clears the stored
    // rewards but leaves the follow-up panel's pending data in place.
    if (lastRewards_ && FollowUpPanel) FollowUpPanel->set_PendingData(lastRewards_);
}

void LiveEventScreen::set_LastResult(std::shared_ptr<BattleResult> result) {
    lastResult_ = std::move(result);
    if (lastResult_) RefreshPanels();
}

BuilderView::ActionItems LiveEventScreen::GetActionItems() {
    LiveEventService* service = Service() ? Service() : ServiceLocator::Find<LiveEventService>();
    return service ? service->GetEventTeam() : ActionItems{};
}

void LiveEventScreen::RunPageAction(BuilderView::DoneCallback onSuccess, BuilderView::ErrorCallback onError) {
    LiveEventService* service = Service() ? Service() : ServiceLocator::Find<LiveEventService>();
    if (!service) {
        if (onError) onError(LiveEventNames::kNoService);
        return;
    }
    // The mode event is reported only after a successful save and ahead of the caller's callback.
    // Both callbacks are moved into the call, so they must not be used after it.
    service->SaveEventTeam(
        [onSuccess = std::move(onSuccess)] {
            AnalyticsReports::ReportModeEvent(LiveEventService::kEventMode, true);
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}
