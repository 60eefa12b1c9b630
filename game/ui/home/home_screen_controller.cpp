/*
 * Drives the home screen: it feeds the header from the player's main data, answers the back action
 * with a quit question, and opens the other panels. Awake creates the service context, Start fills
 * it and shares it with the header, and OnEnter adds the data listeners and refreshes the whole
 * header, so Awake must run before the others. Later changes reach the header through the
 * handlers, which redraw balances and gauge only while the screen is visible. HandleBack closes
 * dialogs first and broadcasts the back event only when none was open.
 */
#include "game/ui/home/home_screen_controller.h"

#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/services/match_host.h"
#include "game/data/i_tabbed_screen.h"
#include "game/framework/message_hub.h"
#include "game/ui/dialog_base.h"
#include "game/ui/four_state_button_view.h"
#include "game/ui/home/home_header_view.h"
#include "game/ui/home/home_names.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/quit_request.h"

namespace {

// Stands only until the first RefreshGauge, which sets the maximum from the level's range.
constexpr float kGaugeMaximum = 100.0f;

}  // namespace

void HomeScreenController::set_Header(HomeHeaderView* header) { header_ = platform::Ref<HomeHeaderView>(header); }
void HomeScreenController::set_ViewStack(ViewStackManager* stack) {
    viewStack_ = platform::Ref<ViewStackManager>(stack);
}

void HomeScreenController::Awake() {
    ViewController::Awake();
    context_ = std::make_shared<ServiceContext>();
    // The header has to sit on the same object as this controller; without one, the header updates
    // are skipped.
    header_ = gameObject().GetComponent<HomeHeaderView>();
    viewStack_ = ViewStackManager::Instance();
    // Listens from Awake to OnDestroy, also while the screen is hidden, unlike the back listener,
    // which lasts from OnEnter to OnExit.
    MessageHub::AddListener<std::int32_t>(HomeNames::kHeaderEvent, {this, &HomeScreenController::OnHeaderEvent});
}

void HomeScreenController::OnExit(bool changed) {
    ViewController::OnExit(changed);
    // The flag pairs each removal with an earlier add, whether OnExit or OnDestroy comes first.
    if (!backListening_) return;
    MessageHub::RemoveListener(HomeNames::kBackEvent, onBack_);
    backListening_ = false;
}

void HomeScreenController::OnBack() {
    // Further back actions are ignored until the question is answered, so the dialogs do not pile
    // up.
    if (quitAsked_) return;
    quitAsked_ = true;
    // The answer may come after this controller is destroyed; the handle then tests absent and the
    // answer is dropped.
    const platform::Ref<HomeScreenController> self(this);
    SystemDialog::ShowConfirm(kQuitTitle, kQuitMessage, kQuitYes, kQuitNo, [self](bool yes) {
        if (self) self->OnQuitAnswer(yes);
    });
}

void HomeScreenController::OnQuitAnswer(bool yes) {
    // Cleared for both answers, so that after a no the next back action can ask again.
    quitAsked_ = false;
    if (!yes) return;
    // A battle still running ends first; the quit follows its end.
    IMatchHost* const battle = ServiceLocator::Find<IMatchHost>();
    if (!battle) {
        platform::QuitRequest::Quit();
        return;
    }
    // Quitting is left to the callback, so the application stays open until the host reports the
    // battle's end.
    battle->EndBattle(false, false, [] { platform::QuitRequest::Quit(); });
}

void HomeScreenController::OnDestroy() {
    ViewController::OnDestroy();
    if (backListening_) MessageHub::RemoveListener(HomeNames::kBackEvent, onBack_);
    backListening_ = false;
    MessageHub::RemoveListener<std::int32_t>(HomeNames::kHeaderEvent,
                                             {this, &HomeScreenController::OnHeaderEvent});
    // Nothing was added to the data if OnEnter never found the main data, so there is nothing to
    // remove.
    if (!context_ || !context_->ListenersAdded) return;
    if (MainDataService* const mainData = context_->MainData) {
        mainData->Profile.RemoveValueListener({this, &HomeScreenController::OnNameChanged});
        mainData->Level.RemoveValueListener({this, &HomeScreenController::OnLevelChanged});
        if (Wallet* const wallet = mainData->get_Wallet()) {
            wallet->get_Balances().RemoveListener({this, &HomeScreenController::OnCountersChanged});
        }
    }
}

void HomeScreenController::Start() {
    ViewController::Start();
    // The header holds the same context object, so the services stored in it below reach the
    // header although it is bound first.
    if (header_) header_->Bind(context_);
    context_->Api = &ApiService::Instance();
    // A service already placed in the context is kept; the locator only fills a gap.
    if (!context_->MainData) context_->MainData = ServiceLocator::Find<MainDataService>();
    context_->Pending = false;
    if (header_ && header_->Gauge) header_->Gauge->SetMaxValue(kGaugeMaximum);
    if (UserDataStore* const userData = context_->Api->get_UserData()) context_->UserData = userData;
}

