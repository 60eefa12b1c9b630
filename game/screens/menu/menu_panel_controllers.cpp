/*
 * Connects menu panels to their models, the player's data and the view stack. Each controller has
 * an Initialize that takes effect once, whether it is called from outside or from Awake, and finds
 * its view on the same object if none was assigned. The deck controller creates and destroys its
 * card items itself. The chest controller works through events: a picked chest sends a use
 * request, and the rewards come back separately through the message hub. Its flags keep adding and
 * removing those handlers in step.
 */
#include "game/screens/menu/menu_panel_controllers.h"

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/chest_item_model.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/fighter_definition.h"
#include "game/debug/views/card_icon_view.h"
#include "game/debug/views/id_record_list.h"
#include "game/debug/views/model_holder_view.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/ui/list_item_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"

// --- the active deck ---

void ActiveDeckController::Initialize() {
    // The model doubles as the mark that setup has run, so a second call keeps the existing model
    // and its items.
    if (Model) return;
    Model = std::make_shared<DeckScreenModel>();
    if (!View) View = GetComponent<DeckCardListView>();
    if (View) View->set_Model(Model);
    Stack = ViewStackManager::Instance();
}

void ActiveDeckController::Awake() {
    ViewController::Awake();
    // Has to come before FillDeck, which returns at once without a model.
    Initialize();
    FillDeck();
}

void ActiveDeckController::OnDestroy() {
    ViewController::OnDestroy();
    ClearItems();
}

void ActiveDeckController::ClearItems() {
    if (!Model) return;
    for (const platform::Ref<CardIconView>& item : Model->Items) {
        // The whole game object goes, not just the icon component on it.
        if (item) platform::Object::Destroy(&item->gameObject());
    }
    Model->Items.clear();
}

void ActiveDeckController::FillDeck() {
    UserDataStore* const userData = ApiService::Instance().get_UserData();
    if (!userData || !Model) return;
    // The selected fighter comes first, then the first owned one; a player with no units leaves
    // the panel as it is.
    std::shared_ptr<OwnedUnitModel> fighter = userData->get_Selection().get_Value();
    if (!fighter && userData->Units.get_Count() > 0) fighter = *userData->Units.begin();
    if (!fighter) return;
    const std::shared_ptr<CardDeck> deck = fighter->GetActiveDeck();
    if (!deck) {
        DebugLog::Log(std::string(kNoDeckFormat), fighter->get_Definition() ? fighter->get_Definition()->Name : "");
        return;
    }
    // The old cards go only once a deck has been found, so the early returns above leave the
    // current ones in place.
    ClearItems();
    Model->Deck = deck;
    for (const platform::Ref<OwnedCard>& card : deck->get_Cards()) {
        // Without a prefab the deck is still set, but the item list stays empty.
        if (!CardPrefab) break;
        const platform::Ref<CardIconView> item = platform::Object::Instantiate(CardPrefab);
        if (!item) continue;
        item->set_Card(card.as<OwnedCardModel>());
        Model->Items.push_back(item);
    }
    // Runs after the loop so that the view lays out the complete set of items.
    if (View) View->ReparentItems();
}

// --- the model holder ---

void PanelModelController::Initialize() {
    if (Model) return;
    Model = std::make_shared<ScreenModel>();
    if (!View) View = GetComponent<ModelHolderView>();
    Stack = ViewStackManager::Instance();
}

void PanelModelController::Awake() {
    ViewController::Awake();
    Initialize();
}

void PanelModelController::Start() {
    ViewController::Start();
    // Awake has created the model by now, so the view is bound to an existing one.
    if (View) View->Bind(Model);
}

// --- the chest page ---

void ChestScreenController::Initialize() {
    // A flag is used here instead of the model because Teardown clears it: a later Initialize then
    // subscribes again, while a repeated one without a teardown adds no second rewards handler.
    if (initialized_) return;
    initialized_ = true;
    Model = std::make_shared<ChestScreenModel>();
    if (!View) View = GetComponent<IdRecordList>();
    Stack = ViewStackManager::Instance();
    MessageHub::AddListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                            {this, &ChestScreenController::OnRewards});
}

