/*
 * Runs the home screen: it shares a service context with the header and a model with the view,
 * follows the player's profile, level and balances, and shows a random fighter with a preview.
 * Awake creates the context and the model, Start fills them, and OnEnter and OnExit bracket each
 * visit. Data listeners stay on between visits, while the back listener and the stack's home
 * callback last for one visit. The final part opens other panels and routes the back action,
 * closing open dialogs before anything else.
 */
#include "game/screens/home/home_screen_controller.h"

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
#include "game/backend/services/live_event_service.h"
#include "game/battle/game_manager.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/home/fighter_showcase_view.h"
#include "game/screens/home/home_screen_model.h"
#include "game/screens/inventory/inventory_slots_view.h"
#include "game/screens/inventory/inventory_state.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/ui/world_marker_target.h"
#include "game/services/fighter_preview_service.h"
#include "game/services/sound_manager.h"
#include "game/ui/home/home_header_view.h"
#include "game/ui/home/menu_footer.h"
#include "game/ui/home/menu_frame.h"
#include "game/ui/store/store_names.h"
#include "game/ui/home/home_names.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/quit_request.h"
#include "platform/render/sprite.h"

namespace {

constexpr float kGaugeMaximum = 100.0f;

}  // namespace

void HomeScreenController::set_Header(HomeHeaderView* header) { header_ = platform::Ref<HomeHeaderView>(header); }
void HomeScreenController::set_ViewStack(ViewStackManager* stack) {
    viewStack_ = platform::Ref<ViewStackManager>(stack);
}

// The context and model made here are used without null checks by OnEnter, OnExit and OnBack, so
// Awake has to run before those.
void HomeScreenController::Awake() {
    ViewController::Awake();
    context_ = std::make_shared<ServiceContext>();
    header_ = gameObject().GetComponent<HomeHeaderView>();
    viewStack_ = ViewStackManager::Instance();
    model_ = std::make_shared<HomeScreenModel>();
    view_ = gameObject().GetComponent<FighterShowcaseView>();
    model_->QuitAsked = false;
    // Stays registered until OnDestroy, whether the screen is shown or not; the handler itself
    // checks for visibility.
    MessageHub::AddListener<std::int32_t>(HomeNames::kHeaderEvent, {this, &HomeScreenController::OnHeaderEvent});
}

// Also answers before Awake, when there is no model yet, with false.
bool HomeScreenController::get_QuitAsked() const { return model_ && model_->QuitAsked; }

void HomeScreenController::OnExit(bool changed) {
    ViewController::OnExit(changed);
    if (viewStack_) viewStack_->HomeCallback = nullptr;
    if (MenuFrame* const frame = model_->FindMenuFrame()) frame->SetHomeLayout(false);
    // The preview is cleared and reloaded only when the exit is flagged as a change; nothing waits
    // for the reload, hence the empty callback.
    if (changed) {
        if (FighterPreviewService* const preview = FighterPreviewService::get_Instance())
            preview->ClearAndReload([] {});
    }
    if (!backListening_) return;
    MessageHub::RemoveListener(HomeNames::kBackEvent, onBack_);
    backListening_ = false;
}

void HomeScreenController::OnBack() {
    // QuitAsked stays set until the dialog is answered, so repeated back presses cannot stack up a
    // second quit dialog.
    if (model_->QuitAsked) return;
    model_->QuitAsked = true;
    const platform::Ref<HomeScreenController> self(this);
    SystemDialog::ShowConfirm(kQuitTitle, kQuitMessage, kQuitYes, kQuitNo, [self](bool yes) {
        if (self) self->OnQuitAnswer(yes);
    });
}

void HomeScreenController::OnQuitAnswer(bool yes) {
    // Cleared for both answers; after a no, the next back press can ask again.
    model_->QuitAsked = false;
    if (!yes) return;
    GameManager* const manager = GameManager::get_Instance();
    if (!manager) {
        platform::QuitRequest::Quit();
        return;
    }
    // A running battle scene ends before the application goes.
    manager->EndBattle(false, false, [] { platform::QuitRequest::Quit(); });
}

