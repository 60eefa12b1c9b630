// The story fight set-up and team picker: the CPU strength from the chapter and node factors, the
// opponent's auto-play preset, which fighters may fight, the power colour, the class counts and a team
// the team service refuses; the shipped set-up panel opened by the story service's battle start and
// tapped through to the battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_service.h"
#include "game/data/chapter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/story_node.h"
#include "game/data/story_node_definition.h"
#include "game/framework/service_locator.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/home/home_types.h"
#include "game/screens/match/match_types.h"
#include "game/screens/story/story_battle_setup_screen.h"
#include "game/screens/story/story_team_picker.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/team_story_fixture.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Sets the two chapter values these tests depend on: the factor enters the CPU strength, and the
// recommended power decides the picker's colour.
std::shared_ptr<StoryChapter> ChapterWith(float factor, int recommendedPower) {
    ChapterRow row;
    row.factor = factor;
    row.recommendedPower = recommendedPower;
    return std::make_shared<StoryChapter>(std::make_shared<ChapterDefinition>(row));
}

// The node value is the node's share of the CPU strength, and the preset is the name looked up
// among the loaded auto-play presets. An empty name is used where no preset should apply.
std::shared_ptr<StoryNode> NodeWith(float strength, const std::string& preset) {
    StoryNodeRow row;
    row.nodeValue = strength;
    row.refA = preset;
    row.valueA = 7;  // action set
    row.valueB = 3;  // management group
    auto node = std::make_shared<StoryNode>(std::make_shared<StoryNodeDefinition>(row));
    // The row itself brings no opponent, and showing the screen works on the opponent's
    // controller, so a blank unit is put in.
    node->Opponent = std::make_shared<OwnedUnitModel>();
    return node;
}

// Whether a fighter may fight is steered by its hit points alone: 100 of 100 can, 0 of 100 cannot.
std::shared_ptr<OwnedUnitModel> Fighter(bool canFight) {
    auto unit = std::make_shared<OwnedUnitModel>();
    unit->set_MaxHp(100);
    unit->set_Hp(canFight ? 100 : 0);
    return unit;
}

// Builds the set-up screen by hand with the views these tests read, without the shipped panel or a
// story service.
class StoryBattleSetupTest : public platform::testing::RuntimeTest {
protected:
    StoryBattleSetupTest() {
        Ref<GameObject> object = GameObject::Create("Setup");
        screen = object->AddComponent<StoryBattleSetupScreen>();
        screen->UnitList = object->AddComponent<UnitListView>();
        screen->PlayerView = GameObject::Create("Detail")->AddComponent<UnitDetailView>();
    }
    Ref<StoryBattleSetupScreen> screen;
};

TEST_F(StoryBattleSetupTest, TheCpuStrengthIsTheClampedProductWithBothOverrides) {
    struct Row {
        float chapter;
        float node;
        float strength;
    };
    // The first row gives 2.0 * 0.8 = 1.6, which is cut to 1. The second gives 0.5 * 0.5 = 0.25,
    // which passes unchanged.
    for (const Row row : {Row{2.0f, 0.8f, 1.0f}, Row{0.5f, 0.5f, 0.25f}}) {
        screen->Chapter = ChapterWith(row.chapter, 0);
        screen->NodeView = NodeWith(row.node, "");
        // Entry 0 is the player and entry 1 the opponent. New entries are made for each row, so
        // strength and overrides from the row before cannot satisfy the checks.
        screen->Match->Entries = {std::make_shared<BattlePlayerEntry>(), std::make_shared<BattlePlayerEntry>()};
        screen->ApplyStoryDifficulty();
        const BattlePlayerEntry& opponent = *screen->Match->Entries[1];
        EXPECT_FLOAT_EQ(opponent.get_CpuStrength(), row.strength);
        EXPECT_EQ(opponent.get_CpuActionSetOverride(), 7);
        EXPECT_EQ(opponent.get_CpuManagementGroupOverride(), 3);
    }
}

