// The "YRD" writer: the bytes of the container as the format lays them out, the JSON source read
// by recordtool, and the sources it refuses.
#include "tools/datatool/yarare_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datatool/record_source.h"

namespace {

using datatool::YarareReaction;
using datatool::YarareSource;
using nlohmann::json;

// Reads a T at a byte offset by copying, so the offset need not be aligned for T. A read past the
// end records a failure and returns zero, which keeps the test running without touching foreign
// memory.
template <class T>
T at(const std::vector<uint8_t>& bytes, size_t offset) {
    T value{};
    // The offset is compared first because the subtraction is unsigned and would wrap for an
    // offset past the end. With 72 bytes and offset 70, 2 bytes are left and a four-byte read is
    // refused.
    if (offset > bytes.size() || bytes.size() - offset < sizeof value) {
        ADD_FAILURE() << "no " << sizeof value << " bytes at " << offset;
        return value;
    }
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The zero-terminated text at offset; empty, with a failure, when it does not end inside.
std::string textAt(const std::vector<uint8_t>& bytes, int64_t offset) {
    // Clamped to the buffer so that the iterator is valid for any offset. A negative one then
    // searches from the start, but is still reported by the test below.
    const auto begin = bytes.begin() + std::min<int64_t>(std::max<int64_t>(offset, 0), bytes.size());
    const auto end = std::find(begin, bytes.end(), uint8_t{0});
    if (offset < 0 || end == bytes.end()) {
        ADD_FAILURE() << "no text at " << offset;
        return {};
    }
    return std::string(begin, end);
}

// The source shared by the layout test and the JSON test. Between them the two reactions cover a
// gap in the middle of the motions, motions left unset at the end, and a missing name.
YarareSource twoReactions() {
    YarareSource source;
    YarareReaction high;
    high.name = "hit_high";
    high.directionType = 0;
    high.motions = {"dmg_f", "dmg_b", std::nullopt, "dmg_r"};
    YarareReaction fixed;
    fixed.directionType = 5;
    fixed.motions[0] = "blow";
    source.reactions = {high, fixed};
    source.version = 3;
    return source;
}

TEST(YarareWriter, LaysOutHeaderRecordsAndStrings) {
    const std::vector<uint8_t> bytes = datatool::writeYarareData(twoReactions());
    EXPECT_EQ(at<uint32_t>(bytes, 4), 24u);
    EXPECT_EQ(at<uint32_t>(bytes, 8), 3u);
    EXPECT_EQ(at<uint32_t>(bytes, 16), 2u);
    const uint32_t data = at<uint32_t>(bytes, 20);
    // The strings start right after the table: a 24-byte header and two 48-byte records put them
    // at 120.
    EXPECT_EQ(data, 24u + 2 * 48);

    const size_t first = 24;
    EXPECT_EQ(bytes[first + 0], 0);
    EXPECT_EQ(bytes[first + 1], 0);
    for (size_t i = 2; i < 8; ++i) EXPECT_EQ(bytes[first + i], 0) << i;
    // Offsets in a record count from the start of the string data, not from the start of the file,
    // hence the added base. The name's offset is at byte 8 of the record and the four motions
    // follow at 16, 24, 32 and 40.
    EXPECT_EQ(textAt(bytes, data + at<int64_t>(bytes, first + 8)), "hit_high");
    EXPECT_EQ(textAt(bytes, data + at<int64_t>(bytes, first + 16)), "dmg_f");
    EXPECT_EQ(textAt(bytes, data + at<int64_t>(bytes, first + 24)), "dmg_b");
    // A missing string is stored as -1, since 0 is a valid offset, that of the first byte of the
    // string data.
    EXPECT_EQ(at<int64_t>(bytes, first + 32), -1);
    EXPECT_EQ(textAt(bytes, data + at<int64_t>(bytes, first + 40)), "dmg_r");

    const size_t second = first + 48;
    EXPECT_EQ(bytes[second + 1], 5);
    EXPECT_EQ(at<int64_t>(bytes, second + 8), -1);
    EXPECT_EQ(textAt(bytes, data + at<int64_t>(bytes, second + 16)), "blow");
    for (size_t field : {24u, 32u, 40u}) EXPECT_EQ(at<int64_t>(bytes, second + field), -1) << field;
    // The file ends with the zero of its last string, with nothing after it.
    EXPECT_EQ(bytes.back(), 0);
}

TEST(YarareWriter, JsonSourceWritesTheSameBytes) {
    // Says the same as twoReactions in JSON: one direction by name and one by number, a null for
    // the gap, and a motion list shorter than four whose remaining places count as missing.
    const json source = json::parse(R"({
        "format": "yrd", "version": 3,
        "reactions": [
            { "name": "hit_high", "directionType": "fourWays", "motions": ["dmg_f", "dmg_b", null, "dmg_r"] },
            { "name": null, "directionType": 5, "motions": ["blow"] } ] })");
    EXPECT_EQ(datatool::buildRecordFile(source), datatool::writeYarareData(twoReactions()));
}

TEST(YarareWriter, DirectionNamesMapToTheirTypes) {
    const std::pair<const char*, uint8_t> names[] = {{"fourWays", 0}, {"frontBack", 1},
                                                     {"sides", 2},    {"frontBackAlt", 3},
                                                     {"fixed", 4},    {"fixedTurned", 5}};
    for (const auto& [name, type] : names) {
        // In nlohmann's initializer lists, pairs that start with a string form an object, and the
        // extra braces around them make an array holding that one reaction.
        const json source = {{"reactions", {{{"name", "r"}, {"directionType", name}}}}};
        EXPECT_EQ(datatool::yarareDataFromJson(source).reactions.at(0).directionType, type) << name;
    }
    // A number needs no matching name. 200 is kept as it is because it fits in a byte, while 256
    // is among the refused sources below.
    const json numbered = {{"reactions", {{{"directionType", 200}}}}};
    EXPECT_EQ(datatool::yarareDataFromJson(numbered).reactions.at(0).directionType, 200);
}

TEST(YarareWriter, FaultsAreWrittenAsGiven) {
    // A null in "motionOffsets" leaves the computed offset alone, while -7 replaces the second one
    // even though the reaction has no second motion. Cutting at 72 keeps exactly the header and
    // one record, 24 + 48, so every field read below is still there.
    const json source = json::parse(R"({
        "reactions": [ { "name": "a", "motions": ["m0"],
                         "faults": { "nameOffset": 900, "motionOffsets": [null, -7] } } ],
        "faults": { "tableOffset": 1000, "recordCount": 9, "dataOffset": 4, "truncateTo": 72 } })");
    const std::vector<uint8_t> bytes = datatool::writeYarareData(datatool::yarareDataFromJson(source));
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(at<uint32_t>(bytes, 4), 1000u);
    EXPECT_EQ(at<uint32_t>(bytes, 16), 9u);
    EXPECT_EQ(at<uint32_t>(bytes, 20), 4u);
    EXPECT_EQ(at<int64_t>(bytes, 24 + 8), 900);
    EXPECT_EQ(at<int64_t>(bytes, 24 + 24), -7);
    // The third motion has neither a name nor a fault, so it keeps the ordinary -1.
    EXPECT_EQ(at<int64_t>(bytes, 24 + 32), -1);
}

