// The stage's effect components: the periodic pooled spawner, the layer switch on the model-detail
// events, the camera-facing fade, the field-of-view sync, the root id switch, the waypoint walker, the effect beam, the render
// queue offset and the save store start-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/backend/services/flow_step_ticker.h"
#include "game/battle_fx/effects/camera_facing_fade.h"
#include "game/battle_fx/effects/camera_fov_sync.h"
#include "game/battle_fx/effects/effect_beam.h"
#include "game/battle_fx/effects/layer_switch_on_event.h"
#include "game/battle_fx/effects/periodic_pooled_spawner.h"
#include "game/battle_fx/effects/render_queue_offset.h"
#include "game/battle_fx/effects/root_id_switch.h"
#include "game/battle_fx/effects/save_store_bootstrap.h"
#include "game/battle_fx/effects/waypoint_walker.h"
#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/save_data_store.h"
#include "game/framework/service_locator.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/box_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The step behind frames(): 30 frames are half a second and 6 frames a tenth, which is how the
// counts in these tests are worked out.
constexpr float kStep = 1.0f / 60.0f;

// The fixture provides the fake engine and a battle scene for the components to read, and puts
// back the two pieces of static state the tests touch, the object pool and the target frame rate.
class StageComponentTest : public platform::testing::RuntimeTest {
protected:
    StageComponentTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterBattleEffectTypes(platform::TypeRegistry::instance());
        // The pool is static and may still hold objects from an earlier test, so it is emptied
        // before any component can draw on it.
        TOObjectPool::Reset();
        scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        scene->setEnabled(false);  // read by the components; its battle step is not under test
        // The rate in force is remembered here, because the spawner tests set their own.
        rate = platform::Application::targetFrameRate();
    }
    // The pool is emptied before the base class tears the runtime down, while the pooled objects
    // still have a runtime to live in.
    void TearDown() override {
        platform::Application::setTargetFrameRate(rate);
        TOObjectPool::Reset();
        RuntimeTest::TearDown();
    }
    void frames(int count) { tick(count, kStep); }

    FakeBattleCore engine;
    Ref<BattleSceneController> scene;
    int rate = 0;
};

// One case: the target rate given to the application, the frames run after the start event, and
// the copies then in use. The interval is half a second at the target rate, so at 60 it is 30
// frames: 120 frames give 4 and 29 give none. A rate of 0 or -1 yields no interval and spawns
// nothing.
struct SpawnCase {
    int targetRate;
    int framesRun;
    int spawned;
};

class PeriodicSpawns : public StageComponentTest, public ::testing::WithParamInterface<SpawnCase> {};

// The ticks have the same length in every case; only the target rate changes, and with it the
// number of frames between two spawns.
TEST_P(PeriodicSpawns, SpawnEveryIntervalAtTheTargetRateOnceStarted) {
    platform::Application::setTargetFrameRate(GetParam().targetRate);
    const Ref<GameObject> holder = GameObject::Create("Prefabs");
    // The prefab is parked under an inactive holder, so it takes no part in the scene itself and
    // serves only as the source of the copies.
    holder->SetActive(false);
    const Ref<GameObject> prefab = GameObject::Create("Smoke");
    prefab->transform().SetParent(&holder->transform());
    // The limit is far above the four copies expected, so the count shows the timing and not the
    // pool's ceiling.
    prefab->AddComponent<TOPoolableObject>()->poolLimit = 40;
    const Ref<PeriodicPooledSpawner> spawner = GameObject::Create("Spawner")->AddComponent<PeriodicPooledSpawner>();
    spawner->prefab = prefab;
    // Forty frames are more than one interval, so a spawner that ran without its start event would
    // be caught by the count at the end.
    frames(40);  // not started: nothing
    BattleEventHub::get_Instance().Dispatch(BattleEffectNames::kSpawnerStartEvent, 0, nullptr, 0);
    frames(GetParam().framesRun);
    int live = 0;
    // Only copies that belong to a pool and are out of it count as live. The prefab belongs to
    // none, and copies waiting for reuse are available, so both are left out.
    for (const Ref<TOPoolableObject>& each : platform::Object::FindObjectsOfType<TOPoolableObject>())
        if (each->pool() && !each->available()) ++live;
    EXPECT_EQ(live, GetParam().spawned);
}