void HomeScreenController::OnDestroy() {
    ViewController::OnDestroy();
    // Needed when the object is destroyed without an OnExit, which would have removed this
    // listener.
    if (backListening_) MessageHub::RemoveListener(HomeNames::kBackEvent, onBack_);
    backListening_ = false;
    MessageHub::RemoveListener<std::int32_t>(HomeNames::kHeaderEvent,
                                             {this, &HomeScreenController::OnHeaderEvent});
    // Destruction may come before Awake, so the model and context can be null. Initialized is set
    // only where the live-event listener is added, so it tells whether there is one to remove.
    if (model_ && model_->Initialized) {
        if (LiveEventService* const events = ServiceLocator::Find<LiveEventService>())
            events->get_Events().RemoveListener({this, &HomeScreenController::OnEventsChanged});
    }
    // ListenersAdded guards the three data listeners in the same way; they are removed as a group
    // because OnEnter adds them as a group.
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
    // The header gets the shared context while it is still being filled; both hold the same
    // object, so the header sees the services written below.
    if (header_) header_->Bind(context_);
    context_->Api = &ApiService::Instance();
    // A MainData already in the context is kept, and the locator is asked only when there is none.
    if (!context_->MainData) context_->MainData = ServiceLocator::Find<MainDataService>();
    context_->Pending = false;
    if (header_ && header_->Gauge) header_->Gauge->SetMaxValue(kGaugeMaximum);
    if (UserDataStore* const userData = context_->Api->get_UserData()) context_->UserData = userData;
    // The model takes its pointers from the context, so these lines must follow the ones that fill
    // it, and the view is bound once they are set.
    model_->Api = context_->Api;
    model_->UserData = context_->UserData;
    if (view_) view_->Bind(model_);
    if (viewStack_) {
        // The footer is looked up once, here. If the stack has no such panel at this time, footer_
        // stays empty and OpenFooterTab does nothing.
        if (platform::GameObject* const footer = viewStack_->FindPanel(kFooterPanel))
            footer_ = footer->GetComponent<MenuFooter>();
    }
    if (view_ && view_->CallbackCarrier) {
        const platform::Ref<HomeScreenController> self(this);
        // The view carries the callback as a plain function, so the controller is tested on each
        // call in case it has gone.
        view_->CallbackCarrier->First = [self] {
            if (self) self->OpenFooterTab();
        };
    }
}

void HomeScreenController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    // Keeps a second enter without an exit between from registering the back listener twice, which
    // would call OnBack twice per press.
    if (!backListening_) {
        MessageHub::AddListener(HomeNames::kBackEvent, onBack_);
        backListening_ = true;
    }
    MainDataService* const mainData = context_->MainData;
    // Done once for the controller's life. If MainData is still null the flag stays false and the
    // next enter tries again.
    if (!context_->ListenersAdded && mainData) {
        mainData->Profile.AddValueListener({this, &HomeScreenController::OnNameChanged}, true);
        mainData->Level.AddValueListener({this, &HomeScreenController::OnLevelChanged}, true);
        if (Wallet* const wallet = mainData->get_Wallet()) {
            wallet->get_Balances().AddListener({this, &HomeScreenController::OnCountersChanged});
        }
        context_->ListenersAdded = true;
    }
    // Catches up on balance and gauge changes that were skipped while the screen was hidden.
    Refresh();
    if (mainData) SetCountText(mainData->Level.get_Value());
    if (header_ && header_->Portrait && context_->UserData) {
        // The portrait is that of the player's top rated unit. Without such a unit or its sprite,
        // the header keeps the portrait it has.
        if (const UserDataStore::Unit top = context_->UserData->GetTopRatedUnit()) {
            if (const platform::Ref<platform::Sprite> portrait = top->get_Portrait()) {
                header_->Portrait->setSprite(portrait->name());
            }
        }
    }

    MessageHub::Broadcast<int>(StoreNames::kMenuSectionEvent, kHomeSection);
    // Initialized is set inside the call once the service is found, so later visits skip it.
    if (!model_->Initialized) FollowLiveEvents();
    if (MenuFrame* const frame = model_->FindMenuFrame()) frame->SetHomeLayout(true);
    if (viewStack_) {
        viewStack_->ShowKeepingOthers(kHeaderPanel, nullptr);
        viewStack_->ShowKeepingOthers(kFooterPanel, nullptr);
    }
    ShowRandomFighter();
    if (viewStack_) {
        const platform::Ref<HomeScreenController> self(this);
        // Set on every enter because OnExit clears it.
        viewStack_->HomeCallback = [self] {
            if (self) self->UpdateEventPager();
        };
    }
    SoundManager::PlayBgm(kHomeMusic);
}

