/*
 * Checks an input that samples one key word per frame and answers with the word from a set number
 * of frames earlier. The fixture plays the controller: it stores a word, sets the frame and
 * updates, and the update calls a reader that returns the stored word. Hand-written cases fix the
 * first frames, the wrap of the ring and the press query, while a parameterised test compares each
 * delay with a model worked out from the frame number. The rest covers the limits of the delay,
 * reset and an input without a reader.
 */
#include "versus/external_player_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Drives an input the way the battle controller does: set the frame, then update.
class ExternalInputTest : public ::testing::Test {
protected:
    ExternalInputTest() : input(0, [this]() { return next; }) {}

    // Numbers its frames from 0 at each call, so it is meant for the start of a run; later frames
    // go through step().
    void feed(const std::vector<uint32_t>& words) {
        for (uint32_t frame = 0; frame < words.size(); ++frame) step(frame, words[frame]);
    }
    void step(uint32_t frame, uint32_t word) {
        // Stored before the update, because the update reads it through the lambda given to the
        // constructor.
        next = word;
        input.setFrame(frame);
        input.update();
    }

    uint32_t next = 0;
    ExternalPlayerInput input;
};

// Neighbouring words w0 and w1 share a key so that holding differs from pressing: from 0x3 to 0x6
// the key 0x2 is held, 0x4 is pressed and 0x1 is released.
constexpr uint32_t w0 = 0x0003, w1 = 0x0006, w2 = 0x0140, w3 = 0x0810, w4 = 0x1001;

TEST_F(ExternalInputTest, DelayedLevelTriggerAndRelease) {
    // With a delay of 3 the frames 0 to 2 have nothing to show, frame 3 shows the word of frame 0
    // and frame 4 that of frame 1.
    input.setDelay(3);
    feed({w0, w1, w2});
    EXPECT_EQ(input.getKeyLevel(), 0u) << "no word is old enough yet";
    EXPECT_EQ(input.getKeyTrigger(), 0u);
    EXPECT_EQ(input.getKeyOffTrigger(), 0u);

    step(3, w3);
    EXPECT_EQ(input.getKeyLevel(), w0);
    EXPECT_EQ(input.getKeyTrigger(), w0) << "the first delayed word has no word before it";
    EXPECT_EQ(input.getKeyOffTrigger(), 0u);

    step(4, w4);
    EXPECT_EQ(input.getKeyLevel(), w1);
    EXPECT_EQ(input.getKeyTrigger(), w1 & ~w0);
    EXPECT_EQ(input.getKeyOffTrigger(), w0 & ~w1);
}

TEST_F(ExternalInputTest, WithoutDelayTheLevelIsTheLastSample) {
    // Without a delay the keys held at frame 0 do not count as pressed, unlike the first word that
    // arrives through a delay.
    step(0, 0x5);
    EXPECT_EQ(input.getKeyLevel(), 0x5u);
    EXPECT_EQ(input.getKeyTrigger(), 0u) << "frame 0 compares with its own word";
    EXPECT_EQ(input.getKeyOffTrigger(), 0u);

    step(1, 0x4);
    EXPECT_EQ(input.getKeyLevel(), 0x4u);
    EXPECT_EQ(input.getKeyTrigger(), 0u);
    EXPECT_EQ(input.getKeyOffTrigger(), 0x1u);
}

TEST_F(ExternalInputTest, FramesSelectRingEntriesAcrossTheWrap) {
    input.setDelay(2);
    // The last frame is 39, so a delay of 2 shows the word of frame 37, 0x125. The word before it
    // is 0x124, whose keys are all still held, so the expected release works out to 0.
    for (uint32_t frame = 0; frame < 40; ++frame) step(frame, 0x100 + frame);
    EXPECT_EQ(input.getKeyLevel(), 0x100u + 37);
    EXPECT_EQ(input.getKeyOffTrigger(), (0x100u + 36) & ~(0x100u + 37));
}

// Key words whose keys change at different rates: key k toggles every k + 1 frames, so every
// key is pressed and released at frames of its own.
uint32_t keyWordOfFrame(uint32_t frame) {
    uint32_t word = 0;
    for (uint32_t key = 0; key < 24; ++key) {
        // Key 0 changes every frame, while key 2 is down in frames 3 to 5 and up in 6 to 8. The
        // slowest, key 23, is down from 24 to 47, so 80 frames hold a press and a release of each
        // key.
        if ((frame / (key + 1)) % 2 == 1) word |= 1u << key;
    }
    return word;
}

class ExternalInputEveryDelayTest : public ExternalInputTest,
                                    public ::testing::WithParamInterface<uint32_t> {};

