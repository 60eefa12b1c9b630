/*
 * Checks the life of a pooled battle particle effect frame by frame: pausing, speed, return to the
 * pool and fading. A test builds an effect prefab, may change its fields, takes a copy from the
 * object pool, then advances time in fixed steps and reads the copy's state. The battle scene is
 * the shared input: its phase and speed are set directly and the effect picks them up on a later
 * frame. The pool outlives a single test, so the fixture resets it on both sides.
 */
#include "game/battle_fx/effects/battle_particle_effect.h"

#include <gtest/gtest.h>

#include "fake_battle_core.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Frame counts in the tests are durations in these steps: 30 frames make 0.5 s, 45 make 0.75 s.
constexpr float kStep = 1.0f / 60.0f;

class ParticleEffectTest : public platform::testing::RuntimeTest {
protected:
    ParticleEffectTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterBattleTypes(registry);
        TOPoolableObject::RegisterType(registry);
        RegisterBattleEffectTypes(registry);
        // The pool is static, so instances left by an earlier test of the same process must go
        // before this one spawns.
        TOObjectPool::Reset();
        scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        scene->setEnabled(false);  // the effects read it; its battle step is not under test
    }
    void TearDown() override {
        // The pool is emptied before the base class tears the runtime down, while its objects can
        // still be released normally.
        TOObjectPool::Reset();
        RuntimeTest::TearDown();
    }

    // A pooled prefab: a particle system of the duration, an animator and a renderer in a child.
    Ref<GameObject> Prefab(float duration, bool fade = false, float fadeStart = 0.0f) {
        // Prefabs sit under an inactive holder, so they never run themselves; their copies do.
        if (!holder) {
            holder = GameObject::Create("Prefabs");
            holder->SetActive(false);
        }
        Ref<GameObject> prefab = GameObject::Create("Effect");
        prefab->transform().SetParent(&holder->transform());
        prefab->AddComponent<TOPoolableObject>();
        // Effect systems run once, as the effect documents author them.
        const auto once = [duration](platform::ParticleSystem& system) {
            system.setDuration(duration);
            system.setLoop(false);
        };
        // Root and child systems get the same duration and both run once, so neither outlasts the
        // other.
        once(*prefab->AddComponent<platform::ParticleSystem>());
        const Ref<GameObject> child = GameObject::Create("Child");
        child->transform().SetParent(&prefab->transform());
        child->AddComponent<platform::Animator>();
        once(*child->AddComponent<platform::ParticleSystem>());
        child->AddComponent<platform::MeshRenderer>();
        // The fields are set on the prefab, not on a copy, so a test can still change them between
        // Prefab and Spawn.
        const Ref<BattleParticleEffect> effect = prefab->AddComponent<BattleParticleEffect>();
        effect->fade = fade;
        effect->fadeStart = fadeStart;
        return prefab;
    }
    // Repeated calls with the same prefab can give the same object back once it has returned to
    // the pool; a fresh prefab gives a different one.
    static Ref<BattleParticleEffect> Spawn(const Ref<GameObject>& prefab) {
        return TOObjectPool::Instantiate(*prefab)->GetComponent<BattleParticleEffect>();
    }
    static float ChildAnimatorSpeed(const Ref<BattleParticleEffect>& effect) {
        return effect->gameObject().GetComponentInChildren<platform::Animator>(true)->speed();
    }
    void frames(int count) { tick(count, kStep); }

    // Members are built before the fixture's constructor body runs, so the fake core exists by the
    // time the scene component is added.
    FakeBattleCore engine;
    Ref<BattleSceneController> scene;
    // Created by the first Prefab call and shared by the later ones of the same test.
    Ref<GameObject> holder;
};

TEST_F(ParticleEffectTest, APhaseDonePausesTheParticlesAndAnimatorsAndClearingItResumesThem) {
    const Ref<BattleParticleEffect> effect = Spawn(Prefab(5.0f));
    frames(1);
    ASSERT_TRUE(effect->get_System()->isPlaying());
    scene->set_PhaseDone(true);
    frames(1);
    EXPECT_TRUE(effect->get_System()->isPaused());
    EXPECT_EQ(ChildAnimatorSpeed(effect), 0.0f);
    // The time is compared exactly after ten more frames: a paused system must not advance at all,
    // where a running one would gain about 0.17 s.
    const float held = effect->get_System()->time();
    frames(10);
    EXPECT_EQ(effect->get_System()->time(), held);
    scene->set_GameSpeed(0.5f);
    frames(1);
    EXPECT_EQ(ChildAnimatorSpeed(effect), 0.0f);  // a new speed waits for the pause to end
    scene->set_PhaseDone(false);
    frames(1);
    EXPECT_TRUE(effect->get_System()->isPlaying());
    EXPECT_EQ(ChildAnimatorSpeed(effect), 0.5f);
}

// One row of the speed test. The game speed is set to 0.5, so an effect that ignores it stays at
// 1.0 and one that follows it reaches 0.5.
struct SpeedCase {
    bool ignore;
    float expected;
};

