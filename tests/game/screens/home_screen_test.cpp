// The home screen: its static panel openers, the back action and the header's modes.
#include "game/screens/home/home_screen_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/live_event_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/battle/game_manager.h"
#include "game/data/fighter_definition.h"
#include "game/data/live_event_definition.h"
#include "game/data/live_event_model.h"
#include "game/data/master_data_store.h"
#include "game/data/rarity_definition.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/home/fighter_showcase_view.h"
#include "game/screens/home/home_screen_model.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/services/fighter_preview_service.h"
#include "tests/game/services/preview_fakes.h"
#include "game/ui/message_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "platform/core/quit_request.h"
#include "platform/core/type_registry.h"
#include "tests/game/data/server_date_text.h"
#include "tests/game/ui/dialog_root.h"
#include "game/ui/dialog_base.h"
#include "game/ui/home/home_header_view.h"
#include "game/ui/home/home_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The hub is static and outlives a test, while OnBack is registered with a raw pointer to this
// fixture. Cleanup therefore runs at both ends: a test starts with no listeners, and none is left
// pointing at a destroyed fixture.
class HomeScreenTest : public platform::testing::RuntimeTest {
protected:
    HomeScreenTest() {
        MessageHub::Cleanup();
        stack = ViewStackManager::Instance();
        // Both panels are loaded but inactive, so a panel that IsShown reports was shown by the
        // test itself or by the opener under test.
        for (const char* name : {HomeNames::kPanel2, HomeNames::kPanel4}) {
            const Ref<GameObject> panel = GameObject::Create(name);
            panel->SetActive(false);
            stack->AddLoadedPanel(*panel);
        }
    }
    ~HomeScreenTest() override { MessageHub::Cleanup(); }

    // Attaches a bare DialogBase straight to the stack, with no prefab or message content. Each
    // call adds one entry to OpenDialogs, which is what the tests count.
    Ref<DialogBase> OpenDialog() {
        const Ref<GameObject> object = GameObject::Create("Dialog");
        const Ref<DialogBase> dialog = object->AddComponent<DialogBase>();
        stack->AttachDialog(object.get(), nullptr);
        return dialog;
    }
public:
    // Public because a TEST_F body belongs to a derived class, and C++ lets a derived class form a
    // pointer to a protected member only through its own name, not as &HomeScreenTest::OnBack.
    void OnBack() { ++backs; }

protected:
    Ref<ViewStackManager> stack;
    int backs = 0;
};

TEST_F(HomeScreenTest, OpeningAShownPanelClosesNoDialogAndOpeningAnotherClosesThem) {
    // Panel 4 is shown by hand, not through its opener, so that no opener has run before the
    // dialog is attached.
    stack->FindPanel(HomeNames::kPanel4)->SetActive(true);
    const Ref<DialogBase> dialog = OpenDialog();
    HomeScreenController::OpenPanel4();
    EXPECT_EQ(stack->OpenDialogs().size(), 1u);
    EXPECT_TRUE(stack->IsShown(HomeNames::kPanel4));

    // Moving to a panel that is not yet shown does three things at once: the dialog goes, panel 2
    // appears and panel 4 is hidden.
    HomeScreenController::OpenPanel2();
    EXPECT_TRUE(stack->OpenDialogs().empty());
    EXPECT_TRUE(stack->IsShown(HomeNames::kPanel2));
    EXPECT_FALSE(stack->IsShown(HomeNames::kPanel4));
}

// One back does one thing. While dialogs are open it closes them and the listener stays at 0; the
// next back finds none and broadcasts, giving 1. With BackEnabled off it does neither.
TEST_F(HomeScreenTest, BackClosesAnOpenDialogOnlyThenBroadcastsToItsListeners) {
    MessageHub::AddListener<>(HomeNames::kBackEvent, {this, &HomeScreenTest::OnBack});
    // Two dialogs, so that one back is seen to close them all and not just the topmost.
    OpenDialog();
    OpenDialog();
    HomeScreenController::HandleBack();
    EXPECT_TRUE(stack->OpenDialogs().empty());
    EXPECT_EQ(backs, 0);
    HomeScreenController::HandleBack();
    EXPECT_EQ(backs, 1);

    // The switch is checked ahead of both steps: the dialog stays open and the count stays at 1.
    stack->set_BackEnabled(false);
    OpenDialog();
    HomeScreenController::HandleBack();
    EXPECT_EQ(stack->OpenDialogs().size(), 1u);
    EXPECT_EQ(backs, 1);
    // Switched back on because the stack comes from a shared Instance() and not from this fixture.
    stack->set_BackEnabled(true);
}

