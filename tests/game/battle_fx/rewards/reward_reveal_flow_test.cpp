// The reward reveal scene driven by its flow graph document and the default chest's prefab: the chest
// opens on a scripted tap, the items come out one group at a time on taps, an item no prop shows does
// not stall the reveal, and the host gets every listed item. Also the chest's sequence chain and the
// timed items flag on their own.
#include "game/battle_fx/rewards/reward_reveal_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/battle_fx/rewards/chest_sequences.h"
#include "game/battle_fx/rewards/reward_names.h"
#include "game/battle_fx/rewards/reward_prop_spawner.h"
#include "game/battle_fx/rewards/reward_props.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "game/ui/fade_toggle_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/reward_cell_view.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/audio/audio_types.h"
#include "platform/bt/graph_owner.h"
#include "platform/core/core_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/box_collider.h"
#include "platform/render/render_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/battle_fx/rewards/reward_fixtures.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace {

using namespace reward_fixtures;
using platform::GameObject;
using platform::Ref;

// The path has to match the object that BuildScreen creates under the canvas, as the driver finds
// its target by it.
constexpr const char* kTapArea = "Canvas/TapArea";
// An upper bound on waiting, so that a flow graph stuck in another state fails the test instead of
// looping forever.
constexpr int kFrameLimit = 400;

// Sets up a menu screen whose reveal scene is assembled in code, while the flow graph and the
// default chest come from the real resource folder. Tests start a reveal with SetSummary or drive
// the reveal's steps directly, then follow it through the graph's current state.
class RewardRevealFlowTest : public platform::testing::RuntimeTest {
protected:
    RewardRevealFlowTest() {
        // The runtime is restarted with the resource root pointing at the project's data, since
        // the flow graph is loaded by path. It happens before the store is filled and before any
        // object of the screen is created.
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        restart(chosen);
        MasterDataStore::ResetInstance();
        AddRarities(3);
        RegisterRevealTypes();
        BuildScreen();
    }
    ~RewardRevealFlowTest() override { MasterDataStore::ResetInstance(); }

    // Anchors from 0 to 1 with a zero size delta make the rectangle exactly as large as its
    // parent. The image is added when the area should receive taps; without a graphic the
    // rectangle is not a pointer target.
    static Ref<platform::RectTransform> FullScreen(const char* name, platform::Transform& parent, bool hit) {
        const Ref<GameObject> object = GameObject::Create(name);
        const Ref<platform::RectTransform> rect = object->AddComponent<platform::RectTransform>();
        rect->SetParent(&parent, false);
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        if (hit) object->AddComponent<platform::Image>();
        return rect;
    }

    template <class Prop>
    static Ref<RewardProp> PropPrefab(const char* name) {
        // These props have no reveal effects; the model and the collider are enough for the flow
        // to run.
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::BoxCollider>();
        const Ref<Prop> prop = object->AddComponent<Prop>();
        const Ref<GameObject> model = GameObject::Create("Model");
        model->transform().SetParent(&object->transform(), false);
        prop->VisualRoot = model;
        return prop;
    }

