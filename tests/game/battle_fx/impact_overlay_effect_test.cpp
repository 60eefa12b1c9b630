/*
 * Checks an overlay effect that adds its own material instance behind the materials a target
 * renderer already has, and takes it off again when the effect ends. The fixture builds a target
 * with two materials, and Effect() returns an effect that is configured but not yet attached. Each
 * test sets the remaining options first, then calls AttachTo or AttachToHit, then ticks the
 * runtime and compares the renderer's shared materials with the list saved beforehand. The
 * remaining checks cover the lifetime rules, the render queue, the hit matrix and the passing of
 * the instance to helper components.
 */
#include "game/battle_fx/impact_overlay_effect.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Material;
using platform::Ref;

class ImpactOverlayEffectTest : public platform::testing::RuntimeTest {
protected:
    ImpactOverlayEffectTest() {
        target = GameObject::Create("Target");
        renderer = target->AddComponent<platform::MeshRenderer>();
        // Two separate materials of one shader, so a swapped order would show up in the
        // comparisons by position.
        before = {Material::Create(platform::Shader::Find("Standard")), Material::Create(platform::Shader::Find("Standard"))};
        renderer->setSharedMaterials(before);
        overlay = Material::Create(platform::Shader::Find("Overlay"));
        // A queue that the tests can tell from the 2500 set explicitly in another test.
        overlay->setRenderQueue(3000);
    }
    Ref<ImpactOverlayEffect> Effect(bool persistent) {
        const Ref<GameObject> object = GameObject::Create("Impact");
        // The effect's object sits below the target, while the overlay goes on the target's own
        // renderer.
        object->transform().SetParent(&target->transform());
        const Ref<ImpactOverlayEffect> effect = object->AddComponent<ImpactOverlayEffect>();
        effect->overlayMaterial = overlay;
        effect->persistent = persistent;
        effect->lifetime = 1.0f;
        return effect;
    }

    Ref<GameObject> target;
    Ref<platform::MeshRenderer> renderer;
    std::vector<Ref<Material>> before;
    Ref<Material> overlay;
};

TEST_F(ImpactOverlayEffectTest, TheOverlayGoesLastAndComesOffWithTheEffect) {
    const Ref<ImpactOverlayEffect> effect = Effect(false);
    effect->AttachTo(target.get());
    const std::vector<Ref<Material>> during = renderer->sharedMaterials();
    // Two authored materials plus the overlay instance make three.
    ASSERT_EQ(during.size(), 3u);
    EXPECT_EQ(during[0], before[0]);
    EXPECT_EQ(during[1], before[1]);
    EXPECT_EQ(during[2], effect->get_OverlayInstance());
    EXPECT_NE(during[2], overlay);  // an instance, the authored material stays as it is
    // A render queue of -1 keeps the material's.
    EXPECT_EQ(effect->get_RenderQueue(), 3000);

    tick(5);  // past the lifetime
    // A Ref tests false once its object is destroyed, so this shows that the effect removed
    // itself.
    EXPECT_FALSE(effect);
    EXPECT_EQ(renderer->sharedMaterials(), before);
}

TEST_F(ImpactOverlayEffectTest, APersistentEffectWithoutHoldTargetStaysAndAGivenQueueIsUsed) {
    const Ref<ImpactOverlayEffect> effect = Effect(true);
    // Set before attaching, so the value takes the place of the 3000 that the material carries.
    effect->set_RenderQueue(2500);
    effect->AttachTo(target.get());
    EXPECT_EQ(effect->get_RenderQueue(), 2500);
    // Four times the ticks that end the non-persistent effect in the first test.
    tick(20);
    EXPECT_TRUE(effect);
    EXPECT_EQ(renderer->sharedMaterials().size(), 3u);
    effect->AttachTo(nullptr);  // nothing to attach to: nothing changes
    EXPECT_EQ(renderer->sharedMaterials().size(), 3u);
}