// Once per controller: the list follows the service, which refreshes and is asked for its state.
void HomeScreenController::FollowLiveEvents() {
    LiveEventService* const events = ServiceLocator::Find<LiveEventService>();
    // Without the service Initialized stays false, so the next enter tries again.
    if (!events) return;
    model_->Initialized = true;
    // Listening starts before the refresh is asked for, so that its result cannot be missed.
    events->get_Events().AddListener({this, &HomeScreenController::OnEventsChanged}, true);
    events->RefreshEventsLater();
    // The state with the player's active event, so that a second start shows its fights played.
    events->RequestState();
    DebugLog::Log(kEventsFollowed);
}

void HomeScreenController::OnRefresh() {
    ViewController::OnRefresh();
    if (view_ && view_->EventList) view_->EventList->RefreshItems();
}

void HomeScreenController::OnEventsChanged(const Events& events) {
    // An empty list is ignored, and the view keeps the events it last received.
    if (events.empty() || !view_ || !view_->EventList) return;
    view_->EventList->SetEvents(events);
}

void HomeScreenController::UpdateEventPager() {
    if (!view_ || !view_->EventList || !view_->EventList->Pages) return;
    // Page snapping follows the controller: on while it is active and enabled, off otherwise.
    view_->EventList->Pages->Snapping = isActiveAndEnabled();
}

// Picks among all playable fighters in the master data, not just the player's own.
void HomeScreenController::ShowRandomFighter() {
    std::vector<std::shared_ptr<FighterDefinition>> playable;
    for (const std::shared_ptr<FighterDefinition>& fighter : MasterDataStore::Instance().Fighters.Values()) {
        if (fighter && fighter->IsPlayable) playable.push_back(fighter);
    }
    RandomSource* const random = ServiceLocator::Find<RandomSource>();
    // Without a random source the first playable fighter is taken. The result is tested
    // afterwards, so an empty list ends in the cleared card.
    const std::shared_ptr<FighterDefinition> picked =
        random ? random->Pick(playable) : (playable.empty() ? nullptr : playable.front());
    if (!picked) {
        // Nothing to show: the card is cleared and no preview is asked.
        DebugLog::LogWarning(kNoPlayableFighter);
        model_->ShowcaseUnit.reset();
        if (view_ && view_->DetailCard) view_->DetailCard->SetUnit(nullptr);
        return;
    }
    // A temporary unit built from the definition, separate from the player's inventory. The model
    // keeps it, so the detail card and the preview work on the same object.
    model_->ShowcaseUnit = std::make_shared<OwnedUnitModel>(picked, kPreviewUnitKind);
    if (view_ && view_->DetailCard) view_->DetailCard->SetUnit(model_->ShowcaseUnit);
    ShowShowcasePreview();
}

void HomeScreenController::ShowShowcasePreview() {
    FighterPreviewService* const preview = FighterPreviewService::get_Instance();
    // The anchor, distance, angle and offset come from the view, so without it there is no
    // preview, though the showcase unit stays in the model.
    if (!preview || !view_) return;
    preview->ShowFighter(model_->ShowcaseUnit, view_->PreviewAnchor, view_->PreviewDistance, view_->PreviewAngle,
                         view_->PreviewOffset, kPreviewMode,
                         [](const std::shared_ptr<BattleEntryRecord>& record) {
                             // Placed against the anchor, and made current, once the model exists.
                             const std::weak_ptr<BattleEntryRecord> weak = record;
                             // The record stores this handler, so capturing a shared pointer would
                             // make the record own itself and never be freed. The weak one is
                             // locked when the model spawns.
                             record->OnSpawned.Add([weak](BattleEntryRecord&) {
                                 const std::shared_ptr<BattleEntryRecord> spawned = weak.lock();
                                 // The service is looked up again because spawning may happen
                                 // later, when the earlier pointer might no longer hold.
                                 FighterPreviewService* const service = FighterPreviewService::get_Instance();
                                 if (spawned && service) service->PlaceModel(spawned);
                             });
                         });
}

void HomeScreenController::OpenFooterTab() {
    if (footer_) footer_->OpenTab(kFooterTab);
}

// Unlike OpenPanel2, this shows the panel without closing open dialogs or checking whether it is
// already shown.
void HomeScreenController::OpenShortcutA() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(HomeNames::kPanel2, true, nullptr);
}

