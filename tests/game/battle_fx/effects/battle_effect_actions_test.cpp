// The battle's effect actions, bound in an action table and reached through the battle event hub with
// the engine's payload blocks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_types.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/character_voice_table.h"
#include "game/battle_fx/effects/attached_scene_effect.h"
#include "game/battle_fx/effects/battle_action_runner.h"
#include "game/battle_fx/effects/battle_action_table.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/battle_fx/effects/battle_voice_trigger.h"
#include "game/battle_fx/effects/bone_anchored_effect.h"
#include "game/battle_fx/effects/bone_follow_effect.h"
#include "game/battle_fx/effects/bone_offset_effect_action.h"
#include "game/battle_fx/effects/camera_actions.h"
#include "game/battle_fx/effects/camera_shots.h"
#include "game/battle_fx/effects/random_floor_effect_action.h"
#include "game/battle_fx/effects/reflection_plane_spawn_action.h"
#include "game/battle_fx/effects/screen_reflection_plane.h"
#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "game/battle_fx/effects/spawn_at_bone_action.h"
#include "game/battle_fx/effects/stage_floor_effect_action.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_prefab_pool.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/mode_behaviour_switch.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_types.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/game/battle_fx/effects/effect_event_payloads.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using platform::testing::LogCapture;

// Key that Bind and most dispatches use. Tests that bind several actions to be triggered one by
// one give each its own key instead.
constexpr const char* kKey = "evt_test_effect";

// Common ground for the effect tests: a fake engine, a scene with known bones and one action
// table. A test binds an action, fills in its fields, dispatches the key through the hub and then
// looks at which pooled instances are in use.
class EffectActionTest : public platform::testing::RuntimeTest {
protected:
    // The types are registered before anything is created from them. The pools and the voice
    // player keep static state, so both are reset here as well as in TearDown, and a test never
    // starts with another's leftovers.
    EffectActionTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterBattleTypes(registry);
        TOPoolableObject::RegisterType(registry);
        RegisterBattleEffectTypes(registry);
        TOObjectPool::Reset();
        BattleVoicePlayer::Reset();
        // Reads the member on each call, so a test can defeat a fighter midway by writing to hp.
        // Any player number other than 1 reads the first entry.
        engine.on(&BattleCorePlayerGetHp, [this](int player) { return hp[player == 1 ? 1 : 0]; });
        engine.on(&BattleCorePlayerGetCharacterId, [](int player) { return player == 0 ? 2 : 3; });
        scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        // The effects read the scene; its battle step is not under test.
        scene->setEnabled(false);
        // Bone i of player p lies at (i, 10 p, 1).
        for (int side = 0; side < 2; ++side) {
            // Ten records a side make 0 to 9 the valid bone indices; the out of range test counts
            // on 40 being beyond them.
            std::vector<BoneTransformRecord> records(10);
            for (int i = 0; i < 10; ++i)
                records[static_cast<std::size_t>(i)].position = {float(i), 10.0f * float(side), 1.0f};
            scene->SetBoneTransforms(side, records);
        }
        table = platform::ScriptableObject::CreateInstance<BattleActionTable>();
    }
    // The table goes before the base class tears the runtime down, and destroying it also
    // withdraws its listeners from the hub. The check is needed because the rebuild test has
    // already destroyed the table itself.
    void TearDown() override {
        if (table) platform::Object::DestroyImmediate(table);
        TOObjectPool::Reset();
        BattleVoicePlayer::Reset();
        RuntimeTest::TearDown();
    }

    // The prefab is an ordinary object in the running scene, marked poolable. The limit of 20
    // leaves room for the spawns of these tests; one test lowers it to force reuse.
    static Ref<GameObject> Prefab(const char* name) {
        Ref<GameObject> prefab = GameObject::Create(name);
        prefab->AddComponent<TOPoolableObject>()->poolLimit = 20;
        return prefab;
    }
    template <class Action>
    Ref<Action> Bind(const char* key = kKey) {
        // The definition and the caller refer to the same action, so fields set after Bind still
        // count when the event arrives. Calling Bind again rebuilds the table from all its
        // definitions, which keeps the earlier actions bound.
        Ref<Action> action = platform::ScriptableObject::CreateInstance<Action>();
        table->Definitions.push_back({key, action});
        table->Build();
        return action;
    }
    // The prefab's pooled instances (in use only, or parked too), in the order the pool made them.
    static std::vector<TOPoolableObject*> Pooled(const Ref<GameObject>& prefab, bool onlyInUse) {
        // The prefab's own component identifies the pool: any instance whose pool was built from
        // it can list all the others.
        const TOPoolableObject* const own = prefab->GetComponent<TOPoolableObject>().get();
        for (const Ref<TOPoolableObject>& each : platform::Object::FindObjectsOfType<TOPoolableObject>()) {
            if (each->pool() && &each->pool()->prefab() == own) return each->LiveInstances(onlyInUse);
        }
        // No instance means no pool was found, and the empty list then reads as nothing spawned.
        return {};
    }
    static std::vector<TOPoolableObject*> InUse(const Ref<GameObject>& prefab) { return Pooled(prefab, true); }
    // Bone positions as the presentation uses them: x negated.
    static Vector3 Bone(int side, int index) { return {-float(index), 10.0f * float(side), 1.0f}; }

    FakeBattleCore engine;
    // Both fighters start standing; the voice tests set an entry to 0 for a defeat.
    float hp[2] = {500.0f, 500.0f};
    Ref<BattleSceneController> scene;
    Ref<BattleActionTable> table;
};

