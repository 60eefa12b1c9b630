// The blend-line manager: layer hand-out, the combination of line weights into layer weights and
// their hand-over to the animation component's layers.
#include "fighter/motion/blend_line_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "small_skeleton.h"

namespace {

using Lines = CharacterMotHeadBlendLineManager;
using Blend = Lines::Blend;

// The used mask holds one bit per layer: layers 0, 1 and 2 give 1 + 2 + 4 = 7, and giving back
// layer 0 leaves 6.
TEST(BlendLineManager, HandsOutLayersLowestFirst) {
    Lines lines(3);
    EXPECT_EQ(lines.takeLayer(), 0);
    EXPECT_EQ(lines.takeLayer(), 1);
    EXPECT_EQ(lines.takeLayer(), 2);
    EXPECT_EQ(lines.takeLayer(), 2);  // full: the last layer, not marked again
    EXPECT_EQ(lines.usedMask(), 7);
    lines.giveLayer(0);
    lines.giveLayer(7);   // outside: ignored
    lines.giveLayer(-1);  // ignored
    EXPECT_EQ(lines.usedMask(), 6);
    EXPECT_EQ(lines.takeLayer(), 0);
    lines.releaseAll();
    EXPECT_EQ(lines.usedMask(), 0);

    Lines none(0);
    EXPECT_EQ(none.takeLayer(), -1);
    Lines huge(1000);  // the mask has 32 bits
    EXPECT_EQ(huge.size(), 32);
}

struct CombineCase {
    const char* name;
    std::vector<Blend> in;
    std::vector<Blend> out;
};

// A later line covers the earlier ones, but a higher layer is laid over the lower ones, so
// out-of-order weights are converted. In "three lines" the visible shares, last line first, are
// 0.5, 0.5 * 0.5 = 0.25 and 0.25. From the top layer down each share is divided by what is still
// uncovered: 0.25, then 0.5 / 0.75, then 0.25 / 0.25 = 1. The result is sorted from the highest
// layer to the lowest.
TEST(BlendLineManager, CombinesWeightsWhenLayersAreOutOfOrder) {
    const CombineCase cases[] = {
        {"ascending layers keep their weights",
         {{0, 0.5f}, {1, 0.3f}, {3, 0.2f}},
         {{0, 0.5f}, {1, 0.3f}, {3, 0.2f}}},
        {"one line keeps its weight", {{2, 0.25f}}, {{2, 0.25f}}},
        {"later full line hides the earlier one", {{1, 0.5f}, {0, 1.0f}}, {{1, 0.0f}, {0, 1.0f}}},
        {"partial cover", {{1, 1.0f}, {0, 0.5f}}, {{1, 0.5f}, {0, 1.0f}}},
        {"three lines", {{2, 1.0f}, {0, 0.5f}, {1, 0.5f}}, {{2, 0.25f}, {1, 0.5f / 0.75f}, {0, 1.0f}}},
        {"opaque top layer makes the rest 1",
         {{0, 0.2f}, {3, 1.0f}, {1, 0.0f}},
         {{3, 1.0f}, {1, 1.0f}, {0, 1.0f}}},
    };
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // combine works in place, so it gets a copy and the case table stays constant.
        std::vector<Blend> blends = c.in;
        Lines::combine(blends);
        ASSERT_EQ(blends.size(), c.out.size());
        for (size_t i = 0; i < blends.size(); ++i) {
            EXPECT_EQ(blends[i].layer, c.out[i].layer) << i;
            EXPECT_NEAR(blends[i].weight, c.out[i].weight, 1e-6f) << i;
        }
    }
}

// On the real component over a small built skeleton.
TEST(BlendLineApply, SetsTheCombinedWeightsOnTheComponentsLayers) {
    motion_test::SmallSkeleton skeleton("set", {{"pose", 2}});
    external_component::CAnimationComponent& anim = *skeleton.component;
    for (int layer = 0; layer < 2; ++layer) {
        ASSERT_EQ(anim.playAnimation("set", "pose", layer, 0.0f),
                  external_component::CAnimationComponent::kOk);
        // A target of 0.5 differs from both weights expected after apply, 0 and 1.
        anim.setLayerTargetWeight(layer, 0.5f);
    }

    Lines lines(4);
    // The order of the two adds matters: layer 0 comes later with full weight, so layer 1 keeps
    // 0.5 * (1 - 1) = 0.
    lines.add(1, 0.5f);
    lines.add(0, 1.0f);
    lines.apply(&anim);
    EXPECT_FLOAT_EQ(anim.getLayerWeight(1), 0.0f) << "hidden under the later full line";
    EXPECT_FLOAT_EQ(anim.getLayerWeight(0), 1.0f);

    // Without the clear, the next add would join the two lines already held.
    lines.clear();
    EXPECT_TRUE(lines.blends().empty());
    lines.add(0, 0.5f);
    lines.apply(nullptr);  // no component: nothing to do, no crash
    // Still the 1 from the first apply, not the 0.5 just added.
    EXPECT_FLOAT_EQ(anim.getLayerWeight(0), 1.0f);
}

}  // namespace
