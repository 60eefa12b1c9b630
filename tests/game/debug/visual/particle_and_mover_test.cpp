// The particle spawner (replacing a running instance at once, layer and sorting order down the tree,
// only the latest play's wait calling back) and the character mover on the input axes.
#include <gtest/gtest.h>

#include <string>

#include "game/debug/visual/particle_effect_spawner.h"
#include "game/debug/visual/simple_character_mover.h"
#include "game/debug/visual/visual_names.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/render/character_controller.h"
#include "platform/render/render_types.h"
#include "platform/render/renderer.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::ParticleSystem;
using platform::Ref;

// Holds a prefab four levels deep, Sparks, Glow, Empty and Flare, and a spawner on a separate host
// object. Glow and Flare have renderers and Empty has none, so a test can tell whether the walk
// down the tree carries on past a node it does not change.
class ParticleSpawnerTest : public platform::testing::RuntimeTest {
protected:
    ParticleSpawnerTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        // Registration comes before any Play, because instantiating a prefab copies only
        // components of registered types.
        platform::RegisterAnimTypes(registry);
        platform::RegisterRenderTypes(registry);
        prefab = GameObject::Create("Sparks");
        // The duration is one second and a tick is 0.25 s, so a run that does not loop takes four
        // ticks.
        prefab->AddComponent<ParticleSystem>()->setDuration(1.0f);
        const Ref<GameObject> glow = GameObject::Create("Glow");
        glow->AddComponent<platform::MeshRenderer>();
        glow->transform().SetParent(&prefab->transform());
        const Ref<GameObject> empty = GameObject::Create("Empty");
        empty->transform().SetParent(&glow->transform());
        const Ref<GameObject> flare = GameObject::Create("Flare");
        flare->AddComponent<platform::MeshRenderer>();
        flare->transform().SetParent(&empty->transform());
        prefab->SetActive(false);
        spawner = GameObject::Create("Host")->AddComponent<ParticleEffectSpawner>();
        spawner->prefab = prefab;
        spawner->sortingOrder = 12;
    }
    // Changes the prefab, not a running copy, so it must be called before Play to have an effect.
    void Loop(bool loop) { prefab->GetComponent<ParticleSystem>()->setLoop(loop); }

    Ref<GameObject> prefab;
    Ref<ParticleEffectSpawner> spawner;
};

TEST_F(ParticleSpawnerTest, ThePlayedInstanceSitsUnderTheHostOnTheParticleLayerWithTheOrder) {
    Loop(true);
    spawner->Play();
    const Ref<GameObject> instance = spawner->instance;
    ASSERT_TRUE(instance);
    // The prefab was switched off in the fixture, so the test switches its copy on before it looks
    // at layers and playback.
    instance->SetActive(true);
    const int layer = platform::LayerMask::NameToLayer(visual_names::kParticleLayer);
    EXPECT_EQ(instance->transform().parent(), &spawner->transform());
    EXPECT_EQ(instance->layer(), layer);
    const GameObject& glow = instance->transform().GetChild(0).gameObject();
    const GameObject& empty = glow.transform().GetChild(0).gameObject();
    const GameObject& flare = empty.transform().GetChild(0).gameObject();
    EXPECT_EQ(glow.layer(), layer);
    // Looked up by the base class, which finds the MeshRenderer the fixture added.
    EXPECT_EQ(glow.GetComponent<platform::Renderer>()->sortingOrder(), 12);
    EXPECT_EQ(empty.layer(), 0);  // no renderer: keeps its layer
    // Flare hangs below Empty, so this fails if the walk stops at a node without a renderer.
    EXPECT_EQ(flare.layer(), layer);
    EXPECT_EQ(flare.GetComponent<platform::Renderer>()->sortingOrder(), 12);
    EXPECT_TRUE(spawner->particles()->isPlaying());
}