TEST_F(StoryBattleSetupTest, OnlyAPresetOfTheNodesNameReplacesTheOpponentsController) {
    Ref<FighterAutoService> service = GameObject::Create("Services")->AddComponent<FighterAutoService>();
    ServiceLocator::Register(service);
    FighterAutoController preset;
    preset.set_DeckId(9);
    // The asset's name becomes the preset's key, and it is this name that a node has to carry.
    platform::TextAsset asset("rival", preset.ToRecordText());
    service->LoadPresets({&asset});

    screen->NodeView = NodeWith(1.0f, "somebody");
    const auto own = std::make_shared<FighterAutoController>();
    // The opponent gets a controller of its own, so the check can compare pointers and see that
    // this very object was left in place.
    screen->NodeView->Opponent->get_AutoController().set_Value(own);
    screen->Show();
    EXPECT_EQ(screen->NodeView->Opponent->get_AutoController().get_Value(), own);
    EXPECT_EQ(screen->get_ApplyCount(), 0);

    screen->NodeView = NodeWith(1.0f, "rival");
    screen->Show();
    // The opponent now refers to the service's preset itself, and the apply count moves from 0 to
    // 1; the earlier node with an unmatched name did not add to it.
    EXPECT_EQ(screen->NodeView->Opponent->get_AutoController().get_Value(),
              service->get_Presets().at("rival"));
    EXPECT_EQ(screen->get_ApplyCount(), 1);
}

TEST_F(StoryBattleSetupTest, WithNoFighterAbleToFightNothingIsShownOrSelectable) {
    // The team comes from a function the screen calls when it is shown, so replacing the function
    // and showing again is enough to refill the list.
    screen->TeamSource = [] { return UnitListView::Members{Fighter(false), Fighter(false)}; };
    screen->NodeView = NodeWith(1.0f, "");
    screen->Show();
    EXPECT_EQ(screen->PlayerView->get_Unit(), nullptr);
    for (const UnitListView::Entry& entry : screen->UnitList->Items) {
        EXPECT_FALSE(entry.Selectable);
        EXPECT_FALSE(entry.Selected);
    }

    // The first fighter is still unfit, so the choice falls on index 1. Index 2 could fight too
    // but is not selected, as the set-up takes one fighter.
    screen->TeamSource = [] { return UnitListView::Members{Fighter(false), Fighter(true), Fighter(true)}; };
    screen->Show();
    EXPECT_EQ(screen->PlayerView->get_Unit(), screen->UnitList->Items[1].Unit);  // the first that can fight
    EXPECT_TRUE(screen->UnitList->Items[1].Selected);
    EXPECT_FALSE(screen->UnitList->Items[2].Selected);
}

