/*
 * Checks that EnumCallbackAdapter hands a callback taking an enum the integer it was called with,
 * and that ObjectSet refuses duplicates.
 */
#include "game/framework/enum_callback_adapter.h"

#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <cstdint>
#include <string>

#include "game/framework/object_set.h"

namespace {

enum class Rank : std::int32_t { Bronze = 1, Silver = 2 };

class EnumCallbackAdapterTest : public ::testing::TestWithParam<std::int32_t> {};

// Rank has a fixed underlying type, so 0, -1 and the int limits are valid values without a name
// and must arrive unchanged.
TEST_P(EnumCallbackAdapterTest, AnyThirtyTwoBitValueConverts) {
    std::string seenArgument;
    Rank seen{};
    const EnumCallbackAdapter<const std::string&, Rank> adapter([&](const std::string& argument, Rank rank) {
        seenArgument = argument;
        seen = rank;
    });
    adapter.AsIntCallback()("slot", GetParam());
    EXPECT_EQ(seenArgument, "slot");
    EXPECT_EQ(static_cast<std::int32_t>(seen), GetParam());
}

INSTANTIATE_TEST_SUITE_P(NamedAndUnnamed, EnumCallbackAdapterTest,
                         ::testing::Values(1, 2, 0, -1, INT_MAX, INT_MIN));

TEST(EnumCallbackAdapterCastTest, ClassArgumentGoesThroughACheckedCast) {
    int seen = 0;
    EnumCallbackAdapter<int, int>([&](int, int value) { seen = value; }).Invoke(0, 7);
    EXPECT_EQ(seen, 7);
    // An int is not unboxed as another type, not even a wider number.
    const EnumCallbackAdapter<int, double> wider([](int, double) {});
    // The cast needs the exact type: the int 7 does not convert to double but throws.
    EXPECT_THROW(wider.Invoke(0, 7), std::bad_any_cast);
}

TEST(ObjectSetTest, HoldsEachValueOnce) {
    ObjectSet<std::string> set{"a", "b"};
    EXPECT_FALSE(set.insert("a").second);
    // The refused insert leaves the size at two.
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