// --- Spawning at the event's position ---

struct DataCase {
    // Index set on the scene as the local player, as opposed to the player the event is sent for.
    int localPlayer;
    int player;
    // Number of payload bytes kept. A full vector takes 12, three floats of 4 bytes each.
    std::size_t size;
    Vector3 position;
    float scaleX;
};

class SpawnAtDataPosition : public EffectActionTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(SpawnAtDataPosition, PlacesAtTheVectorWithXNegatedAndMirrorsBySide) {
    const DataCase& c = GetParam();
    scene->set_LocalPlayerIndex(c.localPlayer);
    const Ref<GameObject> prefab = Prefab("Hit");
    const auto action = Bind<SpawnAtDataPositionAction>();
    action->prefab = prefab;
    action->flipBySide = true;
    // The vector (1, 2, 3) is cut to the case's size. With all 12 bytes it lands at (-1, 2, 3);
    // with 8 or none the position falls back to the origin, yet the effect still spawns and is
    // still mirrored.
    effect_payloads::Dispatch(kKey, c.player, effect_payloads::Cut(effect_payloads::Vector(1, 2, 3), c.size));
    const std::vector<TOPoolableObject*> spawned = InUse(prefab);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().position(), c.position);
    EXPECT_EQ(spawned[0]->transform().localScale().x, c.scaleX);
}

// Read together, the rows expect -1 for player 0 and 1 for player 1 under either local index.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnAtDataPosition,
                         ::testing::Values(DataCase{0, 0, 12, {-1, 2, 3}, -1.0f},  // local: mirrored
                                           DataCase{0, 1, 12, {-1, 2, 3}, 1.0f},   // opponent: not
                                           DataCase{0, 0, 8, {0, 0, 0}, -1.0f},    // short: origin
                                           DataCase{0, 0, 0, {0, 0, 0}, -1.0f},    // no data: origin
                                           DataCase{1, 1, 12, {-1, 2, 3}, 1.0f},   // local 1: inverted
                                           DataCase{1, 0, 12, {-1, 2, 3}, -1.0f}));

TEST_F(EffectActionTest, AnAttachedEffectGoesUnderTheAttachObjectOrIsDestroyedWithoutOne) {
    const Ref<GameObject> prefab = Prefab("Attached");
    prefab->AddComponent<AttachedSceneEffect>();
    const auto action = Bind<SpawnAtDataPositionAction>();
    action->prefab = prefab;
    LogCapture log;
    effect_payloads::Dispatch(kKey, 0, effect_payloads::Vector(1, 2, 3));
    // The instance without a parent is gone by the end of this frame, back out of use, and the
    // error has been logged.
    tick();
    EXPECT_TRUE(InUse(prefab).empty());
    EXPECT_TRUE(log.contains(BattleEffectNames::kNoAttachParent));
    const Ref<GameObject> root = GameObject::Create(std::string(BattleEffectNames::kAttachParentObject));
    // Now that an object of the expected name exists, the same event parents its instance there,
    // and no frame is needed to see it.
    effect_payloads::Dispatch(kKey, 0, effect_payloads::Vector(1, 2, 3));
    ASSERT_EQ(InUse(prefab).size(), 1u);
    EXPECT_EQ(InUse(prefab)[0]->transform().parent(), &root->transform());
}

// --- Spawning at bones ---

TEST_F(EffectActionTest, RandomFloorEffectsSpawnAtEveryBoneOfOnePickedSet) {
    const Ref<GameObject> prefab = Prefab("Floor");
    const auto action = Bind<RandomFloorEffectAction>();
    action->prefab = prefab;
    // The sets differ in size, so the number of new instances tells which one was picked: two for
    // bones 3 and 7, one for bone 5.
    action->sets = {{{3, 7}}, {{5}}};
    // A fixed seed makes the picks repeatable, so whether both sets turn up in 20 rounds does not
    // vary from run to run.
    platform::Random::InitState(11);
    std::set<std::size_t> seen;
    for (int i = 0; i < 20; ++i) {
        const std::size_t before = InUse(prefab).size();
        effect_payloads::Dispatch(kKey, 1, {});
        const std::vector<TOPoolableObject*> spawned = InUse(prefab);
        const std::size_t added = spawned.size() - before;
        ASSERT_TRUE(added == 1 || added == 2);
        seen.insert(added);
        std::set<int> bones;
        // Recovers the bone index from the position: bone 3 lies at x 3, is placed at x -3 and is
        // turned back into 3.
        for (std::size_t k = before; k < spawned.size(); ++k)
            bones.insert(-static_cast<int>(spawned[k]->transform().position().x));
        EXPECT_EQ(bones, added == 2 ? (std::set<int>{3, 7}) : (std::set<int>{5}));
        // Returns the round's instances so that they do not pile up towards the pool limit. The
        // tick after it lets the return finish before the next round counts.
        for (TOPoolableObject* each : spawned) TOObjectPool::Destroy(each->gameObject());
        tick();
    }
    // Both sizes must have come up, otherwise the action could be stuck on one set.
    EXPECT_EQ(seen, (std::set<std::size_t>{1, 2}));
}