void ChestScreenController::Awake() {
    ViewController::Awake();
    Initialize();
    // Added in Awake and removed in OnDestroy, not in Teardown, so after a teardown alone the page
    // still answers the back event.
    MessageHub::AddListener<>(HomeNames::kBackEvent, {this, &ChestScreenController::OnBack});
}

void ChestScreenController::OnDestroy() {
    ViewController::OnDestroy();
    MessageHub::RemoveListener<>(HomeNames::kBackEvent, {this, &ChestScreenController::OnBack});
    Teardown();
}

// Also run from OnDestroy: a controller destroyed without its teardown must not leave the rewards
// handler behind.
void ChestScreenController::Teardown() {
    if (initialized_) {
        MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                                   {this, &ChestScreenController::OnRewards});
        initialized_ = false;
    }
    // Both flags are cleared in the end, so running Teardown again, as OnDestroy may do, removes
    // nothing twice.
    if (subscribedItems_ && View) {
        if (ItemPageList* const page = View->FindById(0))
            page->ItemEvent.Remove({this, &ChestScreenController::OnChestPicked});
    }
    subscribedItems_ = false;
}

void ChestScreenController::Start() {
    ViewController::Start();
    if (!View) return;
    View->SetModel(Model);
    if (!subscribedItems_) {
        if (ItemPageList* const page = View->FindById(0)) {
            page->ItemEvent.Add({this, &ChestScreenController::OnChestPicked});
            // Set only when page 0 was found, so the flag is true only if the handler was really
            // added.
            subscribedItems_ = true;
        }
    }
    // OnRefresh waits for this value, so the pages are not refreshed before Start has reached this
    // line.
    Model->UserData = ApiService::Instance().get_UserData();
}

void ChestScreenController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    if (Stack) {
        for (const char* panel : kCompanionPanels) Stack->ShowKeepingOthers(panel, nullptr);
    }
    if (!View) return;
    const platform::Ref<ChestScreenController> self(this);
    // The first tab is selected from the completion callback, once binding is done. The reference
    // is tested there because the controller may be gone by then.
    View->BindAll(Model, [self] {
        if (self) self->SelectFirstTab();
    });
}

void ChestScreenController::OnRefresh() {
    ViewController::OnRefresh();
    if (View && Model && Model->UserData) View->RefreshAll();
}

void ChestScreenController::SelectFirstTab() {
    if (View) View->Select(0);
}

void ChestScreenController::RefreshCurrentPage() {
    if (!View) return;
    // Rebinds only the selected page, and the empty callback leaves the selection alone, unlike
    // OnEnter, which goes back to the first tab.
    if (ItemPageList* const page = View->FindById(View->get_SelectedId())) page->Bind(Model, [] {});
}

void ChestScreenController::UseChest(ListItemView& item) {
    const platform::Ref<ChestCardData> card = item.Data().as<ChestCardData>();
    if (!card || !card->Chest) return;
    const std::shared_ptr<TimedActivity> record = card->Chest->get_ChestRecord();
    // Data that is not a chest card, a card without a chest and a chest without a record all end
    // here or above, before a request is sent.
    if (!record) return;
    // The granted items arrive through the rewards event, whose handler opens the reward dialog.
    ApiService::Instance().UseInventoryItem(record, [] {}, [](const std::string& error) { SystemDialog::ShowError(error); });
}

void ChestScreenController::ShowRewards(std::shared_ptr<RewardSummary> summary) {
    if (!summary || summary->get_Source() != kShownRewardSource) return;
    MenuSceneBehaviour::OpenDialog(std::move(summary), [] {});
}

void ChestScreenController::ShowFixedPanel() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(MenuPageNames::kHomePanel, true, nullptr);
}
