// The effect lists of a player's set-up: where each category's slot sits in the 232-byte record,
// how the three maths apply, which elements and texts count for nothing, and the three slots the
// player record keeps of its second list.
#include "fighter/effect_list_parser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "tools/datatool/player_record_builder.h"

namespace {

EffectRecord parsed(const std::string& text) {
    return parseEffectList(text.c_str(), text.size());
}

bool allZero(const EffectRecord& record) {
    for (const auto& pair : record) {
        if (pair.flat != 0.0f || pair.percent != 0.0f) return false;
    }
    return true;
}

// The record holds the {flat, percentage} pair at the byte offset, read as the record's bytes, and
// zeros everywhere else.
void expectOnlySlot(EffectRecord record, size_t offset, float flat, float percent) {
    // The record is taken by value because the checked slot is wiped below; the caller's record is
    // left alone.
    unsigned char* at = reinterpret_cast<unsigned char*>(record.data()) + offset;
    PlayerSetupLayout::StatPair slot;
    std::memcpy(&slot, at, sizeof slot);
    EXPECT_FLOAT_EQ(slot.flat, flat);
    // Going by the cases below, the percentage is (value - 1) * 100, and a value such as 1.1 has
    // no exact binary form, so the result gets a small tolerance.
    EXPECT_NEAR(slot.percent, percent, 1e-5);
    // With the expected slot zeroed, anything still left in the record was written to the wrong
    // place.
    std::memset(at, 0, sizeof slot);
    EXPECT_TRUE(allZero(record));
}

struct SlotCase {
    int category;
    // Counted in bytes: a pair is two floats, 8 bytes, so offset 136 is the pair with index 17.
    size_t offset;
};

class EffectListSlotTest : public ::testing::TestWithParam<SlotCase> {};

// An effect of the category lands at its offset and nowhere else.
TEST_P(EffectListSlotTest, EachCategoryHasItsFixedOffset) {
    const SlotCase& c = GetParam();
    // Braces refuse to narrow an int variable to a double, so the category is converted first.
    const double category = c.category;
    // Math 0 adds 2 to the flat half and math 2 turns 1.5 into 50 percent, so both halves of the
    // pair are checked in one go.
    expectOnlySlot(parsed(effectText({{category, 0, 2}, {category, 2, 1.5}})), c.offset, 2.0f, 50.0f);
}

// The 29 offsets run from 0 to 224 in steps of 8, and 224 + 8 = 232 covers the whole record. The
// categories follow no order of their own, so the table cannot be replaced by arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Categories, EffectListSlotTest,
    ::testing::Values(SlotCase{52, 0}, SlotCase{29, 8}, SlotCase{48, 16}, SlotCase{34, 24}, SlotCase{11, 32},
                      SlotCase{24, 40}, SlotCase{53, 48}, SlotCase{56, 56}, SlotCase{8, 64}, SlotCase{49, 72},
                      SlotCase{35, 80}, SlotCase{12, 88}, SlotCase{25, 96}, SlotCase{54, 104},
                      SlotCase{5, 112}, SlotCase{46, 120}, SlotCase{47, 128}, SlotCase{0, 136},
                      SlotCase{1, 144}, SlotCase{4, 152}, SlotCase{10, 160}, SlotCase{58, 168},
                      SlotCase{59, 176}, SlotCase{15, 184}, SlotCase{18, 192}, SlotCase{40, 200},
                      SlotCase{16, 208}, SlotCase{19, 216}, SlotCase{38, 224}),
    [](const ::testing::TestParamInfo<SlotCase>& info) {
        return "Category" + std::to_string(info.param.category);
    });

struct SumCase {
    const char* what;
    std::string text;
    size_t offset;
    float flat;
    float percent;
};

class EffectListSumTest : public ::testing::TestWithParam<SumCase> {};

// Each text touches one slot; everything else stays zero.
TEST_P(EffectListSumTest, SumsIntoTheSlot) {
    // Many texts carry a plain effect of 1 on category 52 beside the bad one, which shows that the
    // bad one alone is dropped and the list still counts.
    const SumCase& c = GetParam();
    SCOPED_TRACE(c.what);
    expectOnlySlot(parsed(c.text), c.offset, c.flat, c.percent);
}

