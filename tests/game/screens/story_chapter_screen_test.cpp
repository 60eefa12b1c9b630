// The story chapter screen: the state without views, the back answers per state, map clicks while a
// node's detail shows, the canvas-group fades and which rewards are handed to the follow-up panel.
#include "game/screens/story/story_chapter_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/backend/reward_summary.h"
#include "game/backend/services/story_progress.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/data/battle_result.h"
#include "game/data/chapter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/data/story_node_definition.h"
#include "game/framework/service_locator.h"
#include "game/screens/fighters/toggle_tab_item.h"
#include "game/screens/live_events/result_follow_up_panel.h"
#include "game/screens/story/story_arc_item_view.h"
#include "game/screens/story/story_chapter_binder.h"
#include "game/screens/story/story_chapter_page.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_team_picker.h"
#include "game/ui/global_overlay.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class StoryChapterScreenTest : public platform::testing::RuntimeTest {
protected:
    // Sets up just the views that the basic tests touch. The chapter panel, the team panel and the
    // map binder stay unassigned, and a test that needs one assigns it itself.
    StoryChapterScreenTest() {
        overlay = GameObject::Create("Overlay")->AddComponent<GlobalOverlay>();
        overlayPanel = GameObject::Create("OverlayPanel");
        overlayPanel->AddComponent<platform::RectTransform>();
        overlay->BindPanel(overlayPanel);
        screen = GameObject::Create("Story")->AddComponent<StoryChapterScreen>();
        screen->nodeDetail = GameObject::Create("Detail");
        screen->chapterListGroup = GameObject::Create("Chapters")->AddComponent<platform::CanvasGroup>();
        screen->activeListGroup = GameObject::Create("Active")->AddComponent<platform::CanvasGroup>();
        screen->followUpPanel = GameObject::Create("FollowUp")->AddComponent<ResultFollowUpPanel>();
        // The callback is in place before the first tick, so a state change made during start-up
        // is counted too. Tests therefore set the counter to 0 before they measure.
        screen->set_StateChanged([this](bool) { ++stateChanges; });
        tick();  // Start
    }

    Ref<GlobalOverlay> overlay;
    Ref<GameObject> overlayPanel;
    Ref<StoryChapterScreen> screen;
    int stateChanges = 0;
};

TEST_F(StoryChapterScreenTest, TheStateWithoutViewsCallsNoStateChangeAndShowsTheOverlayPanel) {
    // The map is the state that hides the overlay panel, so starting from it makes the panel's
    // return under kNoViews visible.
    screen->SetState(StoryChapterScreen::kChapterMap);
    EXPECT_FALSE(overlayPanel->activeSelf());
    stateChanges = 0;
    // The detail is switched on by hand, out of step with the map state. A state change that
    // refreshed the views would switch it off again.
    screen->nodeDetail->SetActive(true);
    screen->SetState(StoryChapterScreen::kNoViews);
    EXPECT_EQ(stateChanges, 0);
    EXPECT_EQ(screen->get_State(), StoryChapterScreen::kNoViews);
    EXPECT_TRUE(overlayPanel->activeSelf());
    EXPECT_TRUE(screen->nodeDetail->activeSelf());  // no view of its own changed
    // Every other state calls it once.
    for (const int state : {0, 1, 2, 3, 5}) {
        stateChanges = 0;
        screen->SetState(state);
        EXPECT_EQ(stateChanges, 1) << state;
        // The overlay panel is hidden on the chapter map and shown in all the other states of this
        // loop.
        EXPECT_EQ(overlayPanel->activeSelf(), state != StoryChapterScreen::kChapterMap) << state;
    }
}

TEST_F(StoryChapterScreenTest, BackGoesOneStepUpAndTheMapHandsItOn) {
    struct Row {
        int from;
        bool handled;
        int to;
    };
    // Handled steps lead 1 to 0, 2 to 1, 4 to 1 and 5 to 3. From 0 and 3 the answer is false and
    // the state stays as it was, which leaves the back action to the caller.
    for (const Row row : {Row{1, true, 0}, Row{2, true, 1}, Row{4, true, 1}, Row{5, true, 3},
                          Row{0, false, 0}, Row{3, false, 3}}) {
        screen->SetState(row.from);
        // Entering a state may already have shown the panel. Hiding it here means that an active
        // panel afterwards can only come from HandleBack.
        overlayPanel->SetActive(false);
        EXPECT_EQ(screen->HandleBack(), row.handled) << row.from;
        EXPECT_EQ(screen->get_State(), row.to) << row.from;
        if (row.from == StoryChapterScreen::kChapterMap) {
            // On the map, back is not handled by the screen, yet it still brings back the overlay
            // panel that the map had hidden.
            EXPECT_TRUE(overlayPanel->activeSelf());
        }
    }
}

