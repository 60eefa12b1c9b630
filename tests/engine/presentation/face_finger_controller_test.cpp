// The face and finger controllers on the real animation component: a sample skeleton whose head and
// hand bones carry the names the controllers look up, a face sheet and the hand pose sheets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../tools/datatool/vbn_source.h"
#include "../../../tools/datatool/vbn_writer.h"
#include "anim/pose_fixture.h"
#include "presentation/animation_component.h"
#include "presentation/face_controller.h"
#include "presentation/finger_controller.h"
#include "skeleton_list_fixture.h"

namespace {

using external_component::CAnimationComponent;
using namespace skeleton_test;

// These ids index the bones of the sample skeleton and also name the animation tracks, so a
// renamed bone and the track that moves it stay the same bone.
constexpr uint32_t kJaw = 22;
constexpr uint32_t kEyeR = 24;
constexpr uint32_t kThumbL = 25;
constexpr uint32_t kMiddleL = 27;
constexpr uint32_t kThumbR = 28;
constexpr uint32_t kMiddleR = 30;

// Each case calls bind first, then builds its controller on the shared component. The left hand
// uses layers 4 and 5, the right hand starts at 6, and the face uses 8 and 9.
class ControllerTest : public LibraryHeapCase {
protected:
    // The sample skeleton with face and hand bones named; withRightHand false leaves the right hand
    // under its sample names, withFace false the face.
    void bind(bool withFace = true, bool withRightHand = true) {
        // The sample is read anew on every call, so names changed by an earlier bind do not carry
        // over.
        datatool::VbnSource source =
            datatool::boneDataFromJson(anim_test::readSampleJson("skeleton_sample.json"));
        if (withFace) {
            source.bones[kJaw].name = "L_Mayu1_Joint";
            source.bones[kEyeR].name = "R_LipE_Joint";
        }
        source.bones[kThumbL].name = "L_FingerBase";
        source.bones[kMiddleL].name = "L_Pinky3";
        if (withRightHand) {
            source.bones[kThumbR].name = "R_FingerBase";
            source.bones[kMiddleR].name = "R_Pinky3";
        }
        component_ = std::make_shared<CAnimationComponent>(2, 12);
        component_->bindSkeletonFromList(
            listOf({boneResource(datatool::writeBoneData(source)),
                    animationResource("system_face_002", translationAnimation(600, {kJaw}, {0.0f}, 0.01f))}),
            "002", nullptr, "_CAM", nullptr, nullptr, 1.0f);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(component_->isBound());
        // The two hand sheets have 52 frames, one for each pose from 0 to 51, so pose 7 shows
        // frame 7. The fist has five frames, 0 to 4, and moves both thumbs, so it can be played on
        // either hand.
        component_->addAnimationSet(
            listOf({animationResource("001_handkamae_l", translationAnimation(52, {kThumbL}, {0.0f}, 0.1f)),
                    animationResource("001_handkamae_r", translationAnimation(52, {kThumbR}, {0.0f}, 0.1f)),
                    animationResource("001_fist",
                                      translationAnimation(5, {kThumbL, kThumbR}, {0.0f, 0.0f}, 1.0f))}),
            "001");
    }
    void TearDown() override {
        // The component is released before the base class finalizes the animation library, so it
        // is gone while its heap still exists.
        component_.reset();
        LibraryHeapCase::TearDown();
    }
    // The names are filled in here because they must be set before bindFace, which is left to the
    // test so that it can check the result. The 8 is the lower of the two face layers.
    std::unique_ptr<FaceController> face() {
        auto f = std::make_unique<FaceController>(component_, 8);
        f->animationSetName = "002";
        f->faceAnimationName = "system_face_002";
        return f;
    }

