// The CPU AI tables file: built from its JSON source, read back with its checks, handed to the
// engine through the four table entry points; and the sample set drives a CPU opponent.
#include "tools/datatool/cpu_ai_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle_core.h"
#include "fighter/common_resource_set.h"
#include "tests/engine/versus/cpu_fake_fighter_view.h"
#include "versus/cpu_ai_controller.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_player_input.h"

namespace {

using ::testing::HasSubstr;

// Covers each way a command can state its keys: a list of button names, a hexadecimal string, and
// a list mixing a number with a name. Command 3 has a skillKind instead of keys, and command 4
// shows that a "note" is accepted. Action 7 and management row 4 leave out optional fields on
// purpose, so that the tests can check their defaults.
const std::string kSource = R"({
  "format": "cpuai",
  "parameters": { "distance": 2.5, "minReactionDelay": 4, "maxReactionDelay": 12, "roomReactionPercent": 30 },
  "commands": [ { "id": 1, "keys": ["LT", "R6"] }, { "id": 2, "keys": "0x820" }, { "id": 3, "skillKind": 2 },
                { "id": 4, "keys": [1, "SP"], "note": "forward and special" } ],
  "actions": [ { "id": 7, "actionId": 10, "category": 1, "commandId": 1, "frames": 8, "weight": 5 },
               { "id": 8, "actionId": 10, "category": 1, "commandId": 3, "frames": -1, "weight": 5,
                 "actionSetId": 2, "characterId": 4, "guardCancel": 1 } ],
  "management": [ { "id": 3, "managementGroupId": 7, "hpPercent": 100, "actionSetId": 2,
                    "categoryWeight": [40, 30, 30, 0, 0, 0],
                    "reactionPercent": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10] },
                  { "id": 4, "managementGroupId": 7, "hpPercent": 50, "categoryWeight": [100, 0, 0, 0, 0, 0] } ]
})";

// The tables live in the CommonResourceSet singleton, which outlasts a single test. Dropping the
// instance before and after each test keeps one test from reading the tables another has handed
// over.
class CpuAiTablesFileTest : public ::testing::Test {
protected:
    void SetUp() override { CommonResourceSet::destroyInstance(); }
    void TearDown() override { CommonResourceSet::destroyInstance(); }

    // Runs the second half of the route, from file bytes through the checked view to the four
    // entry points. An empty string from the reader means success. A failed ASSERT leaves only
    // this helper, so the calling test goes on with whatever tables the engine holds. Callers pass
    // a temporary, which lives until the call ends and so covers every use of the view.
    static void handToEngine(const std::vector<uint8_t>& bytes) {
        datatool::CpuAiTablesView view;
        ASSERT_EQ(datatool::readCpuAiTables(bytes, view), "");
        datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                    BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
    }
    // The reference belongs to the current singleton, so it must not be used after
    // destroyInstance.
    static const CpuAIDataResource& engineTables() { return *CommonResourceSet::getInstance()->cpuAiData; }
};

