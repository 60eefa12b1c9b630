// Motion lines posing a real skeleton: the root motion a line reads back from the animation
// component is that of the builder-made animations it plays (the root walking along x, its offsets
// along y and z, its turn), with the shift and axis-dropping rules of the lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../../tools/datatool/vbn_writer.h"
#include "../../presentation/skeleton_list_fixture.h"
#include "fighter/motion/blend_line_manager.h"
#include "fighter/motion/motion_line.h"
#include "presentation/animation_component.h"

namespace {

using Line = CharacterMotHeadMotionLine;
using Lines = CharacterMotHeadBlendLineManager;
using namespace skeleton_test;

constexpr int kFrames = 60;
constexpr float kTurn = 6.2831855f;
// The move bone stands 10 above the root.
constexpr float kMoveBoneHeight = 10.0f;

// Root (0), a bone below it (1) and the move bone (2).
std::vector<uint8_t> skeleton() {
    datatool::VbnSource source;
    for (uint32_t i = 0; i < 3; ++i) {
        datatool::VbnBone bone;
        bone.name = "bone" + std::to_string(i);
        bone.id = i;
        bone.parent = i == 0 ? datatool::kBoneDataNoParent : 0;
        if (i == 2) bone.translation = {0.0f, kMoveBoneHeight, 0.0f};
        source.bones.push_back(bone);
    }
    return datatool::writeBoneData(source);
}

// The root at (x, y, z) · frame.
std::vector<uint8_t> walk(float x, float y, float z) {
    datatool::OmoSource source;
    source.frameCount = kFrames;
    datatool::OmoTrack track;
    datatool::OmoChannel channel;
    for (int f = 0; f < kFrames; ++f) {
        const float t = static_cast<float>(f);
        channel.frames.push_back({x * t, y * t, z * t, 1.0f});
    }
    track.components[datatool::kOmoTranslation] = channel;
    source.tracks.push_back(track);
    return datatool::writeOmo(source);
}

// The root turning a tenth of a turn about y each frame.
std::vector<uint8_t> turn() {
    datatool::OmoSource source;
    source.frameCount = kFrames;
    datatool::OmoTrack track;
    datatool::OmoChannel channel;
    for (int f = 0; f < kFrames; ++f) {
        const float half = 0.5f * 0.1f * kTurn * static_cast<float>(f);
        channel.frames.push_back({0.0f, std::sin(half), 0.0f, std::cos(half)});
    }
    track.components[datatool::kOmoRotation] = channel;
    source.tracks.push_back(track);
    return datatool::writeOmo(source);
}

class MotionLineSkeleton : public LibraryHeapCase {
protected:
    void SetUp() override {
        LibraryHeapCase::SetUp();
        anim_ = std::make_unique<external_component::CAnimationComponent>(2, 4);
        anim_->bindSkeletonFromList(
            listOf({boneResource(skeleton()), animationResource("walk", walk(1, 0, 0)),
                    animationResource("slant", walk(1, 2, 3)), animationResource("turn", turn())}),
            "chr", nullptr, "_CAM", nullptr, nullptr, 1.0f);
        ASSERT_TRUE(anim_->isBound());
    }
    void TearDown() override {
        anim_.reset();
        LibraryHeapCase::TearDown();
    }

    Line::Entry entry(const char* motion, int32_t flags = 0) const {
        Line::Entry e;
        e.motion = motion;
        e.start = 0.0f;
        e.end = static_cast<float>(kFrames - 1);
        e.speed = 1.0f;
        e.flags = flags;
        return e;
    }

    std::unique_ptr<external_component::CAnimationComponent> anim_;
    Lines lines_{4};
};

TEST_F(MotionLineSkeleton, TheRootDeltaFollowsTheAnimatedRootAndRestartsAtAShift) {
    Line line;
    ASSERT_GT(line.setUp(entry("walk"), "chr", anim_.get(), lines_), 0.0f);
    Line::PoseArgs args;
    args.rootBone = 0;
    args.moveBone = 2;
    line.frame = 4.0f;
    line.pose(args, *anim_, lines_);
    // Between two key frames the root is interpolated.
    line.frame = 6.5f;
    line.pose(args, *anim_, lines_);
    EXPECT_FLOAT_EQ(line.rootDelta.x, 2.5f);
    EXPECT_FLOAT_EQ(line.rootPosition.x, 6.5f);
    EXPECT_FLOAT_EQ(line.movePosition.y, kMoveBoneHeight);

    struct Case {
        bool keepMovement;
        int moveBone;
        float deltaY;
    };
    // After a shift the move bone's offset carries over only with keep movement.
    const Case cases[] = {{true, 2, kMoveBoneHeight}, {false, 2, 0.0f}, {true, -1, 0.0f}};
    for (const Case& c : cases) {
        Line shifted = line;
        Line::PoseArgs changed;
        changed.linesChanged = true;
        changed.keepMovement = c.keepMovement;
        changed.moveBone = c.moveBone;
        shifted.pose(changed, *anim_, lines_);
        EXPECT_FLOAT_EQ(shifted.rootDelta.y, c.deltaY) << c.keepMovement << " " << c.moveBone;
        EXPECT_FLOAT_EQ(shifted.rootDelta.x, 0.0f);
        EXPECT_FLOAT_EQ(shifted.rootPosition.x, 6.5f);
    }
}

TEST_F(MotionLineSkeleton, FlagsDropAxesOfTheRootDelta) {
    struct Case {
        int32_t flags;
        bool linesChanged;
        int32_t previousFlags;
        float x, y, z;
    };
    const Case cases[] = {
        {0, false, 0, 1, 2, 3},
        {5, false, 0, 0, 2, 0},  // 5 keeps only y
        {2, false, 0, 1, 0, 3},
        {0, true, 5, 0, 0, 0},  // a shift restarts the delta anyway
    };
    for (const Case& c : cases) {
        Line line;
        line.setUp(entry("slant", c.flags), "chr", anim_.get(), lines_);
        line.previousFlags = c.previousFlags;
        line.frame = 1.0f;
        line.pose({}, *anim_, lines_);
        line.frame = 2.0f;
        Line::PoseArgs args;
        args.linesChanged = c.linesChanged;
        line.pose(args, *anim_, lines_);
        EXPECT_FLOAT_EQ(line.rootDelta.x, c.x) << c.flags;
        EXPECT_FLOAT_EQ(line.rootDelta.y, c.y) << c.flags;
        EXPECT_FLOAT_EQ(line.rootDelta.z, c.z) << c.flags;
        line.release(anim_.get(), lines_);
    }
}

TEST_F(MotionLineSkeleton, TheRootYawIsTheAnimatedTurn) {
    Line line;
    line.setUp(entry("turn"), "chr", anim_.get(), lines_);
    for (const float frame : {1.0f, 4.0f}) {
        line.frame = frame;
        line.pose({}, *anim_, lines_);
        EXPECT_NEAR(line.rootYaw, 0.1f * frame, 1e-5f) << frame;
    }
}

}  // namespace
