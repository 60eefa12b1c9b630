// The JSON sources of helper-bone and swing-bone data: what they write, and sources they refuse with
// the reason.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/datatool/nhb_source.h"
#include "tools/datatool/swb_source.h"

namespace {

using nlohmann::json;

// Copies the bytes because the offset need not be aligned for a 32-bit read. The value is in the
// machine's own byte order, and the caller must make sure that four bytes are there.
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t w;
    std::memcpy(&w, bytes.data() + at, 4);
    return w;
}

// Bone ids are gathered node by node, inputs before outputs, and a repeated id keeps its first
// place: 7 and 31 come from the first node, then 31 is found again and 9 is added, giving {7, 31,
// 9}.
TEST(HelperBoneSource, IdTableListsBonesInOrderOfFirstUse) {
    const json source = json::parse(R"({"format": "nhb", "nodes": [
        {"calculator": "offset", "inputs": [{"bone": 7}], "outputs": [[{"bone": 31}, {"register": 2}]]},
        {"calculator": "interpolate", "mode": 1, "inputs": [{"bone": 31}, {"bone": 9}, null]}]})");
    const datatool::NhbSource helpers = datatool::helperBoneDataFromJson(source);
    EXPECT_EQ(helpers.ids, (std::vector<uint32_t>{7, 31, 9}));
    ASSERT_EQ(helpers.nodes.size(), 2u);
    // A bone reference holds the position in the id table and not the id itself, so bone 31
    // becomes nhbBone(1). A register keeps its own number and takes no place in the table.
    EXPECT_EQ(helpers.nodes[0].targets0,
              (std::vector<uint32_t>{datatool::nhbBone(1), datatool::nhbRegister(2)}));
    EXPECT_EQ(helpers.nodes[1].inputs[1], datatool::nhbBone(2));
    // The node's "mode" is stored as its first parameter.
    EXPECT_EQ(helpers.nodes[1].parameters[0], 1u);
    const std::vector<uint8_t> bytes = datatool::writeHelperBoneData(helpers);
    EXPECT_EQ(wordAt(bytes, 0), datatool::kHelperBoneMagic);
}

TEST(SwingBoneSource, RecordsTakeTheirDefaultsAndValues) {
    const json source = json::parse(R"({"format": "swb", "records": [
        {"bone": 40, "shapes": [36], "links": [41], "stretch": [120], "length": -0.2}]})");
    const datatool::SwbSource swing = datatool::swingBoneDataFromJson(source);
    ASSERT_EQ(swing.records.size(), 1u);
    EXPECT_EQ(swing.records[0].shapeIds[0], 36u);
    // Shape slots the source does not fill hold kSwingNoId.
    EXPECT_EQ(swing.records[0].shapeIds[1], datatool::kSwingNoId);
    EXPECT_FLOAT_EQ(swing.records[0].stretch[0], 120.0f);
    EXPECT_FLOAT_EQ(swing.records[0].length, -0.2f);
    // The file takes 12 bytes besides the 108 of its single record, 120 in all.
    EXPECT_EQ(datatool::writeSwingBoneData(swing).size(), 12u + 108u);
}

// The swing flag selects which of the two readers gets the text. The name becomes part of the
// test's name, so it may contain only letters and digits.
struct BadSource {
    const char* name;
    const char* text;
    bool swing;
    const char* reason;
};

class RefusedSource : public ::testing::TestWithParam<BadSource> {};

TEST_P(RefusedSource, NamesWhatIsWrong) {
    // Parsed outside the try block: every case must be well-formed JSON, so that the refusal comes
    // from the reader and not from the parser.
    const json source = json::parse(GetParam().text);
    try {
        if (GetParam().swing) {
            datatool::swingBoneDataFromJson(source);
        } else {
            datatool::helperBoneDataFromJson(source);
        }
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

// Most cases leave out "format" and still get the error about their nodes or records, so a missing
// format is not itself refused. An input may name a bone or a register, but not both.
INSTANTIATE_TEST_SUITE_P(
    Sources, RefusedSource,
    ::testing::Values(
        BadSource{"noNodes", R"({"format": "nhb"})", false, "\"nodes\""},
        BadSource{"unknownCalculator", R"({"nodes": [{"calculator": "spin"}]})", false, "unknown calculator"},
        BadSource{"twoThings",
                  R"({"nodes": [{"calculator": "offset", "inputs": [{"bone": 1, "register": 2}]}]})", false,
                  "names one"},
        BadSource{"nineInputs", R"({"nodes": [{"calculator": "offset", "inputs": [0,0,0,0,0,0,0,0,0]}]})",
                  false, "at most 8"},
        BadSource{"unknownKey", R"({"records": [{"bone": 1, "gravity": 3}]})", true,
                  "unknown key \"gravity\""},
        BadSource{"fiveShapes", R"({"records": [{"bone": 1, "shapes": [1, 2, 3, 4, 5]}]})", true,
                  "at most 4"},
        BadSource{"noBone", R"({"records": [{"force": 1}]})", true, "needs a bone"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