TEST_F(CpuAiTablesFileTest, TheSourceReachesTheEngineTables) {
    handToEngine(datatool::writeCpuAiTables(datatool::cpuAiTablesFromText(kSource)));
    const CpuAIDataResource& data = engineTables();

    ASSERT_EQ(data.commandTable().size(), 4u);
    // Each named button adds its bit: 0x210 is 0x10 | 0x200 for the two names in the list.
    EXPECT_EQ(data.commandTable().at(1).keys, 0x210u);
    // A command without a skillKind reads -1, not 0.
    EXPECT_EQ(data.commandTable().at(1).skillKind, -1);
    EXPECT_EQ(data.commandTable().at(2).keys, 0x820u);
    EXPECT_EQ(data.commandTable().at(3).skillKind, 2);
    // Numbers and names in one list are combined: 1 gives 0x1 and "SP" gives 0x200000.
    EXPECT_EQ(data.commandTable().at(4).keys, 0x200001u);

    ASSERT_EQ(data.actionTable().size(), 2u);
    const CpuAIActionData& second = data.actionTable().at(8);
    EXPECT_EQ(second.actionSetId, 2);
    EXPECT_EQ(second.characterId, 4);
    EXPECT_EQ(second.actionId, 10);
    EXPECT_EQ(second.guardCancel, 1);
    EXPECT_EQ(second.commandId, 3);
    // A negative frame count is carried through unchanged, whereas a negative weight is refused
    // (see the bad sources below).
    EXPECT_EQ(second.frames, -1);
    EXPECT_EQ(second.weight, 5);
    EXPECT_EQ(data.actionTable().at(7).actionSetId, -1) << "the default set";
    EXPECT_EQ(data.actionTable().at(7).characterId, -1);

    ASSERT_EQ(data.managementTable().size(), 2u);
    // Index 9 is the last of the ten reaction percentages, so the check also shows that the array
    // arrives to its end.
    const CpuAIManagementData& phase = data.managementTable().at(3);
    EXPECT_EQ(phase.managementGroupId, 7);
    EXPECT_EQ(phase.categoryWeight[2], 30);
    EXPECT_EQ(phase.actionSetId, 2);
    EXPECT_EQ(phase.reactionPercent[9], 10);
    // The default set differs by table: a management row without an actionSetId reads 0, an action
    // without one reads -1. Left-out reaction percentages read 0.
    EXPECT_EQ(data.managementTable().at(4).actionSetId, 0);
    EXPECT_EQ(data.managementTable().at(4).reactionPercent[0], 0);

    EXPECT_EQ(data.parameters().distance, 2.5f);
    EXPECT_EQ(data.parameters().minReactionDelay, 4);
    EXPECT_EQ(data.parameters().maxReactionDelay, 12);
    EXPECT_EQ(data.parameters().roomReactionPercent, 30);
}

// The first handover fills the tables, so finding them empty afterwards proves that a handover
// replaces the old rows instead of adding to them.
TEST_F(CpuAiTablesFileTest, EmptyTablesEmptyTheEngineTables) {
    handToEngine(datatool::writeCpuAiTables(datatool::cpuAiTablesFromText(kSource)));
    handToEngine(datatool::writeCpuAiTables({}));
    EXPECT_TRUE(engineTables().commandTable().empty());
    EXPECT_TRUE(engineTables().actionTable().empty());
    EXPECT_TRUE(engineTables().managementTable().empty());
}

// The reason is only a part of the expected message, so the rest of the wording may change without
// breaking a case.
struct BadFile {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
};

std::vector<uint8_t> validFile() {
    return datatool::writeCpuAiTables(datatool::cpuAiTablesFromText(kSource));
}