// The label becomes the end of the test's name, so it must be unique within the list and made of
// letters, digits or underscores.
struct BadSource {
    const char* label;
    const char* source;
};

class YarareWriterRefuses : public testing::TestWithParam<BadSource> {};

TEST_P(YarareWriterRefuses, WithAReason) {
    // Parsed outside the expectation, so malformed JSON in a case shows up as an error in the case
    // itself and not as a refusal.
    const json source = json::parse(GetParam().source);
    EXPECT_THROW(datatool::buildRecordFile(source), std::invalid_argument);
}

// Each source is valid JSON with a single thing wrong, so a case can't pass on account of some
// other mistake. Several sit just past a limit: 256 for a byte, 4294967296 for a 32-bit word, and
// five entries where a record has room for four. New cases should keep to one mistake each.
INSTANTIATE_TEST_SUITE_P(
    Cases, YarareWriterRefuses,
    testing::Values(
        BadSource{"UnknownKey", R"({"format": "yrd", "reaction": []})"},
        BadSource{"ReactionsNotArray", R"({"format": "yrd", "reactions": {}})"},
        BadSource{"ReactionNotObject", R"({"format": "yrd", "reactions": [3]})"},
        BadSource{"UnknownReactionKey", R"({"format": "yrd", "reactions": [{"motion": []}]})"},
        BadSource{"UnknownDirection", R"({"format": "yrd", "reactions": [{"directionType": "up"}]})"},
        BadSource{"DirectionAboveByte", R"({"format": "yrd", "reactions": [{"directionType": 256}]})"},
        BadSource{"DirectionNegative", R"({"format": "yrd", "reactions": [{"directionType": -1}]})"},
        BadSource{"DirectionFraction", R"({"format": "yrd", "reactions": [{"directionType": 1.5}]})"},
        BadSource{"NameNumber", R"({"format": "yrd", "reactions": [{"name": 4}]})"},
        BadSource{"NameWithZeroByte", R"({"format": "yrd", "reactions": [{"name": "a\u0000b"}]})"},
        BadSource{"FiveMotions", R"({"format": "yrd", "reactions": [{"motions": ["a","b","c","d","e"]}]})"},
        BadSource{"MotionNumber", R"({"format": "yrd", "reactions": [{"motions": [1]}]})"},
        BadSource{"MotionsNotArray", R"({"format": "yrd", "reactions": [{"motions": "a"}]})"},
        BadSource{"UnknownReactionFault", R"({"format": "yrd", "reactions": [{"faults": {"name": 1}}]})"},
        BadSource{"FiveMotionOffsets",
                  R"({"format": "yrd", "reactions": [{"faults": {"motionOffsets": [1,2,3,4,5]}}]})"},
        BadSource{"UnknownFault", R"({"format": "yrd", "faults": {"version": 1}})"},
        BadSource{"NegativeTableOffset", R"({"format": "yrd", "faults": {"tableOffset": -1}})"},
        BadSource{"VersionBeyondWord", R"({"format": "yrd", "version": 4294967296})"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
