// The blend-line manager: layer hand-out and the combination of line weights into layer weights.
#include "fighter/motion/blend_line_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_animation_component.h"

namespace {

using motion_test::FakeAnimationComponent;
using Lines = CharacterMotHeadBlendLineManager;
using Blend = Lines::Blend;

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
        std::vector<Blend> blends = c.in;
        Lines::combine(blends);
        ASSERT_EQ(blends.size(), c.out.size());
        for (size_t i = 0; i < blends.size(); ++i) {
            EXPECT_EQ(blends[i].layer, c.out[i].layer) << i;
            EXPECT_NEAR(blends[i].weight, c.out[i].weight, 1e-6f) << i;
        }
    }
}

TEST(BlendLineManager, ApplySetsTheCombinedWeightsInSortedOrder) {
    FakeAnimationComponent anim;
    Lines lines(4);
    lines.add(1, 0.5f);
    lines.add(0, 1.0f);
    lines.apply(&anim);
    const auto weights = anim.callsOf(FakeAnimationComponent::Op::Weight);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights[0].layer, 1);
    EXPECT_FLOAT_EQ(weights[0].value, 0.0f);
    EXPECT_EQ(weights[1].layer, 0);
    EXPECT_FLOAT_EQ(weights[1].value, 1.0f);

    lines.clear();
    EXPECT_TRUE(lines.blends().empty());
    lines.add(0, 0.5f);
    lines.apply(nullptr);  // no component: nothing to do, no crash
}

}  // namespace
