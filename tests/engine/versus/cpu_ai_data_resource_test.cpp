/*
 * Fills a CpuAIDataResource from raw byte arrays and checks what its tables and lookups give back.
 * The pack helper lays out the bytes, a set call copies them into a table keyed by record id, and
 * ids and keys reduce results to plain id lists that can be compared in order. Tests build their
 * own resource, so no state passes between them. The bytes must be packed with the record size of
 * the table they go to: 12 for commands, 36 for actions, 84 for management.
 */
#include "versus/cpu_ai_data_resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Packs records as the host hands them: little-endian int32 words, one record after the other.
// Records shorter than the record size are zero-padded; `lead` shifts the whole array off alignment.
std::vector<uint8_t> pack(size_t recordSize, std::initializer_list<std::vector<int32_t>> records,
                          size_t lead = 0) {
    // Sized up front and zeroed, so words a test leaves out read as 0. With lead 1 and two records
    // of 84 bytes this is 169 bytes.
    std::vector<uint8_t> bytes(lead + recordSize * records.size(), 0);
    size_t at = lead;
    for (const std::vector<int32_t>& words : records) {
        // A record's words must fit in recordSize, since a longer one would run into the next
        // record or past the end of the buffer.
        std::memcpy(bytes.data() + at, words.data(), words.size() * sizeof(int32_t));
        at += recordSize;
    }
    return bytes;
}

// Keeps the order of the lookup result, so the tests below check the sorting as well as the
// selection.
template <class Record>
std::vector<int32_t> ids(const std::vector<const Record*>& found) {
    std::vector<int32_t> out;
    for (const Record* record : found) out.push_back(record->id);
    return out;
}

template <class Table>
std::vector<int32_t> keys(const Table& table) {
    std::vector<int32_t> out;
    for (const auto& [key, record] : table) out.push_back(key);
    return out;
}

// Id 2 arrives twice, as 0x20 and then as 0x21 with kind 4. The table ends with three entries, and
// the later record replaces the whole earlier one.
TEST(CpuAIDataResource, FillKeepsKeyOrderAndLaterRecordsWin) {
    CpuAIDataResource data;
    const auto bytes = pack(12, {{5, 0x50, -1}, {2, 0x20, -1}, {9, 0x90, 3}, {2, 0x21, 4}});
    data.setCommandTable(bytes.data(), 4);

    EXPECT_THAT(keys(data.commandTable()), ElementsAre(2, 5, 9));
    const CpuAICommandData& overwritten = data.commandTable().at(2);
    EXPECT_EQ(overwritten.keys, 0x21u);
    EXPECT_EQ(overwritten.skillKind, 4);
}

// Word n of the second record holds 200 + n, so an expected value names the word its field is read
// from: categoryWeight[5] is word 8 and gives 208.
TEST(CpuAIDataResource, FillCopiesWholeRecordsFromAnUnalignedArray) {
    CpuAIDataResource data;
    std::vector<int32_t> first(21, 0), second(21, 0);
    for (int i = 0; i < 21; ++i) {
        first[i] = 100 + i;
        second[i] = 200 + i;
    }
    // The lead of 1 and the data() + 1 below belong together, because the records start one byte
    // into the buffer.
    const auto bytes = pack(84, {first, second}, 1);
    data.setManagementTable(bytes.data() + 1, 2);

    // Stops the test here if key 200 is missing, before at(200) would throw.
    ASSERT_THAT(keys(data.managementTable()), ElementsAre(100, 200));
    const CpuAIManagementData& record = data.managementTable().at(200);
    EXPECT_EQ(record.managementGroupId, 201);
    EXPECT_EQ(record.categoryWeight[5], 208);
    EXPECT_EQ(record.actionSetId, 209);
    EXPECT_EQ(record.reactionPercent[0], 211);
    EXPECT_EQ(record.reactionPercent[9], 220) << "the last word of the 84 bytes";
}

// Ids 1 and 4 must be gone after the second fill, which shows that a fill replaces the table
// instead of merging into it.
TEST(CpuAIDataResource, RefillEmptiesTheTableFirst) {
    CpuAIDataResource data;
    const auto before = pack(36, {{1, 2}, {4, 2}});
    data.setActionTable(before.data(), 2);
    const auto after = pack(36, {{3, 2}});
    data.setActionTable(after.data(), 1);
    EXPECT_THAT(keys(data.actionTable()), ElementsAre(3));
}

struct BadFill {
    const char* name;
    bool nullRecords;
    int32_t count;
};

class CpuAIDataBadFillTest : public ::testing::TestWithParam<BadFill> {};