// Growing appends zero bytes, shrinking cuts the end off.
std::vector<uint8_t> resized(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// Overwrites four bytes at a byte offset, in the byte order of the machine running the test. The
// offset is not checked, so at + 4 must lie within the file.
std::vector<uint8_t> withWord(std::vector<uint8_t> bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
}

class CpuAiTablesBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(CpuAiTablesBadFileTest, IsRefusedWithAReason) {
    const BadFile& c = GetParam();
    datatool::CpuAiTablesView view;
    // Starts from a non-zero count to show that a refused file clears the view, rather than
    // leaving old values that a caller could take for a table.
    view.commandCount = 99;
    EXPECT_THAT(datatool::readCpuAiTables(c.bytes, view), HasSubstr(c.reason)) << c.what;
    EXPECT_EQ(view.commandCount, 0) << c.what;
    EXPECT_EQ(view.commands, nullptr) << c.what;
}

// The patched words are the magic at byte 0, the version at 4 and counts from 8 on. The file size
// must match the counts exactly, so one byte less or more is refused. 0x80000000 is negative when
// read as a signed 32-bit count. Two counts of 0x7FFFFFFF add up to 0xFFFFFFFE, so multiplying by
// a record size would wrap in 32 bits; the case expects the size mismatch to be reported all the
// same.
INSTANTIATE_TEST_SUITE_P(
    Files, CpuAiTablesBadFileTest,
    ::testing::Values(BadFile{"empty", {}, "too short"},
                      BadFile{"header only", resized(validFile(), 30), "too short"},
                      BadFile{"magic", withWord(validFile(), 0, 0x41504358), "not a CPU AI tables file"},
                      BadFile{"version", withWord(validFile(), 4, 2), "unknown version 2"},
                      BadFile{"truncated", resized(validFile(), validFile().size() - 1), "bytes"},
                      BadFile{"trailing", resized(validFile(), validFile().size() + 1), "bytes"},
                      BadFile{"count too big", withWord(validFile(), 8, 0x80000000u), "does not fit"},
                      BadFile{"counts that wrap",
                              withWord(withWord(validFile(), 12, 0x7FFFFFFF), 16, 0x7FFFFFFF), "bytes"}));

struct BadSource {
    const char* what;
    std::string text;
    const char* reason;
};

class CpuAiBadSourceTest : public ::testing::TestWithParam<BadSource> {};

// Uses try and catch instead of EXPECT_THROW because the message is checked too. An exception of
// another type is not caught here and fails the test.
TEST_P(CpuAiBadSourceTest, IsRefusedWithAReason) {
    const BadSource& c = GetParam();
    try {
        datatool::cpuAiTablesFromText(c.text);
        ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.what;
    }
}

// A complete parameters block, so that a case built on it is refused for its own mistake and not
// for missing parameters.
const std::string kParameters =
    R"("parameters": {"distance": 2, "minReactionDelay": 1, "maxReactionDelay": 2, "roomReactionPercent": 0})";

// The body follows directly after the parameters, so it must begin with a comma: `, "extra": 1`
// becomes a third key of the top-level object.
std::string source(const std::string& body) {
    return R"({"format": "cpuai", )" + kParameters + body + "}";
}

// Several cases sit just past a limit or contrast with an accepted form. 4294967296 is 2^32, one
// more than 32 bits can hold; 3000000000 exceeds the int32 maximum of 2147483647; "820" lacks the
// 0x that makes "0x820" valid in kSource. The missing command case checks across tables: its
// action names command 2 while only command 1 is defined.
INSTANTIATE_TEST_SUITE_P(
    Sources, CpuAiBadSourceTest,
    ::testing::Values(
        BadSource{"not JSON", "{", "not JSON"},
        BadSource{"format", R"({"format": "cpu", )" + kParameters + "}", "format"},
        BadSource{"no parameters", R"({"format": "cpuai"})", "needs \"parameters\""},
        BadSource{"unknown key", source(R"(, "extra": 1)"), "unknown key \"extra\""},
        BadSource{
            "delays reversed",
            R"({"format": "cpuai", "parameters": {"distance": 2, "minReactionDelay": 5, "maxReactionDelay": 2,
                      "roomReactionPercent": 0}})",
            "below"},
        BadSource{"command without id", source(R"(, "commands": [{"keys": 1}])"), "needs \"id\""},
        BadSource{"duplicate command", source(R"(, "commands": [{"id": 1}, {"id": 1}])"), "appears twice"},
        BadSource{"keys text", source(R"(, "commands": [{"id": 1, "keys": "820"}])"), "hexadecimal"},
        BadSource{"keys too wide", source(R"(, "commands": [{"id": 1, "keys": 4294967296}])"),
                  "out of range"},
        BadSource{"unknown button", source(R"(, "commands": [{"id": 1, "keys": ["XX"]}])"), "unknown button"},
        BadSource{"skill kind", source(R"(, "commands": [{"id": 1, "skillKind": 300}])"), "skillKind"},
        BadSource{"missing command",
                  source(R"(, "commands": [{"id": 1}], "actions": [{"id": 1, "actionId": 1, "category": 1,
                            "commandId": 2, "frames": 1, "weight": 1}])"),
                  "command 2 is not in the file"},
        BadSource{"negative weight",
                  source(R"(, "commands": [{"id": 1}], "actions": [{"id": 1, "actionId": 1, "category": 1,
                            "commandId": 1, "frames": 1, "weight": -1}])"),
                  "weight"},
        BadSource{"int range",
                  source(R"(, "commands": [{"id": 1}], "actions": [{"id": 1, "actionId": 1, "category": 1,
                            "commandId": 1, "frames": 3000000000, "weight": 1}])"),
                  "out of range"},
        BadSource{"weights", source(R"(, "management": [{"id": 1, "managementGroupId": 1, "hpPercent": 100,
                                        "categoryWeight": [1, 2]}])"),
                  "6 integers"},
        BadSource{"reactions", source(R"(, "management": [{"id": 1, "managementGroupId": 1, "hpPercent": 100,
                                          "categoryWeight": [1, 2, 3, 4, 5, 6], "reactionPercent": [1.5]}])"),
                  "10 integers"}));

