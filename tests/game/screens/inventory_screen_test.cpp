// The inventory screen's views on a UI root made in code, with the sample dialog prefab.
#include <gtest/gtest.h>

#include <optional>

#include <any>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/chest_item_event.h"
#include "game/backend/analytics/item_count_event_b.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "tests/game/backend/analytics_test_services.h"
#include "game/backend/api_service.h"
#include "game/backend/consumable_item.h"
#include "game/data/chest_item_def.h"
#include "game/backend/playfab/i_store_service.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/timed_activity.h"
#include "game/data/unix_time.h"
#include "game/data/wallet.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/inventory/chest_detail_panel.h"
#include "game/screens/inventory/chest_slot_data.h"
#include "game/screens/inventory/chest_slot_item_view.h"
#include "game/screens/inventory/inventory_actions.h"
#include "game/screens/inventory/inventory_slots_view.h"
#include "game/screens/inventory/inventory_types.h"
#include "game/screens/inventory/reward_notice_panel.h"
#include "game/ui/message_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr const char* kSpeedUpId = "speed_up";

// Refresh calls neither callback, so the balances stay exactly as SetGems wrote them.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

// Queries are left unanswered, as the offers come from userData. A purchase is noted as "item
// id/currency code" and its callbacks are dropped, so tests see what was asked for and not the
// effects of a completed purchase.
class RecordingStore : public IStoreService {
public:
    void GetStoreItems(StoreItemsCallback, ApiErrorCallback, RetryPolicy,
                       const std::optional<std::string>&) override {}
    void GetCatalog(CatalogCallback, ApiErrorCallback, RetryPolicy) override {}
    void PurchaseItem(const StoreItem& offer, const std::string& currencyCode, PurchaseCallback,
                      ApiErrorCallback, RetryPolicy, const std::optional<std::string>&) override {
        purchases.push_back(offer.get_Definition()->ItemId + "/" + currencyCode);
    }
    std::vector<std::string> purchases;
};

// Priced in a single currency, under the same wallet code that SetGems writes, so the two can be
// compared directly.
StoreItem Offer(const std::string& itemId, std::uint32_t gems) {
    auto definition = std::make_shared<CatalogItemDef>();
    definition->ItemId = itemId;
    return StoreItem(definition, PriceTable({{Wallet::kCode1, gems}}));
}

// Views under test share one inventory, one wallet and one set of offers through the context.
// Server calls go to handlers that write short texts into calls, so a test can compare what was
// requested and in which order.
class InventoryScreenTest : public platform::testing::RuntimeTest {
protected:
    // The runtime is restarted before types are registered and the dialog root is built. The
    // static recorder, hub and locator are emptied before this fixture puts its own services in,
    // since doing it later would remove them again.
    InventoryScreenTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterInventoryTypes(platform::TypeRegistry::instance());
        SystemDialog::Reset();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        tick(2);

        ServiceLocator::Register(balances);
        ServiceLocator::Register(store);
        ServiceLocator::Register(tracker);
        // Held in an optional so that it is built here, after the runtime restart and the
        // tracker's registration, and not with the other members before the constructor body. The
        // wallet's unique_ptr delays it in the same way.
        analytics.emplace();
        wallet = std::make_unique<Wallet>();
        // Enough for either offer below, the slot at 50 or the speed-up at 20. Tests about payment
        // set their own amount.
        SetGems(100);
        inventory = std::make_shared<InventoryIndex>();
        // The index is shared, not copied: stacks and keys a test adds later through inventory are
        // seen by views that read userData.
        userData.Inventory.set_Value(inventory);
        userData.StoreItems = std::make_shared<std::vector<StoreItem>>(
            std::vector<StoreItem>{Offer(InventorySlotsView::kSlotItemId, 50), Offer(kSpeedUpId, 20)});
        // The context holds plain pointers to fixture members. Copies of it, in panels and slot
        // data, therefore all see the same data and must not outlive the fixture.
        context = {&userData, wallet.get()};