TEST_F(HomeScreenTest, BackWithoutListenersDoesNothing) {
    EXPECT_EQ(MessageHub::GetListenerCount(HomeNames::kBackEvent), 0);
    HomeScreenController::HandleBack();
    // CloseDialogs reports whether there was anything to close, so with an empty stack it returns
    // false.
    EXPECT_FALSE(HomeScreenController::CloseDialogs());
    EXPECT_EQ(backs, 0);
}

TEST_F(HomeScreenTest, SetModeSwitchesTheHeaderObjectsAndKeepsTheInverse) {
    const Ref<GameObject> home = GameObject::Create("Home");
    // The header is added before the controller on the same object, and the controller must end up
    // holding that very component.
    const Ref<HomeHeaderView> header = home->AddComponent<HomeHeaderView>();
    // SetMode switches these objects by index, so each slot needs a real object before the first
    // call.
    for (auto& object : header->ModeObjects) object = GameObject::Create("Mode");
    const Ref<HomeScreenController> controller = home->AddComponent<HomeScreenController>();
    ASSERT_EQ(controller->get_Header(), header.get());

    // True turns on the odd indexes and turns off the even ones, while the context stores the
    // opposite value: SetMode(true) leaves Context->Mode false, and SetMode(false) leaves it true.
    controller->SetMode(true);
    EXPECT_FALSE(header->ModeObjects[0]->activeSelf());
    EXPECT_TRUE(header->ModeObjects[1]->activeSelf());
    EXPECT_FALSE(header->ModeObjects[2]->activeSelf());
    EXPECT_TRUE(header->ModeObjects[3]->activeSelf());
    EXPECT_FALSE(controller->get_Context()->Mode);
    controller->SetMode(false);
    EXPECT_TRUE(header->ModeObjects[0]->activeSelf());
    EXPECT_FALSE(header->ModeObjects[1]->activeSelf());
    EXPECT_TRUE(controller->get_Context()->Mode);
}

// Sends nothing; counts the functions asked for.
class RecordingCaller : public CloudScriptCaller {
public:
    // Neither callback is ever invoked, so a request stays unanswered for the whole test. The
    // pointer form of any_cast yields null for another type, so a message that is not an
    // ApiMessage is ignored instead of throwing.
    void Send(const std::any& message, ResultCallback, ApiErrorCallback, RetryPolicy) override {
        if (const auto* call = std::any_cast<ApiMessage>(&message)) functions.push_back(call->get_FunctionName());
    }
    std::vector<std::string> functions;
};

// The row carries its flag as text, hence "true" and "false" and not a bool. Id 2 gets the key
// "fighter2".
std::shared_ptr<FighterDefinition> Fighter(int id, bool playable) {
    FighterRow row;
    row.id = id;
    row.key = "fighter" + std::to_string(id);
    row.isPlayable = playable ? "true" : "false";
    return std::make_shared<FighterDefinition>(row);
}

// The home view entered and left, with the live-event service, the preview service and the dialogs.
class HomeEntryTest : public platform::testing::RuntimeTest {
protected:
    // The order matters. The runtime is restarted first, then the static registries are emptied,
    // and only then are services and objects created, so nothing registered here is wiped again.
    // The view is on the home object before the controller joins it.
    HomeEntryTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterLiveEventTypes(platform::TypeRegistry::instance());
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        SystemDialog::Reset();
        platform::QuitRequest::reset();
        MasterDataStore::ResetInstance();
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        // Of the two fighters only id 2 is playable, which makes the showcase choice predictable.
        MasterDataStore::Instance().Fighters.Set(1, Fighter(1, false));
        MasterDataStore::Instance().Fighters.Set(2, Fighter(2, true));
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        const Ref<GameObject> services = GameObject::Create("Services");
        events = services->AddComponent<LiveEventService>();
        events->Init(caller, teams);
        ServiceLocator::Register(events.get());
        preview = services->AddComponent<FighterPreviewService>();
        // The lambda calls the fixture's own factory through this. Passing the factory by value
        // would record into a copy, and the tests read factory.made.
        preview->set_RecordFactory([this](const std::shared_ptr<OwnedUnitModel>& unit) { return factory(unit); });
        ServiceLocator::Register(preview.get());

