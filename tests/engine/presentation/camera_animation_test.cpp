// The animation camera: a builder-made camera rig (bone 0 the camera, bone 1 its target) posed in
// its slot's base frame gives the pose, the distance to the target and the field of view of its
// animation's extra channel; without a camera bone the base frame is the pose, a target behind the
// camera gives the near clip, and slots of 2 or more are slot 0.
#include "presentation/camera_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../../tools/datatool/vbn_writer.h"
#include "skeleton_list_fixture.h"

namespace {

using zl::draw::Camera;
using zl::draw::CameraAnimation;
using zl::draw::CameraEnvironment;
using namespace skeleton_test;

std::vector<uint8_t> rig() {
    return datatool::writeBoneData(datatool::cameraRigSource());
}

// The camera at (0, 1, 5) with a field of view of 0.7 in its extra channel, the target at z.
std::vector<uint8_t> shot(float targetZ) {
    datatool::OmoSource source;
    source.frameCount = 2;
    datatool::OmoTrack camera;
    datatool::OmoChannel at;
    at.frames.assign(2, {0.0f, 1.0f, 5.0f, 1.0f});
    camera.components[datatool::kOmoTranslation] = at;
    datatool::OmoChannel fov;
    fov.frames.assign(2, {0.7f, 0.0f, 0.0f, 1.0f});
    camera.components[datatool::kOmoExtra] = fov;
    datatool::OmoTrack target;
    target.boneId = 1;
    datatool::OmoChannel there;
    there.frames.assign(2, {0.0f, 1.0f, targetZ, 1.0f});
    target.components[datatool::kOmoTranslation] = there;
    source.tracks = {camera, target};
    return datatool::writeOmo(source);
}

class CameraAnimationTest : public LibraryHeapCase {
protected:
    void SetUp() override {
        LibraryHeapCase::SetUp();
        camera_ = std::make_unique<CameraAnimation>(&environment_);
        camera_->setEnabled(true);
        for (int slot = 0; slot < CameraAnimation::kSlots; ++slot) {
            camera_->getComponent(slot).bindSkeletonFromList(
                listOf({boneResource(rig(), "camerabone"), animationResource("front_CAM", shot(0.0f)),
                        animationResource("behind_CAM", shot(9.0f))}),
                "cam", nullptr, nullptr, nullptr, nullptr, 1.0f);
            ASSERT_TRUE(camera_->getComponent(slot).isBound());
            camera_->setCameraBone(0, slot);
            camera_->setTargetBone(1, slot);
        }
    }
    void TearDown() override {
        camera_.reset();
        LibraryHeapCase::TearDown();
    }
    void play(const char* name, int slot = 0) {
        ASSERT_EQ(camera_->getComponent(slot).playAnimation("cam", name, 0, 0.0f), 0);
    }

    CameraEnvironment environment_;
    std::unique_ptr<CameraAnimation> camera_;
};

TEST_F(CameraAnimationTest, TheRigGivesPoseDistanceAndFieldOfView) {
    play("front_CAM");
    camera_->update();
    const Camera::Matrix& pose = camera_->getMatrix();
    EXPECT_FLOAT_EQ(pose[3][1], 1.0f);
    EXPECT_FLOAT_EQ(pose[3][2], 5.0f);
    EXPECT_FLOAT_EQ(pose[2][2], 1.0f);
    EXPECT_NEAR(camera_->getFov(), 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(camera_->getDistance(), 5.0f);
    EXPECT_FLOAT_EQ(camera_->lastDistance(0), 5.0f);
}

TEST_F(CameraAnimationTest, TheSlotsBaseFrameCarriesTheRig) {
    play("front_CAM", 1);
    camera_->setActiveSlot(1);
    camera_->shiftBase({2.0f, 0.0f, 0.0f, 0.0f}, 1);
    camera_->update();
    EXPECT_FLOAT_EQ(camera_->getMatrix()[3][0], 2.0f);
    EXPECT_FLOAT_EQ(camera_->baseMatrix(1)[3][3], 1.0f);
}

TEST_F(CameraAnimationTest, WithoutACameraBoneTheBaseFrameIsThePose) {
    play("front_CAM");
    Camera::Matrix base = camera_->getMatrix();
    base[3] = {3.0f, 0.0f, -1.0f, 1.0f};
    camera_->setBaseMatrix(base, 0);
    camera_->setCameraBone(-1, 0);
    camera_->update();
    EXPECT_EQ(camera_->getMatrix(), base);
}

TEST_F(CameraAnimationTest, ATargetBehindTheCameraGivesTheNearClip) {
    play("behind_CAM");
    camera_->update();
    EXPECT_FLOAT_EQ(camera_->getDistance(), environment_.nearClip);
    // No target bone: the fallback distance, else the near clip.
    camera_->setTargetBone(-1, 0);
    camera_->setFallbackDistance(4.0f, 0);
    camera_->update();
    EXPECT_FLOAT_EQ(camera_->getDistance(), 4.0f);
}

TEST_F(CameraAnimationTest, SlotsOfTwoOrMoreAreSlotZero) {
    EXPECT_EQ(&camera_->getComponent(2), &camera_->getComponent(0));
    EXPECT_EQ(&camera_->getComponent(7), &camera_->getComponent(0));
    camera_->setActiveSlot(5);
    EXPECT_EQ(camera_->getActiveSlot(), 0);
    camera_->setFallbackDistance(3.0f, 2);
    camera_->setTargetBone(-1, 0);
    play("front_CAM");
    camera_->update();
    EXPECT_FLOAT_EQ(camera_->getDistance(), 3.0f);
}

}  // namespace