TEST_F(StoryChapterScreenTest, AMapNodeClickOpensItsDetailExceptWhileADetailShows) {
    const Ref<StoryNodeView> first = GameObject::Create("First")->AddComponent<StoryNodeView>();
    const Ref<StoryNodeView> second = GameObject::Create("Second")->AddComponent<StoryNodeView>();
    screen->SetState(StoryChapterScreen::kChapterMap);
    // The click stores the view as the detail node and moves the screen from the map to the detail
    // state.
    screen->OnMapNodeClicked(first.get());
    EXPECT_EQ(screen->get_State(), StoryChapterScreen::kNodeDetail);
    EXPECT_TRUE(screen->nodeDetail->activeSelf());
    // The second click arrives while the detail is showing and is ignored, so the detail node is
    // still the first view and not the one clicked last.
    screen->OnMapNodeClicked(second.get());
    EXPECT_EQ(screen->get_DetailNode(), first.get());
}

TEST_F(StoryChapterScreenTest, AFadeTowardsTheGroupsAlphaChangesNothing) {
    platform::CanvasGroup& group = *screen->chapterListGroup;
    group.alpha = 1.0f;
    // A fade-in would set blocksRaycasts to true, so starting from false reveals whether the call
    // did anything. With alpha already at 1, the target of a fade-in, it must return before
    // touching the flag or starting a tween.
    group.blocksRaycasts = false;
    screen->FadeGroup(&group, true);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FALSE(platform::Tween::IsTweening(group.gameObject()));
    // Towards the other end: from the opposite end, over 0.65 s.
    screen->FadeGroup(&group, false);
    EXPECT_FALSE(group.blocksRaycasts);
    // A fade-out starts at full alpha, so right after the call the group is still entirely
    // visible; the tween then takes it to 0.
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    // One tick is 0.25 s, so three are needed: two would give 0.5 s and stop short of the 0.65 s
    // fade.
    tick(3);  // 0.75 s, past the fade
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    screen->FadeGroup(&group, true);
    // The group takes raycasts from the start of the fade-in, while its alpha is still 0, and not
    // just when the fade has finished.
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    tick(3);  // 0.75 s
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

TEST_F(StoryChapterScreenTest, OnlyAWonEndNodeHandsItsRewardsToTheFollowUpPanel) {
    StoryNodeRow row;
    auto end = std::make_shared<StoryNode>(std::make_shared<StoryNodeDefinition>(row));
    auto inner = std::make_shared<StoryNode>(std::make_shared<StoryNodeDefinition>(row));
    // A node without following nodes counts as an end node. The link is a raw pointer, so the
    // shared pointer to the end node has to outlive its use through the inner one.
    inner->FollowingNodes.push_back(end.get());
    struct Case {
        std::shared_ptr<StoryNode> node;
        int winner;
        bool handed;
    };
    // Winner 0 is the win; 1 and -1 both count as not won. The last two cases are won as well, but
    // on a node that has a follow-up and on no node at all, so nothing is handed over.
    for (const Case& c : {Case{end, 0, true}, Case{end, 1, false}, Case{end, -1, false},
                          Case{inner, 0, false}, Case{nullptr, 0, false}}) {
        // The panel is shared by all cases, so what an earlier case handed over is removed first.
        screen->followUpPanel->set_PendingData(nullptr);
        auto result = std::make_shared<BattleResult>(nullptr, BattleResult::Settings{});
        result->set_Winner(c.winner);
        // The hand-over depends on the winner and the node, so both are set before the rewards
        // arrive.
        screen->set_BattleResult(result, c.node);
        const auto rewards = std::make_shared<RewardSummary>();
        screen->set_LastRewards(rewards);
        EXPECT_EQ(screen->followUpPanel->get_PendingData() == rewards, c.handed) << c.winner;
        // Handing over moves the rewards: the screen's own pointer becomes null once the panel has
        // them. In the other cases the screen keeps them.
        EXPECT_EQ(screen->get_LastRewards() == nullptr, c.handed) << c.winner;
    }
}

class StoryChapterScreenServicesTest : public StoryChapterScreenTest {
protected:
    StoryChapterScreenServicesTest() {
        // The service locator and the dialog recorder are shared by the whole process, so they are
        // emptied before this fixture adds its own entries.
        ServiceLocator::Clear();
        SystemDialog::Reset();
        // The recorder captures this fixture, so the destructor must reset it before the fixture
        // is gone. It keeps just the messages, in the order in which the boxes were shown.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { dialogs.push_back(box.message); });
        story = GameObject::Create("StoryService")->AddComponent<StoryService>();
        ServiceLocator::Register(story.get());
    }
    ~StoryChapterScreenServicesTest() override {
        SystemDialog::Reset();
        ServiceLocator::Clear();
    }

    Ref<StoryService> story;
    std::vector<std::string> dialogs;
};

TEST_F(StoryChapterScreenServicesTest, AChosenChapterTurnsItsTiersToggleOn) {
    const Ref<StoryChapterPage> page = GameObject::Create("Page")->AddComponent<StoryChapterPage>();
    page->DetailItem = GameObject::Create("Arc")->AddComponent<StoryArcItemView>();
    for (int tier = 0; tier < StoryNames::kTierCount; ++tier) {
        const Ref<GameObject> object = GameObject::Create("Tier");
        const Ref<ToggleTabItem> toggle = object->AddComponent<ToggleTabItem>();
        toggle->Toggle = object->AddComponent<platform::Toggle>();
        // Index ties a toggle to its tier; here it equals the position in Tiers, so the chapter of
        // tier 2 belongs to Tiers[2].
        toggle->Index = tier;
        page->DetailItem->Tiers.push_back(toggle);
    }
    screen->chapterPanel = page;
    ChapterRow row;
    row.tier = 2;
    // OnChapterChosen takes no argument and reads the current chapter from the story service, so
    // the chapter has to be set before the call.
    story->set_CurrentChapter(std::make_shared<StoryChapter>(std::make_shared<ChapterDefinition>(row)));
    screen->OnChapterChosen();
    EXPECT_TRUE(page->DetailItem->Tiers[2]->Toggle->isOn());
    EXPECT_EQ(screen->get_State(), StoryChapterScreen::kChapterPanel);
}

TEST_F(StoryChapterScreenServicesTest, TheTeamHelpersAndTheBattleStartGoThroughTheStoryService) {
    // No team has been given to the service. The helper then answers with an empty list, and
    // HasNoTeam is true.
    EXPECT_TRUE(StoryChapterScreen::GetTeam().empty());
    EXPECT_TRUE(StoryChapterScreen::HasNoTeam());
    std::shared_ptr<StoryNode> started;
    std::function<void()> running;
    // This starter starts nothing: it stores the node and the callback, so the test itself decides
    // when the battle runs.
    story->set_BattleStarter([&](std::function<void()> done, std::shared_ptr<StoryNode> node) {
        started = std::move(node);
        running = std::move(done);
    });
    const auto node = std::make_shared<StoryNode>();
    int done = 0;
    // StartBattle is static and finds the service through the locator, so it needs no screen
    // instance, only a registered story service.
    StoryChapterScreen::StartBattle([&] { ++done; }, node);
    EXPECT_EQ(started, node);
    EXPECT_EQ(done, 0);  // until the battle runs
    ASSERT_TRUE(running);
    running();
    EXPECT_EQ(done, 1);

    // Without a starter the callback is dropped, so the count stays at 1, and the service logs its
    // message instead of failing silently.
    story->set_BattleStarter(nullptr);
    platform::testing::LogCapture log;
    StoryChapterScreen::StartBattle([&] { ++done; }, node);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.contains(StoryService::kNoBattleStarter));
}

