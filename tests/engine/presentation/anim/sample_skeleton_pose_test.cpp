// The sample skeleton with its helper-bone and swing-bone sources, in both byte orders: a pose
// output with its shapes, helpers and hair, driven by the animation lines for a few seconds.
#include <gtest/gtest.h>

#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/animation_multiline_abstract.h"
#include "presentation/anim/bone_collision_shape.h"
#include "presentation/anim/helper_bone_manager_sample.h"
#include "presentation/anim/pose_math.h"
#include "presentation/anim/pose_output_ex.h"
#include "tools/datatool/nhb_source.h"
#include "tools/datatool/omo_source.h"
#include "tools/datatool/swb_source.h"
#include "tools/datatool/vbn_source.h"

namespace {

using namespace anim_test;
using kvAnimation::CBoneCollisionShape;
namespace status = kvAnimation::anim_status;

// The parameter is the byte order in which the skeleton, helper and swing data are written, true
// for big-endian. The expected values below are the same for both, so a loader that left one field
// unconverted would show up as a difference in the pose.
class SampleSkeleton : public LibraryHeapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SampleSkeleton, SetsUpShapesHelpersAndHairAndRuns) {
    const bool bigEndian = GetParam();
    datatool::VbnSource skeleton = datatool::boneDataFromJson(readSampleJson("skeleton_sample.json"));
    skeleton.bigEndian = bigEndian;
    const BuiltBoneData data(skeleton);
    ASSERT_TRUE(data->isUsable());
    datatool::NhbSource helperSource =
        datatool::helperBoneDataFromJson(readSampleJson("helpers_sample.json"));
    helperSource.bigEndian = bigEndian;
    // The helper, swing and walk buffers are declared before the output and the player, so they
    // are destroyed after them. They are not const, because loading swing data of the other byte
    // order converts the bytes in place.
    std::vector<uint8_t> helpers = datatool::writeHelperBoneData(helperSource);
    datatool::SwbSource swingSource = datatool::swingBoneDataFromJson(readSampleJson("swing_sample.json"));
    swingSource.bigEndian = bigEndian;
    std::vector<uint8_t> swing = datatool::writeSwingBoneData(swingSource);
    datatool::OmoSource walkSource = datatool::omoFromFile(sampleDataPath("walk.json"));
    std::vector<uint8_t> walk = datatool::writeOmo(walkSource);

    kvAnimation::CPoseOutputEx output;
    kvAnimation::CAnimationMultilineAbstract player;
    ASSERT_EQ(player.initialize(data.get(), &output, 3, 3, -1, 1.0f), status::kOk);
    // The shapes come from the skeleton alone: they are counted here before helper or swing data
    // is given to the output.
    ASSERT_EQ(output.getShapeCount(), 4u);
    EXPECT_EQ(output.getShape(0)->getType(), CBoneCollisionShape::kEllipsoid);
    EXPECT_EQ(output.getShape(1)->getType(), CBoneCollisionShape::kCapsule);
    ASSERT_EQ(output.setHelperBoneData(helpers.data(), helpers.size()), status::kOk);
    ASSERT_EQ(output.loadSwingBoneData(swing.data(), swing.size()), status::kOk);
    EXPECT_EQ(output.getSwingBones().getSwingCount(), 3u);
    EXPECT_EQ(output.getSwingBones().getChainCount(), 1u);
    EXPECT_EQ(output.getSwingBones().getSwingBone(0)->slotCount, 2u);

    ASSERT_EQ(player.play(0, walk.data(), walk.size(), kvAnimation::BlendFade{}, false, 0, 0, 0.0f),
              status::kOk);
    const vgMatrix44 root;
    // The groups run from 0 to 3 because a bone is placed under its parent's matrix, so the parent
    // has to stand first. The time moves on by one frame before the pose is evaluated.
    for (int frame = 0; frame < 180; ++frame) {
        player.advance(-1, 1.0f);
        ASSERT_EQ(player.evaluate(), status::kOk);
        ASSERT_EQ(player.updateGroup0(&root), status::kOk);
        ASSERT_EQ(player.updateGroup1(), status::kOk);
        ASSERT_EQ(player.updateGroup2(), status::kOk);
        ASSERT_EQ(player.updateGroup3(), status::kOk);
    }
    // The swing bones carry their positions from step to step, so looking after the last frame can
    // also catch a value that went bad earlier and spread.
    EXPECT_TRUE(allFinite(player.getMatrices(), player.getBoneCount()));
    // The elbow helper stands where the forearm starts, turned between the upper arm and the forearm.
    const uint32_t elbow = data->findBone("elbow_helper_L");
    const uint32_t forearm = data->findBone("forearm_L");
    const vgVector at = translationOf(player.getMatrices()[elbow]);
    const vgVector forearmAt = translationOf(player.getMatrices()[forearm]);
    EXPECT_NEAR(at.x, forearmAt.x, 1e-4f);
    EXPECT_NEAR(at.y, forearmAt.y, 1e-4f);
    EXPECT_FALSE(output.getHelperBoneManager()->isRecording());
    // The hair tip hangs behind and below its root, within its length of it.
    const vgVector hairRoot = translationOf(player.getMatrices()[data->findBone("swing_hair_0")]);
    // Swing bone 2 is the last of the three, and its position is the far end of the chain, while
    // hairRoot is the origin of the first hair bone. The distance between them can therefore reach
    // the whole chain length of 0.27 but not exceed it, apart from 1e-4 for rounding.
    const vgVector tip = output.getSwingBones().getSwingBone(2)->position;
    EXPECT_LT(tip.y, hairRoot.y);
    EXPECT_LT(kvAnimation::pose_math::length(kvAnimation::pose_math::sub(tip, hairRoot)), 0.27f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SampleSkeleton, ::testing::Bool());

}  // namespace
