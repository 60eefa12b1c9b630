// The JSON wrappers: each parse names the shape it wants and refuses the rest.
#include "game/framework/json_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    const char* objectError;  // null: parses as an object
    const char* arrayError;   // null: parses as an array
};

class JsonUtilParseTest : public ::testing::TestWithParam<ParseCase> {};

void ExpectOutcome(const std::function<void()>& parse, const char* error) {
    if (!error) {
        EXPECT_NO_THROW(parse());
        return;
    }
    try {
        parse();
        ADD_FAILURE() << "parsed";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
}

TEST_P(JsonUtilParseTest, ParsesOnlyTheShapeAsked) {
    const ParseCase& c = GetParam();
    ExpectOutcome([&] { JsonUtil::ParseObject(c.text); }, c.objectError);
    ExpectOutcome([&] { JsonUtil::ParseArray(c.text); }, c.arrayError);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonUtilParseTest,
    ::testing::Values(ParseCase{"Object", R"({"b":1,"a":2})", nullptr, JsonUtil::kNotAnArray},
                      ParseCase{"Array", "[1,2]", JsonUtil::kNotAnObject, nullptr},
                      ParseCase{"Scalar", "\"text\"", JsonUtil::kNotAnObject, JsonUtil::kNotAnArray},
                      ParseCase{"Truncated", R"({"a":)", JsonUtil::kMalformed, JsonUtil::kMalformed},
                      ParseCase{"Empty", "", JsonUtil::kMalformed, JsonUtil::kMalformed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonUtilTest, SerializeKeepsTheMemberOrderWithoutFormatting) {
    const nlohmann::ordered_json object = JsonUtil::ParseObject(R"({ "b" : 1, "a" : [true, null] })");
    EXPECT_EQ(JsonUtil::Serialize(object), R"({"b":1,"a":[true,null]})");
    EXPECT_EQ(JsonUtil::SerializeIndented(nlohmann::ordered_json{{"k", 1}}), "{\n  \"k\": 1\n}");
}

}  // namespace
