// The throttled copy of the main camera: its texture size, and how often it renders while the main
// camera moves and once it has stood still.
#include "game/battle_fx/rendering/throttled_render_camera.h"

#include <gtest/gtest.h>

#include "game/battle/battle_render_names.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/shader.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;

// Frames a little longer than a quarter of the moving interval: a 0.025 s wait ends every fourth
// frame, a 0.05 s wait every eighth, so a second of 160 frames holds 40 and 20 ticks.
constexpr float kThrottleFrame = 0.00626f;
constexpr int kFramesPerSecond = 160;

class ThrottledRenderCameraTest : public platform::testing::RuntimeTest {
protected:
    ThrottledRenderCameraTest() {
        platform::Screen::SetResolution(1334, 750);
        mainObject = platform::GameObject::Create("Main");
        mainObject->setTag(platform::Camera::kMainCameraTag);
        mainObject->AddComponent<platform::Camera>();
        throttled = platform::GameObject::Create("Throttle")->AddComponent<ThrottledRenderCamera>();
    }
    ~ThrottledRenderCameraTest() override {
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }
    // Frames while the main camera moves a step each frame (or not); the copy camera's renders.
    int Run(int frames, bool moving) {
        const int before = throttled->copyCamera()->renderCount();
        for (int i = 0; i < frames; ++i) {
            if (moving) mainObject->transform().setPosition(mainObject->transform().position() + platform::Vector3{0.01f, 0, 0});
            tick(1, kThrottleFrame);
        }
        return throttled->copyCamera()->renderCount() - before;
    }

    Ref<platform::GameObject> mainObject;
    Ref<ThrottledRenderCamera> throttled;
};

TEST_F(ThrottledRenderCameraTest, HalfScaleOnA1334By750ScreenGivesA667By375Texture) {
    throttled->resolutionScale = 0.5f;
    tick();
    ASSERT_TRUE(throttled->created());
    ASSERT_TRUE(throttled->renderTexture());
    EXPECT_EQ(throttled->renderTexture()->width(), 667);
    EXPECT_EQ(throttled->renderTexture()->height(), 375);
    EXPECT_EQ(platform::Shader::GetGlobalTexture(BattleRenderNames::kThrottledTextureProperty), throttled->renderTexture());
    EXPECT_EQ(throttled->copyCamera()->depth(), 1.0f);
    EXPECT_EQ(throttled->copyCamera()->cullingMask(), -17);
}

TEST_F(ThrottledRenderCameraTest, FortyRendersASecondWhileMovingAndTwentyAfterFiftyStillFrames) {
    throttled->resolutionScale = 0.05f;
    tick(1, kThrottleFrame);
    Run(8, true);
    EXPECT_EQ(Run(kFramesPerSecond, true), 40);
    Run(49, false);
    EXPECT_FALSE(throttled->still()) << "49 unchanged frames still count as moving";
    Run(1, false);
    EXPECT_TRUE(throttled->still());
    Run(8, false);
    EXPECT_EQ(Run(kFramesPerSecond, false), 20);
    Run(1, true);
    EXPECT_FALSE(throttled->still()) << "the first change returns to the moving rate";
}

TEST_F(ThrottledRenderCameraTest, DestroyingTheComponentRemovesTheCopyCameraAtOnce) {
    tick();
    const Ref<platform::Camera> copy = throttled->copyCamera();
    ASSERT_TRUE(copy);
    platform::Object::DestroyImmediate(&throttled->gameObject());
    EXPECT_FALSE(copy);
}

}  // namespace