TEST_F(EffectActionTest, ABoneBeyondTheRecordsEndsTheReactionWithALoggedError) {
    const Ref<GameObject> prefab = Prefab("Floor");
    const auto action = Bind<RandomFloorEffectAction>();
    action->prefab = prefab;
    // Bone 2 spawns, 40 lies beyond the ten records and stops the loop, and bone 4 is not reached
    // although it is valid. That leaves exactly one instance.
    action->sets = {{{2, 40, 4}}};
    LogCapture log;
    effect_payloads::Dispatch(kKey, 0, {});
    EXPECT_EQ(InUse(prefab).size(), 1u);
    EXPECT_TRUE(log.contains(BattleEffectNames::kBoneOutOfRange));
}

TEST_F(EffectActionTest, SpawnAtBoneWithUseOppositeSpawnsAtTheOtherFighterAndFollowsIt) {
    const Ref<GameObject> prefab = Prefab("Aura");
    const auto action = Bind<SpawnAtBoneAction>();
    action->prefab = prefab;
    action->firstBone = 2;
    action->secondBone = 4;
    // Halfway between bones 2 and 4 is x 3, placed at -3. The event comes from player 0, so the
    // opposite fighter supplies the y of 10.
    action->blendT = 0.5f;
    action->useOppositePlayer = true;
    action->attachFollower = true;
    action->life = 30;
    effect_payloads::Dispatch(kKey, 0, {});
    const std::vector<TOPoolableObject*> spawned = InUse(prefab);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().position(), (Vector3{-3, 10, 1}));
    // The follower must be given the same opposite player as the spawn position, or the effect
    // would drift over to the fighter who triggered it.
    const Ref<BoneFollowEffect> follower = spawned[0]->gameObject().GetComponent<BoneFollowEffect>();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->player, 1);
    EXPECT_EQ(follower->life, 30);
}

TEST_F(EffectActionTest, SpawnAtBoneOnTheGroundUsesBoneZeroAtTheGroundHeight) {
    const Ref<GameObject> prefab = Prefab("Dust");
    const auto action = Bind<SpawnAtBoneAction>();
    action->prefab = prefab;
    // This negative value selects placement on the ground instead of naming a bone. Player 1's
    // bone 0 gives x 0 and z 1, and its height of 10 is replaced by the ground height.
    action->firstBone = -2;
    effect_payloads::Dispatch(kKey, 1, {});
    ASSERT_EQ(InUse(prefab).size(), 1u);
    EXPECT_EQ(InUse(prefab)[0]->transform().position(), (Vector3{0, BattleEffectNames::kGroundHeight, 1}));
}

TEST_F(EffectActionTest, ABoneOffsetInstanceSpawnedTwiceCarriesOneAnchor) {
    const Ref<GameObject> prefab = Prefab("Guard");
    // With room for a single instance, the second spawn has to reuse the first one, which is the
    // case under test.
    prefab->GetComponent<TOPoolableObject>()->poolLimit = 1;
    const auto action = Bind<BoneOffsetEffectAction>();
    action->prefab = prefab;
    effect_payloads::Dispatch(kKey, 0, {});
    ASSERT_EQ(InUse(prefab).size(), 1u);
    GameObject& first = InUse(prefab)[0]->gameObject();
    // The local player's offset points the other way and its instance is mirrored.
    const int bone = BattleNativeBridge::IndexOfBone(BattleEffectNames::kOffsetBone);
    EXPECT_EQ(first.transform().position().x, Bone(0, bone).x - 0.2f);
    EXPECT_EQ(first.transform().localScale().x, -1.0f);
    // The instance must be back in the pool before the second event, so a frame passes in between.
    TOObjectPool::Destroy(first);
    tick();
    effect_payloads::Dispatch(kKey, 1, {});
    ASSERT_EQ(InUse(prefab).size(), 1u);
    GameObject& second = InUse(prefab)[0]->gameObject();
    // The same address proves the reuse. Without it, the single anchor found below would say
    // nothing about a second spawn on the same object.
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.GetComponents<BoneAnchoredEffect>().size(), 1u);
    // The anchor left from the first spawn has to be pointed at the new player, as it decides
    // whose end event is obeyed.
    EXPECT_EQ(second.GetComponent<BoneAnchoredEffect>()->get_Player(), 1);
    // Its player's end event returns it to the pool on the next frame; the other player's does not.
    effect_payloads::Dispatch(BattleEffectNames::kAnchoredEndEvent, 0, {});
    tick();
    EXPECT_EQ(InUse(prefab).size(), 1u);
    effect_payloads::Dispatch(BattleEffectNames::kAnchoredEndEvent, 1, {});
    tick();
    EXPECT_TRUE(InUse(prefab).empty());
}