// At 60 frames a second, 30 frames are 0.5 s: 2 s give four spawns.
INSTANTIATE_TEST_SUITE_P(Rates, PeriodicSpawns,
                         ::testing::Values(SpawnCase{60, 120, 4}, SpawnCase{60, 29, 0}, SpawnCase{0, 120, 0},
                                           SpawnCase{-1, 120, 0}));

// The round event starts the spawner just as the start event does; the finished phase then holds
// it without stopping it, so no second event is needed afterwards.
TEST_F(StageComponentTest, APhaseDoneHoldsTheSpawner) {
    platform::Application::setTargetFrameRate(60);
    const Ref<PeriodicPooledSpawner> spawner = GameObject::Create("Spawner")->AddComponent<PeriodicPooledSpawner>();
    // This prefab has no poolable component, so the test counts all game objects and looks for one
    // more.
    spawner->prefab = GameObject::Create("Plain");
    // The spawner subscribes when it starts, so a tick has to come before the dispatch.
    frames(1);
    BattleEventHub::get_Instance().Dispatch(BattleEffectNames::kSpawnerRoundEvent, 0, nullptr, 0);
    EXPECT_TRUE(spawner->get_Running());
    scene->set_PhaseDone(true);
    const std::size_t before = platform::Object::FindObjectsOfType<GameObject>().size();
    // Sixty frames would be two intervals, so a spawner that ignored the phase would have added
    // objects by now.
    frames(60);
    EXPECT_EQ(platform::Object::FindObjectsOfType<GameObject>().size(), before);
    // Released, the held time runs on: one interval (30 frames) later the first copy comes.
    scene->set_PhaseDone(false);
    frames(31);
    EXPECT_EQ(platform::Object::FindObjectsOfType<GameObject>().size(), before + 1);
}

TEST_F(StageComponentTest, TheModelDetailEventsSwitchTheLayerAndTheThirdSwitchesBack) {
    const Ref<GameObject> prop = GameObject::Create("Prop");
    // Layer 3 is the layer to return to, and it must be set before the component starts. Events 1,
    // 2 and 4 move the object to the named layer, which is number 4, and event 3 restores 3.
    prop->setLayer(3);
    const Ref<LayerSwitchOnEvent> layer = prop->AddComponent<LayerSwitchOnEvent>();
    layer->layerName = "Water";
    frames(1);
    // Events by their number (1-4) and the layer after each.
    const int order[5][2] = {{1, 4}, {3, 3}, {2, 4}, {3, 3}, {4, 4}};
    // Event 3 comes once after event 1 and once after event 2, so the way back is tried from both.
    // The layer is read right after each dispatch, with no frame in between.
    for (const auto& [event, after] : order) {
        BattleEventHub::get_Instance().Dispatch(BattleRenderNames::kLodEvents[event - 1], 0, nullptr, 0);
        EXPECT_EQ(prop->layer(), after) << "event " << event;
    }
    // Destroyed, it withdraws its four bindings.
    const int filed = BattleEventHub::get_Instance().ListenerCount(BattleRenderNames::kLodEvents[0]);
    platform::Object::Destroy(prop);
    // The object is destroyed with the frame, so the count is read after a tick.
    frames(1);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BattleRenderNames::kLodEvents[0]), filed - 1);
}

// The material starts with value 0.8 and alpha 0.6, and both sink in a line to 0. Halfway, after
// 30 frames of a 1 s fade, they are 0.4 and 0.3. After 200 frames they rest at 0 and do not go
// negative. A duration of 0 clears the value at once and leaves alpha at 0.6.
struct FacingCase {
    float duration;
    int framesRun;
    float value;
    float alpha;
};

