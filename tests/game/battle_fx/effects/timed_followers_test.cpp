// The timed effect followers that animate parts of an effect: the scale pulse, the emission follower and
// the light fade.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle_fx/effects/light_intensity_fade.h"
#include "game/battle_fx/effects/particle_emission_follower.h"
#include "game/battle_fx/effects/scale_pulse.h"
#include "game/battle_fx/timed_effect_script.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/light.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// One simulated frame at 60 frames a second, so frame counts divide by 60 to give seconds:
// frames(30) is 0.5 s.
constexpr float kStep = 1.0f / 60.0f;

// Each test starts with an effect that carries the TimedEffectScript and a child part that carries
// the follower under test. A test drives the source on the parent and reads the result after
// running frames, because time passes here only through the explicit clock.
class TimedFollowerTest : public platform::testing::RuntimeTest {
protected:
    TimedFollowerTest() {
        effect = GameObject::Create("Effect");
        source = effect->AddComponent<TimedEffectScript>();
        part = GameObject::Create("Part");
        // The parent link is the sole relation between the two objects. Without it a follower on
        // the part would have no path to the source on the effect.
        part->transform().SetParent(&effect->transform());
    }
    void frames(int count) { tick(count, kStep); }

    Ref<GameObject> effect;
    Ref<TimedEffectScript> source;
    Ref<GameObject> part;
};