// Against the whole history: the keys of frame f - delay, compared with those of the frame before
// (all held keys count as pressed for the first delayed frame, nothing at all before it and at
// frame 0 without a delay).
TEST_P(ExternalInputEveryDelayTest, ReportsEachKeyOfTheDelayedFrameExactly) {
    const uint32_t delay = GetParam();
    input.setDelay(static_cast<int32_t>(delay));
    for (uint32_t frame = 0; frame < 80; ++frame) {
        step(frame, keyWordOfFrame(frame));
        // The expected values come from the frame number and never from the input's ring, so an
        // error in the ring cannot hide in the model. They stay 0 until the delay has passed.
        uint32_t level = 0, trigger = 0, release = 0;
        if (frame >= delay) {
            level = keyWordOfFrame(frame - delay);
            if (frame == delay) {
                trigger = frame == 0 ? 0 : level;
            } else {
                const uint32_t before = keyWordOfFrame(frame - delay - 1);
                trigger = level & ~before;
                release = before & ~level;
            }
        }
        ASSERT_EQ(input.getKeyLevel(), level) << "frame " << frame;
        ASSERT_EQ(input.getKeyTrigger(), trigger) << "frame " << frame;
        ASSERT_EQ(input.getKeyOffTrigger(), release) << "frame " << frame;
    }
}

// Range leaves out its end, so the + 1 is needed to include the largest delay itself.
INSTANTIATE_TEST_SUITE_P(Delays, ExternalInputEveryDelayTest,
                         ::testing::Range(0u, ExternalPlayerInput::kMaxDelay + 1));

struct DelayCase {
    int32_t requested;
    uint32_t stored;
};

class ExternalInputDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(ExternalInputDelayTest, ClampsToTheRing) {
    ExternalPlayerInput input(1, nullptr);
    input.setDelay(GetParam().requested);
    EXPECT_EQ(input.getDelay(), GetParam().stored);
}

// Negative requests end at 16 like those that are too large, not at 0, so -1 gives the longest
// delay.
INSTANTIATE_TEST_SUITE_P(Delays, ExternalInputDelayTest,
                         ::testing::Values(DelayCase{0, 0}, DelayCase{3, 3}, DelayCase{16, 16},
                                           DelayCase{17, 16}, DelayCase{20, 16}, DelayCase{-1, 16},
                                           DelayCase{INT32_MIN, 16}));

TEST_F(ExternalInputTest, AnyKeyTriggeredReportsEachPressOnceAndIgnoresTheDelay) {
    input.setDelay(5);
    step(0, 0x2);
    EXPECT_EQ(input.getKeyLevel(), 0u);
    EXPECT_TRUE(input.isAnyKeyTriggered());
    EXPECT_FALSE(input.isAnyKeyTriggered()) << "a second query in the same frame";
    step(1, 0x2);
    EXPECT_FALSE(input.isAnyKeyTriggered()) << "held, not pressed again";
    // From 0x2 to 0x6 the key 0x4 is new, and that is enough although 0x2 is only held. The level
    // would still be 0 here, since the delay is 5.
    step(2, 0x6);
    EXPECT_TRUE(input.isAnyKeyTriggered()) << "a further key joined";
    step(3, 0x0);
    EXPECT_FALSE(input.isAnyKeyTriggered()) << "a release is no press";
}

TEST_F(ExternalInputTest, ResetKeepsTheHistory) {
    input.setDelay(1);
    feed({0x1, 0x3});
    // Frame 1 with a delay of 1 shows the word of frame 0. After the reset the level, the trigger
    // and the frame are unchanged, and the start frame is 0 despite the argument of 100.
    input.reset(100);
    EXPECT_EQ(input.getKeyLevel(), 0x1u);
    EXPECT_EQ(input.getKeyTrigger(), 0x1u);
    EXPECT_EQ(input.getStartFrame(), 0);
    EXPECT_EQ(input.getFrame(), 1u);
}

TEST(ExternalInput, AnswersAsALocalSource) {
    ExternalPlayerInput input(1, nullptr);
    input.setFrame(4);
    input.update();
    EXPECT_EQ(input.getKeyLevel(), 0u) << "no reader reads as no keys";
    EXPECT_EQ(input.getInputType(), BattleCore::CharacterInput::kTypeExternal);
    // The two queries differ: the one of the shared interface answers -1, while playerIndex()
    // returns the index given to the constructor.
    EXPECT_EQ(input.getPlayerIndex(), -1);
    EXPECT_EQ(input.playerIndex(), 1);
    EXPECT_TRUE(input.isFrameAvailable());
}

}  // namespace