class CameraFacingFades : public StageComponentTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(CameraFacingFades, FadeTheValueAndAlphaOverTheDuration) {
    const Ref<GameObject> fade = GameObject::Create("Fade");
    // The fade finds its renderer through a child with this name, so the child is named and
    // attached before the first frame.
    const Ref<GameObject> child = GameObject::Create(std::string(BattleEffectNames::kFacingFadeChild));
    child->transform().SetParent(&fade->transform());
    const Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Battle/Effect"));
    material->SetFloat(BattleEffectNames::kFacingFadeProperty, 0.8f);
    material->SetColor(BattleEffectNames::kColorProperty, platform::Color{1, 0.5f, 0.5f, 0.6f});
    // The test keeps a reference to the shared material and reads the results from it, so it
    // relies on the fade writing to that very material and not to a copy.
    child->AddComponent<platform::MeshRenderer>()->setSharedMaterial(material);
    fade->AddComponent<CameraFacingFade>()->duration = GetParam().duration;
    frames(GetParam().framesRun);
    EXPECT_NEAR(material->GetFloat(BattleEffectNames::kFacingFadeProperty), GetParam().value, 1e-3f);
    EXPECT_NEAR(material->GetColor(BattleEffectNames::kColorProperty).a, GetParam().alpha, 1e-3f);
}

// Every frame, the first too, adds 1/60 s: 30 frames are half of a 1 s fade.
INSTANTIATE_TEST_SUITE_P(Durations, CameraFacingFades,
                         ::testing::Values(FacingCase{0.0f, 2, 0.0f, 0.6f}, FacingCase{1.0f, 30, 0.4f, 0.3f},
                                           FacingCase{1.0f, 200, 0.0f, 0.0f}));

// The error is reported, and the frames that follow must get by without the renderer the fade
// would otherwise drive.
TEST_F(StageComponentTest, ACameraFacingFadeWithoutItsChildLogsAnErrorAndStaysStill) {
    platform::testing::LogCapture log;
    GameObject::Create("Fade")->AddComponent<CameraFacingFade>();
    frames(3);
    EXPECT_TRUE(log.contains(BattleEffectNames::kNoFacingFadeChild));
}

// The order matters: the component runs a frame with nothing registered and must leave the
// camera's own 60 alone, then picks up the other camera once it is registered.
TEST_F(StageComponentTest, TheFieldOfViewFollowsThePresentationCameraOnceThereIsOne) {
    const Ref<platform::Camera> own = GameObject::Create("Overlay")->AddComponent<platform::Camera>();
    own->gameObject().AddComponent<CameraFovSync>();
    own->setFieldOfView(60.0f);
    frames(1);
    EXPECT_FLOAT_EQ(own->fieldOfView(), 60.0f) << "no presentation behaviour yet";
    const Ref<GameObject> presentation = GameObject::Create("Presentation");
    const Ref<platform::Camera> camera = presentation->AddComponent<platform::Camera>();
    camera->setFieldOfView(35.0f);
    // The component looks the camera up by this mode kind, so it needs no direct reference to it.
    ModeBehaviourSwitch::get_Instance()->Register(CameraFovSync::kPresentationModeKind, camera);
    frames(1);
    EXPECT_FLOAT_EQ(own->fieldOfView(), 35.0f);
    // A second change shows that the value is read again each frame and not copied once when the
    // camera appears.
    camera->setFieldOfView(20.0f);
    frames(1);
    EXPECT_FLOAT_EQ(own->fieldOfView(), 20.0f);
}

