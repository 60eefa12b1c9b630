#include "game/battle/versus/online_battle_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "game/battle/cpu_ai_data_service.h"
#include "game/battle/game_manager.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/battle/versus_notify_record.h"
#include "game/battle/versus_session_record.h"
#include "game/battle/versus_text_record.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/data/profile_state.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/global_overlay.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class OnlineBattleStartTest : public platform::testing::RuntimeTest {
protected:
    OnlineBattleStartTest() {
        // The sink takes the AI tables and drops them, so starting a battle needs no engine to
        // receive them.
        CpuAiDataService::SetTableSink([](std::string_view, std::string_view, std::string_view) {});
        // Loading the scene by this name runs the builder, which creates the controller that the
        // ready callback needs.
        platform::SceneManager::RegisterScene("Battle", [] {
            platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        });
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The battle scene comes through the scene transition service.
        ServiceLocator::Register<SceneTransitionService>(
            manager->gameObject().AddComponent<SceneTransitionService>());
        ServiceLocator::Register<GameManager>(manager);
        screen = platform::GameObject::Create("Online")->AddComponent<OnlineMatchScreen>();
        screen->MatchState = std::make_shared<ProfileState>();
        screen->Unit = std::make_shared<OwnedUnitModel>();
        // The unit starts at 120 of 500 HP, so a start that fails to restore full HP is noticed.
        screen->Unit->set_MaxHp(500);
        screen->Unit->set_Hp(120);
    }
    ~OnlineBattleStartTest() override {
        // Both the sink and the locator outlive the fixture, so they are reset here to keep them
        // from reaching the next test.
        CpuAiDataService::SetTableSink(nullptr);
        ServiceLocator::Clear();
    }
    // The coroutine only advances when the runtime ticks. Twenty frames cover the start and the
    // scene load that follows it, and the checks run after the last one.
    void RunToEnd() {
        screen->StartCoroutine(OnlineBattleStart::Run(screen));
        for (int i = 0; i < 20; ++i) runtime->tick(1.0f / 60.0f);
    }

    platform::Ref<GameManager> manager;
    platform::Ref<OnlineMatchScreen> screen;
};

// The flag is consumed by the cancelled run: it must read false afterwards, so that a later start
// is not cancelled too. Neither the screen nor the manager may hold a match.
TEST_F(OnlineBattleStartTest, ACancelledStartBuildsNothingAndClearsTheFlag) {
    screen->CancelStart = true;
    RunToEnd();
    EXPECT_FALSE(screen->CancelStart);
    EXPECT_FALSE(screen->Controllers);
    EXPECT_FALSE(manager->get_PlayerControllers());
}

TEST_F(OnlineBattleStartTest, TheMatchHasTwoOpposedEntriesAndTheLocalFighterAtFullHp) {
    RunToEnd();
    const std::shared_ptr<BattlePlayerControllers> match = screen->Controllers;
    ASSERT_TRUE(match);
    // Screen and manager must share one match object, not two equal ones.
    EXPECT_EQ(manager->get_PlayerControllers(), match);
    ASSERT_EQ(match->Entries.size(), 2u);
    // Each entry refers to the other by plain pointer, while the match owns both, so these links
    // are valid only as long as the match lives.
    EXPECT_EQ(match->Entries[0]->get_Opponent(), match->Entries[1].get());
    EXPECT_EQ(match->Entries[1]->get_Opponent(), match->Entries[0].get());
    EXPECT_EQ(match->Entries[0]->get_Unit(), screen->Unit);
    EXPECT_EQ(match->Entries[1]->get_Unit(), screen->Opponent);
    EXPECT_EQ(match->Entries[1]->get_PlayerIndex(), 1);
    EXPECT_EQ(match->get_RoundTime(), 99.0f);
    // The local unit is the same object the screen holds, so its HP rises from 120 to 500 there as
    // well.
    EXPECT_EQ(screen->Unit->get_Hp(), 500);
    // The placeholder opponent: character 204 at base HP 403, grade 1, variant 0.
    ASSERT_TRUE(screen->Opponent);
    EXPECT_EQ(screen->Opponent->CharacterId, 204);
    EXPECT_EQ(screen->Opponent->get_MaxHp(), 403);
    // The ready callback ran once the battle scene loaded.
    ASSERT_TRUE(manager->get_BattleScene());
    // The screen asks for engine mode 2, which the scene controller keeps as its requested mode.
    EXPECT_EQ(manager->get_BattleScene()->get_RequestedEngineMode(), 2);
    EXPECT_TRUE(screen->BattleStarted);
}

