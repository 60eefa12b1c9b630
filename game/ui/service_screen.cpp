/*
 * Runs a screen of three mode tabs on a shared tab selector and a builder that hands out one view
 * per page. Awake connects the back event and the buttons; Start builds the views once and stores
 * the player's data in the selector. The selector's flag links the next step: Start clears it, and
 * the following OnEnter binds the views and sets it. After that, taps go through SelectTab, which
 * can refuse, while reward and page events are passed to each existing view and the back event to
 * the selected one.
 */
#include "game/ui/service_screen.h"

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/story_progress.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/dojo_team.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/sound_manager.h"
#include "game/ui/builder_screen.h"
#include "game/ui/store/store_names.h"
#include "game/ui/system_dialog.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_stack_manager.h"

namespace {

// Whether the mode has a team, and the fewest fighters it needs without one.
struct ModeTeam {
    bool exists = false;
    // Read only when exists is false. It stays 1 for the live event page, so there only a player
    // without any fighter falls below it.
    int minimum = 1;
};

// A service that is not there counts as no team. An index outside the three pages also gives no
// team and a minimum of 1.
ModeTeam TeamOfMode(int index) {
    ModeTeam team;
    switch (index) {
        case ServiceScreen::kStoryPage:
            if (const StoryService* story = StoryService::Instance()) team.exists = !story->GetTeam().empty();
            // The story screens' parameter is the story team's minimum.
            team.minimum = StoryProgress::GetParameterValue();
            break;
        case ServiceScreen::kChallengePage:
            if (const ChallengeService* challenge = ServiceLocator::Find<ChallengeService>())
                team.exists = challenge->GetTeam() != nullptr;
            team.minimum = DojoTeam::GetTeamSize();
            break;
        case ServiceScreen::kLiveEventPage:
            if (const LiveEventService* events = ServiceLocator::Find<LiveEventService>())
                team.exists = !events->GetEventTeam().empty();
            break;
        default:
            break;
    }
    return team;
}

}  // namespace

// Called from Awake, Start, OnEnter, SelectTab and OnBack, so each of them can be the first to
// need the members. The flag makes later calls return at once, and members that were set
// beforehand are kept.
void ServiceScreen::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (!tabs_) tabs_ = std::make_shared<TabSelector>();
    // The shortcut list selects a tab through the argument.
    if (!argument_) argument_ = tabs_;
    if (!builder_) builder_ = GetComponent<BuilderScreen>();
    // The manager may still be absent at this point. ShowHome then asks for it again, while
    // OnEnter leaves the footer alone.
    if (!viewStack_) viewStack_ = ViewStackManager::Instance();
}

void ServiceScreen::Awake() {
    ViewController::Awake();
    Initialize();
    MessageHub::AddListener<>(StoreNames::kBackEvent, MessageCallback<>(this, &ServiceScreen::OnBack));
    // The lambdas hold this reference instead of a bare this: it tests false once the screen is
    // destroyed, so a late tap does nothing.
    const platform::Ref<ServiceScreen> self(this);
    const platform::Ref<platform::Button>* buttons[] = {&StoryTabButton, &ChallengeTabButton, &LiveEventTabButton};
    for (int page = 0; page < 3; ++page) {
        if (!*buttons[page]) continue;
        // The listener is kept under its page number, because OnDestroy needs the same one to take
        // it off the same button.
        tabListeners_[page] = (*buttons[page])->AddListener([self, page] {
            if (!self) return;
            // The live event tab goes through its own method, which also sets where the page
            // returns to.
            if (page == kLiveEventPage)
                self->SelectLiveEventTab();
            else
                self->SelectTab(page);
        });
    }
}

void ServiceScreen::OnDestroy() {
    ViewController::OnDestroy();
    const platform::Ref<platform::Button>* buttons[] = {&StoryTabButton, &ChallengeTabButton, &LiveEventTabButton};
    for (int page = 0; page < 3; ++page)
        if (*buttons[page]) (*buttons[page])->RemoveListener(tabListeners_[page]);
    // The callback is built again from the same object and method as in Awake; both have to match
    // for the listener to be found.
    MessageHub::RemoveListener<>(StoreNames::kBackEvent, MessageCallback<>(this, &ServiceScreen::OnBack));
    RemoveTypedListeners();
}

void ServiceScreen::RemoveTypedListeners() {
    // The typed listeners are added in Start, so a screen destroyed before that has none to take
    // out.
    if (!started_) return;
    MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(
        ApiService::kRewardsGrantedEvent,
        MessageCallback<std::shared_ptr<RewardSummary>>(this, &ServiceScreen::OnRewardsEvent));
    MessageHub::RemoveListener<int, int>(kPageEvent,
                                         MessageCallback<int, int>(this, &ServiceScreen::OnPageEvent));
}

void ServiceScreen::Start() {
    ViewController::Start();
    // The panel machinery runs Start a second time.
    if (started_) return;
    // Guards against a second set of views and listeners, and tells RemoveTypedListeners that
    // there is something to remove.
    started_ = true;
    Initialize();
    if (builder_) {
        builder_->CreateViews();
        builder_->Setup(tabs_);
    }
    MessageHub::AddListener<std::shared_ptr<RewardSummary>>(
        ApiService::kRewardsGrantedEvent,
        MessageCallback<std::shared_ptr<RewardSummary>>(this, &ServiceScreen::OnRewardsEvent));
    MessageHub::AddListener<int, int>(kPageEvent,
                                      MessageCallback<int, int>(this, &ServiceScreen::OnPageEvent));
    const ApiService* api = ServiceLocator::Find<ApiService>();
    // Without an API service the owner is null; SelectTab then counts no fighters, and the views
    // are bound to null.
    tabs_->set_Owner(api ? api->get_UserData() : nullptr);
    // Makes the next OnEnter bind the views to the owner just stored.
    tabs_->set_Flag(false);
}

