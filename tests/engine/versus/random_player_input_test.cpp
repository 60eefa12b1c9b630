// The random input of a CPU fighter without CPU data: held random words, the switch, and a word for
// every draw.
#include "versus/random_player_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/sys/random_generator.h"
#include "cpu_fake_fighter_view.h"
#include "versus/external_player_input.h"

namespace {

using ::testing::Each;

// Steps RandomPlayerInput one frame per update and compares its key word with draws from a second
// RandomGenerator given the same seed. While switched on, the input counts down its wait or hold
// and then takes the next draw. Switched off, it passes the host's keys, or no keys without a
// host. Tests that depend on a seed set its source before they build the input.
constexpr uint32_t kSeed = 777;

TEST(RandomPlayerInput, WaitsThirtyFramesThenHoldsEachWordForThirtyOneFrames) {
    FixedCpuSeeds seeds(kSeed);
    RandomPlayerInput input(nullptr);
    RandomGenerator expected(static_cast<int32_t>(kSeed));
    const uint32_t first = RandomPlayerInput::wordOfDraw(expected.next());
    const uint32_t second = RandomPlayerInput::wordOfDraw(expected.next());
    // Equal words would make the change at frame 62 invisible, so the seed must give two different
    // ones.
    ASSERT_NE(first, second);

    for (int frame = 1; frame <= 30; ++frame) {
        input.update();
        ASSERT_EQ(input.getKeyLevel(), 0u) << frame;
    }
    input.update();  // frame 31
    EXPECT_EQ(input.getKeyLevel(), first);
    EXPECT_EQ(input.getKeyTrigger(), first);
    EXPECT_EQ(input.getKeyOffTrigger(), 0u);
    // The first word shows on frames 31 to 61, which is 31 frames, and counts as a trigger only on
    // the first of them.
    for (int frame = 32; frame <= 61; ++frame) {
        input.update();
        ASSERT_EQ(input.getKeyLevel(), first) << frame;
        ASSERT_EQ(input.getKeyTrigger(), 0u) << frame;
    }
    input.update();  // frame 62
    EXPECT_EQ(input.getKeyLevel(), second);
    EXPECT_EQ(input.getKeyTrigger(), second & ~first);
    EXPECT_EQ(input.getKeyOffTrigger(), first & ~second);
    EXPECT_EQ(input.getInputType(), BattleCore::CharacterInput::kTypeRandom);
    EXPECT_EQ(input.getFrame(), 0u);
    EXPECT_EQ(input.getDelay(), 0u);
}

TEST(RandomPlayerInput, SwitchedOffItPassesTheHostKeysAndKeepsItsHold) {
    FixedCpuSeeds seeds(kSeed);
    uint32_t hostWord = 0x44;
    // The lambda reads hostWord by reference, so assigning the variable changes the keys seen by
    // the next update.
    auto host = std::make_shared<ExternalPlayerInput>(0, [&] { return hostWord; });
    RandomPlayerInput input(host);
    // These 10 frames use up part of the 30-frame wait; the two updates made while switched off
    // must not count towards it.
    for (int frame = 0; frame < 10; ++frame) input.update();
    input.setEnabled(false);
    EXPECT_FALSE(input.isEnabled());
    input.update();
    EXPECT_EQ(input.getKeyLevel(), 0x44u);
    EXPECT_EQ(input.getKeyTrigger(), 0x44u);
    hostWord = 0x4;
    input.update();
    EXPECT_EQ(input.getKeyLevel(), 0x4u);
    // Going from 0x44 to 0x4 releases just 0x40.
    EXPECT_EQ(input.getKeyOffTrigger(), 0x40u);

    // Back on: 20 of the 30 waiting frames remain; the host keys are held meanwhile.
    input.setEnabled(true);
    for (int frame = 0; frame < 20; ++frame) {
        input.update();
        ASSERT_EQ(input.getKeyLevel(), 0x4u) << frame;
    }
    input.update();
    RandomGenerator expected(static_cast<int32_t>(kSeed));
    EXPECT_EQ(input.getKeyLevel(), RandomPlayerInput::wordOfDraw(expected.next()));
}

TEST(RandomPlayerInput, AFailingSeedSourceFallsBackToTheFixedSeed) {
    CpuRandomSeed::setSource([]() -> std::optional<uint32_t> { return std::nullopt; });
    RandomPlayerInput input(nullptr);
    // Clearing the source here keeps the failing one from reaching later tests.
    CpuRandomSeed::setSource({});
    // Counting from 0 to 30 makes 31 updates: 30 of waiting and the one that draws.
    for (int frame = 0; frame <= 30; ++frame) input.update();
    RandomGenerator expected(CpuRandomSeed::kFallbackSeed);
    EXPECT_EQ(input.getKeyLevel(), RandomPlayerInput::wordOfDraw(expected.next()));
}

// Every draw of the generator (0 to 2^31 - 1) scaled to 32 bits is a valid word: twice the draw.
// In single-precision floats the largest draws come out as 2^32, which no word holds.
TEST(RandomPlayerInput, EveryDrawMapsToAWord) {
    for (const int32_t draw : {0, 1, 2, 0x40000000, 0x7FFFFF7F, 0x7FFFFFC0, 0x7FFFFFFE, 0x7FFFFFFF}) {
        EXPECT_EQ(RandomPlayerInput::wordOfDraw(draw), static_cast<uint32_t>(draw) * 2u) << draw;
    }
    // Floats just below 2^31 are 128 apart, so 0x7FFFFFC0, which is 2^31 - 64, lies halfway and
    // rounds to 2^31; scaling then gives exactly 2^32.
    const float asFloats = static_cast<float>(0x7FFFFFC0) * (1.0f / 2147483648.0f) * 4294967296.0f;
    EXPECT_GE(asFloats, 4294967296.0f) << "the float form overflows the word";
    EXPECT_EQ(RandomPlayerInput::wordOfDraw(0x7FFFFFFF), 0xFFFFFFFEu);
}

TEST(RandomPlayerInput, WithoutAHostInputSwitchedOffItPressesNothing) {
    RandomPlayerInput input(nullptr);
    input.setEnabled(false);
    std::vector<uint32_t> levels;
    // Forty frames run past the 30-frame wait, so a draw made while switched off would show.
    for (int frame = 0; frame < 40; ++frame) {
        input.update();
        levels.push_back(input.getKeyLevel());
    }
    EXPECT_THAT(levels, Each(0u));
}

}  // namespace
