/*
 * Runs the fighter list, deck editor, detail view and fighter page from one shared
 * FighterDetailState. Initialize creates that state and the first listeners; Bind then hands the
 * user data store to the panels, and the Started flag in the state makes it run once, whether
 * Start or OnEnter comes first. Input arrives as list clicks, page callbacks and the back event,
 * and store changes arrive through listeners added in OnEnter. SelectUnit spreads a unit over the
 * panels, while SetPanelState chooses the panel on show. The back listener lasts from OnEnter to
 * OnExit, but the store listeners stay until OnDestroy.
 */
#include "game/screens/fighters/fighter_collection_screen.h"

#include <string>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/fighter_detail_state.h"
#include "game/data/fighter_item_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/screens/cards/deck_editor_controller.h"
#include "game/screens/cards/deck_editor_model.h"
#include "game/screens/cards/deck_editor_panel.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/unit_collection_entry.h"
#include "game/screens/fighters/unit_collection_item_view.h"
#include "game/screens/fighters/unit_collection_list.h"
#include "game/screens/fighters/unit_unlock_panel.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "game/services/sound_manager.h"
#include "game/ui/state_panel_view.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"

// -- The panels' element --

// The panel may sit below the element: a placed document (the deck editor's) takes no components.
void CollectionTabElement::SetMode(int mode) {
    // Until this runs OwnTab is -1, which matches none of the screen's states 0 to 3. The number
    // is copied to whichever panel kinds are found, so one element class serves them all.
    OwnTab = mode;
    if (const auto list = gameObject().GetComponentInChildren<UnitCollectionList>(true)) list->OwnTab = mode;
    if (const auto page = gameObject().GetComponentInChildren<UnitUnlockPanel>(true)) page->OwnTab = mode;
    if (const auto editor = gameObject().GetComponentInChildren<DeckEditorPanel>(true)) editor->set_SectionId(mode);
    if (const auto detail = gameObject().GetComponentInChildren<UnitDetailScreen>(true)) detail->TabIndex = mode;
}

// The panel shows only for its own state: active before it plays in, inactive after it played out.
void CollectionTabElement::ApplyState(int state) {
    // With OwnTab 1 and state 3, own is false: the panels found here are still told 3, and only
    // then does the object go inactive. With state 1 it is activated first and stays active.
    const bool own = state == OwnTab;
    if (own) gameObject().SetActive(true);
    if (const auto list = gameObject().GetComponentInChildren<UnitCollectionList>(true)) list->SetTab(state);
    if (const auto page = gameObject().GetComponentInChildren<UnitUnlockPanel>(true)) page->SetTab(state);
    if (const auto editor = gameObject().GetComponentInChildren<DeckEditorPanel>(true)) editor->SetSection(state);
    if (const auto detail = gameObject().GetComponentInChildren<UnitDetailScreen>(true)) detail->OnTabChanged(state);
    if (!own) gameObject().SetActive(false);
}

// -- The screen --

template <class T>
T* FighterCollectionScreen::ElementPart(std::size_t index) const {
    // Gives null for a missing state panel, an empty element or an element without a T, so callers
    // test the result. The index itself is not checked: elements() must hold at least index + 1
    // entries.
    if (!Panel) return nullptr;
    const platform::Ref<platform::Component>& element = Panel->elements()[index];
    return element ? element->gameObject().GetComponentInChildren<T>(true).get() : nullptr;
}

// The list sits on the state panel's Header and not among its elements, so it can be reached as
// soon as Initialize has found Panel.
UnitCollectionList* FighterCollectionScreen::get_List() const {
    return Panel && Panel->Header ? Panel->Header->GetComponent<UnitCollectionList>().get() : nullptr;
}
DeckEditorPanel* FighterCollectionScreen::get_DeckEditor() const { return ElementPart<DeckEditorPanel>(0); }
UnitDetailScreen* FighterCollectionScreen::get_DetailScreen() const { return ElementPart<UnitDetailScreen>(1); }
// Element indexes and states part ways here: the page is element 2 but shows for state 3
// (kFighterPageState), because state 2 belongs to the list in the Header.
UnitUnlockPanel* FighterCollectionScreen::get_FighterPage() const { return ElementPart<UnitUnlockPanel>(2); }