TEST_F(StoryChapterScreenServicesTest, AFailedTeamSaveShowsTheErrorDialogAndStaysOnTheTeamChoice) {
    const Ref<StoryTeamPicker> picker = GameObject::Create("Team")->AddComponent<StoryTeamPicker>();
    screen->teamPanel = picker;
    const auto teams = ServiceLocator::Register(std::make_shared<TeamService>());
    screen->SetState(StoryChapterScreen::kTeamChoice);
    // No server facade is registered: the save fails, the reason is logged and the error box shows.
    platform::testing::LogCapture log;
    screen->SaveTeam();
    // The save is tried twice: the first failure must not block the next attempt, so two boxes are
    // expected. The screen stays on the team choice, where the player can try again.
    screen->SaveTeam();
    EXPECT_EQ(dialogs, (std::vector<std::string>{SystemDialog::kErrorMessage, SystemDialog::kErrorMessage}));
    EXPECT_TRUE(log.contains(StoryNames::kTeamNotFoundMessage));
    EXPECT_EQ(screen->get_State(), StoryChapterScreen::kTeamChoice);
    EXPECT_TRUE(teams);
}

TEST_F(StoryChapterScreenServicesTest, TheDetailsFightStartsTheShownNodesBattleAndThePageThenHasNoViews) {
    const auto chapter = std::make_shared<StoryChapter>(std::make_shared<ChapterDefinition>(ChapterRow{}));
    // Two nodes exist and the view shows the second, so a battle started for the chapter's first
    // node would be noticed.
    chapter->Nodes = {std::make_shared<StoryNode>(), std::make_shared<StoryNode>()};
    screen->mapBinder = GameObject::Create("Binder")->AddComponent<StoryChapterBinder>();
    screen->mapBinder->SetChapter(chapter);
    const Ref<StoryNodeView> view = GameObject::Create("Node")->AddComponent<StoryNodeView>();
    view->SetNode(chapter->Nodes[1]);
    std::shared_ptr<StoryNode> started;
    std::function<void()> running;
    story->set_BattleStarter([&](std::function<void()> done, std::shared_ptr<StoryNode> node) {
        started = std::move(node);
        running = std::move(done);
    });
    screen->StartDetailBattle();  // no node shown: nothing starts
    EXPECT_FALSE(started);
    // The click is what gives the screen a detail node; the battle then starts for the story node
    // of that view.
    screen->OnMapNodeClicked(view.get());
    screen->StartDetailBattle();
    EXPECT_EQ(started, chapter->Nodes[1]);
    // Starting alone does not change the state. The screen leaves the detail when the starter
    // calls back, which here happens with running().
    EXPECT_EQ(screen->get_State(), StoryChapterScreen::kNodeDetail);
    ASSERT_TRUE(running);
    running();
    EXPECT_EQ(screen->get_State(), StoryChapterScreen::kNoViews);
}