    // The summary screen with its overlay, and the reveal scene it instantiates.
    void BuildScreen() {
        const Ref<platform::RectTransform> canvas = platform::testing::PointerScene();
        // The tap area carries an image and the overlay root does not, so the overlay, though
        // created later and lying over the area, does not take its taps.
        FullScreen("TapArea", *canvas, true);
        const Ref<platform::RectTransform> overlayRoot = FullScreen("Overlay", *canvas, false);
        // The object must bear the name MenuSceneBehaviour defines for its view; the overlay and
        // the behaviour both sit on it.
        const Ref<GameObject> screenObject = GameObject::Create(MenuSceneBehaviour::kViewName);
        overlay = screenObject->AddComponent<FadeToggleView>();
        overlay->mainObject = &overlayRoot->gameObject();
        overlay->canvasGroup = overlayRoot->gameObject().AddComponent<platform::CanvasGroup>();
        const Ref<GameObject> detail = GameObject::Create("Detail");
        overlay->DetailPanel = detail->AddComponent<RewardDetailPanel>();
        overlay->DetailPanel->CounterText = GameObject::Create("Counter")->AddComponent<platform::Text>();
        const Ref<GameObject> list = GameObject::Create("List");
        overlay->ListPanel = list->AddComponent<RewardListPanel>();
        overlay->ListPanel->Container = &GameObject::Create("Entries")->transform();
        overlay->ListPanel->EntryPrefab = GameObject::Create("Entry")->AddComponent<RewardCellView>();

        // The reveal scene is an ordinary object used as a prefab: the chest parent and the
        // spawner are its children and the props container lies under the spawner, so an instance
        // gets its own copies of them all.
        const Ref<GameObject> scene = GameObject::Create("RevealScene");
        const Ref<GameObject> chestParent = GameObject::Create("ChestParent");
        chestParent->transform().SetParent(&scene->transform(), false);
        const Ref<GameObject> spawnerObject = GameObject::Create("Spawner");
        spawnerObject->transform().SetParent(&scene->transform(), false);
        const Ref<GameObject> props = GameObject::Create("Props");
        props->transform().SetParent(&spawnerObject->transform(), false);
        const Ref<RewardPropSpawner> spawner = spawnerObject->AddComponent<RewardPropSpawner>();
        spawner->Container = &props->transform();
        // The currency prefab is the only one set, so a bundle in a summary is an item that no
        // prop can show.
        spawner->CurrencyPrefab = PropPrefab<CurrencyRewardProp>("CurrencyProp");
        const Ref<RewardRevealController> controller = scene->AddComponent<RewardRevealController>();
        controller->FlowOwner = scene->AddComponent<platform::bt::GraphOwner>();
        controller->ChestParent = &chestParent->transform();
        controller->Spawner = spawner;
        controller->FlowGraphPath = "Rewards/RewardRevealFlow";
        overlay->firstPrefab = scene;
        // The behaviour is added last, once the overlay has its panels and the scene to
        // instantiate, and the frame at the end lets it start.
        screen = screenObject->AddComponent<MenuSceneBehaviour>();
        screen->OnClosed = [this] { ++closed; };
        tick(1);
    }

    // Fetches the controller of the live instance, not the one on the prefab. It dereferences the
    // reveal without a check, so the screen must already have one.
    RewardRevealController& Reveal() { return static_cast<RewardRevealController&>(screen->get_Reveal()->RevealComponent()); }

    // Ticks until the flow graph waits in the state, or the frame limit.
    bool TickUntilState(const std::string& state) {
        for (int i = 0; i < kFrameLimit; ++i) {
            // The state is compared before the frame is advanced, so a graph already in the state
            // returns true without any time passing.
            if (Reveal().FlowOwner->currentState() == state) return true;
            tick(1);
        }
        return false;
    }

    Ref<FadeToggleView> overlay;
    Ref<MenuSceneBehaviour> screen;
    int closed = 0;
};