TEST_F(ParticleSpawnerTest, ASecondPlayDestroysTheFirstAtOnceAndOnlyItsWaitCallsBack) {
    Loop(false);
    spawner->destroyWhenDone = true;
    std::string calls;
    spawner->Play([&] { calls += "first "; });
    // Kept now because the next Play overwrites spawner->instance. The handle turns false once its
    // object is destroyed, which is what the checks below read.
    const Ref<GameObject> first = spawner->instance;
    tick(2);  // 0.5 s of the 1 s run
    spawner->Play([&] { calls += "second "; });
    EXPECT_FALSE(first);
    const Ref<GameObject> second = spawner->instance;
    // The clock is now at 1.25 s. The first run would have ended at 1.0 s, while the second began
    // at 0.5 s and lasts until 1.5 s, so neither callback may have run.
    tick(3);  // past the first run's end
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(second);
    // At 1.75 s the second run is over. The string holds "second " alone, so the replaced run's
    // wait was dropped and not merely delayed.
    tick(2);
    EXPECT_EQ(calls, "second ");
    tick();
    EXPECT_FALSE(second);
}

TEST_F(ParticleSpawnerTest, ALoopingPrefabNeverCallsBackUntilReplaced) {
    Loop(true);
    spawner->destroyWhenDone = true;
    int calls = 0;
    spawner->Play([&] { ++calls; });
    const Ref<GameObject> first = spawner->instance;
    // Five seconds, five times the duration, so a wait that ignored the loop flag would have
    // called back by now.
    tick(20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(first);
    // Replacing works without a callback too, and it is what ends a looping instance here.
    spawner->Play();
    EXPECT_FALSE(first);
}

TEST_F(ParticleSpawnerTest, NoPrefabOrOneWithoutAParticleSystemPlaysNothing) {
    // Both halves start with no instance, so an empty handle afterwards shows that nothing was
    // created, either for a null prefab or for one lacking the component.
    spawner->prefab = nullptr;
    spawner->Play();
    EXPECT_FALSE(spawner->instance);
    spawner->prefab = GameObject::Create("Plain");
    spawner->Play();
    EXPECT_FALSE(spawner->instance);
}

class CharacterMoverTest : public platform::testing::RuntimeTest {
protected:
    // Injected axis values are global and outlive the test's objects, so they are cleared here to
    // keep the next test from starting with a pushed stick.
    ~CharacterMoverTest() override { platform::Input::Reset(); }
};

TEST_F(CharacterMoverTest, TheControllerMovesByTheAxesTimesSpeedPerSecond) {
    const Ref<GameObject> hero = GameObject::Create("Hero");
    const Ref<platform::CharacterController> controller = hero->AddComponent<platform::CharacterController>();
    hero->AddComponent<SimpleCharacterMover>()->speed = 4.0f;
    platform::InputInjection::SetAxis(visual_names::kHorizontalAxis, 1.0f);
    platform::InputInjection::SetAxis(visual_names::kVerticalAxis, -0.5f);
    tick(2);  // 0.5 s
    // Axis times speed times time: 1 * 4 * 0.5 = 2 along x, and -0.5 * 4 * 0.5 = -1 along z. The
    // vertical axis drives z, so y stays at 0.
    EXPECT_FLOAT_EQ(hero->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(hero->transform().position().y, 0.0f);
    EXPECT_FLOAT_EQ(hero->transform().position().z, -1.0f);
    // One move per frame, with both axes combined in it; two separate moves would give 4.
    EXPECT_EQ(controller->moveCount(), 2);
}

TEST_F(CharacterMoverTest, WithoutAControllerOneErrorAndNothingMoves) {
    // Capturing starts before the component is added, so the error is counted whether it is logged
    // on adding or in a later frame.
    platform::testing::LogCapture log;
    const Ref<GameObject> hero = GameObject::Create("Hero");
    hero->AddComponent<SimpleCharacterMover>();
    platform::InputInjection::SetAxis(visual_names::kHorizontalAxis, 1.0f);
    tick(3);
    // Three frames ran and the count is still one, so the error is not repeated every update.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_FLOAT_EQ(hero->transform().position().x, 0.0f);
}

}  // namespace