TEST_F(EffectActionTest, WithoutABattleSceneAReactionLogsAndTheNextListenerStillRuns) {
    // Removed at once rather than at the end of a frame, so the dispatch below already finds no
    // scene.
    platform::Object::DestroyImmediate(&scene->gameObject());
    const Ref<GameObject> prefab = Prefab("Aura");
    const auto action = Bind<SpawnAtBoneAction>();
    action->prefab = prefab;
    int after = 0;
    BattleEventSubscription next =
        BattleEventHub::get_Instance().Subscribe(kKey, [&](int, const void*, int) { ++after; });
    LogCapture log;
    effect_payloads::Dispatch(kKey, 0, {});
    EXPECT_TRUE(log.contains(BattleEffectNames::kNoBattleScene));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(InUse(prefab).empty());
}

// --- The stage floor ---

struct FloorCase {
    // Payload of the setup event, followed by the name of the prefab and the voice expected to be
    // current afterwards.
    std::vector<std::uint8_t> setup;
    const char* prefab;
    const char* voice;
};

class StageFloorSetup : public EffectActionTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(StageFloorSetup, PicksTheFirstEntryOfTheKeyOrKeepsTheDefaults) {
    const auto action = Bind<StageFloorEffectAction>();
    action->defaultPrefab = Prefab("DefaultFloor");
    action->defaultVoice = "v_default";
    // Two rows share key 7 on purpose: the first must win, so the order of the table matters.
    action->table = {{StageFloorEffectAction::FloorKey(7), Prefab("First"), "v_first"},
                     {StageFloorEffectAction::FloorKey(7), Prefab("Second"), "v_second"}};
    effect_payloads::Dispatch(kKey, 0, GetParam().setup);
    // Asserted, since the next line reads the name through the reference.
    ASSERT_TRUE(action->get_CurrentPrefab());
    EXPECT_EQ(action->get_CurrentPrefab()->name(), GetParam().prefab);
    EXPECT_EQ(action->get_CurrentVoice(), GetParam().voice);
}

// The defaults stay for an empty payload, for 3 bytes, which are too few for an int, and for key
// 8, which has no row. A whole 7 picks the first matching row.
INSTANTIATE_TEST_SUITE_P(Cases, StageFloorSetup,
                         ::testing::Values(FloorCase{{}, "DefaultFloor", "v_default"},
                                           FloorCase{effect_payloads::Cut(effect_payloads::Int(7), 3), "DefaultFloor",
                                                     "v_default"},
                                           FloorCase{effect_payloads::Int(8), "DefaultFloor", "v_default"},
                                           FloorCase{effect_payloads::Int(7), "First", "v_first"}));

TEST_F(EffectActionTest, TheFloorSpawnsOnTheGroundFromPrepareToRelease) {
    const auto action = Bind<StageFloorEffectAction>();
    const Ref<GameObject> floor = Prefab("Floor");
    action->defaultPrefab = floor;
    // This is the setup event; without a payload it leaves the default floor prefab as the current
    // one.
    effect_payloads::Dispatch(kKey, 0, {});
    // Before Prepare the action does not react to the spawn event, so nothing may appear.
    effect_payloads::Dispatch(BattleEffectNames::kFloorSpawnEvent, 1, {});
    EXPECT_TRUE(InUse(floor).empty());
    action->Prepare();
    effect_payloads::Dispatch(BattleEffectNames::kFloorSpawnEvent, 1, {});
    ASSERT_EQ(InUse(floor).size(), 1u);
    // Bone 0 of player 1 lies at (0, 10, 1); its height gives way to the ground height.
    EXPECT_EQ(InUse(floor)[0]->transform().position(), (Vector3{0, BattleEffectNames::kGroundHeight, 1}));
    action->Release();
    effect_payloads::Dispatch(BattleEffectNames::kFloorSpawnEvent, 1, {});
    // Still one: Release stops further spawns but leaves the floor that is already out in use.
    EXPECT_EQ(InUse(floor).size(), 1u);
}

// --- Preparing and releasing a battle ---

