// The fighters' shadow map: the texture format fallback, the receivers found by shader keyword, the
// levels of detail collected from the bridge's models, the fit of the shadow camera and the matrix
// builders, and the shadow texture itself written as a PNG and read back.
#include "game/battle_fx/rendering/character_render_camera.h"

#include <gtest/gtest.h>

#include "game/battle/battle_render_names.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/png_writer.h"
#include "tests/game/battle/fighter_rig_fixture.h"
#include "tests/platform/core/log_capture.h"
#include "tests/support/png_reader.h"

namespace {

using platform::Bounds;
using platform::Ref;
using platform::RenderTextureFormat;
using platform::Vector3;

// Builds fighters, light and main camera on the rig scene. A test chooses what to create and in
// which order, because the shadow component looks up parts of the scene when it starts.
class ShadowMapTest : public fighter_rig_testing::RigSceneTest {
protected:
    // Format support is static and the fallback test switches formats off, so it is restored after
    // each test.
    ~ShadowMapTest() override { platform::RenderTexture::ResetFormatSupport(); }

    // A fighter model with one level of one renderer on the shadow layer, placed by the bridge.
    Ref<platform::GameObject> Fighter(int player, const Vector3& at, bool withLod = true) {
        const Ref<platform::GameObject> prefab = Chain("Fighter" + std::to_string(player), {"Body"});
        platform::GameObject& body = prefab->transform().GetChild(0).gameObject();
        // Layer 10 is the bit 1 << 10 = 1024, the culling mask that the shadow camera is expected
        // to have.
        body.setLayer(10);
        // Twice as tall as wide, so the body resembles a standing figure and its height differs
        // from its width.
        body.transform().setLocalScale({1.0f, 2.0f, 1.0f});
        body.AddComponent<platform::MeshRenderer>();
        const Ref<platform::GameObject> hidden = platform::GameObject::Create(std::string(BattleRenderNames::kModelHiddenChild));
        hidden->transform().SetParent(&prefab->transform(), false);
        if (withLod) prefab->AddComponent<platform::LODGroup>();
        host().SetPlayerModel(player, prefab);
        // The host's model is an object of its own and outlives the prefab. Destroying the prefab
        // keeps a second body on the shadow layer out of the scene.
        platform::Object::DestroyImmediate(prefab.get());
        const Ref<platform::GameObject> model = host().GetPlayerModel(player);
        model->transform().setPosition(at);
        // The levels are filled in on the placed model, so they refer to its renderer and not to
        // that of the destroyed prefab. Without a level group this step is skipped.
        if (const auto lod = model->GetComponent<platform::LODGroup>()) {
            platform::LOD level;
            level.renderers = {model->GetComponentInChildren<platform::Renderer>()};
            lod->SetLODs({level});
        }
        return model;
    }
    // Creates the shadow object with the light's direction as its rotation, and ticks once so that
    // set-up has run when it returns. Receivers have to exist before this call to be found.
    Ref<CharacterRenderCamera> Shadow(const Vector3& lightEuler) {
        const Ref<platform::GameObject> object = platform::GameObject::Create(std::string(BattleRenderNames::kShadowObject));
        object->transform().setRotation(platform::Quaternion::Euler(lightEuler));
        const Ref<CharacterRenderCamera> shadow = object->AddComponent<CharacterRenderCamera>();
        tick();
        return shadow;
    }
    Ref<platform::Camera> MainCamera() {
        const Ref<platform::GameObject> object = platform::GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
        object->setTag(platform::Camera::kMainCameraTag);
        object->transform().setPosition({0.0f, 1.5f, -8.0f});
        return object->AddComponent<platform::Camera>();
    }
};

TEST_F(ShadowMapTest, TheTextureFormatFallsBackInOrderWithSolidClearsBelowDepth) {
    struct Case {
        std::vector<RenderTextureFormat> unsupported;
        RenderTextureFormat format;
        platform::CameraClearFlags clear;
    };
    using F = RenderTextureFormat;
    // Each row takes away the format chosen in the row before, so the rows together walk the whole
    // order of fallbacks. With all four named formats gone, Default remains.
    const Case cases[] = {{{}, F::Depth, platform::CameraClearFlags::Depth},
                          {{F::Depth}, F::RHalf, platform::CameraClearFlags::SolidColor},
                          {{F::Depth, F::RHalf}, F::R8, platform::CameraClearFlags::SolidColor},
                          {{F::Depth, F::RHalf, F::R8}, F::ARGB32, platform::CameraClearFlags::SolidColor},
                          {{F::Depth, F::RHalf, F::R8, F::ARGB32}, F::Default, platform::CameraClearFlags::SolidColor}};
    for (const Case& c : cases) {
        // Starts each row from full support, so a row lists everything that is missing for it.
        platform::RenderTexture::ResetFormatSupport();
        for (const F format : c.unsupported) platform::RenderTexture::SetFormatSupported(format, false);
        const Ref<CharacterRenderCamera> shadow = Shadow({60, 0, 0});
        ASSERT_TRUE(shadow->shadowTexture());
        EXPECT_EQ(shadow->shadowTexture()->format(), c.format);
        EXPECT_EQ(shadow->shadowTexture()->width(), 512);
        EXPECT_TRUE(shadow->shadowTexture()->IsCreated());
        EXPECT_EQ(shadow->shadowCamera()->clearFlags(), c.clear);
        EXPECT_EQ(shadow->shadowCamera()->cullingMask(), 1024);
        // The camera is kept disabled, so it does not render as part of the normal camera loop;
        // the shadow map is drawn through RenderShadowMap.
        EXPECT_FALSE(shadow->shadowCamera()->enabled());
        // The next row creates an object of the same name, so this one has to be gone at once and
        // not at the end of a frame.
        platform::Object::DestroyImmediate(&shadow->gameObject());
    }
}

TEST_F(ShadowMapTest, AReceiverIsListedOnceAtItsFirstKeywordMaterial) {
    const Ref<platform::GameObject> root = platform::GameObject::Create(std::string(BattleRenderNames::kReceiversRootObject));
    const Ref<platform::GameObject> floor = platform::GameObject::Create("Floor");
    floor->transform().SetParent(&root->transform(), false);
    const Ref<platform::Renderer> renderer = floor->AddComponent<platform::MeshRenderer>();
    const auto keyworded = [] {
        const Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Battle/Stage"));
        material->EnableKeyword(BattleRenderNames::kShadowReceiverKeyword);
        return material;
    };
    // The first material lacks the keyword and the other two have it. One entry is expected: the
    // search goes past the first material and stops at the second.
    renderer->setSharedMaterials({platform::Material::Create(platform::Shader::Find("Standard")), keyworded(), keyworded()});
    const Ref<CharacterRenderCamera> shadow = Shadow({60, 0, 0});
    ASSERT_EQ(shadow->receivers().size(), 1u);
    EXPECT_EQ(shadow->receivers()[0], renderer);
}

TEST_F(ShadowMapTest, WithoutTheReceiversRootSetUpLogsAndTheCameraStillWorks) {
    platform::testing::LogCapture log;
    const Ref<CharacterRenderCamera> shadow = Shadow({60, 0, 0});
    // The one error comes from the missing receivers root, and set-up carries on to create the
    // camera.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(shadow->shadowCamera());
    EXPECT_TRUE(shadow->receivers().empty());
}

TEST_F(ShadowMapTest, CollectingStopsWithAnErrorAtAModelWithoutLevels) {
    Fighter(0, {0, 0, 0});
    Fighter(1, {0, 0, 0}, false);
    const Ref<CharacterRenderCamera> shadow = Shadow({60, 0, 0});
    // Opened after set-up, which logs an error of its own for the missing receivers root and would
    // spoil the count.
    platform::testing::LogCapture log;
    shadow->CollectPlayerLods();
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    // Players are collected in order, so player 0 is complete before player 1 stops the pass.
    ASSERT_TRUE(shadow->player(0));
    EXPECT_EQ(shadow->player(0)->renderersByLevel.size(), 1u);
    EXPECT_FALSE(shadow->player(1));
    // Collecting also switches off the hidden child of each model that it gets through.
    EXPECT_FALSE(host().GetPlayerModel(0)->transform().Find(BattleRenderNames::kModelHiddenChild)->gameObject().activeSelf());
}

TEST_F(ShadowMapTest, TheSceneHookCollectsTheModelsWhenTheyAreSetUp) {
    Fighter(0, {0, 0, 0});
    Fighter(1, {2, 0, 0});
    const Ref<CharacterRenderCamera> shadow = Shadow({60, 0, 0});
    EXPECT_FALSE(shadow->player(0));
    // A static call that is not given the shadow component; that the players appear afterwards
    // shows that the component listens for it.
    BattleSceneController::SetupPlayerModels();
    EXPECT_TRUE(shadow->player(0));
    EXPECT_TRUE(shadow->player(1));
}

TEST_F(ShadowMapTest, ALightStraightDownPutsTheEyeAboveTheCentreAtTheTopOfTheBounds) {
    MainCamera();
    // A pitch of 90 degrees turns the forward axis straight down.
    const Ref<CharacterRenderCamera> shadow = Shadow({90, 0, 0});
    // Centre (1, 2, 3) and size (2, 4, 6): the top is at 2 + 4 / 2 = 4, so the eye belongs at (1,
    // 4, 3).
    const Bounds bounds({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f});
    ASSERT_TRUE(shadow->FitOrthographicProjection(*platform::Camera::main(), bounds));
    const Vector3 eye = shadow->shadowCamera()->transform().position();
    EXPECT_NEAR(eye.x, 1.0f, 1e-5f);
    EXPECT_NEAR(eye.y, 4.0f, 1e-5f);
    EXPECT_NEAR(eye.z, 3.0f, 1e-5f);
    EXPECT_TRUE(shadow->shadowCamera()->orthographic());

    // Both fighters stand at a height of 3, so a lower bound near the ground can't come from their
    // bodies and has to come from the projected footprint.
    Fighter(0, {0, 3, 0});
    Fighter(1, {0, 3, 0});
    shadow->CollectPlayerLods();
    const Bounds casters = shadow->CollectVisibleCasterBounds();
    EXPECT_NEAR(casters.min().y, -0.05f, 1e-5f) << "the footprint lies on the ground below the centre";
    EXPECT_NEAR(casters.center.x, 0.0f, 1e-5f);
}

TEST_F(ShadowMapTest, AnInactiveFighterAddsNothingToTheBounds) {
    MainCamera();
    Fighter(0, {-2, 1, 0});
    const Ref<platform::GameObject> second = Fighter(1, {3, 1, 0});
    const Ref<CharacterRenderCamera> shadow = Shadow({60, 0, 0});
    // The visible casters are worked out anew on each call, so the models need collecting just
    // once, before the first.
    shadow->CollectPlayerLods();
    const Bounds both = shadow->CollectVisibleCasterBounds();
    second->SetActive(false);
    const Bounds one = shadow->CollectVisibleCasterBounds();
    EXPECT_LT(one.max().x, both.max().x);
    EXPECT_EQ(shadow->visibleCasters().size(), 1u);
    // The light has pitch but no yaw, so the footprint is not shifted along x and the centre stays
    // at the remaining fighter's -2.
    EXPECT_NEAR(one.center.x, -2.0f, 1e-4f);
}

TEST_F(ShadowMapTest, TheMatrixBuildersGiveTheirWorkedValues) {
    // Each axis is scaled by 2 / (max - min): 2/2 = 1, 2/4 = 0.5 and 2/6 = 1/3. The box is centred
    // on the origin, so there is no offset, and the sign of z is kept.
    const platform::Matrix4x4 ortho = CharacterRenderCamera::BuildOrthographicMatrix({-1, -2, -3}, {1, 2, 3});
    platform::Matrix4x4 diagonal = platform::Matrix4x4::Scale({1.0f, 0.5f, 1.0f / 3.0f});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(ortho.m[static_cast<std::size_t>(i)], diagonal.m[static_cast<std::size_t>(i)], 1e-6f);

    // The eye is 5 units from the target, which therefore lands at z = -5 in view space.
    const platform::Matrix4x4 view = CharacterRenderCamera::BuildLookAtMatrix({0, 0, 5}, {0, 0, 0}, {0, 1, 0});
    const Vector3 target = view.MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(target.z, -5.0f, 1e-5f) << "the camera looks along -z";
    // The two vectors are already at right angles, so the first comes back unchanged.
    const Vector3 up = CharacterRenderCamera::OrthogonalUp({0, 0, 1}, {0, -1, 0});
    EXPECT_NEAR(up.z, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(up.y), 0.0f, 1e-5f);

    // For the distances 1 and 3 the entries match the usual perspective terms: -(3 + 1) / (3 - 1)
    // = -2 and -2 * 3 * 1 / (3 - 1) = -3. Read as row and column, the last row makes y the
    // divisor: y = -1 maps to 1 and y = -3 to -1.
    const platform::Matrix4x4 warp = CharacterRenderCamera::BuildWarpMatrix(1.0f, 3.0f);
    EXPECT_FLOAT_EQ(warp(1, 1), -2.0f);
    EXPECT_FLOAT_EQ(warp(1, 3), -3.0f);
    EXPECT_FLOAT_EQ(warp(3, 1), 1.0f);
    EXPECT_FLOAT_EQ(warp(3, 3), 0.0f);
    // A box of size 2 around the origin spans -1 to 1 in x; moved by 1 it spans 0 to 2.
    const Bounds box = CharacterRenderCamera::TransformBounds(Bounds({0, 0, 0}, {2, 2, 2}), platform::Matrix4x4::Translate({1, 0, 0}));
    EXPECT_NEAR(box.min().x, 0.0f, 1e-6f);
    EXPECT_NEAR(box.max().x, 2.0f, 1e-6f);
}

TEST_F(ShadowMapTest, AHorizontalLightLeavesTheCameraAloneWithOneWarning) {
    MainCamera();
    Fighter(0, {0, 1, 0});
    Fighter(1, {1, 1, 0});
    // Without rotation the light runs level with the ground, so no footprint can be projected onto
    // it.
    const Ref<CharacterRenderCamera> shadow = Shadow({0, 0, 0});
    shadow->CollectPlayerLods();
    platform::testing::LogCapture log;
    // Several frames with the same unusable light, to show that the warning is not repeated in
    // each one.
    tick(3);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    // A failed fit leaves the matrix at its initial identity.
    EXPECT_EQ(shadow->shadowMatrix(), platform::Matrix4x4::identity());
}

TEST_F(ShadowMapTest, TheShadowTextureShowsBothFightersAndClearTexelsElsewhere) {
    MainCamera();
    // Three units apart, so each fighter can be looked up at its own place in the texture.
    const Ref<platform::GameObject> a = Fighter(0, {-1.5f, 1, 0});
    const Ref<platform::GameObject> b = Fighter(1, {1.5f, 1, 0});
    const Ref<platform::GameObject> root = platform::GameObject::Create(std::string(BattleRenderNames::kReceiversRootObject));
    // The root itself carries the receiver, so the search has to include it as well as its
    // children.
    const Ref<platform::Renderer> floor = root->AddComponent<platform::MeshRenderer>();
    const Ref<platform::Material> stage = platform::Material::Create(platform::Shader::Find("Battle/Stage"));
    stage->EnableKeyword(BattleRenderNames::kShadowReceiverKeyword);
    floor->setSharedMaterial(stage);
    // Pitch and yaw together, so that a mix-up of axes in the matrices would move the fighters off
    // the sampled texels.
    const Ref<CharacterRenderCamera> shadow = Shadow({60, 20, 0});
    shadow->CollectPlayerLods();
    tick();
    // Called directly, so the values handed to the floor and the texture read below belong to the
    // same render.
    shadow->RenderShadowMap();
    EXPECT_EQ(floor->propertyBlock().GetTexture(BattleRenderNames::kShadowTextureProperty), shadow->shadowTexture());
    EXPECT_EQ(floor->propertyBlock().GetFloat(BattleRenderNames::kShadowStrengthProperty), 0.5f);
    // The shader's matrix is kept apart from shadowMatrix(), which is the one used below to find
    // texels.
    EXPECT_EQ(platform::Shader::GetGlobalMatrix(BattleRenderNames::kGlobalShadowMatrix), shadow->gpuShadowMatrix());

    const std::filesystem::path path = dataDir.path() / "shadow.png";
    ASSERT_TRUE(platform::PngWriter::Write(*shadow->shadowTexture(), path));
    const auto image = platform::testing::ReadPng(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 512);
    for (const auto& model : {a, b}) {
        const Vector3 centre = model->GetComponentInChildren<platform::Renderer>()->bounds().center;
        const Vector3 clip = shadow->shadowMatrix().MultiplyPoint(centre);
        // Strictly inside the clip range, so that the texel index worked out below stays within 0
        // to 511.
        ASSERT_LT(std::fabs(clip.x), 1.0f);
        ASSERT_LT(std::fabs(clip.y), 1.0f);
        // Maps -1..1 to 0..512: a clip x of 0 gives column 256, and 0.5 gives 384.
        const int x = static_cast<int>((clip.x + 1.0f) * 0.5f * 512.0f);
        // Image rows run from the top while clip y points up, hence the flip: a clip y of 0.5
        // gives row 128.
        const int row = static_cast<int>((1.0f - clip.y) * 0.5f * 512.0f);
        // Cleared texels read 0 in the first channel, so anything above 0 means that a caster was
        // drawn there.
        EXPECT_GT(image->at(x, row)[0], 0) << model->name() << " at " << x << ", " << row;
    }
    // One texel in from each corner, where no fighter reaches, so the first channel has to show
    // the clear value.
    for (const auto& [x, row] : {std::pair{1, 1}, std::pair{510, 1}, std::pair{1, 510}, std::pair{510, 510}}) {
        const std::uint8_t* texel = image->at(x, row);
        EXPECT_EQ(texel[0], 0) << x << ", " << row;
        EXPECT_EQ(texel[3], 255);
    }
}

}  // namespace
