#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

struct HashCase {
    std::string text;
    unsigned expected;
};

class StringToHashTest : public ::testing::TestWithParam<HashCase> {};

// The CRC-32 check values.
TEST_P(StringToHashTest, IsTheCrc32OfTheBytes) {
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(KnownValues, StringToHashTest,
                         ::testing::Values(HashCase{"", 0u}, HashCase{"123456789", 0xCBF43926u},
                                           HashCase{"a", 0xE8B7BE43u}));

using AnimatorTest = testing::RuntimeTest;

TEST_F(AnimatorTest, LayerZeroReportsThePlayedStateOtherLayersNothing) {
    Ref<Animator> animator = GameObject::Create("Hero")->AddComponent<Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);

    animator->Play("Base Layer.Run");
    animator->SetStateLength(2.0f);
    animator->Advance(1.0f);

    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Run"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Run"));
    EXPECT_TRUE(info.IsName(Animator::StringToHash("Run")));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, 0);
}

}  // namespace
}  // namespace platform