TEST_F(EffectActionTest, TheRunnerPreloadsAndReleasesEveryTablesPools) {
    std::vector<Ref<GameObject>> prefabs;
    const Ref<GameObject> runnerObject = GameObject::Create(BattleSceneNames::kActionRunnerObject);
    const Ref<BattleActionRunner> runner = runnerObject->AddComponent<BattleActionRunner>();
    std::vector<Ref<BattleActionTable>> tables;
    for (int t = 0; t < 2; ++t) {
        tables.push_back(platform::ScriptableObject::CreateInstance<BattleActionTable>());
        prefabs.push_back(Prefab(t == 0 ? "A" : "B"));
        prefabs.back()->GetComponent<TOPoolableObject>()->preloadCount = 3;
        const auto action = platform::ScriptableObject::CreateInstance<SpawnAtBoneAction>();
        action->prefab = prefabs.back();
        tables.back()->Definitions.push_back({kKey, action});
        // An entry without an action stands beside a valid one, so building, preparing and
        // releasing must all get past it.
        tables.back()->Definitions.push_back({kKey, nullptr});
        tables.back()->Build();
        runner->Sets.push_back(tables.back());
    }
    // The scene calls the runner by name on the object of the fixed name.
    runnerObject->SendMessage(BattleSceneNames::kPrepareActionsMethod);
    for (const Ref<GameObject>& prefab : prefabs) {
        // Taking an instance must hand out one of the three preloaded ones. A count of 4 would
        // mean the pool had made a new one.
        TOPoolableObject* const taken = TOObjectPool::Instantiate(*prefab)->GetComponent<TOPoolableObject>().get();
        EXPECT_TRUE(taken->preloaded());
        EXPECT_EQ(taken->LiveInstances(false).size(), 3u);
    }
    // The battle's end releases the pools: what is taken next comes from a new one.
    scene->RequestEngineMode(-1);
    tick();
    for (const Ref<GameObject>& prefab : prefabs) {
        // After the release the first taken instance is the only one of its pool and is not marked
        // as preloaded, so the old pool did not survive.
        TOPoolableObject* const taken = TOObjectPool::Instantiate(*prefab)->GetComponent<TOPoolableObject>().get();
        EXPECT_FALSE(taken->preloaded());
        EXPECT_EQ(taken->LiveInstances(false).size(), 1u);
    }
    // TearDown destroys only the fixture's own table; these would otherwise stay subscribed to the
    // hub.
    for (const Ref<BattleActionTable>& each : tables) platform::Object::DestroyImmediate(each);
}

TEST_F(EffectActionTest, ATableRebuildsFromItsDefinitionsAndPrintsEachKey) {
    const auto action = Bind<SpawnAtBoneAction>("evt_test_rebuilt");
    // Capturing starts after Bind, whose own build prints the key as well. The text compared below
    // is therefore that of the second build alone.
    testing::internal::CaptureStdout();
    table->Build();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, std::string(BattleEffectNames::kTablePrefix) + "evt_test_rebuilt\n");
    // A rebuild replaces the bindings. If it added to them, there would be two here and the event
    // would run the action twice.
    EXPECT_EQ(table->get_Bindings().size(), 1u);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount("evt_test_rebuilt"), 1);
    platform::Object::DestroyImmediate(table);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount("evt_test_rebuilt"), 0);
}

// --- Camera actions ---

TEST_F(EffectActionTest, CameraActionsWithoutTheModeBehaviourLogAndDoNothing) {
    const auto pair = Bind<FighterPairCameraAction>();
    // No camera is registered for the mode in this test, so the action finds nothing to hand its
    // shot to and has to log that.
    LogCapture log;
    effect_payloads::Dispatch(kKey, 0, {});
    EXPECT_TRUE(log.contains(BattleEffectNames::kNoCameraMode));
}

TEST_F(EffectActionTest, CameraActionsHandTheFightersToTheShots) {
    const Ref<GameObject> cameraObject = GameObject::Create("ShotCamera");
    const auto camera = cameraObject->AddComponent<platform::Camera>();
    const auto pairShot = cameraObject->AddComponent<PairCameraShot>();
    const auto fighterShot = cameraObject->AddComponent<FighterCameraShot>();
    const auto configured = cameraObject->AddComponent<ConfiguredCameraShot>();
    const auto presentation = GameObject::Create("Normal")->AddComponent<platform::Camera>();
    // The actions reach their shots through the camera registered under this kind, which is why
    // the three shots sit on that camera's object.
    ModeBehaviourSwitch::get_Instance()->Register(BattleEffectNames::kCameraModeKind, camera);
    ModeBehaviourSwitch::get_Instance()->Register(CameraShotBase::kPresentationKind, presentation);
    const Ref<GameObject> a = GameObject::Create("A2"), b = GameObject::Create("B3"), c = GameObject::Create("C3");
    const auto pair = Bind<FighterPairCameraAction>("evt_test_pair");
    // Characters 2 and 3 are fighting. The row for 2 supplies a as the first object; for 3 the
    // expected object is c from the last row, while the row holding a null and b is not used
    // although its id matches.
    pair->entries = {{2, a, nullptr}, {3, nullptr, b}, {3, c, c}};
    const auto single = Bind<FighterCameraAction>("evt_test_single");
    single->entries = {{3, c, nullptr}};
    const auto shot = Bind<CameraShotAction>("evt_test_shot");
    // Both flags are raised, so the checks on the alternate and the option cannot pass on their
    // defaults of a shot that was never configured.
    shot->flagB = true;
    shot->flagC = true;
    scene->set_CharacterId(0, 2);
    scene->set_CharacterId(1, 3);

    effect_payloads::Dispatch("evt_test_pair", 0, {});
    EXPECT_EQ(pairShot->get_First(), a);
    EXPECT_EQ(pairShot->get_Second(), c);
    EXPECT_TRUE(pairShot->get_Active());
    EXPECT_FALSE(presentation->enabled());

    // Player 2 is not one of the two fighters, so the event must leave the shot inactive.
    effect_payloads::Dispatch("evt_test_single", 2, {});
    EXPECT_FALSE(fighterShot->get_Active());
    // Player 1 has character 3, whose single row holds c.
    effect_payloads::Dispatch("evt_test_single", 1, {});
    EXPECT_EQ(fighterShot->get_Target(), c);
    EXPECT_EQ(fighterShot->get_Player(), 1);

    effect_payloads::Dispatch("evt_test_shot", 0, {});
    EXPECT_TRUE(configured->get_Alternate());
    EXPECT_TRUE(configured->get_Option());
    // The event came from player 0, so the second player is the other fighter.
    EXPECT_EQ(configured->get_SecondPlayer(), 1);
    // The switch is shared by the whole process, so the registrations of this test's cameras are
    // taken back before the cameras go.
    ModeBehaviourSwitch::get_Instance()->Unregister(BattleEffectNames::kCameraModeKind, camera.get());
    ModeBehaviourSwitch::get_Instance()->Unregister(CameraShotBase::kPresentationKind, presentation.get());
}