// Math 1 subtracts, so 5 + 3 - 2 = 6; 1.25 and 0.5 with math 2 give 25 - 50 = -25. The two huge
// categories are 2^32 + 29 and 52 - 2^32, which 32-bit wrapping would land on 29 and 52. In the
// last case 1 + 3e38 still fits a float, but another 3e38 would make 6e38, so that addition is
// skipped and the earlier sum stays.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectListSumTest,
    ::testing::Values(
        SumCase{"adds and subtracts flat values", effectText({{0, 0, 5}, {0, 0, 3}, {0, 1, 2}}), 136, 6.0f,
                0.0f},
        SumCase{"1.1 with math 2 adds ten percent", effectText({{4, 2, 1.1}}), 152, 0.0f, 10.0f},
        SumCase{"percentages accumulate and may go negative", effectText({{38, 2, 1.25}, {38, 2, 0.5}}), 224,
                0.0f, -25.0f},
        SumCase{"a fractional category is truncated", effectText({{29.5, 0, 5}}), 8, 5.0f, 0.0f},
        SumCase{"a negative fraction truncates toward zero", effectText({{-0.5, 0, 4}}), 136, 4.0f, 0.0f},
        SumCase{"a fractional math is truncated", effectText({{29, 1.9, 5}, {29, 2.5, 1.5}}), 8, -5.0f,
                50.0f},
        SumCase{"a category without a slot changes nothing", effectText({{52, 0, 1}, {7, 0, 5}}), 0, 1.0f,
                0.0f},
        SumCase{"an unknown math changes nothing", effectText({{52, 0, 1}, {52, 3, 5}, {52, -1, 5}}), 0, 1.0f,
                0.0f},
        SumCase{"EffectMath given as a string",
                R"([{"EffectCategory":52,"EffectMath":0,"EffectValue":1},)"
                R"({"EffectCategory":52,"EffectMath":"0","EffectValue":5}])",
                0, 1.0f, 0.0f},
        SumCase{"numbers given as strings",
                R"([{"EffectCategory":"52","EffectMath":0,"EffectValue":5},)"
                R"({"EffectCategory":52,"EffectMath":0,"EffectValue":"5"}])",
                0, 0.0f, 0.0f},
        SumCase{"a member missing", R"([{"EffectCategory":52,"EffectMath":0}])", 0, 0.0f, 0.0f},
        SumCase{"a category beyond the int range is not wrapped onto a slot",
                effectText({{52, 0, 1}, {4294967325.0, 0, 5}, {-4294967244.0, 0, 5}}), 0, 1.0f, 0.0f},
        SumCase{"elements that are no objects", "[3,null,[1]," + effectText({{52, 0, 1}}).substr(1), 0, 1.0f,
                0.0f},
        SumCase{"a sum beyond the float range is skipped",
                effectText({{52, 0, 1}, {52, 0, 1e300}, {52, 2, 1e300}, {52, 0, 3e38}, {52, 0, 3e38}}), 0,
                3e38f + 1.0f, 0.0f}),
    [](const ::testing::TestParamInfo<SumCase>& info) {
        std::string name;
        // Test names allow only letters, digits and underscores, so "1.1 with" becomes "1_1_with".
        // The cast is needed because isalnum is undefined for a negative char.
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(EffectListParser, TextsThatAreNoListGiveAZeroRecord) {
    // A valid list, used below inside an object: it counts for nothing there, because the top
    // level itself has to be the array.
    const std::string good = effectText({{52, 0, 1}});
    for (const std::string& text :
         {std::string("[]"), std::string(""), std::string("[{\"EffectCat"), std::string("EffectCategory"),
          "{\"list\":" + good + "}", std::string("[1e999]"), std::string(5000, '[')}) {
        // The message is cut to 40 characters so that the text of 5000 brackets does not flood the
        // output.
        EXPECT_TRUE(allZero(parsed(text))) << text.substr(0, 40);
    }
    EXPECT_TRUE(allZero(parseEffectList(nullptr, 10)));
}

TEST(EffectListParser, ReadsOnlyTheGivenLength) {
    const std::string text = effectText({{52, 0, 3}}) + "garbage";
    // The 7 is the length of "garbage". Index 0 is the slot of category 52, which would stay zero
    // if the parser read on into the trailing letters and refused the text.
    EXPECT_FLOAT_EQ(parseEffectList(text.c_str(), text.size() - 7)[0].flat, 3.0f);
}

TEST(EffectListParser, PickedSlotsAreThoseOfCategoriesZeroFourAndFortySix) {
    // The effects stand in the reverse order of the picked slots, so the pick has to go by
    // category and not by position in the text. The 9 on category 52 must not turn up in any of
    // the three, and 2 with math 2 gives the 100 percent.
    const EffectRecord record = parsed(effectText({{46, 0, 1}, {4, 0, 2}, {0, 0, 3}, {0, 2, 2}, {52, 0, 9}}));
    const EffectSlots slots = pickEffectSlots(record);
    EXPECT_FLOAT_EQ(slots[0].flat, 3.0f);
    EXPECT_FLOAT_EQ(slots[0].percent, 100.0f);
    EXPECT_FLOAT_EQ(slots[1].flat, 2.0f);
    EXPECT_FLOAT_EQ(slots[2].flat, 1.0f);
}

}  // namespace