TEST_F(StageComponentTest, TheRootIdSwitchShowsItsTargetOnTheThirdTriggeredFrameAndHidesItAfterTwenty) {
    const Ref<GameObject> root = GameObject::Create("StageRoot");
    const Ref<RootIdHolder> holder = root->AddComponent<RootIdHolder>();
    const Ref<GameObject> stage = GameObject::Create("Switch");
    // The switch works on its parent: it moves the parent's transform and writes to the id holder
    // there, so it is attached under the root before the first frame.
    stage->transform().SetParent(&root->transform());
    const Ref<RootIdSwitch> idSwitch = stage->AddComponent<RootIdSwitch>();
    idSwitch->target = GameObject::Create("Shown");
    // Six frames at 10 each put the root at z = -60, and on the sixth the switch is armed. From
    // then on it waits for Trigger.
    frames(6);  // armed on the sixth frame, the root pushed back 10 each frame
    EXPECT_TRUE(idSwitch->get_Armed());
    EXPECT_FALSE(idSwitch->target->activeSelf());
    EXPECT_EQ(holder->id, 2);
    EXPECT_FLOAT_EQ(root->transform().localPosition().z, -60.0f);
    frames(5);
    EXPECT_FLOAT_EQ(root->transform().localPosition().z, -60.0f) << "armed: the root stays";
    // Trigger writes the first id at once, so 0 can be read without a frame. The second id, 2,
    // returns when the target appears.
    idSwitch->Trigger();
    EXPECT_EQ(holder->id, 0);
    // The frame counts add up: the checks fall 2, 3, 20 and 21 frames after the trigger. Each
    // frame counts as 0.1, whatever the length of the tick.
    struct Step {
        int frames;
        bool shown;
        int id;
    };
    // Elapsed 0.1 and 0.2 are not past 0.2; 0.3 is. From 2.0 on, the next frame hides it.
    const Step steps[] = {{2, false, 0}, {1, true, 2}, {17, true, 2}, {1, false, 2}};
    for (const Step& step : steps) {
        frames(step.frames);
        EXPECT_EQ(idSwitch->target->activeSelf(), step.shown) << step.frames;
        EXPECT_EQ(holder->id, step.id) << step.frames;
    }
    EXPECT_FALSE(idSwitch->get_Triggered());
    // Mode 2 selects the pair 1 and 3 in place of 0 and 2.
    idSwitch->SetMode(2);
    EXPECT_EQ(idSwitch->get_FirstId(), 1);
    EXPECT_EQ(idSwitch->get_SecondId(), 3);
    // A mode outside the known ones is ignored, so the pair of the last valid mode stays in force.
    idSwitch->SetMode(7);
    EXPECT_EQ(idSwitch->get_SecondId(), 3);
}

TEST_F(StageComponentTest, TheSaveStoreBootstrapOpensTheStoreAndRegistersTheTicker) {
    // Starting from an empty locator proves that the ticker found below was registered by this
    // bootstrap.
    ServiceLocator::Clear();
    const Ref<GameObject> host = GameObject::Create("Bootstrap");
    host->AddComponent<SaveStoreBootstrap>();
    // No frame has been run: the store is open as soon as the component has been added, so
    // components that start later can use it.
    EXPECT_TRUE(SaveDataStore::Registered() && SaveDataStore::Registered()->IsOpen());
    const Ref<FlowStepTicker> ticker = host->GetComponent<FlowStepTicker>();
    ASSERT_TRUE(ticker);
    // The locator must hold the very ticker that sits on the host object, not a second one.
    EXPECT_EQ(ServiceLocator::Find<FlowStepTicker>(), ticker.get());
    ServiceLocator::Clear();
}

// Sets up the two waypoints before any walker exists. The walker finds them as children of an
// object with a fixed name, in the order in which they were attached.
class WaypointWalkerTest : public StageComponentTest {
protected:
    WaypointWalkerTest() {
        const Ref<GameObject> points = GameObject::Create(WaypointWalker::kWaypointObject);
        for (const platform::Vector3& at : {platform::Vector3{0, 0, 10}, platform::Vector3{10, 0, 10}}) {
            const Ref<GameObject> point = GameObject::Create("Point");
            point->transform().SetParent(&points->transform());
            point->transform().setPosition(at);
        }
    }
    static platform::Vector3 At(const Ref<WaypointWalker>& walker) { return walker->transform().position(); }
};