// --- Voices ---

class VoiceTriggerTest : public EffectActionTest {
protected:
    // Builds a complete voice setup for character 2 on side 0: sheets, sound source, voice table
    // and bound events. The sheet files are registered first because loading a cue sheet refers to
    // them.
    VoiceTriggerTest() {
        platform::audio::AudioSystem::RegisterSheetFile("common.acb", {"se_cue"});
        platform::audio::AudioSystem::RegisterSheetFile("Voice_002.acb", {"v_attack", "v_dead"});
        platform::audio::AudioSystem::AddCueSheet(BattleVoicePlayer::kCommonSheet, "common.acb", "");
        GameObject::Create(std::string(BattleEffectNames::kVoiceSoundObject))
            ->AddComponent<platform::audio::SoundSource>();
        BattleVoicePlayer::LoadCueSheet(2, 0);
        const auto set = platform::ScriptableObject::CreateInstance<CharacterVoiceSet>();
        // The character id padded to three digits, as in the voice sheet's file name.
        set->Name = "002";
        CharacterVoiceEntry attack;
        attack.CueName = "v_attack";
        // One cue for kind 2 and one for kind 7, so the cue that plays reveals which kind was
        // asked for.
        attack.Kinds[2] = true;
        CharacterVoiceEntry dead;
        dead.CueName = "v_dead";
        dead.Kinds[7] = true;
        set->Entries = {attack, dead};
        const auto voices = platform::ScriptableObject::CreateInstance<CharacterVoiceTable>();
        voices->Sets.push_back(set);
        BattleVoicePlayer::SetVoiceTable(voices);
        scene->set_CharacterId(0, 2);
        // Character voices use the source once a play has found it.
        BattleVoicePlayer::Play(0, "se_cue", false);
        // The battle binds the voice events before any fight event, which sets up the once-played flags.
        BattleVoicePlayer::BindEvents();
        // Drops the calls made during setup, including the play above, so that a test counts only
        // its own.
        platform::audio::AudioSystem::ClearCalls();
    }
    // Keeps the entries of the audio call log that begin with the word Play. Searching backwards
    // from position 0 can match only at the start, so it works as a prefix test.
    static std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        for (const std::string& call : platform::audio::AudioSystem::calls())
            if (call.rfind("Play ", 0) == 0) plays.push_back(call);
        return plays;
    }
};

TEST_F(VoiceTriggerTest, ADefeatedFightersVoiceEventsPlayTheDefeatVoiceOnce) {
    const auto trigger = Bind<BattleVoiceTrigger>();
    trigger->kind = 1;  // mapped to voice kind 2
    effect_payloads::Dispatch(kKey, 0, {});
    // Asserted because the next line reads the first entry.
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_NE(Plays()[0].find("v_attack"), std::string::npos);
    // The trigger asks the engine for the hit points when an event arrives, so this counts from
    // the next dispatch on.
    hp[0] = 0.0f;
    platform::audio::AudioSystem::ClearCalls();
    // The trigger's kind is unchanged, yet the defeat voice replaces the attack voice. Of the
    // three events only the first may play it.
    for (int i = 0; i < 3; ++i) effect_payloads::Dispatch(kKey, 0, {});
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_NE(Plays()[0].find("v_dead"), std::string::npos);
    EXPECT_TRUE(BattleVoicePlayer::WasOnceVoicePlayed(0));
}

TEST_F(VoiceTriggerTest, TheDefeatKindPlaysOnceAlsoForAStandingFighterAndBesideTheVoiceHandler) {
    const auto trigger = Bind<BattleVoiceTrigger>();
    trigger->kind = 3;  // mapped to voice kind 7
    // Hit points are still 500 here. Kind 7 is limited to one play by itself, without a defeat.
    for (int i = 0; i < 3; ++i) effect_payloads::Dispatch(kKey, 0, {});
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_NE(Plays()[0].find("v_dead"), std::string::npos);
    // The voice handler of the same kind, after the trigger, plays nothing more.
    effect_payloads::Dispatch(BattleVoicePlayer::kVoiceEvents[std::size_t{BattleVoicePlayer::kOnceVoiceKind}], 0, {});
    EXPECT_EQ(Plays().size(), 1u);
    // A new battle's sheets clear the flag.
    BattleVoicePlayer::LoadCueSheet(2, 0);
    // The log is emptied so that the one play counted below can only come from the event after the
    // reload.
    platform::audio::AudioSystem::ClearCalls();
    effect_payloads::Dispatch(kKey, 0, {});
    EXPECT_EQ(Plays().size(), 1u);
}