void FighterCollectionScreen::Initialize() {
    // Awake, Start and OnEnter all call this, in whatever order they come. A second pass would
    // replace State, losing its Started and Subscribed marks, and add the listeners again.
    if (initialized_) return;
    initialized_ = true;
    State = std::make_shared<FighterDetailState>();
    Panel = GetComponent<StatePanelView>();
    ViewStack = ViewStackManager::Instance();
    State->add_Changed({this, &FighterCollectionScreen::ForwardPanelState});
    if (UnitCollectionList* list = get_List()) {
        list->ItemEvent.Add({this, &FighterCollectionScreen::OnItemClicked});
        itemListening_ = true;
    }
}

void FighterCollectionScreen::Awake() {
    ViewController::Awake();
    Initialize();
    // Started can be true this early only if OnEnter came first and ran Bind. The current tab is
    // then written back to itself, as Bind does at its end.
    if (State->get_Started()) State->set_SelectedTab(State->get_SelectedTab());
}

void FighterCollectionScreen::Start() {
    ViewController::Start();
    Initialize();
    if (State->get_Started()) {
        State->set_SelectedTab(State->get_SelectedTab());
        return;
    }
    Bind();
}

void FighterCollectionScreen::Bind() {
    UserDataStore* data = ApiService::Instance().get_UserData();
    State->set_Source(data);
    // The panel getters used below count on the state panel being bound, so this comes before the
    // editor, detail and page lookups.
    if (Panel) Panel->Setup(State);
    if (UnitCollectionList* list = get_List()) {
        list->Source = data;
        list->Setup();
    }
    // The deck editor host initialises the editor once.
    if (DeckEditorPanel* editor = get_DeckEditor()) {
        if (const auto controller = editor->GetComponent<DeckEditorController>()) controller->Init();
    }
    if (UnitDetailScreen* detail = get_DetailScreen()) detail->Init();
    if (UnitUnlockPanel* page = get_FighterPage()) {
        // The page keeps these callbacks, so they carry a Ref and test it before each use. They
        // are its way back into the screen: change the panel, swap in a new unit object, or select
        // a unit.
        const platform::Ref<FighterCollectionScreen> self(this);
        page->Setup(
            [self](int state) {
                if (self) self->SetPanelState(state);
            },
            [self](std::shared_ptr<OwnedUnitModel> unit) {
                if (self) self->RebindUnit(unit);
            },
            [self](std::shared_ptr<OwnedUnitModel> unit) {
                if (self) self->SelectUnit(unit);
            });
    }
    // Set after the wiring above, so that a later Start or OnEnter skips Bind and finds the panels
    // ready.
    State->set_Started(true);
    State->set_SelectedTab(State->get_SelectedTab());
}

void FighterCollectionScreen::SetPanelState(int state) {
    if (Panel) Panel->SetState(state);
}

void FighterCollectionScreen::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    // The view stack may show the panel before its first Start.
    Initialize();
    if (!State->get_Started()) Bind();
    MessageHub::Broadcast<std::int32_t>(FighterNames::kHeaderEvent, FighterNames::kHeaderValue);
    if (ViewStack) ViewStack->ShowKeepingOthers(FighterNames::kKeptView, nullptr);
    // Each entry begins on the list, whatever panel was on show at the last exit, and the list is
    // then rebuilt for all classes.
    SetPanelState(kListState);
    // Guards against two entries without an exit between them, which would otherwise add the
    // listener twice and make one back event take two steps.
    if (!backListening_) {
        MessageHub::AddListener<>(FighterNames::kBackEvent, {this, &FighterCollectionScreen::OnBack});
        backListening_ = true;
    }
    UnitCollectionList* list = get_List();
    if (list) {
        list->Rebuild(UnitCollectionList::kAllClasses);
        list->ResetToggles();
    }
    UserDataStore* data = State ? State->get_Source() : nullptr;
    // The first entry with a source subscribes. OnExit leaves the subscription in place, so store
    // changes still reach the panels while the screen is hidden, and later entries refresh the
    // list only when changed is true.
    if (State && data && !State->get_Subscribed()) {
        data->Selection.AddValueListener({this, &FighterCollectionScreen::OnSelectionChanged}, true);
        data->FighterItems.AddListener({this, &FighterCollectionScreen::OnFighterItemsChanged}, true);
        State->set_Subscribed(true);
    } else if (changed && list) {
        list->RefreshItems();
    }
    SoundManager::PlayBgm(FighterNames::kCollectionMusic);
}