// Climbs from this source file through tests/tools and tests to the directory above them, so
// moving the file to another depth breaks the path.
std::filesystem::path samplePath() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "cpuai" /
           "sample.json";
}

// Both opponents of the sample set press keys against a scripted fighter, and their choices are
// the ones the set describes.
TEST_F(CpuAiTablesFileTest, TheSampleSetDrivesBothOpponents) {
    handToEngine(datatool::buildCpuAiTablesFromSource(samplePath().string()));
    const auto data = CommonResourceSet::getInstance()->cpuAiData;
    // These counts, like the action ids checked below, are tied to sample.json and must change
    // along with it.
    ASSERT_EQ(data->findByManagementGroup(1).size(), 4u);
    ASSERT_EQ(data->findByManagementGroup(2).size(), 2u);
    for (const int32_t group : {1, 2}) {
        FixedCpuSeeds seeds(99);
        FakeFighterPair fighters;
        fighters.own.addReadySlot(0);
        fighters.own.addReadySlot(2);
        // The fighter is a local object, so the deleter does nothing; the default one would delete
        // memory that was never allocated on its own. The fighters are declared before the input
        // and therefore outlive it.
        std::shared_ptr<const CpuFighterView> view(&fighters.own, [](const CpuFighterView*) {});
        CpuPlayerInput input(CPU_PLAYER_INPUT_CREATE_DESC{group, 1, nullptr, nullptr}, view, data);
        std::set<int32_t> actions;
        int pressed = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            // The opponent stands at 1 for 150 frames, then at 6 for 150, so the run of 1200
            // frames meets both distances four times.
            fighters.opp.x = frame % 300 < 150 ? 1.0f : 6.0f;
            fighters.own.flags = {20};
            // Health falls from 100 to about 20 over the run and reaches 40 at frame 900, which
            // leaves 300 frames for the low-health phase. The fighter's state is set before update
            // so that the input decides on this frame's values.
            fighters.own.hp = 100.0f - static_cast<float>(frame) / 15.0f;
            input.update();
            // Counts the frames with a key held, not separate presses.
            pressed += input.getKeyLevel() != 0 ? 1 : 0;
            actions.insert(input.getActionId());
        }
        EXPECT_GT(pressed, 200) << group;
        // The set takes an id on every frame, including those without a key.
        EXPECT_GE(actions.size(), 4u) << group;
        if (group == 1) {
            EXPECT_EQ(input.controller().phaseIndex(), 1u) << "below 40% health";
            // Each group must use an action of its own set and none of the other's; checking both
            // directions would expose a set filter that lets everything through.
            EXPECT_TRUE(actions.count(101)) << "action set 1";
            EXPECT_FALSE(actions.count(103));
        } else {
            EXPECT_TRUE(actions.count(103)) << "action set 2";
            EXPECT_FALSE(actions.count(101));
        }
    }
}

// Needs no fixture, since the failure comes before anything reaches the engine. A missing file
// raises the same exception type as a faulty source, so callers need just one handler.
TEST(CpuAiTablesSource, AMissingSourceFileIsReported) {
    EXPECT_THROW(datatool::buildCpuAiTablesFromSource("/nonexistent/cpuai.json"), std::invalid_argument);
}

}  // namespace
