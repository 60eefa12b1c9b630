/*
 * Checks a set of small, mostly unrelated components and helper types, each built in code with the
 * few objects it needs. Those that work at Start or per frame are driven by ticks; the others are
 * called directly. Tweens and the immediate-mode interface keep static state, so the tests that
 * use them reset it before and after. The prefab spawner needs its types registered and a resource
 * root that holds its prefab, so its tests restart the runtime with a chosen root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/components/category_text_table.h"
#include "game/debug/components/component_names.h"
#include "game/debug/components/flat_on_ground.h"
#include "game/debug/components/keyed_entry_asset.h"
#include "game/debug/components/list_target_action.h"
#include "game/debug/components/parent_timed_effect_trigger.h"
#include "game/debug/components/path_pose.h"
#include "game/debug/components/placeholder_components.h"
#include "game/debug/components/prefab_spawner.h"
#include "game/debug/components/small_list_views.h"
#include "game/debug/components/state_machine_driver.h"
#include "game/debug/visual/visual_names.h"
#include "game/ui/animated_panel.h"
#include "game/ui/panel_animation_settings.h"
#include "platform/bt/blackboard.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class SmallComponentsTest : public platform::testing::RuntimeTest {};

// The effect sits two levels up, with a plain object between, so the search has to go on past a
// parent that has no effect.
TEST_F(SmallComponentsTest, TheParentTriggerFiresOnStartAndOnLaterEnablesOnly) {
    const Ref<GameObject> grand = GameObject::Create("Effect");
    const Ref<TimedEffectScript> effect = grand->AddComponent<TimedEffectScript>();
    int fired = 0;
    effect->add_Triggered(TimedEffectScript::TriggeredHandler(
        [&fired](TimedEffectScript&, const TimedEffectEventArgs&) { ++fired; }));
    const Ref<GameObject> middle = GameObject::Create("Middle");
    middle->transform().SetParent(&grand->transform());
    const Ref<GameObject> leaf = GameObject::Create("Leaf");
    leaf->transform().SetParent(&middle->transform());
    // An effect on the trigger's own object is not searched.
    leaf->AddComponent<TimedEffectScript>();
    const Ref<ParentTimedEffectTrigger> trigger = leaf->AddComponent<ParentTimedEffectTrigger>();
    EXPECT_EQ(fired, 0);  // the first enable comes before Start
    // Start finds the effect in the parents and fires it for the first time.
    tick();
    EXPECT_EQ(trigger->effect(), effect.get());
    EXPECT_EQ(fired, 1);
    leaf->SetActive(false);
    // After Start, enabling fires at once, with no tick in between.
    leaf->SetActive(true);
    EXPECT_EQ(fired, 2);
}

TEST(PathPoseTest, TheIdentityRotationOnlyShiftsAndARotationTurns) {
    // The first three numbers are the position, the next four the rotation as x, y, z, w, where 0,
    // 0, 0, 1 is no turn, and the last is `value`.
    const PathPose still(1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_EQ(still.TransformPoint({1.0f, 1.0f, 1.0f}), (Vector3{2.0f, 3.0f, 4.0f}));
    // The inverse subtracts the position: (1, 1, 1) - (1, 2, 3) = (0, -1, -2).
    EXPECT_EQ(still.InverseTransformPoint({1.0f, 1.0f, 1.0f}), (Vector3{0.0f, -1.0f, -2.0f}));
    EXPECT_EQ(still.value, 0.5f);
    PathPose turned;
    turned.rotation = platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // A quarter turn about the y axis takes the forward direction (0, 0, 1) to the right, (1, 0,
    // 0). Float rounding leaves tiny remainders, hence the tolerance.
    const Vector3 right = turned.Rotate({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.z, 0.0f, 1e-6f);
    // Transforming a point and then applying the inverse has to give the point back.
    const Vector3 back = turned.InverseTransformPoint(turned.TransformPoint({0.3f, 0.0f, 2.0f}));
    EXPECT_NEAR(back.x, 0.3f, 1e-5f);
    EXPECT_NEAR(back.z, 2.0f, 1e-5f);
}

TEST_F(SmallComponentsTest, KeyedEntriesBuildALookupAndRefuseADuplicateKey) {
    const auto asset = platform::ScriptableObject::CreateInstance<KeyedEntryAsset>();
    // Before the entry list exists there is no dictionary at all. After EnsureEntries there is
    // one, and it is empty.
    EXPECT_FALSE(asset->ToDictionary().has_value());
    asset->EnsureEntries();
    ASSERT_TRUE(asset->ToDictionary().has_value());
    EXPECT_TRUE(asset->ToDictionary()->empty());
    asset->entries->push_back({"12", "first"});
    asset->entries->push_back({"7", "second"});
    EXPECT_EQ(asset->ToDictionary()->at("12").content, "first");
    asset->entries->push_back({"12", "again"});
    // Caught by hand because the text is checked too: the message must name the key that occurs
    // twice.
    try {
        (void)asset->ToDictionary();
        FAIL() << "a duplicate key was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"12\""), std::string::npos);
    }
}

TEST_F(SmallComponentsTest, CategoryTextsPickByCategory) {
    // A fixed seed makes the random pick below the same on each run.
    platform::Random::InitState(3);
    const Ref<CategoryTextTable> table = GameObject::Create("Texts")->AddComponent<CategoryTextTable>();
    EXPECT_EQ(table->PickText(1, 0), "");  // nothing while the first array is empty
    table->texts1 = {"a"};
    table->texts3 = {"c1", "c2"};
    table->texts6 = {"x", "y"};
    struct Case {
        int category;
        int index;
        std::string expected;
    };
    // Category 1 ignores the index, so 5 still gives "a". Category 6 uses it as a position, so 2,
    // one past the end, and -1 give an empty text. Categories 0 and 7 are outside the range.
    const Case cases[] = {{0, 0, ""}, {7, 0, ""}, {1, 5, "a"}, {6, 1, "y"}, {6, 2, ""}, {6, -1, ""}};
    for (const Case& c : cases) EXPECT_EQ(table->PickText(c.category, c.index), c.expected) << c.category;
    // Category 3 picks at random from its texts, so either one is accepted.
    const std::string third = table->PickText(3, 0);
    EXPECT_TRUE(third == "c1" || third == "c2");
    platform::testing::LogCapture log;
    // The first array is filled by now, so the call gets as far as category 2's own empty array,
    // which logs one error and gives an empty text.
    EXPECT_EQ(table->PickText(2, 0), "");
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    table->SetSelectedValue(nullptr, 9);
    EXPECT_EQ(table->selectedValue, 9);
}

TEST_F(SmallComponentsTest, FlatOnGroundResetsTheRotationAndSnapsWhenAsked) {
    const Ref<GameObject> object = GameObject::Create("Crate");
    object->transform().setPosition({1.0f, 2.0f, 3.0f});
    object->transform().setRotation(platform::Quaternion::Euler(10.0f, 20.0f, 30.0f));
    const Ref<FlatOnGround> flat = object->AddComponent<FlatOnGround>();
    // Snapping is still off, so the rotation is reset and the height of 2 stays.
    flat->Apply();
    EXPECT_EQ(object->transform().rotation(), platform::Quaternion::identity());
    EXPECT_EQ(object->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
    flat->snapToGround = true;
    // The component also applies itself during a frame. Snapping sets y to 0.04 and leaves x and z
    // alone.
    tick();
    EXPECT_EQ(object->transform().position(), (Vector3{1.0f, 0.04f, 3.0f}));
}

TEST_F(SmallComponentsTest, TheStateMachineDriverRunsItsMachineAndSwitchesFromItsButtons) {
    platform::testing::LogCapture log;
    // Presses and recorded passes are static, so whatever an earlier test left is dropped first.
    platform::ImmediateGui::Reset();
    const Ref<GameObject> object = GameObject::Create("Machine");
    const Ref<StateMachineDriver> driver = object->AddComponent<StateMachineDriver>();
    tick();
    ASSERT_NE(driver->machine(), nullptr);
    EXPECT_EQ(driver->context().number, 234);
    EXPECT_TRUE(log.contains(visual_names::kDemoStateEntered));
    // The last interface pass must have drawn two buttons, one for each state.
    EXPECT_EQ(platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Button).size(), 2u);
    // The machine may already have counted time in the first tick, so the test measures the
    // difference over one frame of 0.5 s.
    const float before = driver->machine()->get_ElapsedTime();
    tick(1, 0.5f);
    EXPECT_FLOAT_EQ(driver->machine()->get_ElapsedTime() - before, 0.5f);
    // The press is picked up when the next frame draws the button, so a tick has to follow before
    // the state is checked.
    platform::ImmediateGui::PressButton(component_names::kIdleStateButton);
    tick();
    // The cast gives null for any other state type, so this checks which state is current.
    EXPECT_NE(dynamic_cast<DemoIdleState*>(&driver->machine()->get_CurrentState()), nullptr);
    EXPECT_TRUE(log.contains(visual_names::kDemoStateLeft));
    platform::ImmediateGui::PressButton(component_names::kLogStateButton);
    tick();
    EXPECT_NE(dynamic_cast<DemoLogState*>(&driver->machine()->get_CurrentState()), nullptr);
    platform::Object::Destroy(object);
    // The driver's object is gone after this frame, so it draws nothing more once the interface is
    // reset below.
    tick();
    platform::ImmediateGui::Reset();
}

class PrefabSpawnerTest : public SmallComponentsTest {
protected:
    // Writes its own prefab, which is inactive and has the text "x" and the number 9, so a test
    // can tell what the spawner changes from what it merely copies. The types are registered
    // because the prefab names its component by type. The restart then points the runtime at the
    // temporary folder.
    PrefabSpawnerTest() {
        PrefabSpawner::RegisterTypes(platform::TypeRegistry::instance());
        std::filesystem::create_directories(resources.path() / "Debug");
        std::ofstream(resources.path() / "Debug" / "SpawnedPrefab.json")
            << R"({"kind": "prefab", "root": {"name": "SpawnedPrefab", "active": false, )"
               R"("components": [{"type": "SpawnedPrefabSettings", "fields": {"text": "x", "number": 9}}]}})";
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = resources.path();
        restart(chosen);
    }
    platform::testing::TempDir resources;
};

TEST_F(PrefabSpawnerTest, TheCopyTakesTheSourcesReferencesAndIsActive) {
    const Ref<GameObject> source = GameObject::Create("SpawnSource");
    const Ref<PrefabSpawnSource> from = source->AddComponent<PrefabSpawnSource>();
    const Ref<GameObject> a = GameObject::Create("A");
    const Ref<GameObject> b = GameObject::Create("B");
    from->firstReference = a.get();
    from->secondReference = b.get();
    const Ref<GameObject> copy = PrefabSpawner::SpawnFor(*source);
    ASSERT_TRUE(copy);
    // The prefab is stored inactive, so the spawner itself must have switched the copy on.
    EXPECT_TRUE(copy->activeSelf());
    const Ref<SpawnedPrefabSettings> settings = copy->GetComponent<SpawnedPrefabSettings>();
    EXPECT_EQ(settings->firstReference, a);
    EXPECT_EQ(settings->secondReference, b);
    // The prefab's "x" and 9 are overwritten, not kept.
    EXPECT_EQ(settings->text, "");
    EXPECT_EQ(settings->number, 0);
    EXPECT_TRUE(settings->firstFlag && settings->secondFlag && settings->thirdFlag);
    EXPECT_FALSE(settings->lastFlag);
    // A source without the spawn source is a set-up fault.
    const Ref<GameObject> bare = GameObject::Create("Bare");
    // The source component supplies the references, so an object without one makes the call throw
    // instead of spawning a copy with empty references.
    EXPECT_THROW(PrefabSpawner::SpawnFor(*bare), platform::MissingReferenceError);
}

// Runs against the shipped resource folder, not a prefab written by the test, so it fails if the
// shipped prefab is moved or no longer fits its component type.
TEST_F(SmallComponentsTest, TheSpawnerFindsItsPrefabInTheShippedResources) {
    platform::RuntimeOptions chosen = options();
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data/resources";
    restart(chosen);
    PrefabSpawner::RegisterTypes(platform::TypeRegistry::instance());
    const Ref<GameObject> source = GameObject::Create("SpawnSource");
    const Ref<PrefabSpawnSource> from = source->AddComponent<PrefabSpawnSource>();
    // Only the second reference is set; the first stays empty and must not stop the spawn.
    from->secondReference = source.get();
    const Ref<GameObject> copy = PrefabSpawner::SpawnFor(*source);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeSelf());
    const Ref<SpawnedPrefabSettings> settings = copy->GetComponent<SpawnedPrefabSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->secondReference, source);
    EXPECT_FALSE(settings->lastFlag);
}

TEST_F(SmallComponentsTest, TheSpawnerWithoutItsPrefabLogsAndPlacesNothing) {
    platform::testing::LogCapture log;
    platform::RuntimeOptions chosen = options();
    // This folder is never created, so the prefab cannot be found. The source component is
    // present, which leaves the prefab as the only thing lacking: the result is an empty handle
    // and a log entry, not an exception.
    chosen.resourceRoot = dataDir.path() / "no-resources";
    restart(chosen);
    const Ref<GameObject> source = GameObject::Create("SpawnSource");
    source->AddComponent<PrefabSpawnSource>();
    EXPECT_FALSE(PrefabSpawner::SpawnFor(*source));
    EXPECT_TRUE(log.contains(component_names::kNoSpawnedPrefab));
}

TEST_F(SmallComponentsTest, TheSelectableListReportsAfterEnsuringASelection) {
    const Ref<GameObject> object = GameObject::Create("List");
    const Ref<SelectableListView> list = object->AddComponent<SelectableListView>();
    std::vector<bool> reported;
    list->SelectionCallback = [&reported](bool selected) { reported.push_back(selected); };
    // The callback runs inside the call and is told that there is a selection.
    list->EnsureSelection();
    EXPECT_EQ(reported, (std::vector<bool>{true}));
    list->SelectionCallback = nullptr;
    list->EnsureSelection();  // nothing to call
    EXPECT_EQ(object->AddComponent<OfferListView>()->get_Count(), 0);
}

TEST_F(SmallComponentsTest, TheListTargetActionPlaysEachNamedPanelInOrOutAndKeepsRunning) {
    platform::Tween::Clear();
    const Ref<GameObject> holder = GameObject::Create("Tree");
    const Ref<platform::bt::Blackboard> blackboard = holder->AddComponent<platform::bt::Blackboard>();
    // Builds a panel that takes 0.2 s to move between hidden, with its lower anchor at y = -1, and
    // shown, at y = 0. It is placed at one of the two ends and stored on the blackboard under its
    // object's name, the key by which the action looks it up.
    const auto makePanel = [&](const char* name, bool shown) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::RectTransform>();
        const Ref<AnimatedPanel> panel = object->AddComponent<AnimatedPanel>();
        const Ref<PanelAnimationSettings> settings = object->AddComponent<PanelAnimationSettings>();
        settings->Duration = 0.2f;
        settings->Axis = 1;
        settings->HiddenAnchorMin = {0.0f, -1.0f};
        settings->HiddenAnchorMax = {1.0f, 0.0f};
        settings->ShownAnchorMin = {0.0f, 0.0f};
        settings->ShownAnchorMax = {1.0f, 1.0f};
        settings->StartFromCurrent = false;
        settings->Panel = panel.get();
        panel->set_Settings(settings.get());
        const platform::Vector2 start =
            shown ? platform::Vector2{0.0f, 0.0f} : platform::Vector2{0.0f, -1.0f};
        panel->Rect()->setAnchorMin(start);
        blackboard->SetObject(name, panel.get());
        return panel;
    };
    // Each panel starts at the opposite end from the one it is sent to, so a panel that was not
    // animated would fail the checks below.
    const Ref<AnimatedPanel> comingIn = makePanel("Header", false);
    const Ref<AnimatedPanel> goingOut = makePanel("Footer", true);
    blackboard->SetValue("NotAPanel", 3);
    ListTargetAction action;
    action.blackboard = blackboard;
    // True plays a panel in and false plays it out. A key that holds a number and a key that is
    // not on the blackboard are listed too, and must be passed over without an error.
    action.targets = {{"Header", true}, {"Footer", false}, {"NotAPanel", true}, {"Missing", false}};
    action.Execute();
    // Two frames of 0.25 s make 0.5 s, more than the 0.2 s of the animation, so both panels have
    // arrived.
    tick(2, 0.25f);
    EXPECT_NEAR(comingIn->Rect()->anchorMin().y, 0.0f, 1e-5f);
    EXPECT_NEAR(goingOut->Rect()->anchorMin().y, -1.0f, 1e-5f);
    // The action does not end itself when the animations are over.
    EXPECT_TRUE(action.isRunning());
    platform::Tween::Clear();
}

TEST(PlaceholdersTest, TheCallbacksRunOnlyWhenGiven) {
    int calls = 0;
    // A null callback is accepted and does nothing.
    CallbackRunner::Run(nullptr);
    CallbackRunner::Run([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    IntCallback callback([&calls](std::int32_t value) { calls += value; });
    callback.Invoke(10);
    // Beginning only prepares the call. `calls` stays at 1 + 10 = 11 until EndInvoke runs it on
    // the returned future and adds 100.
    std::future<void> later = callback.BeginInvoke(100);
    EXPECT_EQ(calls, 11);  // begun, run when ended
    IntCallback::EndInvoke(later);
    EXPECT_EQ(calls, 111);
    // A callback built without a function ignores the call, so the count stays at 111.
    IntCallback().Invoke(5);
    EXPECT_EQ(calls, 111);
}

}  // namespace