// The tables first receive two good records each. Without that, an empty table at the end would
// not show that the bad fill cleared it.
TEST_P(CpuAIDataBadFillTest, LeavesEveryTableEmpty) {
    CpuAIDataResource data;
    const auto commands = pack(12, {{1}, {2}});
    const auto actions = pack(36, {{1}, {2}});
    const auto management = pack(84, {{1}, {2}});
    data.setCommandTable(commands.data(), 2);
    data.setActionTable(actions.data(), 2);
    data.setManagementTable(management.data(), 2);

    const BadFill& fill = GetParam();
    // The null case keeps a count of 2, so the missing array alone has to empty the table.
    data.setCommandTable(fill.nullRecords ? nullptr : commands.data(), fill.count);
    data.setActionTable(fill.nullRecords ? nullptr : actions.data(), fill.count);
    data.setManagementTable(fill.nullRecords ? nullptr : management.data(), fill.count);
    EXPECT_THAT(data.commandTable(), IsEmpty());
    EXPECT_THAT(data.actionTable(), IsEmpty());
    EXPECT_THAT(data.managementTable(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fills, CpuAIDataBadFillTest,
                         ::testing::Values(BadFill{"ZeroCount", false, 0},
                                           BadFill{"NegativeCount", false, -3},
                                           BadFill{"NullRecords", true, 2}),
                         [](const ::testing::TestParamInfo<BadFill>& info) { return info.param.name; });

// Id 30 is packed before id 10, yet group 7 returns 10 first, so the order comes from the key and
// not from the array.
TEST(CpuAIDataResource, FindByManagementGroupInKeyOrder) {
    CpuAIDataResource data;
    const auto bytes = pack(84, {{30, 7}, {10, 7}, {20, 8}, {5, -1}});
    data.setManagementTable(bytes.data(), 4);

    EXPECT_THAT(ids(data.findByManagementGroup(7)), ElementsAre(10, 30));
    EXPECT_THAT(ids(data.findByManagementGroup(8)), ElementsAre(20));
    EXPECT_THAT(ids(data.findByManagementGroup(-1)), ElementsAre(5)) << "-1 is no wildcard for groups";
    EXPECT_THAT(data.findByManagementGroup(99), IsEmpty());
}

// Set -1 in a record matches whichever set is asked for. Set 6 appears in no record and still
// finds record 1, sorted in by id like the others.
TEST(CpuAIDataResource, FindByActionSetIncludesRecordsForEverySet) {
    CpuAIDataResource data;
    const auto bytes = pack(36, {{4, 2}, {1, -1}, {3, 5}, {2, 2}});
    data.setActionTable(bytes.data(), 4);

    EXPECT_THAT(ids(data.findByActionSet(2)), ElementsAre(1, 2, 4));
    EXPECT_THAT(ids(data.findByActionSet(5)), ElementsAre(1, 3));
    EXPECT_THAT(ids(data.findByActionSet(6)), ElementsAre(1));
}

TEST(CpuAIDataResource, ParametersAreCopiedWholeAndNullKeepsThem) {
    CpuAIDataResource data;
    const CpuAIParameters given{2.5f, 6, 12, 40};
    data.setParameters(&given);
    data.setParameters(nullptr);
    EXPECT_EQ(data.parameters().distance, 2.5f);
    EXPECT_EQ(data.parameters().minReactionDelay, 6);
    EXPECT_EQ(data.parameters().maxReactionDelay, 12);
    EXPECT_EQ(data.parameters().roomReactionPercent, 40);
}

}  // namespace

namespace {

// The set column differs between the records for action 5 and plays no part in the match.
// Character -1 marks a common record, so character 7 gets records 1 and 4 but not 3, which is for
// character 8.
TEST(CpuAIDataResource, FindByActionTakesTheCharactersAndTheCommonRecordsOfEverySet) {
    CpuAIDataResource data;
    // id, set, category, character, action
    const auto bytes = pack(36, {{4, 1, 1, 7, 5}, {1, 2, 1, -1, 5}, {3, 3, 1, 8, 5}, {2, 1, 1, -1, 6}});
    data.setActionTable(bytes.data(), 4);
    EXPECT_THAT(ids(data.findByAction(5, 7)), ElementsAre(1, 4));
    EXPECT_THAT(ids(data.findByAction(5, 8)), ElementsAre(1, 3));
    EXPECT_THAT(ids(data.findByAction(6, 7)), ElementsAre(2));
    EXPECT_THAT(data.findByAction(9, 7), IsEmpty());
}

TEST(CpuAIDataResource, LookingUpAMissingCommandChangesNothing) {
    CpuAIDataResource data;
    std::vector<std::string> warnings;
    data.setWarningHandler([&](const std::string& text) { warnings.push_back(text); });
    const auto bytes = pack(12, {{3, 0x40, 2}});
    data.setCommandTable(bytes.data(), 1);

    ASSERT_NE(data.findCommand(3), nullptr);
    EXPECT_EQ(data.findCommand(3)->skillKind, 2);
    EXPECT_EQ(data.findCommand(4), nullptr);
    EXPECT_EQ(data.commandTable().size(), 1u);
    EXPECT_TRUE(warnings.empty()) << "a plain lookup does not warn";

    const CpuAICommandData found = data.commandForAction(3, 1);
    EXPECT_EQ(found.keys, 0x40u);
    // The second argument runs through 1, 2 and 3 while the id stays 4. One warning in total shows
    // that repeats are counted by command id.
    for (int i = 0; i < 3; ++i) {
        const CpuAICommandData missing = data.commandForAction(4, 1 + i);
        EXPECT_EQ(missing.id, 4);
        EXPECT_EQ(missing.keys, 0u);
        EXPECT_EQ(missing.skillKind, CpuAICommandData::kPlainCommand) << "never a skill command";
    }
    EXPECT_EQ(data.commandTable().size(), 1u);
    EXPECT_EQ(warnings.size(), 1u) << "one warning per missing id";
}

}  // namespace