        home = GameObject::Create("Home");
        view = home->AddComponent<FighterShowcaseView>();
        view->EventList = GameObject::Create("Events")->AddComponent<LiveEventListView>();
        view->EventList->SetTemplate(GameObject::Create("Card")->AddComponent<LiveEventListItem>());
        view->DetailCard = GameObject::Create("Card")->AddComponent<UnitDetailView>();
        controller = home->AddComponent<HomeScreenController>();
        tick(2);
    }
    // Dialogs and the quit flag are reset while the runtime still exists. The hub, the locator and
    // the master data go after it, so objects destroyed during the runtime's teardown can still
    // reach them.
    void TearDown() override {
        SystemDialog::Reset();
        platform::QuitRequest::reset();
        RuntimeTest::TearDown();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // Null means no dialog, more than one, or a single dialog of another type, so one non-null
    // check proves both the count and the type.
    MessageDialog* OnlyDialog() const {
        if (stack->OpenDialogs().size() != 1) return nullptr;
        return dynamic_cast<MessageDialog*>(stack->OpenDialogs().front().get());
    }
    static void Click(MessageDialog& dialog, std::size_t slot) { dialog.Buttons.at(slot)->Button()->Click(); }
    long StateRequests() const {
        return std::count(caller.functions.begin(), caller.functions.end(), LiveEventService::kEventsFunction);
    }
    // The record and its definition share id 7, and both date texts hold the same current server
    // time.
    std::shared_ptr<LiveEventModel> Event() const {
        LiveEventRow row;
        row.id = 7;
        const std::string now = ServerDateText(UnixTime::Now());
        return std::make_shared<LiveEventModel>(LiveEventRecord{"e", 7, now, now},
                                                std::make_shared<LiveEventDefinition>(row));
    }

    // Caller and teams are declared before the service that was initialised with them. Members are
    // destroyed in reverse order, so both outlive the events reference.
    RecordingCaller caller;
    TeamService teams;
    Ref<ViewStackManager> stack;
    Ref<LiveEventService> events;
    Ref<FighterPreviewService> preview;
    preview_fakes::RecordFactory factory;
    Ref<GameObject> home;
    Ref<FighterShowcaseView> view;
    Ref<HomeScreenController> controller;
};

// Two entries with an exit between them still yield one state request, because the model remains
// initialised. The event is then added to the service and not handed to the controller, so the
// list count of 1 shows that the subscription works.
TEST_F(HomeEntryTest, ASecondEntryFollowsTheLiveEventsOnceAndAsksTheirStateOnce) {
    controller->OnEnter(true);
    controller->OnExit(false);
    controller->OnEnter(true);
    EXPECT_TRUE(controller->get_Model()->Initialized);
    EXPECT_EQ(StateRequests(), 1);
    events->get_Events().Add(Event());
    tick(3);
    EXPECT_EQ(view->EventList->get_Count(), 1);
}

TEST_F(HomeEntryTest, AnEmptyEventListLeavesTheViewsList) {
    controller->OnEnter(true);
    controller->OnEventsChanged({Event()});
    tick(3);
    ASSERT_EQ(view->EventList->get_Count(), 1);
    // An empty update is not passed on to the view: the list still shows the one event from the
    // previous update.
    controller->OnEventsChanged({});
    tick(3);
    EXPECT_EQ(view->EventList->get_Count(), 1);
}

TEST_F(HomeEntryTest, TwoBacksOpenOneConfirmationAndAfterNoTheNextBackOpensItAgain) {
    controller->OnEnter(true);
    MessageHub::Broadcast<>(HomeNames::kBackEvent);
    // The second back arrives before any frame has run, while the first question is still pending,
    // and must not queue another dialog. OnlyDialog would return null for two.
    MessageHub::Broadcast<>(HomeNames::kBackEvent);
    tick(2);
    MessageDialog* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText->text(), HomeScreenController::kQuitTitle);
    // Answering No clears the asked flag and requests no quit, which is what lets the third
    // broadcast open the question again.
    Click(*dialog, MessageDialog::kNo);
    tick();
    EXPECT_FALSE(controller->get_QuitAsked());
    EXPECT_FALSE(platform::QuitRequest::requested());
    EXPECT_TRUE(stack->OpenDialogs().empty());
    MessageHub::Broadcast<>(HomeNames::kBackEvent);
    tick(2);
    EXPECT_NE(OnlyDialog(), nullptr);
}

