// The stage's effect components: the periodic pooled spawner and the layer switch on the model-detail events.
#include <gtest/gtest.h>

#include <string>

#include "fake_battle_core.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/battle_fx/effects/camera_facing_fade.h"
#include "game/battle_fx/effects/layer_switch_on_event.h"
#include "game/battle_fx/effects/periodic_pooled_spawner.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr float kStep = 1.0f / 60.0f;

class StageComponentTest : public platform::testing::RuntimeTest {
protected:
    StageComponentTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterBattleEffectTypes(platform::TypeRegistry::instance());
        TOObjectPool::Reset();
        scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        scene->setEnabled(false);  // read by the components; its battle step is not under test
        rate = platform::Application::targetFrameRate();
    }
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

struct SpawnCase {
    int targetRate;
    int framesRun;
    int spawned;
};

class PeriodicSpawns : public StageComponentTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(PeriodicSpawns, SpawnEveryIntervalAtTheTargetRateOnceStarted) {
    platform::Application::setTargetFrameRate(GetParam().targetRate);
    const Ref<GameObject> holder = GameObject::Create("Prefabs");
    holder->SetActive(false);
    const Ref<GameObject> prefab = GameObject::Create("Smoke");
    prefab->transform().SetParent(&holder->transform());
    prefab->AddComponent<TOPoolableObject>()->poolLimit = 40;
    const Ref<PeriodicPooledSpawner> spawner = GameObject::Create("Spawner")->AddComponent<PeriodicPooledSpawner>();
    spawner->prefab = prefab;
    frames(40);  // not started: nothing
    BattleEventHub::get_Instance().Dispatch(BattleEffectNames::kSpawnerStartEvent, 0, nullptr, 0);
    frames(GetParam().framesRun);
    int live = 0;
    for (const Ref<TOPoolableObject>& each : platform::Object::FindObjectsOfType<TOPoolableObject>())
        if (each->pool() && !each->available()) ++live;
    EXPECT_EQ(live, GetParam().spawned);
}

// At 60 frames a second, 30 frames are 0.5 s: 2 s give four spawns.
INSTANTIATE_TEST_SUITE_P(Rates, PeriodicSpawns,
                         ::testing::Values(SpawnCase{60, 120, 4}, SpawnCase{60, 29, 0}, SpawnCase{0, 120, 0},
                                           SpawnCase{-1, 120, 0}));

TEST_F(StageComponentTest, APhaseDoneHoldsTheSpawner) {
    platform::Application::setTargetFrameRate(60);
    const Ref<PeriodicPooledSpawner> spawner = GameObject::Create("Spawner")->AddComponent<PeriodicPooledSpawner>();
    spawner->prefab = GameObject::Create("Plain");
    frames(1);
    BattleEventHub::get_Instance().Dispatch(BattleEffectNames::kSpawnerRoundEvent, 0, nullptr, 0);
    EXPECT_TRUE(spawner->get_Running());
    scene->set_PhaseDone(true);
    const std::size_t before = platform::Object::FindObjectsOfType<GameObject>().size();
    frames(60);
    EXPECT_EQ(platform::Object::FindObjectsOfType<GameObject>().size(), before);
    // Released, the held time runs on: one interval (30 frames) later the first copy comes.
    scene->set_PhaseDone(false);
    frames(31);
    EXPECT_EQ(platform::Object::FindObjectsOfType<GameObject>().size(), before + 1);
}

TEST_F(StageComponentTest, TheModelDetailEventsSwitchTheLayerAndTheThirdSwitchesBack) {
    const Ref<GameObject> prop = GameObject::Create("Prop");
    prop->setLayer(3);
    const Ref<LayerSwitchOnEvent> layer = prop->AddComponent<LayerSwitchOnEvent>();
    layer->layerName = "Water";
    frames(1);
    // Events by their number (1-4) and the layer after each.
    const int order[5][2] = {{1, 4}, {3, 3}, {2, 4}, {3, 3}, {4, 4}};
    for (const auto& [event, after] : order) {
        BattleEventHub::get_Instance().Dispatch(BattleRenderNames::kLodEvents[event - 1], 0, nullptr, 0);
        EXPECT_EQ(prop->layer(), after) << "event " << event;
    }
    // Destroyed, it withdraws its four bindings.
    const int filed = BattleEventHub::get_Instance().ListenerCount(BattleRenderNames::kLodEvents[0]);
    platform::Object::Destroy(prop);
    frames(1);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BattleRenderNames::kLodEvents[0]), filed - 1);
}

struct FacingCase {
    float duration;
    int framesRun;
    float value;
    float alpha;
};

class CameraFacingFades : public StageComponentTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(CameraFacingFades, FadeTheValueAndAlphaOverTheDuration) {
    const Ref<GameObject> fade = GameObject::Create("Fade");
    const Ref<GameObject> child = GameObject::Create(std::string(BattleEffectNames::kFacingFadeChild));
    child->transform().SetParent(&fade->transform());
    const Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Battle/Effect"));
    material->SetFloat(BattleEffectNames::kFacingFadeProperty, 0.8f);
    material->SetColor(BattleEffectNames::kColorProperty, platform::Color{1, 0.5f, 0.5f, 0.6f});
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

TEST_F(StageComponentTest, ACameraFacingFadeWithoutItsChildLogsAnErrorAndStaysStill) {
    platform::testing::LogCapture log;
    GameObject::Create("Fade")->AddComponent<CameraFacingFade>();
    frames(3);
    EXPECT_TRUE(log.contains(BattleEffectNames::kNoFacingFadeChild));
}

}  // namespace
