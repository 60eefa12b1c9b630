// The fighter's status store: id decoding, out-of-range reads and ignored writes, the defaults, and
// the override maps' precedence and commit.
#include "fighter/motion/player_status.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Slot = PlayerStatus::Slot;

// Nothing in the engine writes overrides yet; this reaches the maps the way a future writer will.
class OverridableStatus : public PlayerStatus {
public:
    void overrideBit(uint32_t index, bool value) { bitOverrides_[index] = value; }
    void overrideInt(uint32_t index, int32_t value) { intOverrides_[index] = value; }
    void overrideFloat(uint32_t index, float value) { floatOverrides_[index] = value; }
};

TEST(PlayerStatus, StartsWithOnlyTheFrictionBitSet) {
    const PlayerStatus status;
    EXPECT_EQ(status.bitCount(), 36u);
    EXPECT_EQ(status.intCount(), 9u);
    EXPECT_EQ(status.floatCount(), 2u);
    for (uint32_t bit = 0; bit < 36; ++bit) EXPECT_EQ(status.checkStatus(bit), bit == 7) << bit;
    for (uint32_t id = 0x1000; id <= 0x1004; ++id) EXPECT_EQ(status.getInt(id), 0);
    EXPECT_EQ(status.getFloat(0x3000), 0.0f);
}

TEST(PlayerStatus, ResetClearsEverythingAndRestoresTheDefaults) {
    PlayerStatus status;
    for (uint32_t bit = 0; bit < 36; ++bit) status.setBit(bit, bit != 7);
    status.setInt(0x1003, 9);
    status.setFloat(0x3001, 2.5f);
    status.reset();
    for (uint32_t bit = 0; bit < 36; ++bit) EXPECT_EQ(status.checkStatus(bit), bit == 7) << bit;
    EXPECT_EQ(status.getInt(0x1003), 0);
    EXPECT_EQ(status.getFloat(0x3001), 0.0f);

    // Through the base, as the fighter holds it.
    CharacterStatus& base = status;
    status.setBit(7, false);
    base.reset();
    EXPECT_TRUE(status.checkStatus(7));
}

TEST(PlayerStatus, ClearLeavesNoDefault) {
    PlayerStatus status;
    status.clear();
    EXPECT_FALSE(status.checkStatus(7));
}

TEST(PlayerStatus, DecodesEachKind) {
    struct Case {
        uint32_t id;
        PlayerStatus::Decoded expected;
    };
    const Case cases[] = {
        {0x0005, {Slot::Bit, 5}},   {0x1003, {Slot::Int, 3}},        {0x2001, {Slot::Int, 6}},
        {0x3001, {Slot::Float, 1}}, {0x4002, {Slot::Bit, 0}},        {0xF00F, {Slot::Bit, 0}},
        {0x14345, {Slot::Bit, 0}},  {0x11003, {Slot::Int, 0x10003}},
    };
    const PlayerStatus status;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(status.decodeStatusId(c.id), c.expected);
    }
}

TEST(PlayerStatus, ReadsMaskTheKindAndFallBackToElementZero) {
    PlayerStatus status;
    status.setBit(0, true);
    status.setInt(0x1000, 11);
    status.setInt(0x1001, 22);
    status.setFloat(0x3000, 1.5f);

    EXPECT_FALSE(status.checkStatus(35));
    EXPECT_TRUE(status.checkStatus(36));      // beyond the bits: bit 0
    EXPECT_TRUE(status.checkStatus(0x3007));  // the kind is masked away: bit 7
    EXPECT_EQ(status.getInt(0x1001), 22);
    EXPECT_EQ(status.getInt(0x1009), 11);  // beyond the ints: int 0
    EXPECT_EQ(status.getFloat(0x3002), 1.5f);
    EXPECT_EQ(status.getFloat(0x3FFF), 1.5f);
}

TEST(PlayerStatus, SecondIntKindLivesAfterTheFirst) {
    PlayerStatus status;
    status.setInt(0x1006, 66);  // index 6 of the int array: where 0x2001 lives
    EXPECT_EQ(status.getInt2(0x2001), 66);
    status.setInt(0x1000, 5);
    EXPECT_EQ(status.getInt2(0x2004), 5);  // index 9 is beyond the array: int 0
}

TEST(PlayerStatus, WritesOfTheWrongKindOrOutOfRangeAreIgnored) {
    PlayerStatus status;
    status.setBit(0x1002, true);
    status.setBit(36, true);
    status.setInt(0x2001, 7);
    status.setInt(0x3000, 7);
    status.setInt(0x1009, 7);
    status.setFloat(0x1000, 7.0f);
    status.setFloat(0x3002, 7.0f);

    const PlayerStatus fresh;
    for (uint32_t bit = 0; bit < 36; ++bit) EXPECT_EQ(status.checkStatus(bit), fresh.checkStatus(bit)) << bit;
    for (uint32_t id = 0x1000; id < 0x1009; ++id) EXPECT_EQ(status.getInt(id), 0) << id;
    EXPECT_EQ(status.getFloat(0x3000), 0.0f);
    EXPECT_EQ(status.getFloat(0x3001), 0.0f);
}

TEST(PlayerStatus, OverridesWinOnReadsUntilCommittedIntoTheStore) {
    OverridableStatus status;
    status.overrideBit(7, false);
    status.overrideBit(3, true);
    status.overrideInt(6, 42);
    status.overrideFloat(1, 0.25f);
    status.overrideBit(40, true);  // beyond the bits: dropped at the commit

    EXPECT_FALSE(status.checkStatus(7));
    EXPECT_TRUE(status.checkStatus(3));
    EXPECT_EQ(status.getInt2(0x2001), 42);
    EXPECT_EQ(status.getFloat(0x3001), 0.25f);

    // A setter writes the stored value; the override still wins.
    status.setBit(3, false);
    EXPECT_TRUE(status.checkStatus(3));

    status.commitOverrides();
    EXPECT_FALSE(status.checkStatus(7));
    EXPECT_TRUE(status.checkStatus(3));
    EXPECT_EQ(status.getInt2(0x2001), 42);
    EXPECT_EQ(status.getFloat(0x3001), 0.25f);

    // Committed: the setters take effect again.
    status.setBit(3, false);
    EXPECT_FALSE(status.checkStatus(3));
}

TEST(PlayerStatus, ResetDropsPendingOverrides) {
    OverridableStatus status;
    status.overrideBit(7, false);
    status.overrideInt(0, 3);
    status.reset();
    status.commitOverrides();
    EXPECT_TRUE(status.checkStatus(7));
    EXPECT_EQ(status.getInt(0x1000), 0);
}

}  // namespace
