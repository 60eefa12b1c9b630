// The off-screen scene target: the main camera redirected into its scene texture only while it is
// the camera rendering, the overlay camera's copy to the frame buffer, the shadow map drawn first when
// there is one, and the scene texture handed to receiver materials.
#include "game/battle_fx/rendering/main_camera_offscreen.h"

#include <gtest/gtest.h>

#include "game/battle/battle_render_names.h"
#include "game/battle_fx/rendering/character_render_camera.h"
#include "game/battle_fx/rendering/offscreen_camera_joiner.h"
#include "game/battle_fx/rendering/offscreen_overlay_camera.h"
#include "game/battle_fx/rendering/scene_texture_receivers.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;

// Builds a tagged main camera with a blue clear and a red box in view, so pixel colours tell which
// part of a frame reached the screen. The off-screen component sits on the camera's own object.
class OffscreenTargetTest : public platform::testing::RuntimeTest {
protected:
    OffscreenTargetTest() {
        // A small size keeps the expected texel values and pixel positions easy to work out.
        platform::Screen::SetResolution(64, 36);
        platform::Graphics::SetFrameBufferEnabled(true);
        mainObject = platform::GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
        mainObject->setTag(platform::Camera::kMainCameraTag);
        mainCamera = mainObject->AddComponent<platform::Camera>();
        mainCamera->setClearFlags(platform::CameraClearFlags::SolidColor);
        mainCamera->setBackgroundColor({0, 0, 1, 1});
        offscreen = mainObject->AddComponent<MainCameraOffscreen>();
        // A red box in front of the main camera, covering its centre.
        const Ref<platform::GameObject> box = platform::GameObject::Create("Box");
        box->transform().setPosition({0, 0, 5});
        const Ref<platform::Renderer> renderer = box->AddComponent<platform::MeshRenderer>();
        const Ref<platform::Material> red = platform::Material::Create(platform::Shader::Find("Unlit/Color"));
        red->setColor({1, 0, 0, 1});
        renderer->setSharedMaterial(red);
    }
    // The frame buffer switch and the screen size are static state, so they are put back for the
    // tests that follow.
    ~OffscreenTargetTest() override {
        platform::Graphics::SetFrameBufferEnabled(false);
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    // Adds the camera that copies the scene texture to the frame buffer. It has the highest depth
    // used in these tests, so it comes after the main camera and the joiner.
    Ref<platform::Camera> Overlay() {
        const Ref<platform::GameObject> object = platform::GameObject::Create("Overlay");
        object->transform().SetParent(&mainObject->transform(), false);
        const Ref<platform::Camera> camera = object->AddComponent<platform::Camera>();
        camera->setDepth(1.0f);
        camera->setClearFlags(platform::CameraClearFlags::Depth);
        // An empty mask draws no scene objects, so whatever this camera adds to the picture comes
        // from the copy.
        camera->setCullingMask(0);
        object->AddComponent<OffscreenOverlayCamera>();
        return camera;
    }

    Ref<platform::GameObject> mainObject;
    Ref<platform::Camera> mainCamera;
    Ref<MainCameraOffscreen> offscreen;
};

TEST_F(OffscreenTargetTest, SetUpMakesAScreenSizedTextureAndItsTexelSize) {
    // The scene texture is made during start-up, so it can be checked after the first tick.
    tick();
    ASSERT_TRUE(offscreen->GetSceneTexture());
    EXPECT_EQ(offscreen->GetSceneTexture()->width(), 64);
    EXPECT_EQ(offscreen->GetSceneTexture()->format(), platform::RenderTextureFormat::ARGB32);
    // Holds 1/width, 1/height, width and height, here for 64 by 36.
    EXPECT_EQ(offscreen->GetTexelSize(), platform::Vector4(1.0f / 64.0f, 1.0f / 36.0f, 64.0f, 36.0f));
    // Three vertices: a single triangle serves to cover the screen.
    EXPECT_EQ(offscreen->fullscreenMesh().vertices.size(), 3u);
    EXPECT_FALSE(offscreen->shadowCaster());
}

TEST_F(OffscreenTargetTest, BeginOffscreenForACameraThatIsNotRenderingChangesNothing) {
    // A tick leaves set-up complete but no camera in the middle of rendering, which is the state
    // this test needs.
    tick();
    platform::RenderTexture* const active = platform::RenderTexture::active();
    platform::RenderTexture* const target = mainCamera->targetTexture();
    offscreen->BeginOffscreen(*mainCamera);
    EXPECT_EQ(platform::RenderTexture::active(), active);
    EXPECT_EQ(mainCamera->targetTexture(), target);
}

TEST_F(OffscreenTargetTest, WithoutAShadowObjectTheSceneStillReachesTheScreenThroughTheOverlay) {
    Overlay();
    tick();
    // Counted after a first frame, so start-up work does not enter the difference.
    const int draws = platform::Graphics::DrawMeshCount();
    tick();
    // The one added mesh draw is the overlay's copy; the box does not count towards this number.
    EXPECT_EQ(platform::Graphics::DrawMeshCount(), draws + 1);
    // The camera still has the scene texture as its target after the frame, while the active
    // render texture is back to null, the screen.
    EXPECT_EQ(mainCamera->targetTexture(), offscreen->GetSceneTexture());
    EXPECT_EQ(platform::RenderTexture::active(), nullptr);
    const platform::RenderTexture& frame = *platform::Graphics::FrameBufferTarget();
    // (32, 18) is the middle of a 64 by 36 frame, where the box is. (1, 1) lies in a corner
    // outside the box and shows the blue clear.
    EXPECT_EQ(frame.GetPixel(32, 18), platform::Color(1, 0, 0, 1)) << "the box, rendered off screen, copied";
    EXPECT_EQ(frame.GetPixel(1, 1), platform::Color(0, 0, 1, 1)) << "the main camera's clear";
}

TEST_F(OffscreenTargetTest, TheShadowMapRendersBeforeTheMainCameraAndAJoinerSharesTheTexture) {
    const Ref<platform::GameObject> shadowObject = platform::GameObject::Create(std::string(BattleRenderNames::kShadowObject));
    shadowObject->transform().setRotation(platform::Quaternion::Euler(60, 0, 0));
    const Ref<CharacterRenderCamera> shadow = shadowObject->AddComponent<CharacterRenderCamera>();
    const Ref<platform::GameObject> joinerObject = platform::GameObject::Create("Joiner");
    const Ref<platform::Camera> joinerCamera = joinerObject->AddComponent<platform::Camera>();
    // Between the main camera and the overlay at 1, so the joiner draws into the scene before it
    // is copied.
    joinerCamera->setDepth(0.5f);
    // Clearing would wipe what the main camera has just drawn into the shared texture.
    joinerCamera->setClearFlags(platform::CameraClearFlags::Nothing);
    joinerObject->AddComponent<OffscreenCameraJoiner>();
    Overlay();
    tick();
    // Taken after the start-up frame, so the next tick measures one complete frame.
    const int shadowRenders = shadow->shadowCamera()->renderCount();
    tick();
    EXPECT_EQ(offscreen->shadowCaster(), shadow);
    // The shadow map is rendered once for each camera that draws into the scene texture, so two
    // cameras add two renders.
    EXPECT_EQ(shadow->shadowCamera()->renderCount(), shadowRenders + 2) << "before the main camera and the joiner";
    EXPECT_EQ(joinerCamera->targetTexture(), offscreen->GetSceneTexture());
}

TEST_F(OffscreenTargetTest, ReceiverMaterialsGetTheSceneTextureAndMoveToTheReceiverLayer) {
    platform::RuntimeOptions chosen = options();
    // The receiver layer is found by its name, so layer 12 has to carry that name when the runtime
    // starts.
    chosen.layerNames[12] = std::string(BattleRenderNames::kSceneReceiverLayer);
    // The camera and its off-screen component are made anew for the restarted runtime, and the
    // frame buffer is switched on again.
    restart(chosen);
    platform::Graphics::SetFrameBufferEnabled(true);
    mainObject = platform::GameObject::Create(std::string(BattleRenderNames::kMainCameraObject));
    mainObject->AddComponent<platform::Camera>();
    offscreen = mainObject->AddComponent<MainCameraOffscreen>();
    // Lets the off-screen component make its scene texture before the receivers start and ask for
    // it.
    tick();
    const Ref<platform::GameObject> root = platform::GameObject::Create("Water");
    const Ref<platform::GameObject> surface = platform::GameObject::Create("Surface");
    // The receiver is a child and the component goes on the root, so the search has to cover the
    // children. The root has a renderer with another shader, to show that materials are told
    // apart.
    surface->transform().SetParent(&root->transform(), false);
    const Ref<platform::Renderer> receiver = surface->AddComponent<platform::MeshRenderer>();
    receiver->setSharedMaterial(platform::Material::Create(platform::Shader::Find(std::string(BattleRenderNames::kSceneReceiverShader))));
    const Ref<platform::Renderer> other = root->AddComponent<platform::MeshRenderer>();
    other->setSharedMaterial(platform::Material::Create(platform::Shader::Find("Standard")));
    root->AddComponent<SceneTextureReceivers>();
    tick();
    EXPECT_EQ(receiver->propertyBlock().GetTexture(BattleRenderNames::kSceneTextureProperty), offscreen->GetSceneTexture());
    EXPECT_EQ(receiver->propertyBlock().GetVector(BattleRenderNames::kSceneTexelSizeProperty), offscreen->GetTexelSize());
    EXPECT_EQ(surface->layer(), 12);
    EXPECT_TRUE(other->propertyBlock().isEmpty());
    // The layer changes per matching object, so the root stays on layer 0 although its child moved
    // to 12.
    EXPECT_EQ(root->layer(), 0);
}

}  // namespace