TEST_F(RewardRevealFlowTest, TapsOpenTheChestAndBringEveryGroupOutUntilTheHostListsAllItems) {
    auto summary = std::make_shared<RewardSummary>();
    auto a = Currency("A");
    // Origins form a chain: B comes from A and C from B, while D stands alone. This is what splits
    // the currencies into four groups of one.
    auto b = Currency("B", a);
    summary->Bundles = {Bundle("unshown")};
    summary->Currencies = {a, b, Currency("C", b), Currency("D")};
    platform::testing::LogCapture log;
    screen->SetSummary(summary);
    ASSERT_NE(screen->get_Reveal(), nullptr);
    platform::UiDriver driver{[this] { tick(1); }};

    ASSERT_TRUE(TickUntilState("ChestPlaying"));
    EXPECT_TRUE(Reveal().GetFlag(1));
    // The summary names no chest, so the missing path is logged and the default chest is played.
    EXPECT_TRUE(log.contains(reward_names::kNoChestPath));
    tick(8);  // the chest loops until it is tapped
    EXPECT_EQ(Reveal().FlowOwner->currentState(), "ChestPlaying");
    ASSERT_EQ(driver.Tap(kTapArea).ToString(), "done");
    // Each group waits on a tap once its props are shown: A, then B, then C, then D.
    std::vector<std::string> shown;
    for (int group = 0; group < 4; ++group) {
        ASSERT_TRUE(TickUntilState("Shown")) << group;
        ASSERT_EQ(Reveal().Spawner->Spawned.size(), 1u) << group;
        // The list holds the current group alone, so its first entry is the item that has just
        // come out.
        shown.push_back(Reveal().Spawner->Spawned[0]->Data.Id());
        ASSERT_EQ(driver.Tap(kTapArea).ToString(), "done");
        // The graph needs this frame to leave the state after the tap. Without it the next wait
        // could find the same "Shown" again and record an item twice.
        tick(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(log.contains("no prop for the item unshown"));
    // Gives the graph up to ten frames to end after the last tap; the check below fails if it is
    // still running.
    for (int i = 0; i < 10 && Reveal().FlowOwner->isRunning(); ++i) tick(1);
    EXPECT_FALSE(Reveal().FlowOwner->isRunning());
    // Five entries are listed: the four currencies and the bundle, which no prop showed but which
    // the host still receives.
    EXPECT_EQ(overlay->ListPanel->Container->childCount(), 5);
    // The chest reference is already empty here, while the parent's child count is checked two
    // frames later, after the removal has taken effect.
    EXPECT_FALSE(Reveal().Chest);
    tick(2);
    EXPECT_EQ(Reveal().ChestParent->childCount(), 0);
}

TEST_F(RewardRevealFlowTest, WithoutAChestPrefabTheRevealEndsAndTheHostStillGetsTheItems) {
    auto summary = std::make_shared<RewardSummary>();
    auto pack = std::make_shared<PrefabItemModel>();
    // The path names a prefab that does not exist, which differs from having no path: here the
    // reveal is given up rather than played with the default chest.
    pack->AssetName = "Rewards/Chests/Missing";
    summary->PrefabItems = {pack};
    summary->Currencies = {Currency("A"), Currency("B")};
    platform::testing::LogCapture log;
    screen->SetSummary(summary);
    tick(4);
    EXPECT_TRUE(log.contains(reward_names::kNoChestPrefab));
    // The two currencies are listed; the pack itself adds no entry.
    EXPECT_EQ(overlay->ListPanel->Container->childCount(), 2);
    EXPECT_FALSE(Reveal().FlowOwner->isRunning());
}

// Uses the same screen but never sets a summary, so each test supplies by hand what the step under
// test needs.
class RewardRevealStepsTest : public RewardRevealFlowTest {};

TEST_F(RewardRevealStepsTest, TheItemsFlagIsSetTwoSecondsOfScaledTimeAfterTheBurst) {
    // No summary has been set, so the plan is supplied and the object activated here before the
    // burst is reported.
    Reveal().Plan = std::make_shared<RewardRevealPlan>();
    Reveal().gameObject().SetActive(true);
    Reveal().OnChestBurst();
    // A frame is 0.25 s, so seven frames stop just short and the eighth reaches 8 * 0.25 = 2 s,
    // which sets flag 5.
    tick(7);  // 1.75 s
    EXPECT_FALSE(Reveal().GetFlag(5));
    tick(1);
    EXPECT_TRUE(Reveal().GetFlag(5));
}

TEST_F(RewardRevealStepsTest, TheSecondSequenceHandsOverOnlyOnceTheChestIsOpened) {
    const Ref<GameObject> object = GameObject::Create("Chest");
    const Ref<ChestSequences> chest = object->AddComponent<ChestSequences>();
    chest->OpenSequence = CutsceneSequence::CreateSequence();
    chest->SecondSequence = CutsceneSequence::CreateSequence();
    chest->ThirdSequence = CutsceneSequence::CreateSequence();
    // The second sequence loops so that the chest can wait for its tap; the handover has to switch
    // the loop off, which is checked below.
    chest->SecondSequence->SetLoop(true);
    std::vector<int> calls;
    // Makes a callback that appends its own number, so the vector shows which of the five ran and
    // in what order.
    const auto record = [&calls](int n) { return [&calls, n] { calls.push_back(n); }; };
    chest->Setup(record(1), record(2), record(3), record(4), record(5));
    EXPECT_TRUE(chest->OpenSequence->IsPlaying());
    // Finishing the second sequence before the chest is marked opened must do nothing: no callback
    // runs and the third sequence stays idle.
    chest->OnSecondFinished();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(chest->ThirdSequence->IsPlaying());
    chest->OnOpenFinished();
    EXPECT_TRUE(chest->SecondSequence->IsPlaying());
    // With the mark set, the same call that did nothing before now starts the third sequence and
    // ends the loop.
    chest->MarkOpened();
    chest->OnSecondFinished();
    EXPECT_TRUE(chest->ThirdSequence->IsPlaying());
    EXPECT_FALSE(chest->SecondSequence->Loop());
    // The handover uses up the mark, so Opened is false again afterwards.
    EXPECT_FALSE(chest->Opened);
    chest->RunCallback4();
    // Callback 2 has run once in the steps since the first check and callback 4 by the direct
    // call; 1, 3 and 5 have not run.
    EXPECT_EQ(calls, (std::vector<int>{2, 4}));
    // The callbacks refer to the local vector while the chest object outlasts this body, so the
    // events are cleared while the vector still exists.
    chest->ClearEvents();
}

}  // namespace