TEST_F(OnlineBattleStartTest, PresetDataDrawsAFixedStageAndOtherwiseANumberedOne) {
    // The random source has a fixed seed, so the forty draws for each setting are the same on
    // every run and the coverage check below cannot fail by chance.
    ServiceLocator::Register(std::make_shared<RandomSource>(11));
    for (const bool preset : {true, false}) {
        SCOPED_TRACE(preset);
        std::set<std::string> allowed;
        if (preset) {
            allowed = {"s000", "s001", "s002"};
        } else {
            for (int r = 1; r <= 8; ++r) allowed.insert("s10" + std::to_string(r));
        }
        std::set<std::string> seen;
        for (int run = 0; run < 40; ++run) {
            // The setting is written again before each run, so every start begins from the same
            // choice.
            screen->MatchState->set_UsesPresetData(preset);
            RunToEnd();
            ASSERT_TRUE(screen->Controllers);
            seen.insert(screen->Controllers->get_StageData());
        }
        // Two checks work together: no stage outside the allowed set may appear, and equal sizes
        // then mean that every allowed one was drawn, three with preset data and eight without.
        for (const std::string& stage : seen) EXPECT_TRUE(allowed.count(stage)) << stage;
        EXPECT_EQ(seen.size(), allowed.size());
    }
}

// The callback is called directly, with the scene set on the manager by hand. Of the three loaded
// panels only the battle panel may stay active, and a panel with an unrelated name has to go off
// like the menu.
TEST_F(OnlineBattleStartTest, TheReadyCallbackAsksForTheOnlineModeAndKeepsOnePanel) {
    const auto views = platform::GameObject::Create("Views")->AddComponent<ViewStackManager>();
    std::vector<platform::Ref<platform::GameObject>> panels;
    for (const char* name : {GameManager::kMenuPanel, GameManager::kBattlePanel, "ShopPanel"}) {
        panels.push_back(platform::GameObject::Create(name));
        views->AddLoadedPanel(*panels.back());
    }
    const auto scene = platform::GameObject::Create("Scene")->AddComponent<BattleSceneController>();
    manager->set_BattleScene(scene);
    OnlineBattleStart::OnBattleReady(screen);
    EXPECT_EQ(scene->get_RequestedEngineMode(), 2);
    EXPECT_TRUE(screen->BattleStarted);
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_TRUE(panels[1]->activeSelf());
    EXPECT_FALSE(panels[2]->activeSelf());
}

}  // namespace

namespace {

// The name becomes the suffix of the test's name, so it must be unique and contain only letters,
// digits or underscores.
struct HandOverCase {
    const char* name;
    bool done;
    bool preset;
};

class OnlineViewHandOverTest : public OnlineBattleStartTest,
                               public ::testing::WithParamInterface<HandOverCase> {};

// When already done, nothing changes: no callback, alpha 0, and all objects still active. With
// preset data the view is shown and its holder goes off, while overlay and battle panel stay on.
// Online it is the reverse: the holder stays on and the other two go off.
TEST_P(OnlineViewHandOverTest, TheBattleViewIsShownOnceHandedOver) {
    const HandOverCase& c = GetParam();
    screen->MatchState->set_UsesPresetData(c.preset);
    const auto views = platform::GameObject::Create("Views")->AddComponent<ViewStackManager>();
    const auto battlePanel = platform::GameObject::Create(GameManager::kBattlePanel);
    views->AddLoadedPanel(*battlePanel);
    const auto overlay = platform::GameObject::Create("Overlay")->AddComponent<GlobalOverlay>();
    const auto overlayPanel = platform::GameObject::Create("OverlayPanel");
    overlayPanel->AddComponent<platform::RectTransform>();
    overlay->BindPanel(overlayPanel);
    const auto holder = platform::GameObject::Create("ViewHolder");
    const auto view = platform::GameObject::Create("BattleView");
    // The view gets a parent of its own because the hand-over switches the parent, not the view
    // object, and the holder's state is what the test reads.
    view->transform().SetParent(&holder->transform(), false);
    screen->BattleView.Object = view;
    screen->BattleView.Group = view->AddComponent<platform::CanvasGroup>();
    // Starting from 0 makes the change to 1 visible, and shows in the done case that the group was
    // left alone.
    screen->BattleView.Group->alpha = 0.0f;
    int shown = 0;
    // Counting the calls, instead of setting a flag, also catches a callback that runs twice.
    screen->BattleView.OnShown = [&] { ++shown; };

    OnlineBattleStart::HandOverView(c.done, *screen);

    EXPECT_EQ(shown, c.done ? 0 : 1);
    EXPECT_EQ(screen->BattleView.Group->alpha, c.done ? 0.0f : 1.0f);
    EXPECT_EQ(holder->activeSelf(), c.done || !c.preset);
    EXPECT_EQ(overlayPanel->activeSelf(), c.done || c.preset);
    EXPECT_EQ(battlePanel->activeSelf(), c.done || c.preset);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnlineViewHandOverTest,
                         ::testing::Values(HandOverCase{"done", true, false},
                                           HandOverCase{"preset", false, true},
                                           HandOverCase{"online", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The index of -1 marks a record that is not tied to any player yet. The check on the other two
// records happens at compile time, so adding a field to either stops the build here.
TEST(VersusClientRecordsTest, AFreshTextRecordIsEmptyAndBelongsToNoIndex) {
    const VersusTextRecord record;
    EXPECT_TRUE(record.Text.empty());
    EXPECT_EQ(record.Index, -1);
    // The other two carry nothing.
    static_assert(std::is_empty_v<VersusSessionRecord> && std::is_empty_v<VersusNotifyRecord>);
}

}  // namespace