void FighterCollectionScreen::OnExit(bool changed) {
    ViewController::OnExit(changed);
    if (backListening_) {
        MessageHub::RemoveListener<>(FighterNames::kBackEvent, {this, &FighterCollectionScreen::OnBack});
        backListening_ = false;
    }
}

void FighterCollectionScreen::OnDestroy() {
    ViewController::OnDestroy();
    // Drops the back listener if the screen is destroyed while still entered; after a normal exit
    // the flag is already false and nothing is removed.
    OnExit(false);
    if (State) {
        State->remove_Changed({this, &FighterCollectionScreen::ForwardPanelState});
        if (UserDataStore* data = State->get_Subscribed() ? State->get_Source() : nullptr) {
            // The store may outlive the screen or go first: only the API service's own is reached.
            if (ServiceLocator::Find<ApiService>() && ApiService::Instance().get_UserData() == data) {
                data->Selection.RemoveValueListener({this, &FighterCollectionScreen::OnSelectionChanged});
                data->FighterItems.RemoveListener({this, &FighterCollectionScreen::OnFighterItemsChanged});
            }
        }
        State->set_Subscribed(false);
    }
    if (itemListening_) {
        if (UnitCollectionList* list = get_List()) list->ItemEvent.Remove({this, &FighterCollectionScreen::OnItemClicked});
        itemListening_ = false;
    }
}

void FighterCollectionScreen::OnBack() {
    if (!State) return;
    // Back may be used up inside a panel. When ReturnToOverview gives true or the tier panel is
    // active, the same state is set again, so the screen moves to the fighter page only on a later
    // back.
    switch (State->get_SelectedTab()) {
        case kDeckState: {
            DeckEditorPanel* editor = get_DeckEditor();
            SetPanelState(editor && editor->ReturnToOverview() ? kDeckState : kFighterPageState);
            break;
        }
        case kDetailState: {
            UnitDetailScreen* detail = get_DetailScreen();
            SetPanelState(detail && detail->get_IsTierPanelActive() ? kDetailState : kFighterPageState);
            break;
        }
        case kListState:
            if (ViewStack) ViewStack->Show(FighterNames::kHomeView, true, nullptr);
            break;
        case kFighterPageState: {
            UnitUnlockPanel* page = get_FighterPage();
            // HandleBack returning true means the page dealt with the event itself and the state
            // stays 3. Otherwise, or without a page, the list comes up.
            if (!page || !page->HandleBack()) SetPanelState(kListState);
            break;
        }
        default:
            break;
    }
}

void FighterCollectionScreen::ForwardPanelState(const int& state) {
    // Only reports the new state to the panel through LogState. Moving to another panel goes
    // through SetPanelState, so this listener does not start a further change.
    if (Panel) Panel->LogState(state);
}

void FighterCollectionScreen::OnSelectionChanged(const std::shared_ptr<OwnedUnitModel>& unit) { SelectUnit(unit); }

void FighterCollectionScreen::OnFighterItemsChanged(const std::vector<std::shared_ptr<FighterItemModel>>&) {
    RefreshList();
}