void ServiceScreen::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    MessageHub::Broadcast<int>(StoreNames::kMenuSectionEvent, kMenuSection);
    Initialize();
    if (!tabs_->get_Flag()) {
        // The cast is not checked at run time, so the owner has to stay the UserDataStore that
        // Start puts there.
        auto* userData = static_cast<UserDataStore*>(tabs_->get_Owner());
        if (builder_) {
            for (const int page : {kChallengePage, kLiveEventPage, kStoryPage})
                if (BuilderView* view = builder_->GetView(page)) view->Bind(userData);
        }
        tabs_->set_Flag(true);
    }
    // The footer is kept only where the menu has loaded one.
    if (viewStack_ && viewStack_->FindPanel(kFooterView)) viewStack_->ShowKeepingOthers(kFooterView, nullptr);
    SoundManager::PlayBgm(kMusicCue);
}

// Refreshes each page that has a view, not just the selected one, so a tab opened later is up to
// date too.
void ServiceScreen::OnRefresh() {
    ViewController::OnRefresh();
    if (!builder_) return;
    for (int page = 0; page < BuilderScreen::kPageCount; ++page)
        if (BuilderView* view = builder_->GetView(page)) view->RefreshPage();
}

// Without the builder or its TeamCheck the tab opens at once. With the check on, only a mode that
// has a team changes the selection.
void ServiceScreen::SelectTab(int index) {
    Initialize();
    if (!builder_ || !builder_->TeamCheck) {
        tabs_->SetSelectedIndex(index);
        return;
    }
    const ModeTeam team = TeamOfMode(index);
    if (team.exists) {
        tabs_->SetSelectedIndex(index);
        return;
    }
    const auto* userData = static_cast<const UserDataStore*>(tabs_->get_Owner());
    const int fighters = userData ? static_cast<int>(userData->Units.get_Count()) : 0;
    // With a story minimum of 3, a player with 2 fighters gets the message. A missing store counts
    // as 0 fighters, which is below even the default minimum of 1.
    if (fighters < team.minimum) SystemDialog::Show(kTooFewTitle, kTooFewMessage, kTooFewButton);
}

void ServiceScreen::SelectLiveEventTab() {
    SelectTab(kLiveEventPage);
    // With target 1, a back event that the page does not use up itself leads to the mode choice;
    // with 0 it would lead home.
    if (BuilderView* page = builder_ ? builder_->GetView(kLiveEventPage) : nullptr) page->set_ReturnTarget(1);
}

void ServiceScreen::OpenShortcut() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(kShortcutView, true, nullptr);
}

void ServiceScreen::ShowHome() {
    const platform::Ref<ViewStackManager> stack = viewStack_ ? viewStack_ : ViewStackManager::Instance();
    if (stack) stack->Show(kHomeView, true, nullptr);
}

// The selected page is asked first, and a true from its Back means it used the event up for a step
// of its own. Only when it declines does the screen itself move.
void ServiceScreen::OnBack() {
    // The open screen answers the back event; a loaded but hidden one stays out of it.
    if (!gameObject().activeInHierarchy()) return;
    Initialize();
    const int selected = tabs_->get_SelectedIndex();
    BuilderView* page = builder_ ? builder_->GetView(selected) : nullptr;
    switch (selected) {
        case kStoryPage:
        case kChallengePage:
            if (page && page->Back()) {
                DebugLog::Log(kPageBackLine);
                return;
            }
            break;
        case kLiveEventPage:
            if (page && page->Back()) {
                DebugLog::Log(kLiveEventBackLine);
                return;
            }
            break;
        // No tab is open, so there is nothing left to close and the event leaves the screen for
        // home.
        case kNoPage:
            ShowHome();
            return;
        default:
            break;
    }
    // Story and challenge pages pass this block and go to the mode choice. For the live event page
    // the target decides: 0 goes home, 1 falls through to the mode choice, and any other value
    // ends the event without a move.
    if (selected == kLiveEventPage && page) {
        const int target = page->get_ReturnTarget();
        if (target == 0) {
            ShowHome();
            return;
        }
        if (target != 1) return;
    }
    // With the selection cleared, the next back event takes the kNoPage branch and goes home.
    tabs_->SetSelectedIndex(kNoPage);
    ShowModeChoice();
}

void ServiceScreen::OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary) {
    // The null test comes first because the source is read from the summary. Rewards from any
    // other source are left to other listeners.
    if (!summary || summary->get_Source() != kPageRewardSource || !builder_) return;
    for (int page = 0; page < BuilderScreen::kPageCount; ++page)
        if (BuilderView* view = builder_->GetView(page)) view->OnRewardsGranted(summary);
}

// The event carries two numbers, so the handler must accept both to match the listener's types;
// the views receive just the second.
void ServiceScreen::OnPageEvent(const int& first, const int& second) {
    (void)first;
    if (!builder_) return;
    for (int page = 0; page < BuilderScreen::kPageCount; ++page)
        if (BuilderView* view = builder_->GetView(page)) view->OnPageEvent(second);
}

// Switches off the builder's content and nothing else; OnBack clears the selection before calling
// this.
void ServiceScreen::ShowModeChoice() {
    if (builder_) builder_->OnContentVisibility(false);
}
