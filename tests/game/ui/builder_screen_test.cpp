// The builder screen and its tab pages, and the battle-mode screen's controller over them: page
// registration, showing and refreshing pages, the page action, the team check of a tab, the back
// action by page and return target, and the forwarded hub events.
#include "game/ui/builder_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/master_data_store.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/animated_panel.h"
#include "game/ui/builder_tab_page.h"
#include "game/ui/service_screen.h"
#include "game/ui/store/store_names.h"
#include "game/ui/system_dialog.h"
#include "game/ui/tab_selector.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// A page view that records what the screen asks of it and answers as scripted.
class RecordingView : public BaseBehaviour, public BuilderView {
public:
    // Kept so that a test can call it as the view would when it takes over the screen or gives it
    // back.
    void SetVisibilityCallback(VisibilityCallback callback) override { visibility = std::move(callback); }
    void Prepare() override { ++prepares; }
    void Activate() override { ++activations; }
    ActionItems GetActionItems() override {
        // A refresh asks for the items, so this count tells how often a page was really refreshed.
        ++itemReads;
        return items;
    }
    // Answers before it returns: an empty actionError means success, other text goes to the error
    // callback.
    void RunPageAction(DoneCallback onSuccess, ErrorCallback onError) override {
        ++actions;
        if (actionError.empty()) {
            if (onSuccess) onSuccess();
        } else if (onError) {
            onError(actionError);
        }
    }
    // Appends instead of overwriting, so binding a view twice shows up as two entries.
    void Bind(UserDataStore* data) override { bound.push_back(data); }
    bool Back() override { return handlesBack; }
    int get_ReturnTarget() const override { return returnTarget; }
    void set_ReturnTarget(int target) override { returnTarget = target; }
    void OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary) override {
        rewards.push_back(summary);
    }
    void OnPageEvent(int value) override { pageEvents.push_back(value); }

    VisibilityCallback visibility;
    ActionItems items;
    std::string actionError;
    bool handlesBack = false;
    int returnTarget = 1;
    int prepares = 0, activations = 0, itemReads = 0, actions = 0;
    std::vector<UserDataStore*> bound;
    std::vector<std::shared_ptr<RewardSummary>> rewards;
    std::vector<int> pageEvents;
};

// Assembles a builder screen by hand: for each page a container with a panel, a recording view and
// a tab page, all under the same index. Setup is left to the tests, so they can change the parts
// first.
class BuilderScreenTest : public platform::testing::RuntimeTest {
protected:
    BuilderScreenTest() {
        MessageHub::Cleanup();
        SystemDialog::Reset();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.title); });
        // Collects the page ids sent over the hub. The listener captures this fixture, so the
        // destructor's Cleanup has to remove it.
        MessageHub::AddListener<std::string>(BuilderTabPage::kPageOpenedEvent,
                                             [this](const std::string& id) { opened.push_back(id); });
        object = GameObject::Create("BattleModeScreen");
        builder = object->AddComponent<BuilderScreen>();
        builder->HeaderObject = GameObject::Create("Header");
        for (int i = 0; i < BuilderScreen::kPageCount; ++i) {
            const Ref<GameObject> container = GameObject::Create("Container" + std::to_string(i));
            builder->ViewContainers[static_cast<std::size_t>(i)] = container;
            panels.push_back(container->AddComponent<AnimatedPanel>());
            const Ref<GameObject> viewObject = GameObject::Create("View" + std::to_string(i));
            views.push_back(viewObject->AddComponent<RecordingView>());
            // The view must be handed over before Setup, which links page i to view i and to the
            // panel of container i.
            builder->SetView(i, views.back());
            const Ref<GameObject> pageObject = GameObject::Create("Page" + std::to_string(i));
            const Ref<BuilderTabPage> page = pageObject->AddComponent<BuilderTabPage>();
            page->PageId = "page" + std::to_string(i);
            page->ActionArea = GameObject::Create("ActionArea");
            page->ItemList = GameObject::Create("Items")->AddComponent<UnitListView>();
            builder->Pages[static_cast<std::size_t>(i)] = page;
        }
    }
    ~BuilderScreenTest() override {
        SystemDialog::Reset();
        MessageHub::Cleanup();
    }
    Ref<BuilderTabPage> Page(int i) const { return builder->Pages[static_cast<std::size_t>(i)]; }

    Ref<GameObject> object;
    Ref<BuilderScreen> builder;
    std::vector<Ref<AnimatedPanel>> panels;
    std::vector<Ref<RecordingView>> views;
    std::vector<std::string> boxes;
    std::vector<std::string> opened;
};