void HomeScreenController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    // The live events and the player's active event, once.
    if (!eventsRequested_) {
        eventsRequested_ = true;
        if (LiveEventService* const events = ServiceLocator::Find<LiveEventService>()) {
            events->EnsureRefresh();
            events->RequestState();
        }
    }
    if (!backListening_) {
        MessageHub::AddListener(HomeNames::kBackEvent, onBack_);
        backListening_ = true;
    }
    MainDataService* const mainData = context_->MainData;
    // Added once and kept over later exits and entries. If the main data is not there yet, the
    // flag stays false and the next OnEnter tries again.
    if (!context_->ListenersAdded && mainData) {
        mainData->Profile.AddValueListener({this, &HomeScreenController::OnNameChanged}, true);
        mainData->Level.AddValueListener({this, &HomeScreenController::OnLevelChanged}, true);
        if (Wallet* const wallet = mainData->get_Wallet()) {
            wallet->get_Balances().AddListener({this, &HomeScreenController::OnCountersChanged});
        }
        context_->ListenersAdded = true;
    }
    // Makes up for the changes the handlers skipped while the screen was hidden.
    Refresh();
    if (mainData) SetCountText(mainData->Level.get_Value());
    if (header_ && header_->Portrait && context_->UserData) {
        // The image is set by the sprite's name. With no unit or no portrait, the picture stays as
        // it was.
        if (const UserDataStore::Unit top = context_->UserData->GetTopRatedUnit()) {
            if (const platform::Ref<platform::Sprite> portrait = top->get_Portrait()) {
                header_->Portrait->setSprite(portrait->name());
            }
        }
    }
}

void HomeScreenController::Refresh() {
    if (!header_) return;
    header_->RefreshBalances();
    header_->RefreshGauge();
}

void HomeScreenController::RefreshIfVisible() {
    // A hidden header is left alone, since OnEnter refreshes it in full.
    if (gameObject().activeInHierarchy() && header_) header_->RefreshBalances();
}

void HomeScreenController::RefreshGaugeIfVisible() {
    if (gameObject().activeInHierarchy() && header_) header_->RefreshGauge();
}

void HomeScreenController::SetCountText(std::int32_t count) {
    if (header_ && header_->CountText) header_->CountText->setText(std::to_string(count));
}

void HomeScreenController::SetNameText(const std::string& name) {
    if (header_ && header_->NameText) header_->NameText->setText(name);
}

void HomeScreenController::SetMode(bool mode) {
    // The context stores the opposite of the flag: SetMode(true) leaves Mode false and shows
    // objects 2 and 4.
    context_->Mode = !mode;
    if (header_) header_->SetMode(mode);
}

void HomeScreenController::OnHeaderEvent(const std::int32_t& /*value*/) { RefreshIfVisible(); }
void HomeScreenController::OnNameChanged(const std::string& name) { SetNameText(name); }
void HomeScreenController::OnLevelChanged(const std::int32_t& level) {
    // The number is written even while hidden; only the gauge waits until the screen is visible.
    SetCountText(level);
    RefreshGaugeIfVisible();
}
// The counters passed in are not used; the header reads the wallet again. Experience comes from
// the same wallet, so the gauge is redrawn too.
void HomeScreenController::OnCountersChanged(const std::unordered_map<std::string, std::int32_t>& /*counters*/) {
    RefreshIfVisible();
    RefreshGaugeIfVisible();
}

// Closes every open dialog and tells whether there was one, which HandleBack uses to decide if the
// back action is used up.
bool HomeScreenController::CloseDialogs() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return false;
    // Closing changes the open list: walk a copy.
    const std::vector<platform::Ref<DialogBase>> open = stack->OpenDialogs();
    bool closed = false;
    for (const platform::Ref<DialogBase>& dialog : open) {
        // A handle in the copy can test absent by the time its turn comes.
        if (!dialog) continue;
        dialog->Close();
        closed = true;
    }
    return closed;
}

void HomeScreenController::HandleBack() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack || !stack->get_BackEnabled()) return;
    // One back action either closes all open dialogs or reaches the listeners, never both.
    if (CloseDialogs()) return;
    if (MessageHub::GetListenerCount(HomeNames::kBackEvent) > 0) MessageHub::Broadcast<>(HomeNames::kBackEvent);
}

void HomeScreenController::OpenPanel(const char* name, bool withStoreCallback) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    // A panel already shown ends the call before CloseDialogs, so its open dialogs stay.
    if (!stack || stack->IsShown(name)) return;
    CloseDialogs();
    ViewStackManager::ObjectCallback callback;
    if (withStoreCallback) {
        // Only the store panel needs work once shown: its list is refreshed and its header is put
        // in state 2, with the colors of that state. A panel without the page is left as it is.
        callback = [](platform::GameObject* panel) {
            if (!panel) return;
            const platform::Ref<FilteredListPage> page = panel->GetComponent<FilteredListPage>();
            if (!page) return;
            page->RefreshList();
            if (FourStateButtonView* const header = page->get_Header()) {
                header->SetState(HomeNames::kPanel1HeaderState);
                header->SetColors(HomeNames::kPanel1HeaderState);
            }
        };
    }
    stack->Show(name, true, std::move(callback));
}

void HomeScreenController::OpenPanel1() { OpenPanel(HomeNames::kPanel1, true); }
void HomeScreenController::OpenPanel2() { OpenPanel(HomeNames::kPanel2, false); }
void HomeScreenController::OpenPanel3() { OpenPanel(HomeNames::kPanel3, false); }
void HomeScreenController::OpenPanel4() { OpenPanel(HomeNames::kPanel4, false); }

// Has no check for a panel already shown, so a call can still change its tab.
void HomeScreenController::OpenTabbedPanel(HomeScreenController& caller, int tab) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    CloseDialogs();
    // The callback may run after the caller is gone, so it holds a handle and tests it first. The
    // tab is then selected through the controller in the caller's context.
    const platform::Ref<HomeScreenController> self(&caller);
    stack->Show(HomeNames::kTabbedPanel, true, [self, tab](platform::GameObject* /*panel*/) {
        if (!self) return;
        if (ITabbedScreen* const screen = self->get_Context()->GetViewController()) screen->SelectTab(tab);
    });
}