// Shared by the store's selection listener, the page callback and the list click. A null unit is
// passed on unfiltered. The detail screen needs set_Fighter first, since ShowUnit takes no unit of
// its own.
void FighterCollectionScreen::SelectUnit(const std::shared_ptr<OwnedUnitModel>& unit) {
    if (State) State->set_Unit(unit);
    if (DeckEditorPanel* editor = get_DeckEditor()) {
        if (editor->get_Model()) editor->get_Model()->SetUnit(unit);
    }
    if (UnitDetailScreen* detail = get_DetailScreen()) {
        detail->set_Fighter(unit);
        detail->ShowUnit();
    }
}

void FighterCollectionScreen::RefreshList() {
    if (UnitCollectionList* list = get_List()) list->RefreshItems();
}

void FighterCollectionScreen::OnItemClicked(UnitCollectionItemView& item) {
    UnitCollectionEntry* entry = item.get_Entry();
    UnitUnlockPanel* page = get_FighterPage();
    if (!entry || !page) return;
    // Both fields are set before either path below, because both end in page->Refresh(): directly
    // for a unit the store does not hold, through RefreshViews for one it does.
    page->Unit = entry->Unit;
    page->FighterItem = entry->FighterItem;
    const UserDataStore* data = State ? State->get_Source() : nullptr;
    // A unit outside the store's Units, or a missing store, has nothing to activate, so its page
    // opens at once without a service call.
    if (!data || !data->Units.Contains(entry->Unit)) {
        page->Refresh();
        SetPanelState(kFighterPageState);
        return;
    }
    SelectUnit(entry->Unit);
    const platform::Ref<FighterCollectionScreen> self(this);
    // The page opens only from the success callback. On an error the dialog appears and the list
    // stays on show, though the unit has already been selected in the panels.
    ApiService::Instance().ActivateUnitItem(
        entry->Unit,
        [self](const std::shared_ptr<OwnedUnitModel>&) {
            if (self) self->RefreshAndShowFighterPage();
        },
        [](const std::string& error) { SystemDialog::ShowError(error); }, false, 0);
}

void FighterCollectionScreen::RebindUnit(const std::shared_ptr<OwnedUnitModel>& unit) {
    if (!unit) return;
    UnitCollectionItemView* found = nullptr;
    if (UnitCollectionList* list = get_List()) {
        for (const platform::Ref<UnitCollectionItemView>& item : list->Items()) {
            UnitCollectionEntry* entry = item ? item->get_Entry() : nullptr;
            // Matches by fighter id and not by pointer, since the new unit may be another object
            // for the same fighter: an entry holding an older object with id 7 is found for a new
            // one with id 7. The first match wins.
            if (entry && entry->Unit && entry->Unit->get_FighterId() == unit->get_FighterId()) {
                found = item.get();
                break;
            }
        }
    }
    if (found) {
        // The entry is known to be non-null, as found is set only after that test. Entry and view
        // must both take the new unit, or a later click would pass the old object to the page.
        found->get_Entry()->Unit = unit;
        found->SetUnit(unit);
        found->RefreshEntry();
    } else {
        DebugLog::LogError(FighterNames::kNoListItem + std::to_string(unit->get_FighterId()));
    }
    if (UnitDetailScreen* detail = get_DetailScreen()) {
        detail->set_Fighter(unit);
        detail->ShowUnit();
    }
}

void FighterCollectionScreen::RefreshViews() {
    if (DeckEditorPanel* editor = get_DeckEditor()) {
        editor->RefreshSelector();
        // The model may be absent, in which case only the selector is refreshed. Otherwise the
        // editor goes back to the active deck in overview mode, dropping whatever mode it was in.
        if (const auto& model = editor->get_Model()) {
            model->SelectActiveDeck();
            model->SetMode(DeckEditorModel::kOverviewMode);
        }
    }
    if (UnitDetailScreen* detail = get_DetailScreen()) detail->ShowUnit();
    if (UnitUnlockPanel* page = get_FighterPage()) page->Refresh();
}

void FighterCollectionScreen::RefreshAndShowFighterPage() {
    // Refreshing comes first so that the page already has its new content when the state change
    // brings it up.
    RefreshViews();
    SetPanelState(kFighterPageState);
}