TEST_F(WaypointWalkerTest, ItPatrolsTheWaypointsInTurnAndChasesTheTargetItSees) {
    const Ref<WaypointWalker> walker = GameObject::Create("Walker")->AddComponent<WaypointWalker>();
    const Ref<GameObject> player = GameObject::Create(WaypointWalker::kChasedObject);
    // The target stands on the negative x side, away from both waypoints, so a walker that chased
    // too early would show a negative x.
    player->transform().setPosition({-20, 0, 0});
    walker->target = &player->transform();
    frames(60);  // 5 a second toward the first waypoint; the target stands far off, no collider yet
    EXPECT_EQ(walker->waypoints.size(), 2u);
    EXPECT_NEAR(At(walker).z, 5.0f, 0.1f);
    EXPECT_NEAR(At(walker).x, 0.0f, 1e-4f);
    // At 5 a second the walker is within 1 of the first waypoint after about 108 frames. The rest
    // of the 120 takes it toward the second, which is why x has begun to grow.
    frames(60);  // within 1 of the first one: on to the second
    const auto* patrol = dynamic_cast<const WaypointPatrolState*>(&walker->machine()->get_CurrentState());
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->get_Index(), 1);
    EXPECT_GT(At(walker).x, 0.0f);
    // A collider on the target: the ray toward it meets it, the walker chases at 8 a second.
    player->AddComponent<platform::SphereCollider>();
    const platform::Vector3 before = At(walker);
    // Half a second at 8 a second is 4 units. The tolerance of 0.2 leaves room for one frame of
    // changing over, which is worth about 0.13.
    frames(30);
    EXPECT_NE(dynamic_cast<const WaypointChaseState*>(&walker->machine()->get_CurrentState()), nullptr);
    EXPECT_NEAR((At(walker) - before).magnitude(), 4.0f, 0.2f);
    // An inactive target can no longer be seen, and a single frame is enough to return to the
    // patrol.
    player->SetActive(false);
    frames(1);
    EXPECT_NE(dynamic_cast<const WaypointPatrolState*>(&walker->machine()->get_CurrentState()), nullptr);
}

// Five frames with one warning show that the lack of waypoints is reported once and not on every
// update.
TEST_F(StageComponentTest, AWalkerWithoutWaypointsWarnsOnceAndStaysStill) {
    platform::testing::LogCapture log;
    const Ref<WaypointWalker> walker = GameObject::Create("Walker")->AddComponent<WaypointWalker>();
    frames(5);
    EXPECT_EQ(walker->transform().position(), platform::Vector3::zero());
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(log.contains(WaypointWalker::kNoWaypoints));
}

// Builds a shot with a beam as its child. The beam gets its owner from the parent object, so the
// parent is set before the component is added, and the markers are filled in before the first
// frame.
class EffectBeamTest : public StageComponentTest {
protected:
    EffectBeamTest() {
        ownerObject = GameObject::Create("Shot");
        owner = ownerObject->AddComponent<TimedEffectScript>();
        // Each trigger of the owner is recorded with its hit, so the tests can check what
        // listeners are told as well as what is drawn.
        owner->add_Triggered(TimedEffectScript::TriggeredHandler(
            [this](TimedEffectScript&, const TimedEffectEventArgs& args) { hits.push_back(args.hit); }));
        const Ref<GameObject> beamObject = GameObject::Create("Beam");
        beamObject->transform().SetParent(&ownerObject->transform());
        line = beamObject->AddComponent<platform::LineRenderer>();
        line->setSharedMaterial(platform::Material::Create(platform::Shader::Find("Standard")));
        beam = beamObject->AddComponent<EffectBeam>();
        // Goes through the addresses of the marker fields, so that every one of them gets an
        // object of its own.
        for (Ref<GameObject>* marker : {&beam->startMarker, &beam->impactMarker, &beam->impactMarkerA, &beam->impactMarkerB,
                                        &beam->impactFacingMarker})
            *marker = GameObject::Create("Marker");
    }
    static float Z(const Ref<GameObject>& object) { return object->transform().position().z; }

    Ref<GameObject> ownerObject;
    Ref<TimedEffectScript> owner;
    Ref<platform::LineRenderer> line;
    Ref<EffectBeam> beam;
    // One entry for each trigger; an entry is empty when the event carried no hit, which is why
    // the tests check it before reading the point.
    std::vector<std::optional<platform::RaycastHit>> hits;
};

// The box is one unit high and centred on the origin, so the beam falls from y = 5 to y = 0.5.
// Marker A is lifted by 0.3 to 0.8 and marker B by 0.2 to 0.7, which keeps them clear of the
// surface.
TEST_F(EffectBeamTest, DroppedToTheGroundItEndsOnTheGroundWithItsMarkersLifted) {
    beam->dropToGround = true;
    // With x at 1 rather than 0, the end point also shows that the beam drops straight down from
    // its owner and not toward the middle of the ground.
    ownerObject->transform().setPosition({1, 5, 0});
    GameObject::Create("Ground")->AddComponent<platform::BoxCollider>()->setSize({20, 1, 20});  // top at 0.5
    frames(1);
    EXPECT_EQ(line->GetPosition(0), (platform::Vector3{1, 5, 0}));
    EXPECT_EQ(line->GetPosition(1), (platform::Vector3{1, 0.5f, 0}));
    EXPECT_EQ(beam->startMarker->transform().position(), (platform::Vector3{1, 5, 0}));
    EXPECT_FLOAT_EQ(beam->impactMarkerA->transform().position().y, 0.8f);
    EXPECT_FLOAT_EQ(beam->impactMarkerB->transform().position().y, 0.7f);
    ASSERT_FALSE(hits.empty());
    ASSERT_TRUE(hits.back());
    EXPECT_EQ(hits.back()->point, (platform::Vector3{1, 0.5f, 0}));
}

