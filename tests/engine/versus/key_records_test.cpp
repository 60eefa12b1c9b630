// The ring of key records under the versus inputs: the first record of a frame stays, frames out
// of the span behind the newest give way, and the oldest are dropped in frame order across gaps.
#include "versus/key_records.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyRecords, TheFirstRecordOfAFrameStays) {
    KeyRecords records;
    EXPECT_TRUE(records.insert({7, 1}));
    EXPECT_FALSE(records.insert({7, 2}));
    ASSERT_NE(records.find(7), nullptr);
    EXPECT_EQ(records.find(7)->keys, 1u);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(records.find(7 + KeyRecords::kSpan), nullptr) << "same slot, other frame";
}

TEST(KeyRecords, OnlyTheSpanBehindTheNewestIsKept) {
    KeyRecords records;
    const uint32_t span = KeyRecords::kSpan;
    records.insert({0, 1});
    records.insert({10, 1});
    records.insert({span - 1, 1});
    EXPECT_EQ(records.size(), 3u);
    records.insert({span, 1});
    EXPECT_FALSE(records.contains(0)) << "frame 0 fell out of the span";
    EXPECT_TRUE(records.contains(10));
    EXPECT_FALSE(records.insert({0, 1})) << "too old to keep";
    EXPECT_TRUE(records.insert({1, 1})) << "the oldest frame the span holds";
    records.insert({span + 100000, 1});
    EXPECT_EQ(records.size(), 1u) << "a jump past the span leaves only the new record";
}

TEST(KeyRecords, DropOldestGoesInFrameOrderAcrossGapsAndTheRingsEdge) {
    KeyRecords records;
    const uint32_t base = KeyRecords::kSpan - 4;  // frames wrap around the ring's end
    for (uint32_t f = base; f < base + 20; f += 2) records.insert({f, f});
    records.dropOldest(3);
    EXPECT_EQ(records.size(), 7u);
    EXPECT_FALSE(records.contains(base + 4));
    EXPECT_TRUE(records.contains(base + 6));
    records.dropOldest(100);
    EXPECT_EQ(records.size(), 0u);
    EXPECT_TRUE(records.insert({3, 1})) << "an empty ring takes any frame";
}

}  // namespace
