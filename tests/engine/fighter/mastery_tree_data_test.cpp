/*
 * Feeds JSON effect lists to the mastery tree parser and compares the flat and percent sums it
 * leaves in each pair. The sum, skip and refuse cases go through parsed(), which presets each pair
 * to 9, so a zero in the result was written by the parse. A bad effect costs only itself and the
 * parse still returns true, while a text refused as a whole returns false and leaves zeros. The
 * texts rely on the category table of the first test, such as 52 for pair 0 and 29 for pair 1.
 */
#include "fighter/mastery_tree_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/datatool/player_record_builder.h"

namespace {

MasteryTreeData::Pairs parsed(const std::string& text, bool* ok = nullptr) {
    MasteryTreeData::Pairs pairs;
    // Start from garbage, so that a parse that forgets to zero shows.
    for (auto& pair : pairs) pair = {9.0f, 9.0f};
    const bool result = MasteryTreeData::parse(text.c_str(), text.size(), pairs);
    if (ok != nullptr) *ok = result;
    return pairs;
}

bool allZero(const MasteryTreeData::Pairs& pairs) {
    for (const auto& pair : pairs) {
        if (pair.flat != 0.0f || pair.percent != 0.0f) return false;
    }
    return true;
}

TEST(MasteryTreeData, EveryPairHasItsOwnCategory) {
    // The position in this list is the expected pair index, so the order matters: 52 stands at 0,
    // category 0 at 17 and 38 at 28.
    const int categories[MasteryTreeData::kPairCount] = {52, 29, 48, 34, 11, 24, 53, 56, 8, 49,
                                                         35, 12, 25, 54, 5,  46, 47, 0,  1, 4,
                                                         10, 58, 59, 15, 18, 40, 16, 19, 38};
    for (int pair = 0; pair < MasteryTreeData::kPairCount; ++pair) {
        EXPECT_EQ(MasteryTreeData::pairOfCategory(categories[pair]), pair) << categories[pair];
    }
    // Gaps between the used numbers, a negative one and 60, just past the highest category 59,
    // give -1.
    for (int category : {-1, 2, 3, 6, 60, 1000}) EXPECT_EQ(MasteryTreeData::pairOfCategory(category), -1);
}

TEST(MasteryTreeData, AddsSubtractsAndScalesByEffectMath) {
    bool ok = false;
    // Category 52 is pair 0, 29 pair 1, 38 pair 28.
    const auto pairs =
        parsed(effectText({{52, 0, 5}, {52, 0, 2.5}, {29, 1, 4}, {38, 2, 1.25}, {38, 2, 0.5}}), &ok);
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(pairs[0].flat, 7.5f);
    EXPECT_FLOAT_EQ(pairs[0].percent, 0.0f);
    EXPECT_FLOAT_EQ(pairs[1].flat, -4.0f);
    // A scale becomes its distance from 1 in percent: 1.25 gives +25 and 0.5 gives -50. The two
    // are summed to -25, not multiplied, which would give -37.5.
    EXPECT_FLOAT_EQ(pairs[28].percent, 25.0f - 50.0f);
    EXPECT_FLOAT_EQ(pairs[28].flat, 0.0f);
    EXPECT_FLOAT_EQ(pairs[5].flat, 0.0f) << "untouched pairs are zero";
}

struct SkippedCase {
    const char* what;
    std::string text;
};

class MasteryTreeDataSkipTest : public ::testing::TestWithParam<SkippedCase> {};

// Each text holds one good effect on pair 0 and one that must be skipped.
TEST_P(MasteryTreeDataSkipTest, SkipsTheEffectAndKeepsTheRest) {
    bool ok = false;
    auto pairs = parsed(GetParam().text, &ok);
    EXPECT_TRUE(ok) << GetParam().what;
    EXPECT_FLOAT_EQ(pairs[0].flat, 1.0f) << GetParam().what;
    // Clears the good effect's pair so that allZero can judge the other 28.
    pairs[0] = {};
    EXPECT_TRUE(allZero(pairs)) << GetParam().what;
}

const std::string kGood = R"({"EffectCategory":52,"EffectMath":0,"EffectValue":1})";

// Apart from category 2 and the non-objects, the bad effects aim at 29, so one taken by mistake
// would show in pair 1. 4294967325 is 2^32 + 29 and becomes 29 when cut to 32 bits, as 29.5 does
// when cut to an integer.
INSTANTIATE_TEST_SUITE_P(
    Effects, MasteryTreeDataSkipTest,
    ::testing::Values(
        SkippedCase{"a category without a pair",
                    "[" + kGood + R"(,{"EffectCategory":2,"EffectMath":0,"EffectValue":5}])"},
        SkippedCase{"an unknown math",
                    "[" + kGood + R"(,{"EffectCategory":29,"EffectMath":3,"EffectValue":5}])"},
        SkippedCase{"a missing value", "[" + kGood + R"(,{"EffectCategory":29,"EffectMath":0}])"},
        SkippedCase{"a text value",
                    "[" + kGood + R"(,{"EffectCategory":29,"EffectMath":0,"EffectValue":"5"}])"},
        SkippedCase{"a fractional category",
                    "[" + kGood + R"(,{"EffectCategory":29.5,"EffectMath":0,"EffectValue":5}])"},
        SkippedCase{"a category beyond the int range",
                    "[" + kGood + R"(,{"EffectCategory":4294967325,"EffectMath":0,"EffectValue":5}])"},
        SkippedCase{"an element that is no object", "[" + kGood + ",3,null,[1]]"},
        SkippedCase{"a value beyond the float range",
                    "[" + kGood + R"(,{"EffectCategory":29,"EffectMath":0,"EffectValue":1e300}])"}));

struct RefusedCase {
    const char* what;
    std::string text;
};

class MasteryTreeDataRefuseTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(MasteryTreeDataRefuseTest, LeavesEveryPairZero) {
    // Starts as true, the opposite of the expected result.
    bool ok = true;
    const auto pairs = parsed(GetParam().text, &ok);
    EXPECT_FALSE(ok) << GetParam().what;
    EXPECT_TRUE(allZero(pairs)) << GetParam().what;
}

// The object root is kGood without its array brackets. 1e999 exceeds a double and refuses the
// whole text, whereas 1e300 above costs one effect.
INSTANTIATE_TEST_SUITE_P(Texts, MasteryTreeDataRefuseTest,
                         ::testing::Values(RefusedCase{"empty", ""}, RefusedCase{"not JSON", "[{\"EffectCat"},
                                           RefusedCase{"an object root", "{" + kGood.substr(1)},
                                           RefusedCase{"a number beyond a double", "[1e999]"},
                                           RefusedCase{"too deeply nested", std::string(5000, '[')}));

TEST(MasteryTreeData, ANullTextLeavesEveryPairZero) {
    MasteryTreeData::Pairs pairs;
    pairs[3] = {1.0f, 1.0f};
    // The length of 10 claims there is text, so the null pointer itself has to be noticed.
    EXPECT_FALSE(MasteryTreeData::parse(nullptr, 10, pairs));
    EXPECT_TRUE(allZero(pairs));
}

TEST(MasteryTreeData, ReadsOnlyTheGivenLength) {
    const std::string text = effectText({{52, 0, 3}}) + "garbage";
    MasteryTreeData::Pairs pairs;
    // Seven is the length of "garbage", so the given length ends right after the list.
    EXPECT_TRUE(MasteryTreeData::parse(text.c_str(), text.size() - 7, pairs));
    EXPECT_FLOAT_EQ(pairs[0].flat, 3.0f);
}

}  // namespace