TEST_F(TimedFollowerTest, AScalePulseInModeZeroGrowsToTheMaximumOverAQuarterWave) {
    const Ref<ScalePulse> pulse = part->AddComponent<ScalePulse>();
    frames(60);  // 1 s: sin(1) x 2
    EXPECT_NEAR(part->transform().localScale().x, 2.0f * std::sin(1.0f), 0.05f);
    // 60 + 36 = 96 frames is 1.6 s. The last sample of the wave would be 2 sin(1.6) = 1.9991, so
    // the ended pulse is expected to leave the maximum itself on all three axes.
    frames(36);  // just past pi/2 x 1 s = 1.571 s: the wave turned, the pulse ended at the maximum
    EXPECT_FALSE(pulse->get_Pulsing());
    EXPECT_EQ(part->transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TimedFollowerTest, AScalePulseInModeFiveWaitsForTheTriggerAfterAReplay) {
    const Ref<ScalePulse> pulse = part->AddComponent<ScalePulse>();
    pulse->mode = 5;
    // The component runs a frame before the toggle, so switching the part back on is a replay
    // rather than a first start.
    frames(1);
    part->SetActive(false);
    part->SetActive(true);
    frames(10);
    EXPECT_EQ(part->transform().localScale(), Vector3::one());
    source->Trigger(TimedEffectEventArgs{});
    frames(30);  // 0.5 s into the shrink: (2 - 2 sin(0.5)) of the base
    EXPECT_NEAR(part->transform().localScale().x, 2.0f - 2.0f * std::sin(0.5f), 0.05f);
}

TEST_F(TimedFollowerTest, AScalePulseOfPeriodZeroEndsAtOnceWithoutNaN) {
    const Ref<ScalePulse> pulse = part->AddComponent<ScalePulse>();
    // A zero period leaves no time to spread the wave over, and zero time divided by it would give
    // NaN. The scale is tested for NaN after the pulse reports that it has ended.
    pulse->period = 0.0f;
    frames(2);
    EXPECT_FALSE(pulse->get_Pulsing());
    EXPECT_FALSE(std::isnan(part->transform().localScale().x));
}

TEST_F(TimedFollowerTest, TheEmissionFollowsTheSourcesActiveFlag) {
    // The particle system sits beside the source on the effect, not on the part, so the follower
    // has to switch a system outside its own object.
    const Ref<platform::ParticleSystem> system = effect->AddComponent<platform::ParticleSystem>();
    part->AddComponent<ParticleEmissionFollower>();
    frames(1);
    // The flag is written directly, with no event sent, so each change is given a frame before the
    // emission is read.
    source->active = false;
    frames(1);
    EXPECT_FALSE(system->emissionEnabled());
    source->active = true;
    frames(1);
    EXPECT_TRUE(system->emissionEnabled());
}

TEST_F(TimedFollowerTest, AnEmissionFollowerWithoutASourceWarnsOnceAndStaysIdle) {
    platform::testing::LogCapture log;
    // This object has no parent, while the fixture's source still exists in the scene. The warning
    // therefore also shows that a follower does not pick up an unrelated source.
    GameObject::Create("Alone")->AddComponent<ParticleEmissionFollower>();
    frames(3);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(log.contains(ParticleEmissionFollower::kNoSource));
}

class LightFadeTest : public TimedFollowerTest {
protected:
    Ref<LightIntensityFade> Fade(float fadeIn, float hold, float fadeOut) {
        // The light gets its intensity before the fade component is added, since the fade takes
        // its full value from the light. The times are set after the component is added but before
        // any frame runs.
        light = part->AddComponent<platform::Light>();
        light->setIntensity(kFull);
        const Ref<LightIntensityFade> fade = part->AddComponent<LightIntensityFade>();
        fade->fadeInTime = fadeIn;
        fade->holdTime = hold;
        fade->fadeOutTime = fadeOut;
        return fade;
    }
    static constexpr float kFull = 2.0f;
    Ref<platform::Light> light;
};

TEST_F(LightFadeTest, FadeInHoldAndFadeOutFollowTheirTimes) {
    const Ref<LightIntensityFade> fade = Fade(0.5f, 1.0f, 0.5f);
    struct Sample {
        int frame;  // at 60 frames a second
        float low;
        float high;
    };
    // Full at 0.5 s, fading from 1.5 s, dark at 2.0 s; the light's own intensity is the full one.
    const Sample samples[] = {{15, 0.95f, 1.05f}, {31, kFull, kFull}, {89, kFull, kFull},
                              {96, 0.1f, kFull - 0.1f},  {122, 0.0f, 0.0f}};
    int at = 0;
    for (const Sample& sample : samples) {
        // Sample frames count from the start of the test, so the loop runs the difference. The
        // samples must stay in ascending order, or the count would turn negative.
        frames(sample.frame - at);
        at = sample.frame;
        EXPECT_GE(light->intensity(), sample.low) << sample.frame;
        EXPECT_LE(light->intensity(), sample.high) << sample.frame;
    }
    EXPECT_TRUE(fade->get_Finished());
    EXPECT_FLOAT_EQ(fade->get_FullIntensity(), kFull);
}

TEST_F(LightFadeTest, AFadeInOfAThousandthCountsAsNone) {
    Fade(0.001f, 10.0f, 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(light->intensity(), kFull);
}

TEST_F(LightFadeTest, FollowingTheSourceItFadesOutWhenItStopsAndReplaysWhenItStartsAgain) {
    const Ref<LightIntensityFade> fade = Fade(0.5f, 0.0f, 0.5f);
    fade->followSource = true;
    // 40 frames are 0.667 s. With no hold, the timed fade-out would already have brought the light
    // to about 1.33, so full intensity here shows that following the source delays the fade-out
    // until it stops.
    frames(40);
    EXPECT_FLOAT_EQ(light->intensity(), kFull);
    source->active = false;
    frames(40);
    EXPECT_FLOAT_EQ(light->intensity(), 0.0f);
    EXPECT_TRUE(fade->get_Finished());
    source->active = true;
    // 0.25 s of a 0.5 s fade-in gives 2 x 0.5 = 1.0. The margin of 0.07 allows one frame of lag,
    // which is worth 0.067.
    frames(15);  // replayed from dark: a quarter second in
    EXPECT_NEAR(light->intensity(), 1.0f, 0.07f);
    EXPECT_FALSE(fade->get_Finished());
}

TEST_F(LightFadeTest, WithoutALightItWarnsOnceAndStaysIdle) {
    platform::testing::LogCapture log;
    const Ref<LightIntensityFade> fade = part->AddComponent<LightIntensityFade>();
    fade->fadeInTime = 0.5f;
    frames(3);
    // Enabling the part a second time must not repeat the warning, so the count below covers both
    // activations.
    part->SetActive(false);
    part->SetActive(true);
    frames(3);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(log.contains(LightIntensityFade::kNoLight));
}

}  // namespace