void HomeScreenController::OpenShortcutB() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    stack->Show(HomeNames::kPanel3, true, [](platform::GameObject* panel) {
        if (!panel) return;
        if (const platform::Ref<InventorySlotsView> slots = panel->GetComponent<InventorySlotsView>()) {
            // Resets the origin on the slots view's state, so a value left from an earlier way in
            // does not carry over.
            if (InventoryState* const state = slots->State()) state->Origin = InventoryState::kFromNowhere;
        }
    });
}

// Updates the header without a visibility check; OnEnter uses it, while the two variants below
// serve events that can arrive while the screen is hidden.
void HomeScreenController::Refresh() {
    if (!header_) return;
    header_->RefreshBalances();
    header_->RefreshGauge();
}

// An update that comes while hidden is dropped, not queued; the Refresh in OnEnter makes up for
// it.
void HomeScreenController::RefreshIfVisible() {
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
    // The context stores the opposite of the flag given to the header: SetMode(true) leaves Mode
    // false in the context.
    context_->Mode = !mode;
    if (header_) header_->SetMode(mode);
}

void HomeScreenController::OnHeaderEvent(const std::int32_t& /*value*/) { RefreshIfVisible(); }
void HomeScreenController::OnNameChanged(const std::string& name) { SetNameText(name); }
// The level number is written even while the screen is hidden, but the gauge is redrawn only when
// it is visible.
void HomeScreenController::OnLevelChanged(const std::int32_t& level) {
    SetCountText(level);
    RefreshGaugeIfVisible();
}
// The changed map is not read; it serves as a signal for the header to redraw its balances and
// gauge.
void HomeScreenController::OnCountersChanged(const std::unordered_map<std::string, std::int32_t>& /*counters*/) {
    RefreshIfVisible();
    RefreshGaugeIfVisible();
}

// Tells whether at least one dialog was closed, which HandleBack uses to decide if the back press
// is spent.
bool HomeScreenController::CloseDialogs() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return false;
    // Closing changes the open list: walk a copy.
    const std::vector<platform::Ref<DialogBase>> open = stack->OpenDialogs();
    bool closed = false;
    for (const platform::Ref<DialogBase>& dialog : open) {
        // A reference in the copy may have become empty since, for example when closing one dialog
        // destroys another.
        if (!dialog) continue;
        dialog->Close();
        closed = true;
    }
    return closed;
}

void HomeScreenController::HandleBack() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack || !stack->get_BackEnabled()) return;
    // Dialogs take the press first. With one dialog open, the first press closes it and the next
    // one goes out as the back event, which OnBack hears while home is entered.
    if (CloseDialogs()) return;
    if (MessageHub::GetListenerCount(HomeNames::kBackEvent) > 0) MessageHub::Broadcast<>(HomeNames::kBackEvent);
}

void HomeScreenController::OpenPanel(const char* name, bool withStoreCallback) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    // Checked before the dialogs are closed, so asking for a panel that is already shown changes
    // nothing on screen.
    if (!stack || stack->IsShown(name)) return;
    CloseDialogs();
    ViewStackManager::ObjectCallback callback;
    if (withStoreCallback) {
        // Runs with the panel once the stack hands it over: the list is refreshed first, then the
        // header, if there is one, gets the same state for its look and its colors.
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

// The only one of the four that needs the list page prepared; the others are just shown.
void HomeScreenController::OpenPanel1() { OpenPanel(HomeNames::kPanel1, true); }
void HomeScreenController::OpenPanel2() { OpenPanel(HomeNames::kPanel2, false); }
void HomeScreenController::OpenPanel3() { OpenPanel(HomeNames::kPanel3, false); }
void HomeScreenController::OpenPanel4() { OpenPanel(HomeNames::kPanel4, false); }

// There is no already-shown check here, so a call with the panel open still asks the stack for it
// and can switch the tab.
void HomeScreenController::OpenTabbedPanel(HomeScreenController& caller, int tab) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    CloseDialogs();
    const platform::Ref<HomeScreenController> self(&caller);
    stack->Show(HomeNames::kTabbedPanel, true, [self, tab](platform::GameObject* /*panel*/) {
        if (!self) return;
        // The tab is chosen through the view controller in the caller's context, not through the
        // panel passed in, so the caller must still exist; without a tabbed screen there, the
        // panel opens with its tab untouched.
        if (ITabbedScreen* const screen = self->get_Context()->GetViewController()) screen->SelectTab(tab);
    });
}