TEST_F(ImpactOverlayEffectTest, AHeldEffectRestartsItsTimerAndRunsOutOnceReleased) {
    const Ref<ImpactOverlayEffect> effect = Effect(true);
    // Used here purely as a Behaviour that can be switched off; it is not attached to anything.
    const Ref<platform::Behaviour> hold = GameObject::Create("Hold")->AddComponent<ImpactOverlayEffect>();
    effect->holdTarget = hold;
    effect->AttachTo(target.get());
    tick(20);
    EXPECT_TRUE(effect);
    // Disabling the hold target is enough to release the effect, it need not be destroyed. The
    // effect then ends although persistent is set, unlike the one without a hold target.
    hold->setEnabled(false);
    tick(5);
    EXPECT_FALSE(effect);
    EXPECT_EQ(renderer->sharedMaterials(), before);
}

TEST_F(ImpactOverlayEffectTest, AHitPlacesTheOverlayByAMatrixAndHandsTheInstanceToTheEffectScripts) {
    const Ref<ImpactOverlayEffect> effect = Effect(true);
    effect->useHitMatrix = true;
    effect->hitScale = {2.0f, 1.0f, 1.0f};
    const Ref<GameObject> fades = GameObject::Create("Fades");
    // The fades sit on a child and the OverlayEffectTarget on the effect's own object, so both
    // places have to be reached when the instance is handed out.
    fades->transform().SetParent(&effect->transform());
    const Ref<ShaderColorFade> colorFade = fades->AddComponent<ShaderColorFade>();
    const Ref<ShaderFloatFade> floatFade = fades->AddComponent<ShaderFloatFade>();
    const Ref<OverlayEffectTarget> user = effect->gameObject().AddComponent<OverlayEffectTarget>();
    const Ref<GameObject> surface = GameObject::Create("Surface");
    // Away from the origin, so that world and local hit points differ: (11, 2, 3) less (10, 0, 0)
    // is (1, 2, 3) in the surface's space.
    surface->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    platform::RaycastHit hit;
    hit.point = {11.0f, 2.0f, 3.0f};
    hit.collider = surface->AddComponent<platform::BoxCollider>();

    effect->AttachToHit(hit);
    const Ref<Material>& instance = effect->get_OverlayInstance();
    ASSERT_TRUE(instance);
    // At (1, 2, 3) in the surface's space, half turned about x and y (a half turn about z), x doubled.
    const platform::Matrix4x4 matrix = instance->GetMatrix(ImpactOverlayEffect::kHitMatrixProperty);
    // Pairs of local point and expected place. For (1, 0, 0), the scale gives (2, 0, 0), the half
    // turn about z gives (-2, 0, 0), and adding (1, 2, 3) gives (-1, 2, 3).
    const std::pair<platform::Vector3, platform::Vector3> points[] = {
        {{0, 0, 0}, {1, 2, 3}}, {{1, 0, 0}, {-1, 2, 3}}, {{0, 1, 0}, {1, 1, 3}}, {{0, 0, 1}, {1, 2, 4}}};
    for (const auto& [local, placed] : points) {
        const platform::Vector3 at = matrix.MultiplyPoint(local);
        EXPECT_NEAR(at.x, placed.x, 1e-5f);
        EXPECT_NEAR(at.y, placed.y, 1e-5f);
        EXPECT_NEAR(at.z, placed.z, 1e-5f);
    }
    EXPECT_EQ(colorFade->get_Material(), instance);
    EXPECT_EQ(floatFade->get_Material(), instance);
    EXPECT_EQ(user->get_Material(), instance);
    EXPECT_TRUE(colorFade->get_IsSetUp());
}

TEST_F(ImpactOverlayEffectTest, AnObjectWithoutAHitPointGetsNoMatrix) {
    const Ref<ImpactOverlayEffect> effect = Effect(true);
    effect->useHitMatrix = true;
    // AttachTo brings no hit point, so the matrix property stays at identity even with
    // useHitMatrix set.
    effect->AttachTo(target.get());
    EXPECT_EQ(effect->get_OverlayInstance()->GetMatrix(ImpactOverlayEffect::kHitMatrixProperty),
              platform::Matrix4x4::identity());
}

}  // namespace