// The target's sphere of radius 0.5 at z = 10 is met at 9.5. The line ends 0.25 earlier, at 9.25,
// while the markers are measured from the hit itself: 9.5 less 0.2 and 9.5 less 0.3.
TEST_F(EffectBeamTest, AimedAtTheTargetItEndsAtTheHitPulledBackAndItsFrameCycles) {
    const Ref<GameObject> target = GameObject::Create("Target");
    target->transform().setPosition({0, 0, 10});
    target->AddComponent<platform::SphereCollider>()->setRadius(0.5f);
    owner->target = target;
    // The owner's collider lies around the start of the ray. The hit must still be the target, and
    // this radius only shortens the line.
    ownerObject->AddComponent<platform::SphereCollider>()->setRadius(0.25f);
    frames(1);
    EXPECT_NEAR(line->GetPosition(1).z, 9.5f - 0.25f, 1e-4f) << "pulled back by the owner's radius";
    EXPECT_NEAR(Z(beam->impactMarker), 9.3f, 1e-4f);
    EXPECT_NEAR(Z(beam->impactMarkerA), 9.2f, 1e-4f);
    ASSERT_TRUE(hits.back());
    EXPECT_EQ(hits.back()->collider->gameObject().name(), "Target");
    // Start and the first frame both beam: frames 0 and 1 are drawn, 2 and then 0 come next.
    const std::vector<float> expected = {2.0f, 0.0f, 1.0f};
    // Three more frames go once round the cycle, so the step from the last picture back to 0 is
    // covered.
    for (float frame : expected) {
        frames(1);
        EXPECT_FLOAT_EQ(line->material()->GetFloat(EffectBeam::kFrameProperty), frame);
    }
}

// Without a parent that has the timed effect, the beam does not count as started, and its frame
// index stays at 0 through all three updates.
TEST_F(StageComponentTest, ABeamWithoutAnOwnerLogsAnErrorAndNeverUpdates) {
    platform::testing::LogCapture log;
    const Ref<EffectBeam> beam = GameObject::Create("Beam")->AddComponent<EffectBeam>();
    frames(3);
    EXPECT_FALSE(beam->get_Started());
    EXPECT_EQ(beam->get_FrameIndex(), 0);
    EXPECT_TRUE(log.contains(EffectBeam::kNoOwner));
}

TEST_F(StageComponentTest, RenderQueueOffsetsAddUpOnASharedMaterialAndReachAProjectorsLater) {
    const Ref<platform::Material> shared = platform::Material::Create(platform::Shader::Find("Standard"));
    // The offsets are relative, so the expected values are built on the queue the material has
    // before any component starts.
    const int start = shared->renderQueue();
    for (const char* name : {"A", "B"}) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::MeshRenderer>()->setSharedMaterial(shared);
        // The offset is left at its default, which adds 1. Two objects share the material, so the
        // sum is 2.
        object->AddComponent<RenderQueueOffset>();
    }
    const Ref<platform::Material> decal = platform::Material::Create(platform::Shader::Find("Standard"));
    const Ref<GameObject> projected = GameObject::Create("Decal");
    projected->AddComponent<platform::Projector>()->setMaterial(decal);
    projected->AddComponent<RenderQueueOffset>()->offset = 5;
    frames(1);
    EXPECT_EQ(shared->renderQueue(), start + 2);
    EXPECT_EQ(decal->renderQueue(), start) << "the projector's waits a tenth of a second";
    // Seven frames in all are past the tenth of a second, or six frames, that the projector's
    // offset waits.
    frames(6);
    EXPECT_EQ(decal->renderQueue(), start + 5);
}

}  // namespace
