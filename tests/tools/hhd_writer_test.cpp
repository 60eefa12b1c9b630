// The body hit data writer and its JSON source, read back through the engine's body hit data
// handler (the handler's own tests are under tests/engine/combat/hit).
#include "tools/datatool/hhd_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../engine/combat/hit/human_hit_data_fixture.h"
#include "tools/datatool/hhd_source.h"

namespace {

using namespace hhd_test;

// The value list has to fit the shape code. A cylinder with a single value is refused, and so is
// code 9 with one value, although the source test below accepts code 9 without any.
TEST(HumanHitDataWriter, RefusesValuesThatDoNotMatchTheShapeCode) {
    HhdSource source;
    source.groups = {group(1, 1, {{code(HhdShapeCode::kCylinder), 0, 0, 0, {0.5f}, 0}})};
    EXPECT_THROW(datatool::writeHumanHitData(source), std::invalid_argument);
    source.groups[0].shapes[0] = {9, 0, 0, 0, {1.0f}, 0};
    EXPECT_THROW(datatool::writeHumanHitData(source), std::invalid_argument);
}

// Follows one source through the reader, the writer and the engine's handler, in both byte orders.
// The shapes mix given and left-out fields, so the defaults for offset, bone and soft value are
// exercised as well.
TEST(HumanHitDataSource, ReadsNamedShapesWithDefaultsAndDegrees) {
    json source = json::parse(R"({"format": "hhd", "groups": [
        {"id": 3, "type": "body", "shapes": [
            {"shape": "sphere", "offset": [0, 0.1, 0], "radius": 0.05, "bone": 7},
            {"shape": "softCylinder", "radius": 0.3, "height": 1.6, "secondRadius": 0.35},
            {"shape": "pillar", "offset": [1, 0, 2], "radii": [5, 4], "angle": 90},
            {"code": 9},
            {"shape": "obb", "size": [1, 2, 3], "bone": 2}]},
        {"id": 4, "type": "stageContact", "shapes": [{"shape": "plane", "normal": [0, 1, 0]}]},
        {"id": 5, "type": 7}]})");
    const HhdSource read = datatool::humanHitDataFromJson(source);
    ASSERT_EQ(read.groups.size(), 3u);
    EXPECT_EQ(read.groups[0].type, datatool::kHhdBodyPart);
    EXPECT_EQ(read.groups[1].type, datatool::kHhdStageContact);
    // A group type given as a number is passed on as it is, without needing a name.
    EXPECT_EQ(read.groups[2].type, 7u);
    // The source gives three values for the soft cylinder; the fourth is filled in with 1.
    EXPECT_FLOAT_EQ(read.groups[0].shapes[1].values[3], 1.0f);  // soft value

    const Built little(datatool::writeHumanHitData(read));
    // Changes only the byte order of the same source, so equal fingerprints show that the handler
    // ends up with the same data from either file.
    source["bigEndian"] = true;
    const Built big(datatool::writeHumanHitData(datatool::humanHitDataFromJson(source)));
    ASSERT_TRUE(little.built);
    ASSERT_TRUE(big.built);
    EXPECT_EQ(fingerprint(little.handler), fingerprint(big.handler));
    const CHitGroup& group = *little.handler.getGroup(0);
    // The source lists five shapes but the handler creates four: the entry with code 9 yields
    // none. The box that follows it therefore moves from index 4 to index 3.
    ASSERT_EQ(group.getShapeCount(), 4u);
    EXPECT_EQ(group.getShape(0)->getBoneIndex(), 7u);
    // The angle is in degrees: at 90 the cosine is 0 and the sine 1, which gives the first row (0,
    // 0, -1). Taken as radians, the cosine would be about -0.45. The offset (1, 0, 2) ends up in
    // the last row.
    expectRow(group.getShape(2)->getLocalMatrix(), 0, 0.0f, 0.0f, -1.0f, 0.0f);
    expectRow(group.getShape(2)->getLocalMatrix(), 3, 1.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_EQ(group.getShape(3)->getType(), CHitBase::kOBB);
    // A group without "shapes" is still created, with no shapes in it.
    EXPECT_EQ(little.handler.getGroup(2)->getShapeCount(), 0u);
}

// No message is compared here, so a case passes on any std::invalid_argument; keep one mistake per
// source, or the case may pass for another reason.
struct SourceErrorCase {
    const char* name;
    const char* source;
};

class SourceError : public ::testing::TestWithParam<SourceErrorCase> {};

TEST_P(SourceError, IsRefusedWithAReason) {
    // The parser's own errors are of a different type, so a source that is not valid JSON fails
    // the test instead of passing as refused.
    EXPECT_THROW(datatool::humanHitDataFromJson(json::parse(GetParam().source)), std::invalid_argument);
}

// A sphere's radius has no default, unlike its bone and offset. A bare code is refused where the
// shape has a name, as with code 1. The bone -3000000000 lies below the int32 minimum of
// -2147483648, so it must be refused instead of being cut down to some other index.
INSTANTIATE_TEST_SUITE_P(
    HumanHitDataSource, SourceError,
    ::testing::Values(
        SourceErrorCase{"NoGroups", R"({"format": "hhd"})"},
        SourceErrorCase{"UnknownKey", R"({"groups": [], "group": []})"},
        SourceErrorCase{"GroupWithoutId", R"({"groups": [{"type": 1}]})"},
        SourceErrorCase{"UnknownGroupType", R"({"groups": [{"id": 1, "type": "head"}]})"},
        SourceErrorCase{"UnknownShape", R"({"groups": [{"id": 1, "shapes": [{"shape": "cone"}]}]})"},
        SourceErrorCase{"MissingRadius", R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere"}]}]})"},
        SourceErrorCase{
            "ValueOfAnotherShape",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere", "radius": 1, "height": 2}]}]})"},
        SourceErrorCase{
            "PillarWithABone",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "pillar", "radii": [1, 1], "bone": 2}]}]})"},
        SourceErrorCase{"CodeOfANamedShape", R"({"groups": [{"id": 1, "shapes": [{"code": 1}]}]})"},
        SourceErrorCase{
            "ShortOffset",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere", "radius": 1, "offset": [0, 1]}]}]})"},
        SourceErrorCase{
            "NegativeBoneOutOfRange",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere", "radius": 1, "bone": -3000000000}]}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