class ParticleEffectSpeed : public ParticleEffectTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ParticleEffectSpeed, FollowsTheGameSpeedUnlessToldToIgnoreIt) {
    const Ref<GameObject> prefab = Prefab(5.0f);
    prefab->GetComponent<BattleParticleEffect>()->ignoreGameSpeed = GetParam().ignore;
    const Ref<BattleParticleEffect> effect = Spawn(prefab);
    scene->set_GameSpeed(0.5f);
    frames(2);
    EXPECT_EQ(effect->get_AppliedSpeed(), GetParam().expected);
    EXPECT_EQ(effect->get_System()->simulationSpeed(), GetParam().expected);
    EXPECT_EQ(effect->gameObject().GetComponentInChildren<platform::Animator>(true)->speed(),
              GetParam().expected);
    // The child is reached by index because the root carries a particle system too, and the speed
    // has to arrive at both.
    const auto child = effect->transform().GetChild(0).gameObject().GetComponent<platform::ParticleSystem>();
    EXPECT_EQ(child->simulationSpeed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleEffectSpeed,
                         ::testing::Values(SpeedCase{true, 1.0f}, SpeedCase{false, 0.5f}));

TEST_F(ParticleEffectTest, ANonLoopingEffectIsBackInItsPoolAtItsDurationUnlessKeptAlive) {
    const Ref<GameObject> prefab = Prefab(0.5f);
    const Ref<BattleParticleEffect> effect = Spawn(prefab);
    // 29 frames are 0.483 s, just short of the 0.5 s duration, and two more make 0.517 s. Frame 30
    // itself is not tested, since summed float steps may land on either side of 0.5.
    frames(29);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    frames(2);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_TRUE(effect->gameObject().GetComponent<TOPoolableObject>()->available());
    // Taken again, it plays from the start.
    const Ref<BattleParticleEffect> again = Spawn(prefab);
    EXPECT_EQ(again, effect);
    EXPECT_TRUE(again->get_System()->isPlaying());
    EXPECT_LT(again->get_System()->time(), 0.1f);

    // This local hides the fixture's member of the same name. Prefab still uses the member, which
    // is inactive, while this one is active and lets the effect run under it.
    const Ref<GameObject> holder = GameObject::Create("Timed");
    holder->AddComponent<TimedEffectScript>();
    const Ref<BattleParticleEffect> kept = Spawn(Prefab(0.5f));
    kept->transform().SetParent(&holder->transform());
    // 40 frames are 0.667 s, past the 0.5 s at which the first effect went back to its pool.
    frames(40);
    EXPECT_TRUE(kept->get_KeepAlive());
    EXPECT_TRUE(kept->gameObject().activeSelf());
}

TEST_F(ParticleEffectTest, TheRoundsEndOrFinishReturnsTheEffect) {
    const Ref<BattleParticleEffect> effect = Spawn(Prefab(5.0f));
    frames(1);
    // One frame into a 5 s effect, the duration cannot be what sends it back, so the deactivation
    // comes from Finish.
    effect->Finish();
    frames(1);
    EXPECT_FALSE(effect->gameObject().activeSelf());
}

TEST_F(ParticleEffectTest, AFadeStartingAtTheDurationDropsTheAlphaOnTheFirstFadedFrame) {
    // Fade start and duration are both 0.5 s, which leaves a fade of no length: alpha goes from 1
    // at frame 29 to 0 by frame 31, with no value between to divide out.
    const Ref<GameObject> prefab = Prefab(0.5f, true, 0.5f);
    prefab->GetComponent<BattleParticleEffect>()->loop = true;
    prefab->GetComponent<platform::ParticleSystem>()->setLoop(false);
    const Ref<BattleParticleEffect> effect = Spawn(prefab);
    frames(29);
    EXPECT_EQ(effect->get_Alpha(), 1.0f);
    frames(2);
    EXPECT_EQ(effect->get_Alpha(), 0.0f);
    const auto renderer = effect->gameObject().GetComponentInChildren<platform::Renderer>(true);
    // The alpha must also reach the child's renderer through its property block, not just the
    // effect's own value.
    EXPECT_EQ(renderer->propertyBlock().GetFloat(BattleEffectNames::kAlphaProperty), 0.0f);
}

TEST_F(ParticleEffectTest, AFadeRunsFromItsStartAndAFrameOfNoTimeChangesNothing) {
    const Ref<BattleParticleEffect> effect = Spawn(Prefab(1.0f, true, 0.5f));
    frames(45);  // 0.75 s: a quarter of the fade's 0.5 s is left
    // One frame moves a 0.5 s fade by about 0.033, so the tolerance of 0.04 allows the effect's
    // clock to be one frame off.
    EXPECT_NEAR(effect->get_Alpha(), 0.5f, 0.04f);
    const float before = effect->get_Alpha();
    // With a step of zero the frame still runs, and the alpha must come out exactly equal.
    tick(1, 0.0f);
    EXPECT_EQ(effect->get_Alpha(), before);
}

TEST_F(ParticleEffectTest, AFadeStartBeyondTheDurationWarnsAndNeverFades) {
    // The capture starts before Spawn because the warning is expected by the time Spawn returns,
    // before any frame has run.
    platform::testing::LogCapture log;
    const Ref<BattleParticleEffect> effect = Spawn(Prefab(0.5f, true, 0.8f));
    EXPECT_TRUE(log.contains(BattleEffectNames::kFadeBeyondDuration));
    frames(20);
    EXPECT_EQ(effect->get_Alpha(), 1.0f);
}

TEST_F(ParticleEffectTest, AFadingEffectWhoseSystemSitsInItsChildrenFadesWithoutAnError) {
    const Ref<GameObject> prefab = Prefab(1.0f, true, 0.5f);
    // The root's system is removed at once, so the copy made below is already without it and has
    // just the child's system to take its timing from.
    platform::Object::DestroyImmediate(prefab->GetComponent<platform::ParticleSystem>());
    platform::testing::LogCapture log;
    const Ref<BattleParticleEffect> effect = Spawn(prefab);
    frames(45);
    EXPECT_LT(effect->get_Alpha(), 1.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
}

}  // namespace
