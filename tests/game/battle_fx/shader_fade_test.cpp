// The shader fades: their timing (fade in, hold, fade out), the trigger they may wait for, the source
// they may follow, and the materials they drive.
#include <gtest/gtest.h>

#include "game/battle_fx/shader_color_fade.h"
#include "game/battle_fx/shader_float_fade.h"
#include "game/battle_fx/timed_effect_script.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Material;
using platform::Ref;

// Each test gets an effect with a timed script on it, and a material for the fades to drive. One
// default tick is 0.25 s, which the times in the tests count on.
class ShaderFadeTest : public platform::testing::RuntimeTest {
protected:
    ShaderFadeTest() {
        effect = GameObject::Create("Effect");
        source = effect->AddComponent<TimedEffectScript>();
        material = Material::Create(platform::Shader::Find("Overlay"));
    }
    template <class Fade>
    Ref<Fade> Make() {
        const Ref<GameObject> object = GameObject::Create("Fade");
        // The fade is placed under the effect before its component is added. Nothing else links
        // the two, so the trigger and the active flag of the script reach the fade through this
        // parent.
        object->transform().SetParent(&effect->transform());
        const Ref<Fade> fade = object->AddComponent<Fade>();
        return fade;
    }
    float FloatValue(const ShaderFloatFade& fade) const { return material->GetFloat(fade.propertyName); }

    Ref<GameObject> effect;
    Ref<TimedEffectScript> source;
    Ref<Material> material;
};

TEST_F(ShaderFadeTest, AFloatFadesInHoldsAndFadesOut) {
    const Ref<ShaderFloatFade> fade = Make<ShaderFloatFade>();
    fade->fadeInTime = 0.5f;
    fade->holdTime = 1.0f;
    fade->fadeOutTime = 0.5f;
    fade->targetValue = 2.0f;
    // The times and the target are set before the material, because SetMaterial already writes the
    // first value: the next check reads 0 without a tick.
    fade->SetMaterial(material);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 0.0f);
    tick(2);  // 0.5 s
    EXPECT_FLOAT_EQ(FloatValue(*fade), 2.0f);
    tick(3);  // 1.25 s: still holding
    EXPECT_FLOAT_EQ(FloatValue(*fade), 2.0f);
    // The fade out begins after 0.5 s of fading in and 1 s of holding, so 1.75 s lies halfway
    // through it.
    tick(2);  // 1.75 s
    EXPECT_LT(FloatValue(*fade), 2.0f);
    tick();  // 2.0 s
    EXPECT_FLOAT_EQ(FloatValue(*fade), 0.0f);
}

TEST_F(ShaderFadeTest, AColourOfHalfAlphaIsFullAfterHalfItsFadeInAndKeepsItsOtherChannels) {
    material->SetColor(ShaderColorFade::kDefaultProperty, platform::Color(0.2f, 0.4f, 0.6f, 0.5f));
    const Ref<ShaderColorFade> fade = Make<ShaderColorFade>();
    fade->fadeInTime = 1.0f;
    fade->holdTime = 10.0f;
    // The colour must be on the material by now, since its alpha is taken as the goal and then set
    // to 0.
    fade->SetMaterial(material);
    EXPECT_FLOAT_EQ(material->GetColor(fade->propertyName).a, 0.0f);
    tick(2);  // 0.5 s
    const platform::Color color = material->GetColor(fade->propertyName);
    // Alpha rises at the rate of a full fade, 0.5 s / 1 s = 0.5, and so meets its goal of 0.5 at
    // half time. Scaling by the goal would give 0.25 here.
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.r, 0.2f);
    EXPECT_FLOAT_EQ(color.b, 0.6f);
}

TEST_F(ShaderFadeTest, TimesUpToAThousandthCountAsNone) {
    const Ref<ShaderFloatFade> fade = Make<ShaderFloatFade>();
    fade->fadeInTime = 0.001f;
    fade->holdTime = 100.0f;
    fade->SetMaterial(material);
    // A fade in of 0.001 s is skipped and not divided by, so the full value is there before the
    // first tick.
    EXPECT_FLOAT_EQ(FloatValue(*fade), 1.0f);  // full at once
    tick(3);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 1.0f);
}

TEST_F(ShaderFadeTest, WaitingForTheTriggerHoldsTheFadeOutUntilItComesAndThenTheHoldTime) {
    const Ref<ShaderFloatFade> fade = Make<ShaderFloatFade>();
    fade->holdTime = 0.5f;
    fade->fadeOutTime = 0.25f;
    fade->waitForTrigger = true;
    fade->SetMaterial(material);
    // Eight ticks are 2 s, well past the 0.5 s hold and the 0.25 s fade out, so it is the missing
    // trigger that keeps the value up.
    tick(8);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 1.0f);
    source->Trigger(TimedEffectEventArgs{});
    tick();
    EXPECT_FLOAT_EQ(FloatValue(*fade), 1.0f);  // within the hold time
    // Counted from the trigger this is 1.25 s, beyond the 0.75 s that holding and fading out take
    // together.
    tick(4);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 0.0f);
}

TEST_F(ShaderFadeTest, FollowingTheSourceFadesOutWhenItGoesInactiveAndInAgainWhenItComesBack) {
    const Ref<ShaderFloatFade> fade = Make<ShaderFloatFade>();
    fade->fadeInTime = 0.25f;
    fade->fadeOutTime = 0.25f;
    fade->followSource = true;
    fade->SetMaterial(material);
    // Two ticks are 0.5 s, twice the length of either fade, so each change of the source has time
    // to finish.
    tick(2);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 1.0f);
    source->active = false;
    tick(2);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 0.0f);
    source->active = true;
    tick(2);
    EXPECT_FLOAT_EQ(FloatValue(*fade), 1.0f);
}

TEST_F(ShaderFadeTest, WithoutAMaterialAFadeStaysNotSetUpAndTheRenderersOwnMaterialWins) {
    const Ref<ShaderFloatFade> bare = Make<ShaderFloatFade>();
    tick(2);
    EXPECT_FALSE(bare->get_IsSetUp());

    const Ref<ShaderFloatFade> drawn = Make<ShaderFloatFade>();
    const Ref<platform::MeshRenderer> renderer = drawn->gameObject().AddComponent<platform::MeshRenderer>();
    renderer->setSharedMaterial(Material::Create(platform::Shader::Find("Standard")));
    drawn->SetMaterial(material);
    // The material passed in is a different one, so equality shows that the renderer on the fade's
    // own object takes precedence.
    EXPECT_EQ(drawn->get_Material(), renderer->material());
}

}  // namespace
