// The pose's shortcuts against the full computation, bit for bit: the sample fighter's skeleton with
// its helper and swing bones, driven through its motions as a fight drives them (fades, hit-stop
// frames held on one time, a motion played again over itself, the root bones evaluated before the
// whole pose, a moving and turning root). One rig keeps its samples (its blocks have content ids) and
// takes the swing step's shortcuts (angle limits that cannot apply, slerp factors at the blend's ends,
// a fixed anchor at the frame's origin); the other computes everything in full.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/animation_multiline_abstract.h"
#include "presentation/anim/pose_output_ex.h"
#include "tools/datatool/nhb_source.h"
#include "tools/datatool/omo_source.h"
#include "tools/datatool/swb_source.h"
#include "tools/datatool/vbn_source.h"

namespace {

using namespace anim_test;
namespace status = kvAnimation::anim_status;

// The body motions of the sample fighter, in the order a fight might play them.
const char* const kMotions[] = {"stand",  "walk_forward", "jab",       "kick",        "dmg_high_f",
                                "guard",  "guard_hit",    "launcher",  "air_dmg_b",   "down_b",
                                "get_up", "walk_back",    "dmg_mid_l", "card_attack", "special_attack",
                                "blow_b", "stand"};
constexpr int kFramesPerMotion = 36;

struct Rig {
    kvAnimation::CPoseOutputEx output;
    kvAnimation::CAnimationMultilineAbstract player;
    std::vector<uint8_t> helpers, swing;
    std::vector<std::vector<uint8_t>> motions;
};

class PoseShortcuts : public LibraryHeapTest {
protected:
    void SetUp() override {
        LibraryHeapTest::SetUp();
        data_ =
            std::make_unique<BuiltBoneData>(datatool::boneDataFromJson(readSampleJson("002/skeleton.json")));
        ASSERT_TRUE((*data_)->isUsable());
        for (const char* name : kMotions)
            motions_.push_back(datatool::writeOmo(
                datatool::omoFromFile(sampleDataPath(std::string("002/motions/") + name + ".json"))));
        for (bool shortcuts : {true, false}) {
            auto rig = std::make_unique<Rig>();
            rig->helpers = datatool::writeHelperBoneData(
                datatool::helperBoneDataFromJson(readSampleJson("002/helpers.json")));
            rig->swing = datatool::writeSwingBoneData(
                datatool::swingBoneDataFromJson(readSampleJson("002/swing.json")));
            rig->motions = motions_;
            ASSERT_EQ(rig->player.initialize(data_->get(), &rig->output, 3, 3, -1, 1.0f), status::kOk);
            ASSERT_EQ(rig->output.setHelperBoneData(rig->helpers.data(), rig->helpers.size()), status::kOk);
            ASSERT_EQ(rig->output.loadSwingBoneData(rig->swing.data(), rig->swing.size()), status::kOk);
            rig->output.getSwingBones().settings().shortcuts = shortcuts;
            rigs_.push_back(std::move(rig));
        }
    }

    void TearDown() override {
        // The rigs hold library memory: they go before the library does.
        rigs_.clear();
        data_.reset();
        LibraryHeapTest::TearDown();
    }

    // One step of a rig; false after a failed call.
    // Blocks without a content id keep no samples: the full rig plays them so.
    static bool step(Rig& rig, bool keeps, int motion, int frame, const vgMatrix44& root) {
        const uint64_t contentId = keeps ? static_cast<uint64_t>(motion) + 1 : 0;
        std::vector<uint8_t>& block = rig.motions[static_cast<std::size_t>(motion)];
        if (frame == 0) {
            const kvAnimation::BlendFade fade{kvAnimation::kFadeLinear, 0.0f, 6.0f, 0.0f, 1.0f, 0.0f};
            EXPECT_EQ(rig.player.play(0, block.data(), block.size(), fade, false, 0, 0, 0.0f, contentId),
                      status::kOk);
        } else if (frame == kFramesPerMotion / 2) {
            // Played again over itself at full weight.
            EXPECT_EQ(rig.player.play(0, block.data(), block.size(), kvAnimation::BlendFade{}, true, 0, 0,
                                      0.0f, contentId),
                      status::kOk);
        }
        // Hit-stop: some frames hold the time where it stands.
        rig.player.advance(-1, frame % 7 == 3 || frame % 7 == 4 ? 0.0f : 1.0f);
        // The root bones first (for the root motion), then the whole pose.
        EXPECT_EQ(rig.player.evaluateRange(0, 2), status::kOk);
        EXPECT_EQ(rig.player.evaluate(), status::kOk);
        EXPECT_EQ(rig.player.updateGroup0(&root), status::kOk);
        EXPECT_EQ(rig.player.updateGroup1(), status::kOk);
        EXPECT_EQ(rig.player.updateGroup2(), status::kOk);
        EXPECT_EQ(rig.player.updateGroup3(), status::kOk);
        return !::testing::Test::HasFailure();
    }

    std::unique_ptr<BuiltBoneData> data_;
    std::vector<std::vector<uint8_t>> motions_;
    std::vector<std::unique_ptr<Rig>> rigs_;
};

TEST_F(PoseShortcuts, GiveTheBitsOfTheFullComputationThroughAFightsMotions) {
    ASSERT_EQ(rigs_.size(), 2u);
    Rig& quick = *rigs_[0];
    Rig& full = *rigs_[1];
    ASSERT_GT(quick.output.getSwingBones().getSwingCount(), 0u);
    const uint32_t bones = quick.player.getBoneCount();
    int steps = 0;
    for (int motion = 0; motion < static_cast<int>(std::size(kMotions)); ++motion) {
        for (int frame = 0; frame < kFramesPerMotion; ++frame, ++steps) {
            // The fighter steps about and turns: the hair swings and meets its limits.
            const float turn = 0.07f * static_cast<float>(steps % 90) - (steps % 180 < 90 ? 0.0f : 3.0f);
            vgMatrix44 root;
            root.m[0][0] = std::cos(turn);
            root.m[0][2] = -std::sin(turn);
            root.m[2][0] = std::sin(turn);
            root.m[2][2] = std::cos(turn);
            root.m[3][0] = 0.03f * static_cast<float>(steps % 40);
            root.m[3][1] = steps % 50 < 10 ? 0.4f : 0.0f;
            ASSERT_TRUE(step(quick, true, motion, frame, root)) << kMotions[motion] << " frame " << frame;
            ASSERT_TRUE(step(full, false, motion, frame, root)) << kMotions[motion] << " frame " << frame;
            for (uint32_t b = 0; b < bones; ++b) {
                ASSERT_EQ(std::memcmp(&quick.player.getMatrices()[b], &full.player.getMatrices()[b],
                                      sizeof(vgMatrix44)),
                          0)
                    << "bone " << b << ", " << kMotions[motion] << " frame " << frame;
            }
            const auto& quickSwing = quick.output.getSwingBones();
            const auto& fullSwing = full.output.getSwingBones();
            for (uint32_t k = 0; k < quickSwing.getSwingCount(); ++k) {
                ASSERT_EQ(std::memcmp(&quickSwing.getSwingBone(k)->position,
                                      &fullSwing.getSwingBone(k)->position, sizeof(vgVector)),
                          0)
                    << "swing bone " << k << ", " << kMotions[motion] << " frame " << frame;
            }
        }
    }
    EXPECT_TRUE(allFinite(quick.player.getMatrices(), bones));
}

}  // namespace