TEST_F(BuilderScreenTest, PagesRegisterInTheOrderTwoOneZeroEachBoundAndPrepared) {
    const auto tabs = std::make_shared<TabSelector>();
    builder->Setup(tabs);
    // Setup registers the pages back to front, so entry 0 of the tab list holds page 2 and entry 2
    // holds page 0. PageOf finds the page again from a tab's content object.
    ASSERT_EQ(tabs->get_Tabs().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(BuilderScreen::PageOf(*tabs->get_Tabs()[i].Content), Page(static_cast<int>(2 - i)).get())
            << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(views[static_cast<std::size_t>(i)]->prepares, 1);
        EXPECT_EQ(Page(i)->get_Content(), views[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(Page(i)->get_Panel(), panels[static_cast<std::size_t>(i)]);
        // A page's root is its view's own game object, so hiding the page means deactivating the
        // view.
        EXPECT_EQ(Page(i)->get_Root().get(), &views[static_cast<std::size_t>(i)]->gameObject());
    }
    // A selection shows its page and hides the two others.
    tabs->SetSelectedIndex(1);
    EXPECT_FALSE(Page(0)->get_Shown());
    EXPECT_TRUE(Page(1)->get_Shown());
    EXPECT_FALSE(Page(2)->get_Shown());
    // Only the page that was opened is announced; hiding the other two sends no event.
    EXPECT_EQ(opened, std::vector<std::string>{"page1"});
}

TEST_F(BuilderScreenTest, ShowingAShownPageActivatesItsViewAgainWithoutASecondHubEvent) {
    builder->Setup(std::make_shared<TabSelector>());
    // The second call finds the page already shown: it activates the view again but sends no
    // event, since the event marks the change from hidden to shown.
    Page(0)->SetShown(true);
    Page(0)->SetShown(true);
    EXPECT_EQ(views[0]->activations, 2);
    EXPECT_EQ(opened, std::vector<std::string>{"page0"});
    // Hiding activates nothing.
    Page(0)->SetShown(false);
    EXPECT_EQ(views[0]->activations, 2);
    EXPECT_FALSE(views[0]->gameObject().activeSelf());
}

TEST_F(BuilderScreenTest, APageWithoutAPanelTogglesOnlyItsRoot) {
    // Cleared before Setup, which takes the panel from the container; afterwards the page would
    // already have it.
    builder->ViewContainers[2] = nullptr;
    builder->Setup(std::make_shared<TabSelector>());
    Page(2)->SetShown(true);
    EXPECT_TRUE(views[2]->gameObject().activeSelf());
    EXPECT_TRUE(Page(2)->get_Shown());
    // Without a panel the root and the shown flag still change, but the view is not activated and
    // the hub stays silent.
    EXPECT_EQ(views[2]->activations, 0);
    EXPECT_TRUE(opened.empty());
    Page(2)->SetShown(false);
    EXPECT_FALSE(views[2]->gameObject().activeSelf());
}

TEST_F(BuilderScreenTest, RefreshShowsTheItemsOnlyWhenTheViewHasSomeAndABusyRefreshOnlyClearsTheFlag) {
    builder->Setup(std::make_shared<TabSelector>());
    const Ref<BuilderTabPage> page = Page(1);
    // The view has no items yet, so both the action area and the list are switched off.
    page->Refresh();
    EXPECT_FALSE(page->ActionArea->activeSelf());
    EXPECT_FALSE(page->ItemList->gameObject().activeSelf());

    views[1]->items = {std::make_shared<OwnedUnitModel>(), std::make_shared<OwnedUnitModel>()};
    // A busy page uses up one refresh merely to clear the flag. The view is not asked, so
    // itemReads stays at 1 from the first refresh and the two new items are not shown yet.
    page->set_Busy(true);
    page->Refresh();
    EXPECT_FALSE(page->get_Busy());
    EXPECT_FALSE(page->ActionArea->activeSelf());
    EXPECT_TRUE(page->ItemList->Items.empty());
    EXPECT_EQ(views[1]->itemReads, 1);

    // The flag is clear now, so this refresh reads the items and fills the list.
    page->Refresh();
    EXPECT_TRUE(page->ActionArea->activeSelf());
    EXPECT_TRUE(page->ItemList->gameObject().activeSelf());
    EXPECT_EQ(page->ItemList->Items.size(), 2u);
    EXPECT_FALSE(page->get_Busy());  // the fill has ended
}

TEST_F(BuilderScreenTest, AFailedPageActionOpensTheErrorDialogAndDoesNotRefresh) {
    builder->Setup(std::make_shared<TabSelector>());
    views[0]->actionError = "the server said no";
    // The argument is the answer to the confirmation: true runs the view's action, false does
    // nothing, as the unchanged count further down shows.
    Page(0)->OnActionConfirmed(true);
    EXPECT_EQ(views[0]->actions, 1);
    // A failed action must not read the items again; the error dialog is the sole result.
    EXPECT_EQ(views[0]->itemReads, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{SystemDialog::kErrorTitle});

    views[0]->actionError.clear();
    Page(0)->OnActionConfirmed(false);
    EXPECT_EQ(views[0]->actions, 1);
    Page(0)->OnActionConfirmed(true);
    EXPECT_EQ(views[0]->itemReads, 1);  // a success refreshes the page
}

TEST_F(BuilderScreenTest, AViewThatShowsTheChromeAgainRefreshesEveryPage) {
    builder->Setup(std::make_shared<TabSelector>());
    // True means that the view takes the whole screen: the header goes and no page is refreshed.
    // False brings the header back and refreshes all three pages, not just the one that called.
    views[2]->visibility(true);
    EXPECT_FALSE(builder->HeaderObject->activeSelf());
    EXPECT_EQ(views[0]->itemReads, 0);
    views[2]->visibility(false);
    EXPECT_TRUE(builder->HeaderObject->activeSelf());
    for (const auto& view : views) EXPECT_EQ(view->itemReads, 1);
}

// The live-event team as the team service keeps it.
class ScriptedTeams : public TeamService {
public:
    // Answers for mode 2 alone; other modes get an empty team, so a check that asks for the wrong
    // mode would fail the tests below.
    Members GetTeam(int mode) override { return mode == 2 ? eventTeam : Members{}; }
    Members eventTeam;
};

// Puts the battle-mode screen on the same object as the builder from the base fixture, with a
// scripted team service, a live-event service in the locator and a home panel on the view stack.
class ServiceScreenTest : public BuilderScreenTest {
protected:
    ServiceScreenTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        stack = ViewStackManager::Instance();
        for (const char* name : {ServiceScreen::kHomeView}) {
            const Ref<GameObject> panel = GameObject::Create(name);
            // The home panel starts hidden, so seeing it shown later proves that a back action
            // opened it.
            panel->SetActive(false);
            stack->AddLoadedPanel(*panel);
        }
        events = GameObject::Create("Services")->AddComponent<LiveEventService>();
        // The service works with the fixture's own caller and teams, so a test changes the
        // live-event team by assigning teams.eventTeam.
        events->Init(caller, teams);
        ServiceLocator::Register<LiveEventService>(events);
        screen = object->AddComponent<ServiceScreen>();
        // Runs after the service is registered. It also creates the tab selector, so the owner can
        // be set only afterwards.
        screen->Start();
        screen->get_Tabs()->set_Owner(&userData);
    }
    ~ServiceScreenTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    void AddUnits(int count) {
        for (int i = 0; i < count; ++i) userData.Units.Add(std::make_shared<OwnedUnitModel>());
    }
    // Gives -1 when no page is selected, which is the mode choice.
    int Selected() const { return screen->get_Tabs()->get_SelectedIndex(); }

    Ref<ViewStackManager> stack;
    CloudScriptCaller caller;
    ScriptedTeams teams;
    UserDataStore userData;
    Ref<LiveEventService> events;
    Ref<ServiceScreen> screen;
};

TEST_F(ServiceScreenTest, TheScreenSetsItsBuilderUpOnceAndBindsThePagesOnTheFirstEnter) {
    // The fixture has already called Start; a second call must not register the pages again, or
    // there would be six tabs.
    screen->Start();
    EXPECT_EQ(screen->get_Tabs()->get_Tabs().size(), 3u);
    screen->OnEnter(true);
    screen->OnEnter(true);
    // Two enters leave one entry per view, so the binding happens on the first enter alone.
    for (const auto& view : views) EXPECT_EQ(view->bound, std::vector<UserDataStore*>{&userData});
}

TEST_F(ServiceScreenTest, WithTheTeamCheckOffEveryTabSelectsItsPageAtOnce) {
    // The selected index is the page number, not the position in the tab list, where the order is
    // reversed.
    for (const int tab : {0, 1, 2}) {
        screen->SelectTab(tab);
        EXPECT_EQ(Selected(), tab);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ServiceScreenTest, WithTheTeamCheckOnAModeIsEnteredOnlyWithATeam) {
    // The check is off unless set here; the test above relies on that.
    builder->TeamCheck = true;
    // With a team the page opens: selection 2, no dialog. Without a team and without units, a
    // dialog says there are too few. With one unit but no team the page stays closed without that
    // dialog, because the player has enough units to build one.
    struct Case {
        bool team;
        int units;
        int selected;
        std::size_t dialogs;
    };
    // The live-event mode needs one fighter.
    for (const Case& row : {Case{true, 0, 2, 0}, Case{false, 0, -1, 1}, Case{false, 1, -1, 0}}) {
        // Clears the selection of the row before; otherwise a refused entry could still read 2.
        screen->get_Tabs()->SetSelectedIndex(-1);
        boxes.clear();
        userData.Units.Clear();
        AddUnits(row.units);
        teams.eventTeam =
            row.team ? TeamService::Members{std::make_shared<OwnedUnitModel>()} : TeamService::Members{};
        screen->SelectLiveEventTab();
        EXPECT_EQ(Selected(), row.selected) << row.team << " " << row.units;
        EXPECT_EQ(boxes.size(), row.dialogs) << row.team << " " << row.units;
        if (row.dialogs) {
            EXPECT_EQ(boxes[0], ServiceScreen::kTooFewTitle);
        }
    }
}

TEST_F(ServiceScreenTest, BackFollowsTheOpenPageAndItsReturnTarget) {
    // No page: home.
    MessageHub::Broadcast<>(StoreNames::kBackEvent);
    // No page is open at this point, so the back event from the hub leads straight home.
    EXPECT_TRUE(stack->IsShown(ServiceScreen::kHomeView));

    // The live-event page handles its own back first.
    stack->Hide(ServiceScreen::kHomeView);
    screen->SelectLiveEventTab();
    // A view that returns true from Back has dealt with it, so the screen leaves the selection
    // alone.
    views[2]->handlesBack = true;
    screen->OnBack();
    EXPECT_EQ(Selected(), 2);
    views[2]->handlesBack = false;

    // Opened from the home card (0): home; from its own tab (1): the mode choice.
    views[2]->returnTarget = 0;
    screen->OnBack();
    EXPECT_TRUE(stack->IsShown(ServiceScreen::kHomeView));
    // Going home does not close the page; it stays selected behind the home view.
    EXPECT_EQ(Selected(), 2);

    stack->Hide(ServiceScreen::kHomeView);
    // Hidden by hand so that the last check can show that going back to the mode choice restores
    // it.
    builder->HeaderObject->SetActive(false);
    screen->SelectLiveEventTab();
    // Selecting the tab overwrites the target of 0 set above with 1, so the next back leads to the
    // mode choice and not home.
    EXPECT_EQ(views[2]->returnTarget, 1);
    screen->OnBack();
    EXPECT_FALSE(stack->IsShown(ServiceScreen::kHomeView));
    EXPECT_EQ(Selected(), -1);
    EXPECT_TRUE(builder->HeaderObject->activeSelf());
}

TEST_F(ServiceScreenTest, OnlyRewardsOfSourceOneReachThePagesAndPageEventsPassTheirSecondValue) {
    // Source 3 is sent first and must be dropped. Exactly one reward, with source 1, then reaches
    // each view.
    for (const int source : {3, 1}) {
        auto summary = std::make_shared<RewardSummary>();
        summary->set_Source(source);
        MessageHub::Broadcast<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, summary);
    }
    for (const auto& view : views) {
        ASSERT_EQ(view->rewards.size(), 1u);
        EXPECT_EQ(view->rewards[0]->get_Source(), 1);
    }
    // The event carries two numbers and the views receive the second: 9, not 4.
    MessageHub::Broadcast<int, int>(ServiceScreen::kPageEvent, 4, 9);
    for (const auto& view : views) EXPECT_EQ(view->pageEvents, std::vector<int>{9});
}

}  // namespace
