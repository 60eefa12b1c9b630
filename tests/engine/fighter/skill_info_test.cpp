/*
 * Checks a skill from host entry to finished value: how it is built, how it survives its payload
 * record, how stat pairs change its cost and how categories are ordered. Host values pass through
 * a PlayerSetupBuilder into fromHostRecord, while toRecord and fromRecord are checked as a pair.
 * Both reading paths must leave a terminated name in a fixed field. Names, costs and ordering are
 * driven by parameter tables, so each rule is pinned by its own rows.
 */
#include "fighter/skill_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "tools/datatool/player_record_builder.h"

namespace {

using PlayerSetupLayout::SkillRecord;

std::string nameOf(const SkillInfo& skill) {
    // strnlen stops at the end of the field, so a name that lost its terminator gives a wrong
    // string here instead of a read past the array.
    return std::string(skill.name, strnlen(skill.name, sizeof(skill.name)));
}

// The host entry of one skill, taken from a set-up record the builder fills.
struct HostEntry {
    explicit HostEntry(HostSkill skill) { builder.skill(0, std::move(skill)); }
    // The entry is a copy, but the temporary HostEntry in the calls below lasts until the full
    // expression ends, so the builder's storage still exists while fromHostRecord reads.
    BattleCardSetupEntry entry() const { return builder.record().Cards[0]; }
    PlayerSetupBuilder builder;
};

TEST(SkillInfo, TheEmptySkillHasNoNameAndTheDefaults) {
    const SkillInfo skill(0, 1);
    EXPECT_EQ(skill.cost, 100);
    EXPECT_EQ(skill.category, 255);
    EXPECT_EQ(skill.hostByteA, 0);
    EXPECT_EQ(skill.hostByteB, 1);
    EXPECT_EQ(skill.buffId, 0);
    EXPECT_FALSE(skill.hasCategory());
    const char zeros[SkillInfo::kNameSize] = {};
    EXPECT_EQ(std::memcmp(skill.name, zeros, sizeof(zeros)), 0);
    EXPECT_EQ(SkillInfo().flag, 1) << "the default-made skill is SkillInfo(0, 1)";
}

TEST(SkillInfo, NamesTheSkillAfterItsIdWithinSixteenBytes) {
    EXPECT_EQ(nameOf(SkillInfo(12345678, 0)), "skill_12345678");
    // This id has the longest int32 text, -2147483648: "skill_" takes 6 of the 15 usable
    // characters, which leaves 9 for "-21474836".
    const SkillInfo longest(std::numeric_limits<int32_t>::min(), 0);
    EXPECT_EQ(nameOf(longest), "skill_-21474836") << "cut to 15 characters";
    EXPECT_EQ(longest.name[SkillInfo::kNameSize - 1], '\0');
}

TEST(SkillInfo, TakesEveryFieldOfAHostEntry) {
    HostSkill host;
    host.id = 42;
    host.name = "Flame";
    host.cost = 250;
    host.hostByteA = 3;
    host.hostByteB = 0x104;  // only the low byte is kept
    host.flag = 7;
    host.category = 2;
    host.buffId = 9;
    const SkillInfo skill = SkillInfo::fromHostRecord(HostEntry(host).entry());
    EXPECT_EQ(skill.id, 42);
    EXPECT_EQ(nameOf(skill), "Flame");
    EXPECT_EQ(skill.cost, 250);
    EXPECT_EQ(skill.hostByteA, 3);
    EXPECT_EQ(skill.hostByteB, 4);
    EXPECT_EQ(skill.flag, 7);
    EXPECT_EQ(skill.category, 2);
    EXPECT_EQ(skill.buffId, 9);
}

struct HostNameCase {
    const char* what;
    // nullopt and an empty string are different inputs: the first leaves the name made from the
    // id, the second replaces it with nothing.
    std::optional<std::string> hostName;
    const char* expected;
};

class SkillInfoHostNameTest : public ::testing::TestWithParam<HostNameCase> {};

TEST_P(SkillInfoHostNameTest, ReadsTheNameOnlyWhenGivenAndAtMostFifteenCharacters) {
    HostSkill host;
    host.id = 77;
    host.name = GetParam().hostName;
    const SkillInfo skill = SkillInfo::fromHostRecord(HostEntry(host).entry());
    EXPECT_EQ(nameOf(skill), GetParam().expected);
    EXPECT_EQ(skill.name[SkillInfo::kNameSize - 1], '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Names, SkillInfoHostNameTest,
    ::testing::Values(HostNameCase{"no pointer keeps the default", std::nullopt, "skill_77"},
                      HostNameCase{"an empty name", std::string(), ""},
                      HostNameCase{"fifteen characters", std::string("abcdefghijklmno"), "abcdefghijklmno"},
                      HostNameCase{"a longer name is cut", std::string(40, 'x'), "xxxxxxxxxxxxxxx"}));

TEST(SkillInfo, TravelsUnchangedThroughItsPayloadRecord) {
    // The numbers all differ, so two swapped fields can't pass unnoticed; 200 would turn negative
    // in a signed byte, and -4 checks that the sign survives.
    SkillInfo skill(31, 6);
    skill.cost = 123;
    skill.buffId = -4;
    skill.hostByteA = 200;
    skill.hostByteB = 9;
    skill.category = 3;
    const SkillRecord record = skill.toRecord();
    EXPECT_EQ(record.padding35, 0);
    const SkillInfo back = SkillInfo::fromRecord(record);
    EXPECT_EQ(back.id, 31);
    EXPECT_EQ(back.cost, 123);
    EXPECT_EQ(back.flag, 6);
    EXPECT_EQ(back.buffId, -4);
    EXPECT_EQ(back.hostByteA, 200);
    EXPECT_EQ(back.hostByteB, 9);
    EXPECT_EQ(back.category, 3);
    EXPECT_EQ(std::memcmp(back.name, skill.name, sizeof(skill.name)), 0);
}

TEST(SkillInfo, APeersUnterminatedNameEndsInsideItsField) {
    SkillRecord record = SkillInfo(5, 1).toRecord();
    // Overwrites the terminator along with the text, so fromRecord has to end the name itself at
    // the last byte, which leaves 15 characters.
    std::memset(record.name, 'z', sizeof(record.name));
    const SkillInfo skill = SkillInfo::fromRecord(record);
    EXPECT_EQ(nameOf(skill), std::string(15, 'z'));
}

struct CostCase {
    const char* what;
    uint8_t category;
    int32_t id;
    int pair;  // the pair given (flat, percent); -1 none
    float flat;
    float percent;
    float everyFlat;
    float everyPercent;
    int32_t expected;
};

class SkillInfoCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(SkillInfoCostTest, ChangesTheCostByTheCategorysAndTheEveryCategoryPair) {
    const CostCase& c = GetParam();
    // Value-initialised to zero, so that pairs the case does not set add nothing.
    SkillInfo::RecordStats stats{};
    if (c.pair >= 0) stats[c.pair] = {c.flat, c.percent};
    stats[14] = {c.everyFlat, c.everyPercent};
    SkillInfo skill(c.id, 1);
    skill.category = c.category;
    skill.applyCostModifiers(stats);
    EXPECT_EQ(skill.cost, c.expected) << c.what;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Far beyond int32. C++ defines no result for converting a float outside the integer's range, so
// the limits have to be applied before the cast.
constexpr float kHuge = 1.0e30f;

// Every row starts at the default cost of 100, so a percent point is worth one cost point: flat
// -10 with 50 percent gives 100 - 10 + 50 = 140, and pairs 11 and 14 together give 100 + 10 + 10 +
// 5 + 10 = 135. With -30 and -80 the sum is -10, which is raised to 1. Id 0 and the categories 5
// and 255 skip pair 14 as well.
INSTANTIATE_TEST_SUITE_P(
    Costs, SkillInfoCostTest,
    ::testing::Values(CostCase{"category 0 uses pair 12", 0, 1, 12, -10, 50, 0, 0, 140},
                      CostCase{"category 1 uses pair 9", 1, 1, 9, 5, 0, 0, 0, 105},
                      CostCase{"category 2 uses pair 11", 2, 1, 11, 0, -25, 0, 0, 75},
                      CostCase{"category 3 uses pair 10", 3, 1, 10, 1, 0, 0, 0, 101},
                      CostCase{"category 4 uses pair 13", 4, 1, 13, 2, 0, 0, 0, 102},
                      CostCase{"another category's pair does not count", 0, 1, 9, 50, 50, 0, 0, 100},
                      CostCase{"the every-category pair adds", 2, 1, 11, 10, 10, 5, 10, 135},
                      CostCase{"the change is cut toward zero", 0, 1, 12, 0.9f, -0.5f, 0, 0, 100},
                      CostCase{"never below 1", 0, 1, 12, -30, -80, 0, 0, 1},
                      CostCase{"no category: unchanged", 255, 1, 12, 50, 50, 50, 50, 100},
                      CostCase{"category 5: unchanged", 5, 1, 12, 50, 50, 50, 50, 100},
                      CostCase{"the empty skill: unchanged", 0, 0, 12, 50, 50, 50, 50, 100},
                      CostCase{"a NaN changes nothing", 0, 1, 12, kNaN, 0, 0, 0, 100},
                      CostCase{"a huge bonus saturates", 0, 1, 12, kHuge, 0, 0, 0,
                               std::numeric_limits<int32_t>::max()},
                      CostCase{"a huge malus floors at 1", 0, 1, 12, -kHuge, 0, 0, 0, 1}));

struct CategoryOrderCase {
    uint8_t a;
    uint8_t b;
    int expected;
};

class CompareCategoryTest : public ::testing::TestWithParam<CategoryOrderCase> {};

// From lowest to highest the order is none, 0, 4, 2, 3, 1, so category 1 ranks above 4. 7 equals
// 255 because both count as no category.
TEST_P(CompareCategoryTest, FollowsNoneThen04231) {
    EXPECT_EQ(compareCategory(GetParam().a, GetParam().b), GetParam().expected)
        << int(GetParam().a) << " vs " << int(GetParam().b);
}

INSTANTIATE_TEST_SUITE_P(Order, CompareCategoryTest,
                         ::testing::Values(CategoryOrderCase{7, 255, 0}, CategoryOrderCase{255, 0, -1},
                                           CategoryOrderCase{0, 255, 1}, CategoryOrderCase{0, 1, -1},
                                           CategoryOrderCase{1, 4, 1}, CategoryOrderCase{4, 2, -1},
                                           CategoryOrderCase{2, 3, -1}, CategoryOrderCase{3, 1, -1},
                                           CategoryOrderCase{2, 2, 0}, CategoryOrderCase{1, 0, 1}));

}  // namespace