// --- The reflection plane ---

class ReflectionPlaneTest : public EffectActionTest {
protected:
    ReflectionPlaneTest() {
        // The pool copies the plane's renderer through the registry.
        platform::RegisterRenderTypes(platform::TypeRegistry::instance());
        platform::Screen::SetResolution(64, 36);
        const Ref<GameObject> cameraObject = GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
        // With the prefab's distance of 2, a camera at z -5 that looks along +z puts the plane at
        // z -3.
        cameraObject->transform().setPosition({0.0f, 1.0f, -5.0f});
        cameraObject->AddComponent<platform::Camera>();
        capture = cameraObject->AddComponent<MainCameraOffscreen>();
        // Every bone of the other fighter at one place: whatever index the plane's bone name has (0
        // without a loaded skeleton, another once a battle of this process loaded one).
        std::vector<BoneTransformRecord> records(256);
        // Expected on the ground under the fighter as (-5, 0, 7): x negated, height dropped.
        for (BoneTransformRecord& record : records) record.position = {5.0f, 2.0f, 7.0f};
        scene->SetBoneTransforms(1, records);
    }
    // The resolution is static and would carry over into later tests, so the defaults are put
    // back.
    ~ReflectionPlaneTest() override {
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }
    Ref<GameObject> PlanePrefab(bool withChildren) {
        // Parked under an inactive holder, so only its copies start.
        holder = GameObject::Create("Prefabs");
        // Done before the plane component is added further down, so that the component on the
        // prefab itself does not start.
        holder->SetActive(false);
        Ref<GameObject> prefab = Prefab("Reflection");
        prefab->transform().SetParent(&holder->transform());
        // Leaving the two named children out gives the broken prefab that the logging test needs.
        if (withChildren) {
            for (std::string_view name :
                 {BattleEffectNames::kReflectionPlaneChild, BattleEffectNames::kReflectionGroundChild})
                GameObject::Create(std::string(name))->transform().SetParent(&prefab->transform());
        }
        prefab->AddComponent<ScreenReflectionPlane>()->distance = 2.0f;
        return prefab;
    }
    // Lets the capture set its texture up, then spawns one plane from the action's preloaded pool;
    // null unless exactly one is in use.
    template <class Action>
    TOPoolableObject* SpawnOne(const Action& action) {
        tick();
        action->Prepare();
        effect_payloads::Dispatch(kKey, 0, {});
        // The spawned plane gets a frame to start and place its children before a test looks at
        // it.
        tick();
        const std::vector<TOPoolableObject*> spawned = InUse(action->prefab);
        // Callers assert on the result, so both no instance and too many show up as a failure
        // there.
        return spawned.size() == 1 ? spawned[0] : nullptr;
    }

    Ref<MainCameraOffscreen> capture;
    Ref<GameObject> holder;
};

TEST_F(ReflectionPlaneTest, ThePlaneStandsUnderTheOtherFighterInFrontOfTheCamera) {
    const auto action = Bind<ReflectionPlaneSpawnAction>();
    action->prefab = PlanePrefab(true);
    TOPoolableObject* const spawned = SpawnOne(action);
    ASSERT_TRUE(spawned);
    const Ref<ScreenReflectionPlane> plane = spawned->GetComponent<ScreenReflectionPlane>();
    // The event is sent for player 0, and the plane takes the other fighter.
    EXPECT_EQ(plane->get_Player(), 1);
    EXPECT_EQ(spawned->transform().position(), Vector3::zero()) << "the instance itself is not moved";
    // The bones of that fighter are all at (5, 2, 7); the ground child goes below them.
    EXPECT_EQ(plane->get_GroundObject()->transform().position(), (Vector3{-5.0f, 0.0f, 7.0f}));
    const platform::Transform& mirror = plane->get_PlaneObject()->transform();
    EXPECT_EQ(mirror.position(), (Vector3{0.0f, 1.0f, -3.0f}));
    const Vector3 facing = mirror.forward();
    // An unturned forward is +z, and 270 degrees about the vertical bring it to -x.
    EXPECT_NEAR(facing.x, -1.0f, 1e-5f);  // turned 270 degrees about the vertical
    EXPECT_NEAR(facing.z, 0.0f, 1e-5f);
    // The plane keeps following the camera.
    capture->transform().setPosition({1.0f, 1.0f, -5.0f});
    tick();
    EXPECT_EQ(mirror.position(), (Vector3{1.0f, 1.0f, -3.0f}));
    // Lets go of the pool that Prepare filled, including the plane still in use.
    action->Release();
}

