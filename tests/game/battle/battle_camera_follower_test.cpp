// The battle camera follower against a fake engine camera.
#include "game/battle/battle_camera_follower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_battle_core.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class FollowerTest : public platform::testing::RuntimeTest {
protected:
    // Only the camera data call is faked. The callback reads the fixture's fields each time it
    // runs, so a test changes what the engine reports by assigning a field before the next
    // Follow().
    FollowerTest() {
        platform::Screen::SetResolution(1920, 1080);
        engine.on(&BattleCoreEngineGetCameraData, [this](float* position, float* rotation, float* fov) {
            for (int i = 0; i < 4; ++i) {
                position[i] = enginePosition[i];
                rotation[i] = engineRotation[i];
            }
            *fov = engineFov;
        });
        object = platform::GameObject::Create(BattleCameraFollower::kFollowerObjectName);
        camera = object->AddComponent<platform::Camera>();
        follower = object->AddComponent<BattleCameraFollower>();
    }

    FakeBattleCore engine;
    float enginePosition[4] = {1.0f, 2.0f, 3.0f, 0.0f};
    float engineRotation[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float engineFov = 60.0f;
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::Camera> camera;
    platform::Ref<BattleCameraFollower> follower;
};

TEST(BattleCameraFollowerFov, SixtyDegreesOnSixteenByNineIsAbout36Vertical) {
    // The 60 degrees are horizontal: tan(30°) = 0.5774, divided by 16/9 gives 0.3248, whose
    // arctangent is 17.99°, doubled to 35.98°.
    EXPECT_NEAR(BattleCameraFollower::VerticalFieldOfView(60.0f, 16.0f / 9.0f), 35.98f, 0.01f);
}

TEST_F(FollowerTest, ThePositionIsMirroredAndTheFieldOfViewWrittenOnlyOnChange) {
    follower->Follow();
    EXPECT_EQ(object->transform().position(), platform::Vector3(-1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(camera->fieldOfView(), 35.98f, 0.01f);
    // A marker value no engine input here would produce. A second Follow() that wrote again would
    // bring back 35.98.
    camera->setFieldOfView(10.0f);
    follower->Follow();
    EXPECT_EQ(camera->fieldOfView(), 10.0f) << "unchanged engine value";
    engineFov = 90.0f;
    follower->Follow();
    // 90° across 16:9 is about 58.7° vertically, so the new engine value has replaced the marker.
    EXPECT_GT(camera->fieldOfView(), 50.0f);
}

TEST_F(FollowerTest, AShakeRunsFifteenFramesDownToZero) {
    follower->StartShake();
    // The first Follow() after StartShake() already uses 14, giving sin(14) * 0.01, about 0.0099,
    // and the fifteenth uses 0.
    for (int frames = 14; frames >= 0; --frames) {
        follower->Follow();
        EXPECT_FLOAT_EQ(follower->ShakeOffset(), std::sin(static_cast<float>(frames)) * 0.01f) << frames;
        EXPECT_NEAR(object->transform().position().y, 2.0f + std::sin(static_cast<float>(frames)) * 0.01f,
                    1e-6f);
    }
    // One more call must leave the offset at zero instead of going on to sin(-1).
    follower->Follow();
    EXPECT_EQ(follower->ShakeOffset(), 0.0f);
}

TEST_F(FollowerTest, ThePullBackGrowsToTwoAndResetsAtOnce) {
    BattleCameraFollower::StartPullBackCommand();
    follower->Follow();
    EXPECT_FLOAT_EQ(follower->PullBackOffset(), 0.01f);
    // At 0.01 a call, 301 calls would reach 3.01, so the exact 2.0 shows the upper limit. The
    // camera then stands at z = 3 - 2 = 1.
    for (int i = 0; i < 300; ++i) follower->Follow();
    EXPECT_EQ(follower->PullBackOffset(), 2.0f);
    EXPECT_NEAR(object->transform().position().z, 1.0f, 1e-5f);
    BattleCameraFollower::ResetPullBackCommand();
    follower->Follow();
    EXPECT_EQ(follower->PullBackOffset(), 0.0f);
}

TEST_F(FollowerTest, TheOtherCameraIsOffWhileTheFollowerLives) {
    auto other = platform::GameObject::Create(BattleCameraFollower::kOtherCameraName);
    auto held = platform::GameObject::Create("held camera");
    auto holder = other->AddComponent<CameraHolder>();
    holder->CameraObject = held;
    auto second = platform::GameObject::Create("second")->AddComponent<BattleCameraFollower>();
    tick();
    EXPECT_FALSE(held->activeSelf());
    // The fixture's own follower is still alive here, so the held camera comes back with the end
    // of the second follower alone.
    platform::Object::Destroy(second->gameObject());
    tick();
    EXPECT_TRUE(held->activeSelf());
}

}  // namespace