        ApiService& api = ApiService::Instance();
        // Using an item and opening with a key report success at once, so whatever follows a
        // successful open has happened when the tested call returns. No frame needs to pass.
        api.set_UseInventoryItemHandler([this](const auto& item, auto done, auto) {
            calls.push_back("use " + item->InstanceId);
            done();
        });
        api.set_OpenChestWithKeyHandler([this](const auto& chest, const auto& key, auto done, auto) {
            calls.push_back("key " + chest->InstanceId + " " + key->InstanceId);
            done();
        });
        // Release and refresh are only noted; their callbacks are never run, so nothing that waits
        // for an answer to them takes place.
        api.set_ReleaseChestHandler(
            [this](const std::string& id, auto, auto) { calls.push_back("release " + id); });
        api.set_RefreshInventoryThenWalletHandler([this](const std::any&, int kind, auto, auto) {
            calls.push_back("refresh " + std::to_string(kind));
        });
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.message); });
    }
    // The handlers capture this and the ApiService instance outlives the fixture, so they are
    // cleared first. The locator and the hub are emptied after the runtime has gone down, but
    // still before the registered members are destroyed.
    void TearDown() override {
        ApiService& api = ApiService::Instance();
        api.set_UseInventoryItemHandler(nullptr);
        api.set_OpenChestWithKeyHandler(nullptr);
        api.set_ReleaseChestHandler(nullptr);
        api.set_RefreshInventoryThenWalletHandler(nullptr);
        SystemDialog::Reset();
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }

    void SetGems(int gems) { wallet->get_Balances().set_Item(Wallet::kCode1, gems); }
    // The number of uses governs how many slots the screen unlocks; the item id is what marks the
    // stack as the slot stack.
    void AddSlotStack(int uses) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = InventorySlotsView::kSlotItemId;
        auto stack = std::make_shared<StackableItem>();
        stack->Init("slots", uses, {}, definition);
        inventory->Add(stack);
    }
    // The id "b" gives the item id "key_b" and the name "Key b". SlotId is matched against a
    // chest's level when looking for a key that fits. A key with 0 uses is still added, which one
    // key case depends on.
    std::shared_ptr<ConsumableItem> AddKey(const std::string& id, int slotId, int uses) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = "key_" + id;
        definition->DisplayName = "Key " + id;
        auto key = std::make_shared<ConsumableItem>();
        key->Init(id, uses, {}, definition);
        key->SlotId = slotId;
        inventory->Add(key);
        return key;
    }
    // A chest of `minutes`, level 2, started `elapsed` seconds ago; every wait is paid by the speed-up offer.
    static std::shared_ptr<ChestItemModel> Chest(const std::string& id, int minutes, int elapsed) {
        auto definition = std::make_shared<ChestItemDef>();
        definition->ItemId = "chest";
        definition->DisplayName = "Wooden chest";
        definition->DurationMinutes = minutes;
        definition->Level = 2;
        // The single tier's limit lies above the longest chest here, 1502 minutes or 90120
        // seconds, so no chest falls outside it.
        definition->Tiers = {ChestTier{100000, kSpeedUpId}};
        auto record = std::make_shared<TimedActivity>();
        // The start is moved into the past instead of the clock being moved forward: 60 minutes
        // with 60 seconds elapsed leaves 59 minutes, and 3600 elapsed leaves nothing.
        record->Init(id, UnixTime::Now() - std::chrono::seconds(elapsed), {}, definition);
        return std::make_shared<ChestItemModel>(record);
    }
    Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) const {
        Ref<GameObject> child = GameObject::Create(name);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }
    template <class T>
    Ref<T> Widget(const Ref<GameObject>& parent, const std::string& name) const {
        return Child(parent, name)->AddComponent<T>();
    }
    // A slot item view bound to one slot, with its texts.
    Ref<ChestSlotItemView> SlotView(ChestSlotEntry slot) {
        Ref<GameObject> object = GameObject::Create("Slot");
        Ref<ChestSlotItemView> view = object->AddComponent<ChestSlotItemView>();
        // Every root is filled, since ShownStates dereferences each of them without a null check.
        for (std::size_t i = 0; i < view->StateRoots.size(); ++i)
            view->StateRoots[i] = Child(object, "State");
        view->TimerText = Widget<platform::Text>(object, "Timer");
        view->SpeedUpPriceText = Widget<platform::Text>(object, "SpeedUp");
        view->SlotPriceText = Widget<platform::Text>(object, "SlotPrice");
        // The view is handed a raw pointer, so the fixture keeps the data alive. Holding it by
        // unique_ptr keeps its address stable when the vector grows with a further slot.
        slotData.push_back(std::make_unique<ChestSlotData>(std::move(slot), context));
        view->SetData(slotData.back().get());
        view->OnDataChanged();  // as the list does after SetData
        return view;
    }
    Ref<ChestDetailPanel> Panel() {
        Ref<GameObject> object = GameObject::Create("ChestDetail");
        Ref<ChestDetailPanel> panel = object->AddComponent<ChestDetailPanel>();
        panel->KeyCountText = Widget<platform::Text>(object, "KeyCount");
        panel->KeyButton = Widget<platform::Button>(object, "KeyButton");
        panel->LevelText = Widget<platform::Text>(object, "Level");
        panel->SecondLevelText = Widget<platform::Text>(object, "Level2");
        panel->NameText = Widget<platform::Text>(object, "Name");
        panel->Context = context;
        return panel;
    }
    // Returns the indexes of all active roots. Comparing with a one-element list thus checks both
    // that the right root is on and that the others are off.
    std::vector<int> ShownStates(const ChestSlotItemView& view) const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < view.StateRoots.size(); ++i)
            if (view.StateRoots[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // An empty text covers no dialog, several dialogs, or one that is not a MessageDialog. A
    // matching title therefore also proves that exactly one dialog is open.
    std::string ConfirmTitle() const {
        if (stack->OpenDialogs().size() != 1) return "";
        auto* dialog = dynamic_cast<MessageDialog*>(stack->OpenDialogs().front().get());
        return dialog ? dialog->TitleText->text() : "";
    }
    // Picks out one kind of event in queue order and parses its payload. A payload that is not
    // valid JSON makes parse throw, which fails the test.
    std::vector<nlohmann::json> Reports(const char* eventName) const {
        std::vector<nlohmann::json> reports;
        for (const auto& r : tracker.Queue)
            if (r->EventName == eventName) reports.push_back(nlohmann::json::parse(r->Payload));
        return reports;
    }
    std::vector<nlohmann::json> ChestReports() const { return Reports(ChestItemEvent::kEventName); }

    Ref<ViewStackManager> stack;
    NoBalances balances;
    RecordingStore store;
    AnalyticsTracker tracker;
    std::optional<AnalyticsTestServices> analytics;
    std::unique_ptr<Wallet> wallet;
    std::shared_ptr<InventoryIndex> inventory;
    UserDataStore userData;
    InventoryContext context;
    std::vector<std::unique_ptr<ChestSlotData>> slotData;
    std::vector<std::string> calls;
    std::vector<std::string> boxes;
};

// -- The screen. --

class InventorySlotsViewTest : public InventoryScreenTest {
protected:
    // The areas, lists, panel and context are all assigned before Initialize runs, and the slot
    // count follows it. With four slots, States returns four numbers.
    InventorySlotsViewTest() {
        Ref<GameObject> object = GameObject::Create("Inventory");
        screen = object->AddComponent<InventorySlotsView>();
        screen->MainArea = Child(object, "Main");
        screen->OverlayArea = Child(object, "Overlay");
        screen->KeyTotalText = Widget<platform::Text>(object, "KeyTotal");
        screen->SlotList = List<ChestSlotItemView>(object, "Slots");
        screen->KeyList = List<KeyItemView>(object, "Keys");
        screen->DetailPanel = Panel();
        screen->Context = context;
        screen->Initialize();
        screen->set_SlotCount(4);
        // The lambda captures this and is never removed singly; the hub cleanup in TearDown drops
        // it.
        MessageHub::AddListener<int>(InventorySlotsView::kScreenEvent,
                                     [this](const int& id) { entered.push_back(id); });
    }
    template <class T>
    Ref<UIListView<T>> List(const Ref<GameObject>& parent, const std::string& name) {
        Ref<GameObject> prototype = GameObject::Create(name + "Item");
        prototype->AddComponent<platform::CanvasGroup>();
        Ref<T> itemTemplate = prototype->AddComponent<T>();
        Ref<GameObject> view = Child(parent, name);
        Ref<UIListView<T>> list = view->AddComponent<UIListView<T>>();
        Ref<GameObject> content = Child(view, "Content");
        content->AddComponent<platform::VerticalLayoutGroup>();
        list->ContentParent = &content->transform();
        list->SetTemplate(itemTemplate);
        list->Setup();
        return list;
    }
    // Lists the states in slot order, so the position in the result is the slot index.
    std::vector<int> States() const {
        std::vector<int> states;
        for (const auto& item : screen->SlotList->Items()) states.push_back(item->State());
        return states;
    }

    Ref<InventorySlotsView> screen;
    std::vector<int> entered;
};

TEST_F(InventorySlotsViewTest, EnteringPlacesTheChestsAndHandsTheOneWithoutASlotBack) {
    // With three uses the first two slots take the running and the ready chest, shown as 3 and 4,
    // the third slot shows 1 and the last 0. That leaves no place for the third chest.
    AddSlotStack(3);
    AddKey("k1", 2, 2);
    AddKey("k2", 3, 3);
    userData.Chests.Add(Chest("running", 60, 60));
    // 60 minutes are 3600 seconds, so this chest's time is exactly up. The boundary counts as
    // ready.
    userData.Chests.Add(Chest("ready", 60, 3600));
    userData.Chests.Add(Chest("third", 60, 0));

    screen->OnEnter(true);
    EXPECT_EQ(entered, (std::vector<int>{InventorySlotsView::kScreenId}));
    EXPECT_EQ(States(), (std::vector<int>{3, 4, 1, 0}));
    // The release is sent before the refresh, and one refresh follows for the whole pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"release third", "refresh 1"}));
    EXPECT_EQ(screen->KeyList->get_Count(), 2);
    // The total adds up uses, 2 + 3, while the list count above is the number of key stacks.
    EXPECT_EQ(screen->KeyTotalText->text(), "5");
    EXPECT_FALSE(screen->KeyList->gameObject().activeSelf());
    EXPECT_TRUE(screen->SlotList->gameObject().activeSelf());
    EXPECT_EQ(screen->Mode(), 0);
    EXPECT_TRUE(screen->MainArea->activeSelf());
    EXPECT_FALSE(screen->OverlayArea->activeSelf());
}

TEST_F(InventorySlotsViewTest, WithoutASlotStackNoSlotIsOpenAndOneErrorIsLogged) {
    userData.Chests.Add(Chest("a", 60, 0));
    // Capturing starts after the setup, so the single error counted comes from Refresh.
    platform::testing::LogCapture logs;
    screen->Refresh();
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    // A chest that finds no open slot is still handed back and the inventory refreshed, just as
    // when the slots are full.
    EXPECT_EQ(calls, (std::vector<std::string>{"release a", "refresh 1"}));
}

TEST_F(InventorySlotsViewTest, SelectingAChestOpensTheDetailPanelAndBackStepsOut) {
    AddSlotStack(2);
    userData.Chests.Add(Chest("running", 60, 60));
    screen->Refresh();
    // The only chest takes the first slot, so item 0 is the one to select.
    screen->SlotList->ItemAt(0)->SelectChest();
    EXPECT_EQ(screen->Mode(), 1);
    EXPECT_TRUE(screen->OverlayArea->activeSelf());
    // Compares shared pointers, so the panel must hold the very model from userData and not an
    // equal copy.
    EXPECT_EQ(screen->DetailPanel->Chest(), userData.Chests[0]);
    EXPECT_EQ(screen->DetailPanel->NameText->text(), "Wooden chest");

    MessageHub::Broadcast<>(InventorySlotsView::kBackEvent);
    EXPECT_EQ(screen->Mode(), 0);
    EXPECT_FALSE(screen->OverlayArea->activeSelf());
    // Back moves down one mode at a time: from 1 it returns to 0, and from 2 it goes to 1, not
    // straight to 0.
    screen->SetMode(2);
    screen->OnBack();
    EXPECT_EQ(screen->Mode(), 1);
}

// -- One slot. --

struct TimerCase {
    const char* name;
    int minutes;
    // In seconds, whereas the duration next to it is in minutes.
    int elapsed;
    const char* text;
};

class ChestSlotTimerTest : public InventoryScreenTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(ChestSlotTimerTest, ShowsHoursMinutesAndSecondsAndTheSpeedUpPrice) {
    const TimerCase& c = GetParam();
    const Ref<ChestSlotItemView> view =
        SlotView({ChestSlotEntry::kRunning, nullptr, Chest("c", c.minutes, c.elapsed)});
    EXPECT_EQ(view->TimerText->text(), c.text);
    EXPECT_EQ(view->SpeedUpPriceText->text(), "20");
    EXPECT_EQ(ShownStates(*view), (std::vector<int>{ChestSlotEntry::kRunning}));
}

// 63 minutes are 3780 seconds; less 55 leaves 3725, which is 1 hour, 2 minutes and 5 seconds. 1502
// minutes are 90120 seconds; less 59 leaves 90061, which is 1 day and 01:01:01, and the day is not
// shown.
INSTANTIATE_TEST_SUITE_P(Timers, ChestSlotTimerTest,
                         ::testing::Values(TimerCase{"hour_minutes_seconds", 63, 55, "01:02:05"},
                                           TimerCase{"day_dropped", 1502, 59, "01:01:01"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryScreenTest, ARunningChestTurnsReadyOnTheFrameItsTimeIsUp) {
    // One minute less 58 seconds leaves 2, short enough for a single long frame to pass.
    const Ref<ChestSlotItemView> view = SlotView({ChestSlotEntry::kRunning, nullptr, Chest("c", 1, 58)});
    EXPECT_EQ(view->TimerText->text(), "00:00:02");
    // The first OnTick comes with time still left and must change nothing.
    view->OnTick();
    EXPECT_EQ(view->State(), ChestSlotEntry::kRunning);
    // One frame of two seconds uses up the rest of the wait; the state changes in the OnTick that
    // follows.
    tick(1, 2.0f);
    view->OnTick();
    EXPECT_EQ(view->State(), ChestSlotEntry::kReady);
    // The new state is written back to the slot data as well, not just shown by the view.
    EXPECT_EQ(slotData.back()->Slot.State, ChestSlotEntry::kReady);
    EXPECT_EQ(ShownStates(*view), (std::vector<int>{ChestSlotEntry::kReady}));

    // A ready chest is opened by using the item itself. That queues one chest report and no item
    // count report, since the latter belongs to a spent key.
    view->OpenChest();
    EXPECT_EQ(calls, (std::vector<std::string>{"use c"}));
    ASSERT_EQ(ChestReports().size(), 1u);
    EXPECT_EQ(ChestReports()[0]["ItemId"], "chest");
    EXPECT_EQ(ChestReports()[0]["Context"], AnalyticsReports::kChestItemContext);
    EXPECT_TRUE(Reports(ItemCountEventB::kEventName).empty()) << "no key was used";
}

TEST_F(InventoryScreenTest, AStateOutsideZeroToFourShowsNoRoot) {
    const Ref<ChestSlotItemView> view = SlotView({ChestSlotEntry::kOpen, nullptr, nullptr});
    EXPECT_EQ(ShownStates(*view), (std::vector<int>{ChestSlotEntry::kOpen}));
    // A number with no root of its own must also turn off the one shown before, leaving the slot
    // blank instead of showing a stale state.
    view->SetState(5);
    EXPECT_TRUE(ShownStates(*view).empty());
}

// The amounts sit around the slot price of 50: above it, equal to it and one below it. Equal still
// pays.
struct PayCase {
    const char* name;
    int gems;
    bool paid;
};

class ChestPaymentTest : public InventoryScreenTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(ChestPaymentTest, BuyingASlotPaysInGemsOrOffersTheStore) {
    SetGems(GetParam().gems);
    AddSlotStack(2);
    // The slot entry is given the stack found in the inventory, so AddSlotStack must have run
    // first or front() would have nothing to return.
    const auto stacks = inventory->GetItemsById<StackableItem>(InventorySlotsView::kSlotItemId);
    const Ref<ChestSlotItemView> view = SlotView({ChestSlotEntry::kBuyable, stacks.front(), nullptr});
    EXPECT_EQ(view->SlotPriceText->text(), "50");
    view->BuySlot();
    // A refused payment opens a dialog, which needs frames to appear before its title can be read.
    tick(2);
    if (GetParam().paid) {
        EXPECT_EQ(store.purchases,
                  (std::vector<std::string>{std::string(InventorySlotsView::kSlotItemId) + "/GM"}));
        EXPECT_EQ(ConfirmTitle(), "");
    } else {
        EXPECT_TRUE(store.purchases.empty());
        EXPECT_EQ(ConfirmTitle(), InventoryActions::kNotEnoughTitle);
    }
}

TEST_P(ChestPaymentTest, OpeningNowPaysTheSpeedUpOfferOrOffersTheStore) {
    // Taking off 30 turns 80, 50 and 49 into 50, 20 and 19, so the same three cases sit above, on
    // and just below the speed-up price.
    SetGems(GetParam().gems - 30);  // the speed-up costs 20, the slot 50
    const Ref<ChestDetailPanel> panel = Panel();
    panel->Show(Chest("c", 60, 0));
    panel->OpenNow();
    tick(2);
    if (GetParam().paid) {
        // Paying leads to the same use call as opening a ready chest, though the full hour is
        // still left on this one.
        EXPECT_EQ(calls, (std::vector<std::string>{"use c"}));
        ASSERT_EQ(ChestReports().size(), 1u);
        EXPECT_EQ(ChestReports()[0]["ItemName"], "Wooden chest");
        EXPECT_EQ(ChestReports()[0]["Quantity"], 1);
    } else {
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(ConfirmTitle(), InventoryActions::kNotEnoughTitle);
    }
}

INSTANTIATE_TEST_SUITE_P(Balances, ChestPaymentTest,
                         ::testing::Values(PayCase{"more", 80, true}, PayCase{"equal", 50, true},
                                           PayCase{"short_by_one", 49, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryScreenTest, AChestWhoseTierNamesNoOfferIsNotPaidForAndLogsAnError) {
    // The list is emptied in place. The chest's tier still names the speed-up offer, but the
    // lookup finds nothing, so there is no price to pay or to be short of.
    userData.StoreItems->clear();
    const Ref<ChestDetailPanel> panel = Panel();
    panel->Show(Chest("c", 60, 0));
    platform::testing::LogCapture logs;
    panel->OpenNow();
    tick(2);
    EXPECT_TRUE(calls.empty());
    // No store dialog either: a missing offer is an error in the data and not a lack of gems.
    EXPECT_EQ(ConfirmTitle(), "");
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
}

// -- The detail panel's keys. --

struct KeyCase {
    const char* name;
    std::vector<std::tuple<std::string, int, int>> keys;  // id, slot id, uses
    std::string count;
    std::string call;  // empty: the error box
};

class ChestKeyTest : public InventoryScreenTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ChestKeyTest, TheKeyOfTheChestsLevelOpensIt) {
    for (const auto& [id, slot, uses] : GetParam().keys) AddKey(id, slot, uses);
    const Ref<ChestDetailPanel> panel = Panel();
    panel->Show(Chest("c", 60, 0));
    EXPECT_EQ(panel->KeyCountText->text(), GetParam().count);
    // The button can be pressed only while at least one fitting key use is left.
    EXPECT_EQ(panel->KeyButton->interactable(), GetParam().count != "0");
    EXPECT_EQ(panel->LevelText->text(), "Lv.2");
    EXPECT_EQ(panel->SecondLevelText->text(), "Lv.2");
    // Called directly and not through the button, so the cases without a fitting key also reach
    // the method. They must end in the error box and send nothing.
    panel->OpenWithKey();
    if (GetParam().call.empty()) {
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(boxes, (std::vector<std::string>{SystemDialog::kErrorMessage}));
    } else {
        EXPECT_EQ(calls, (std::vector<std::string>{GetParam().call}));
        EXPECT_TRUE(boxes.empty());
        // The chest, then the key it took.
        ASSERT_EQ(tracker.Queue.size(), 2u);
        EXPECT_EQ(tracker.Queue[0]->EventName, ChestItemEvent::kEventName);
        EXPECT_EQ(tracker.Queue[1]->EventName, ItemCountEventB::kEventName);
        // In both cases that succeed, b is the key that fits, so one id serves for either.
        EXPECT_EQ(nlohmann::json::parse(tracker.Queue[1]->Payload)["ItemId"], "key_b");
    }
}

// The chest has level 2. In "matching", key a has slot id 1 and is ignored, so the count is b's 3
// uses. In "used_up_first", a fits but has 0 uses, so the count is 0 + 1 and the search must go on
// to b instead of stopping at the first fit.
INSTANTIATE_TEST_SUITE_P(Keys, ChestKeyTest,
                         ::testing::Values(KeyCase{"matching", {{"a", 1, 4}, {"b", 2, 3}}, "3", "key c b"},
                                           KeyCase{"other_level", {{"a", 1, 4}}, "0", ""},
                                           KeyCase{
                                               "used_up_first", {{"a", 2, 0}, {"b", 2, 1}}, "1", "key c b"},
                                           KeyCase{"none", {}, "0", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryScreenTest, ARewardNoticeCallsBackWithinSetup) {
    Ref<GameObject> object = GameObject::Create("Notice");
    const Ref<RewardNoticePanel> panel = object->AddComponent<RewardNoticePanel>();
    panel->AmountText = Widget<platform::Text>(object, "Amount");
    int done = 0;
    // The callback has run by the time Setup returns, with no frame in between, so a caller must
    // be ready for it during the call itself.
    panel->Setup("key_icon", 1, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->AmountText->text(), "x1");
    EXPECT_EQ(panel->get_IconName(), "key_icon");
}

}  // namespace