TEST_F(ReflectionPlaneTest, TheMirrorRenderersUnderThePlaneReadTheSceneTexture) {
    tick();  // the capture sets its texture up
    // Built by hand rather than through the pool, to look at the plane's effect on its renderers
    // alone.
    const Ref<GameObject> object = GameObject::Create("Reflection");
    for (std::string_view name : {BattleEffectNames::kReflectionPlaneChild, BattleEffectNames::kReflectionGroundChild})
        GameObject::Create(std::string(name))->transform().SetParent(&object->transform());
    const Ref<platform::Renderer> mirror = object->transform()
                                               .Find(BattleEffectNames::kReflectionPlaneChild)
                                               ->gameObject()
                                               .AddComponent<platform::MeshRenderer>();
    mirror->setSharedMaterial(
        platform::Material::Create(platform::Shader::Find(std::string(BattleRenderNames::kSceneReceiverShader))));
    const Ref<platform::Renderer> other = object->AddComponent<platform::MeshRenderer>();
    // The counterpart with an ordinary shader, sitting on the root; its property block must stay
    // empty.
    other->setSharedMaterial(platform::Material::Create(platform::Shader::Find("Standard")));
    // Added last, so that the children, renderers and materials are in place when it starts.
    object->AddComponent<ScreenReflectionPlane>();
    tick();
    // The texture and its texel size go into the renderer's property block, which leaves the
    // material untouched.
    EXPECT_EQ(mirror->propertyBlock().GetTexture(BattleRenderNames::kSceneTextureProperty), capture->GetSceneTexture());
    EXPECT_EQ(mirror->propertyBlock().GetVector(BattleRenderNames::kSceneTexelSizeProperty), capture->GetTexelSize());
    EXPECT_TRUE(other->propertyBlock().isEmpty());
}

TEST_F(ReflectionPlaneTest, APooledPlaneKeepsItsMirrorMaterialAndReadsTheSceneTexture) {
    const auto action = Bind<ReflectionPlaneSpawnAction>();
    action->prefab = PlanePrefab(true);
    const Ref<platform::Renderer> prefabMirror = action->prefab->transform()
                                                     .Find(BattleEffectNames::kReflectionPlaneChild)
                                                     ->gameObject()
                                                     .AddComponent<platform::MeshRenderer>();
    const Ref<platform::Material> material =
        platform::Material::Create(platform::Shader::Find(std::string(BattleRenderNames::kSceneReceiverShader)));
    // Set before SpawnOne, because the pool copies the prefab when it preloads.
    prefabMirror->setSharedMaterial(material);
    TOPoolableObject* const spawned = SpawnOne(action);
    ASSERT_TRUE(spawned);
    const Ref<platform::Renderer> mirror =
        spawned->transform().Find(BattleEffectNames::kReflectionPlaneChild)->GetComponent<platform::Renderer>();
    ASSERT_TRUE(mirror);
    // The copy must refer to the very same material. The receiver shader on it is what marks the
    // renderer as a mirror.
    EXPECT_EQ(mirror->sharedMaterial(), material);
    // The values sit in the block of the copy's renderer, so neither the shared material nor the
    // prefab's renderer picks them up.
    EXPECT_EQ(mirror->propertyBlock().GetTexture(BattleRenderNames::kSceneTextureProperty), capture->GetSceneTexture());
    EXPECT_TRUE(prefabMirror->propertyBlock().isEmpty()) << "the prefab itself is left alone";
    action->Release();
}

TEST_F(ReflectionPlaneTest, APlaneWithoutItsChildrenLogsAndStaysStillWithoutStoppingTheDispatch) {
    platform::testing::LogCapture log;
    const auto action = Bind<ReflectionPlaneSpawnAction>();
    action->prefab = PlanePrefab(false);
    // Bound to the same key after the plane's action, so its spark appears only if the dispatch
    // carries on.
    const auto after = Bind<SpawnAtBoneAction>();
    after->prefab = Prefab("Spark");
    effect_payloads::Dispatch(kKey, 1, {});
    // Two frames, so that both the start and a later update run without the children.
    EXPECT_NO_THROW(tick(2));
    EXPECT_TRUE(log.contains(std::string(BattleEffectNames::kNoReflectionChild) +
                             std::string(BattleEffectNames::kReflectionPlaneChild)));
    EXPECT_EQ(InUse(after->prefab).size(), 1u);
    ASSERT_EQ(InUse(action->prefab).size(), 1u);
    // Player 1's event makes the plane belong to player 0, and the plane stays in use despite the
    // logged error.
    EXPECT_EQ(InUse(action->prefab)[0]->GetComponent<ScreenReflectionPlane>()->get_Player(), 0);
}

TEST(VoiceTriggerKinds, MapTheEventKindsToCharacterVoiceKinds) {
    // Indexed by event kind. Kinds 1 and 3 give 2 and 7, the values the voice tests above rely on;
    // kinds 0, 4 and 7 all give 0.
    const int expected[] = {0, 2, 3, 7, 0, 1, 5, 0};
    // The kind is added to the message, so a failure names the entry that is off.
    for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(BattleVoiceTrigger::MappedKind(kind), expected[kind]) << kind;
}

}  // namespace