// The UI root with the shipped documents, a story service with a one-fighter story team, the starter
// installed and a recording match host.
class StoryBattleStartTest : public platform::testing::RuntimeTest {
protected:
    StoryBattleStartTest() {
        // The restart brings in the shipped resources and comes first, since everything created
        // below belongs to the restarted runtime. The types are registered next, before the UI
        // document that uses them is instantiated.
        restart(testing_ui::WithSampleResources(options()));
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterMatchTypes(registry);
        RegisterHomeTypes(registry);
        RegisterCollectionStoryTypes(registry);
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        // The rarities go in after the store is reset, or the reset would drop them again.
        match_fighters::AddRarities(3);
        const Ref<GameObject> root =
            platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        root->setName("UI");
        story = GameObject::Create("Story")->AddComponent<StoryService>();
        ServiceLocator::Register(story.get());
        ServiceLocator::Register(host);
        members = {match_fighters::Member(1, 1, "Striker")};
        // The team service is given a pointer to the member list, and the story service a pointer
        // to the team service. Both are fixture fields for that reason: they have to outlive the
        // calls made on the story.
        teams.SetTeamMembers(StoryService::kStoryMode, &members);
        story->set_Teams(&teams);
        node->Opponent = match_fighters::Member(2, 3, "Grappler");
        tick(1, kFrame);
    }
    void TearDown() override {
        // The runtime goes down before the locator is cleared. Both happen before the fixture's
        // fields are destroyed, among them the host that was registered from here.
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    // Runs three frames so that a requested panel can open, then looks it up by name. The result
    // is null when no such panel is there, which the test without a starter relies on.
    Ref<StoryBattleSetupScreen> OpenedScreen() {
        tick(3, kFrame);
        platform::GameObject* panel =
            ViewStackManager::Instance()->FindPanel(StoryBattleSetupScreen::kPanelName);
        return panel ? panel->GetComponent<StoryBattleSetupScreen>() : nullptr;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    Ref<StoryService> story;
    TeamService teams;
    UnitListView::Members members;
    preview_fakes::RecordingMatchHost host;
    std::shared_ptr<StoryNode> node = NodeWith(0.5f, "");
    // The driver advances the game through this callback, one frame of a sixtieth of a second at a
    // time.
    platform::UiDriver driver{[this] { tick(1, kFrame); }};
};

TEST_F(StoryBattleStartTest, TheNodesBattleOpensTheSetUpAndItsTapsStartTheStoryMatchOnce) {
    // Gives the story service its battle starter. Without this step StartBattle logs a message and
    // opens nothing, as the next test shows.
    StoryBattleSetupScreen::Install(*story);
    const std::shared_ptr<StoryChapter> chapter = ChapterWith(1.5f, 0);
    story->set_CurrentChapter(chapter);
    // The node keeps a plain pointer to its chapter, so the local shared pointer above has to stay
    // alive for the whole test.
    node->Chapter = chapter.get();
    int started = 0;
    story->StartBattle([&] { ++started; }, node);
    const Ref<StoryBattleSetupScreen> screen = OpenedScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->get_Chapter(), chapter);
    EXPECT_TRUE(ViewStackManager::Instance()->IsShown(StoryBattleSetupScreen::kPanelName));
    EXPECT_EQ(screen->get_NodeView(), node);
    ASSERT_TRUE(screen->OpponentView && screen->PlayerView);
    EXPECT_EQ(screen->OpponentView->get_UnitModel(), node->Opponent);
    // The story team's first fighter able to fight is shown and chosen.
    EXPECT_EQ(screen->PlayerView->get_UnitModel(), members[0]);
    EXPECT_EQ(screen->PlayerUnit, members[0]);
    // Opening the set-up does not count as a start. The callback runs once the match has gone to
    // the host.
    EXPECT_EQ(started, 0);

    // The start button leads to the team list dialog and not straight to the fight; it takes the
    // tap on the dialog's button to start the match. The frames between the taps let the dialog
    // open.
    ASSERT_EQ(driver.Tap("StoryBattleSetup/StartButton").ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(driver.Tap("TeamListDialog/FightButton").ToString(), "done");
    tick(3, kFrame);
    // The full list of calls is compared, so a second start or any other recorded call would fail
    // here.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"start 00"}));
    ASSERT_EQ(host.started.size(), 1u);
    const std::shared_ptr<BattlePlayerControllers>& match = host.started[0];
    ASSERT_TRUE(match);
    EXPECT_EQ(match->get_StoryNode(), node);
    EXPECT_EQ(match->get_MatchType(), 0);
    ASSERT_EQ(match->Entries.size(), 2u);
    EXPECT_EQ(match->Entries[0]->get_Unit(), members[0]);
    EXPECT_EQ(match->Entries[1]->get_Unit(), node->Opponent);
    EXPECT_FLOAT_EQ(match->Entries[1]->get_CpuStrength(), 0.75f);  // chapter 1.5 times node 0.5
    EXPECT_EQ(started, 1);
}

TEST_F(StoryBattleStartTest, WithoutTheStarterNothingOpens) {
    int started = 0;
    {
        // The capture is limited to this block and ends before the frames that look for a panel
        // are run.
        platform::testing::LogCapture log;
        story->StartBattle([&] { ++started; }, node);
        EXPECT_TRUE(log.contains(StoryService::kNoBattleStarter));
    }
    EXPECT_FALSE(OpenedScreen());
    EXPECT_EQ(started, 0);
}

// Builds the picker with one graphic per class and two clearly different power colours, so a
// colour check cannot pass by accident.
class StoryTeamPickerTest : public platform::testing::RuntimeTest {
protected:
    StoryTeamPickerTest() {
        SystemDialog::Reset();
        // The empty recorder takes the dialogs the picker raises, so a refused team needs no
        // dialog panel in this fixture.
        SystemDialog::SetRecorder([](const SystemDialog::Box&) {});
        Ref<GameObject> object = GameObject::Create("Picker");
        picker = object->AddComponent<StoryTeamPicker>();
        picker->TeamList = object->AddComponent<UnitListView>();
        picker->PowerGraphic = object->AddComponent<platform::Graphic>();
        picker->WeakColor = {1.0f, 0.0f, 0.0f, 1.0f};
        picker->StrongColor = {0.0f, 1.0f, 0.0f, 1.0f};
        for (auto& graphic : picker->ClassGraphics)
            graphic = GameObject::Create("Class")->AddComponent<platform::Graphic>();
    }
    ~StoryTeamPickerTest() override { SystemDialog::Reset(); }
    Ref<StoryTeamPicker> picker;
};

TEST_F(StoryTeamPickerTest, APowerEqualToTheRecommendedOneTakesTheFirstColour) {
    picker->TeamList->Fill({Fighter(true)}, nullptr);
    picker->TeamList->Items[0].Selected = true;
    // The team's power is taken from the same function the game uses, so the test holds whatever
    // the formula gives for this fighter.
    const int team = OwnedUnitModel::GetTeamPower(picker->TeamList->SelectedUnits());
    struct Row {
        int recommended;
        bool strong;
    };
    // The strong colour needs a power above the recommended one. Equal power and one point too
    // little both give the weak colour; one point more than recommended gives the strong one.
    for (const Row row : {Row{team, false}, Row{team + 1, false}, Row{team - 1, true}}) {
        picker->Chapter = ChapterWith(1.0f, row.recommended);
        picker->RefreshPower();
        EXPECT_EQ(picker->PowerGraphic->color(), row.strong ? picker->StrongColor : picker->WeakColor)
            << row.recommended;
    }
}

TEST_F(StoryTeamPickerTest, AClassWithoutOpponentsIsGrey) {
    // The chapter is made without nodes, so no class has an opponent and every graphic has to turn
    // grey.
    picker->Chapter = ChapterWith(1.0f, 0);
    picker->RefreshChapter();
    for (const auto& graphic : picker->ClassGraphics)
        EXPECT_EQ(graphic->color(), StoryTeamPicker::kNoOpponentColor);
}

TEST_F(StoryTeamPickerTest, ATeamTheTeamServiceRefusesSendsNoServerCall) {
    TeamService teams;
    ServiceLocator::Register(&teams);
    AnsweringTransport transport;
    ServerApiFacade facade;
    // The facade is given a transport that keeps what is sent. An empty list then means the picker
    // stopped at the refusal, before any call to the server.
    facade.Transport = &transport;
    ServiceLocator::Register(&facade);
    picker->TeamList->Fill({Fighter(false)}, nullptr);  // cannot fight: refused
    picker->TeamList->Items[0].Selected = true;
    picker->StartChapter(nullptr, nullptr);
    EXPECT_TRUE(transport.sent.empty());
    // The locator holds pointers to locals of this test, so it is cleared before they go out of
    // scope. The check above is an EXPECT, which does not leave the test early, so this line is
    // reached even when it fails.
    ServiceLocator::Clear();
}

}  // namespace