TEST_F(StoryChapterScreenServicesTest, AChosenChapterItemFillsTheTeamPanelWithTheStoryTeamAndItsMinimum) {
    const Ref<StoryTeamPicker> picker = GameObject::Create("Team")->AddComponent<StoryTeamPicker>();
    picker->TeamList = picker->gameObject().AddComponent<UnitListView>();
    screen->teamPanel = picker;
    const Ref<StoryNodeItemView> item = GameObject::Create("Item")->AddComponent<StoryNodeItemView>();
    TeamService teams;
    story->set_Teams(&teams);
    struct Case {
        int minimum;
        std::size_t members;
        std::size_t rows;
    };
    // The number of rows is the larger of the minimum and the member count: a minimum of 3 with 1
    // member gives 3 rows, and a minimum of 1 with 2 members gives 2. With neither there are no
    // rows.
    for (const Case c : {Case{0, 0, 0}, Case{3, 1, 3}, Case{1, 2, 2}}) {
        // The minimum comes from the master data, as the one float in the parameter's list, so it
        // has to be stored before the item is chosen.
        MasterDataStore::Instance().GameParameters.Set(
            StoryProgress::kParameterKey,
            std::make_shared<MasterParam<float>>(StoryProgress::kParameterKey,
                                                 std::vector<float>{static_cast<float>(c.minimum)}));
        UnitListView::Members members;
        for (std::size_t i = 0; i < c.members; ++i) members.push_back(std::make_shared<OwnedUnitModel>());
        // A team without members is passed as a null pointer, not as an empty list.
        teams.SetTeamMembers(StoryService::kStoryMode, c.members ? &members : nullptr);
        // The same picker is filled again for each case. Its list must be rebuilt and not
        // extended, as the third case expects 2 rows after the 3 of the second.
        screen->OnChapterItemSelected(*item);
        EXPECT_EQ(screen->get_State(), StoryChapterScreen::kTeamChoice);
        EXPECT_EQ(picker->get_Node(), item);
        ASSERT_EQ(picker->TeamList->Items.size(), c.rows) << c.minimum;
        // The members come first and in their own order. Rows past them are there to reach the
        // minimum and carry a null unit.
        for (std::size_t i = 0; i < c.rows; ++i)
            EXPECT_EQ(picker->TeamList->Items[i].Unit, i < c.members ? members[i] : nullptr) << c.minimum;
    }
    // The parameter was written to the shared store, which this fixture does not reset by itself,
    // so it would otherwise still be there for the next test.
    MasterDataStore::ResetInstance();
}

}  // namespace