TEST_F(HomeEntryTest, YesWithoutAGameManagerQuitsAtOnce) {
    controller->OnEnter(true);
    controller->OnBack();
    // No GameManager is registered here, so there is no battle to wait for and the request is set
    // before the call returns.
    controller->OnQuitAnswer(true);
    EXPECT_TRUE(platform::QuitRequest::requested());
}

TEST_F(HomeEntryTest, YesWithAGameManagerEndsTheBattleFirstAndQuitsInTheCompletion) {
    // Home first, so that its preview starts no match on the manager.
    controller->OnEnter(true);
    const Ref<GameManager> manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(manager.get());
    // Set before the listener is added, so that this change is not among the recorded states.
    manager->set_State(GameManager::InBattle);
    std::vector<std::string> seen;
    // Each state is noted together with whether quitting had been requested by then. The expected
    // texts lack " quit", so the request comes only after the change to Idle.
    MessageCallback<std::int32_t> onState = [&](const std::int32_t& state) {
        seen.push_back(std::to_string(state) + (platform::QuitRequest::requested() ? " quit" : ""));
    };
    MessageHub::AddListener<std::int32_t>(GameManager::kStateChangedEvent, onState);
    controller->OnBack();
    controller->OnQuitAnswer(true);
    EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(GameManager::Ending), std::to_string(GameManager::Idle)}));
    EXPECT_TRUE(platform::QuitRequest::requested());
    // The callback refers to the local vector, so it must leave the hub before the vector goes out
    // of scope. It is kept in a variable so the same callback can be named for removal.
    MessageHub::RemoveListener<std::int32_t>(GameManager::kStateChangedEvent, onState);
}

TEST_F(HomeEntryTest, EntryShowsAPlayableFighterWhosePreviewIsPlacedOnceAttached) {
    controller->OnEnter(true);
    ASSERT_NE(controller->get_Model()->ShowcaseUnit, nullptr);
    EXPECT_EQ(controller->get_Model()->ShowcaseUnit->get_FighterId(), 2);
    EXPECT_EQ(view->DetailCard->get_Unit(), controller->get_Model()->ShowcaseUnit);
    // Fatal on failure, because back() on an empty vector is undefined.
    ASSERT_EQ(factory.made.size(), 1u);
    const std::shared_ptr<BattleEntryRecord> record = factory.made.back();
    EXPECT_EQ(record->CameraDistance, FighterShowcaseView::kDefaultDistance);
    EXPECT_EQ(record->CameraAngle, FighterShowcaseView::kDefaultAngle);
    EXPECT_EQ(record->Mode, HomeScreenController::kPreviewMode);
    // The record has its camera values already, but it does not count as current until its entry
    // has a controller.
    EXPECT_EQ(preview->Current(), nullptr);
    // The scene readies the entry: the model spawns and is placed against the anchor.
    record->Entry->SetController(GameObject::Create("Model")->AddComponent<platform::Behaviour>());
    EXPECT_EQ(*factory.log, (std::vector<std::string>{"spawn", "apply", "place again"}));
    EXPECT_EQ(preview->Current(), record);
}

// The exit flag decides the preview's fate: false keeps its one entry for the next visit, true
// removes it. The stack's home callback is dropped even when the preview is kept.
TEST_F(HomeEntryTest, LeavingWithTheFlagReleasesThePreviewAndWithoutKeepsIt) {
    controller->OnEnter(true);
    controller->OnExit(false);
    EXPECT_EQ(preview->get_Entries().size(), 1u);
    EXPECT_FALSE(stack->HomeCallback);
    controller->OnEnter(true);
    controller->OnExit(true);
    EXPECT_TRUE(preview->get_Entries().empty());
}

TEST_F(HomeEntryTest, NoPlayableFighterClearsTheCardAndAsksNoPreview) {
    MasterDataStore::Instance().Fighters.Clear();
    // The card is given a unit beforehand, so a null unit afterwards shows that the entry cleared
    // it and not that it was never set.
    view->DetailCard->SetUnit(std::make_shared<OwnedUnitModel>(Fighter(2, true), 4));
    platform::testing::LogCapture log;
    controller->OnEnter(true);
    EXPECT_EQ(view->DetailCard->get_Unit(), nullptr);
    EXPECT_TRUE(factory.made.empty());
    std::size_t warnings = 0;
    // The comparison adds 1 for each message containing the text, so the total also catches a
    // repeated warning.
    for (const auto& entry : log.entries()) warnings += entry.message.find(HomeScreenController::kNoPlayableFighter) != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