    std::shared_ptr<CAnimationComponent> component_;
};

TEST_F(ControllerTest, AnExpressionCrossFadesOntoTheUpperFaceLayer) {
    bind();
    auto f = face();
    ASSERT_TRUE(f->bindFace());
    f->setExpression(0, 10.0f);
    EXPECT_EQ(f->currentLayer(), 8);
    // The new expression goes to the layer not in use, 9, and fades in over 2 frames, so each
    // update adds 1 / 2 to its weight.
    f->setExpression(4, 2.0f);
    EXPECT_EQ(f->currentLayer(), 9);
    EXPECT_EQ(f->blinkState(), FaceController::kBlinkOff);
    // Expression 4 stands at frame 212 of the face sheet.
    EXPECT_EQ(component_->getLayerFrame(9), 212.0f);
    f->updateFace(1.0f);
    EXPECT_FLOAT_EQ(component_->getLayerWeight(9), 0.5f);
    f->updateFace(1.0f);
    EXPECT_FLOAT_EQ(component_->getLayerWeight(9), 1.0f);

    // The neutral face returns 5 frames later over 10 frames, and blinking starts again.
    f->scheduleExpression(0, 5.0f, 10.0f);
    for (int i = 0; i < 4; ++i) f->updateFace(1.0f);
    EXPECT_EQ(f->expression(), 4);
    EXPECT_FLOAT_EQ(component_->getLayerWeight(9), 1.0f);
    // The fifth update uses up the delay and already counts as the first frame of the fade. Layer
    // 9 falls from 1 to 1 - 1 / 10 = 0.9, uncovering the neutral face on layer 8.
    f->updateFace(1.0f);
    EXPECT_EQ(f->expression(), 0);
    EXPECT_EQ(f->currentLayer(), 8);
    EXPECT_EQ(f->pendingDelay(), 0.0f);
    EXPECT_EQ(f->blinkState(), FaceController::kBlinkWaiting);
    // A new blink wait is at least 180 frames, and this same update has already taken one off.
    EXPECT_GE(f->blinkTimer(), 179.0f);
    EXPECT_NEAR(component_->getLayerWeight(9), 0.9f, 1e-5f);
    // Nine more steps of 0.1 finish the fade. The check has a tolerance because the repeated
    // subtraction can leave a rounding remainder.
    for (int i = 0; i < 9; ++i) f->updateFace(1.0f);
    EXPECT_NEAR(component_->getLayerWeight(9), 0.0f, 1e-5f);
}

TEST_F(ControllerTest, APlayBeforeItsDelayCancelsAPendingExpression) {
    bind();
    auto f = face();
    ASSERT_TRUE(f->bindFace());
    f->scheduleExpression(3, 2.0f, 1.0f);
    // Expression 3 would be due at the second update. Four updates go past that point, so a
    // request that was still pending would show.
    f->setExpression(6, 1.0f);
    for (int i = 0; i < 4; ++i) f->updateFace(1.0f);
    EXPECT_EQ(f->expression(), 6);
    f->scheduleExpression(3, 2.0f, 1.0f);
    // A named animation drops the pending expression as well, and is reported through expression()
    // by a marker value instead of an id.
    f->playFaceAnimation("system_face_002");
    EXPECT_EQ(f->expression(), FaceController::kNamedAnimation);
    for (int i = 0; i < 4; ++i) f->updateFace(1.0f);
    EXPECT_EQ(f->expression(), FaceController::kNamedAnimation);
}

TEST_F(ControllerTest, BlinkTimersFallIn180To240Frames) {
    bind();
    // The wait is already set by the constructor, so no bindFace is needed. Many new controllers
    // are made to sample the range.
    for (int i = 0; i < 200; ++i) {
        const FaceController f(component_, 8);
        EXPECT_GE(f.blinkTimer(), 180.0f);
        EXPECT_LE(f.blinkTimer(), 240.0f);
    }
}

TEST_F(ControllerTest, AnUnknownExpressionShowsTheNeutralFaceWithoutBlinking) {
    bind();
    auto f = face();
    ASSERT_TRUE(f->bindFace());
    f->setExpression(25, 0.0f);
    EXPECT_EQ(f->expression(), 25);
    EXPECT_EQ(f->blinkState(), FaceController::kBlinkOff);
    EXPECT_EQ(component_->getLayerFrame(8), 0.0f);
    // 300 updates exceed the longest blink wait of 240, so a blink timer that was still running
    // would have shown itself.
    for (int i = 0; i < 300; ++i) f->updateFace(1.0f);
    EXPECT_EQ(f->blinkState(), FaceController::kBlinkOff);
}

// The last known id shows its frame; the first ids past the table and below it show the neutral
// face but keep the given id, with blinking off.
TEST_F(ControllerTest, IdsAtTheEdgesOfTheExpressionTable) {
    struct Case {
        int32_t id;
        float frame;
    };
    for (const Case& c : {Case{18, 541.0f}, Case{19, 0.0f}, Case{-1, 0.0f}}) {
        SCOPED_TRACE(c.id);
        // Each pass binds a new component, so no layer or fade of the previous id can affect the
        // next one.
        bind();
        auto f = face();
        ASSERT_TRUE(f->bindFace());
        f->setExpression(c.id, 0.0f);
        EXPECT_EQ(f->expression(), c.id);
        EXPECT_EQ(component_->getLayerFrame(f->currentLayer()), c.frame);
        EXPECT_EQ(f->blinkState(), FaceController::kBlinkOff);
    }
}

TEST_F(ControllerTest, WithoutFaceBonesBothFaceLayersStayAtZero) {
    bind(false);
    auto f = face();
    EXPECT_FALSE(f->bindFace());
    // After a failed bindFace the calls must still be harmless: no weight is given, and a frame
    // count of 0 shows that no animation was put on the layer.
    f->setExpression(4, 2.0f);
    for (int i = 0; i < 5; ++i) f->updateFace(1.0f);
    EXPECT_EQ(component_->getLayerWeight(8), 0.0f);
    EXPECT_EQ(component_->getLayerWeight(9), 0.0f);
    EXPECT_EQ(component_->getLayerFrameCount(8), 0.0f);
}

TEST_F(ControllerTest, APoseChangeFadesInOnTheHandsUpperLayer) {
    bind();
    FingerController fingers(component_, 4, FingerController::kDefaultLeftPose,
                             FingerController::kDefaultRightPose);
    ASSERT_TRUE(fingers.bindFingers());
    fingers.setFingerPose(4, FingerController::kLeft);
    EXPECT_EQ(component_->getLayerFrame(4), 4.0f);
    // The second pose takes the upper layer and fades in over 8 frames, 1 / 8 = 0.125 an update,
    // so it reaches full weight at the eighth.
    fingers.setFingerPose(7, FingerController::kLeft);
    EXPECT_EQ(fingers.hand(FingerController::kLeft).currentLayer, 5);
    EXPECT_EQ(component_->getLayerFrame(5), 7.0f);
    for (int i = 1; i <= 8; ++i) {
        fingers.updateFingers(1.0f);
        EXPECT_FLOAT_EQ(component_->getLayerWeight(5), 0.125f * static_cast<float>(i)) << i;
    }
    // The third pose goes back to the lower layer. It appears as the upper one fades out, which
    // after one update stands at 1 - 0.125 = 0.875. The fade thus always moves the weight of layer
    // 5, whichever layer is current.
    fingers.setFingerPose(9, FingerController::kLeft);
    EXPECT_EQ(fingers.hand(FingerController::kLeft).currentLayer, 4);
    fingers.updateFingers(1.0f);
    EXPECT_FLOAT_EQ(component_->getLayerWeight(5), 0.875f);

    // Poses outside 0-51 are ignored; the frame-exact form takes them.
    fingers.setFingerPose(52, FingerController::kLeft);
    fingers.setFingerPose(-1, FingerController::kLeft);
    EXPECT_EQ(fingers.hand(FingerController::kLeft).pose, 9);
    // One call sets both hands, here to the last pose of the sheet.
    fingers.setFingerPoseAny(51, FingerController::kBoth);
    EXPECT_EQ(fingers.hand(FingerController::kLeft).pose, 51);
    EXPECT_EQ(fingers.hand(FingerController::kRight).pose, 51);
}

TEST_F(ControllerTest, ANamedFingerAnimationStopsOnItsLastFrame) {
    bind();
    FingerController fingers(component_, 4, FingerController::kDefaultLeftPose,
                             FingerController::kDefaultRightPose);
    ASSERT_TRUE(fingers.bindFingers());
    fingers.playFingerAnimation("001_fist", FingerController::kRight, true);
    EXPECT_EQ(fingers.hand(FingerController::kRight).pose, FingerController::kNamedAnimation);
    EXPECT_EQ(fingers.hand(FingerController::kLeft).pose, 0);
    // The animation has frames 0 to 4, so ten updates run well past its end, and it must hold at 4
    // instead of starting over. Layer 6 is the one the right hand plays on.
    for (int i = 0; i < 10; ++i) fingers.updateFingers(1.0f);
    EXPECT_EQ(fingers.hand(FingerController::kRight).frame, 4.0f);
    EXPECT_EQ(component_->getLayerFrame(6), 4.0f);
}

TEST_F(ControllerTest, WithoutTheRightHandTheLeftStillWorks) {
    bind(true, false);
    FingerController fingers(component_, 4, FingerController::kDefaultLeftPose,
                             FingerController::kDefaultRightPose);
    // The result is false when either hand is missing, although the left hand has been bound and
    // can be used.
    EXPECT_FALSE(fingers.bindFingers());
    // Setting both hands must pass over the missing one. The left then changes from pose 4 to 7
    // and fades by 0.125 in one update, as with two hands.
    fingers.setFingerPose(4, FingerController::kBoth);
    fingers.setFingerPose(7, FingerController::kLeft);
    fingers.updateFingers(1.0f);
    EXPECT_FLOAT_EQ(component_->getLayerWeight(5), 0.125f);
}

}  // namespace
