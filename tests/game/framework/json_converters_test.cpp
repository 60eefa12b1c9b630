// The write-only converters through RecordJson's converter list, and the shapes JsonUtil refuses.
#include "game/framework/json_converters.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/framework/json_util.h"

namespace {

using platform::backend::JsonField;
using platform::backend::JsonWriter;
using platform::backend::RecordJson;

struct Named {
    int a = 1;
    std::string type = "Named";
    int b = 2;
    static constexpr auto kJsonFields = std::make_tuple(
        JsonField("a", &Named::a), JsonField("$type", &Named::type), JsonField("b", &Named::b));
};

struct OnlyExcluded {
    std::string id = "7";
    std::string type = "OnlyExcluded";
    static constexpr auto kJsonFields =
        std::make_tuple(JsonField("$id", &OnlyExcluded::id), JsonField("$type", &OnlyExcluded::type));
};

struct Holder {
    platform::Vector3 position{1, 2, 3};
    platform::Vector4 tint{1, 2, 3, 4};
    platform::Vector2 size{5, 6};
    static constexpr auto kJsonFields =
        std::make_tuple(JsonField("position", &Holder::position), JsonField("tint", &Holder::tint),
                        JsonField("size", &Holder::size));
};

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

class JsonConvertersTest : public ::testing::Test {
protected:
    JsonConvertersTest() {
        RecordJson::AddConverter(std::make_shared<Vector2JsonConverter>());
        RecordJson::AddConverter(std::make_shared<Vector3JsonConverter>());
        RecordJson::AddConverter(std::make_shared<Vector4JsonConverter>());
        RecordJson::AddConverter(std::make_shared<PropertyNamesJsonConverter<Named>>());
        RecordJson::AddConverter(std::make_shared<PropertyNamesJsonConverter<OnlyExcluded>>());
        RecordJson::AddConverter(std::make_shared<PropertyNamesJsonConverter<int>>());
    }
    ~JsonConvertersTest() override { RecordJson::ClearConverters(); }
};

TEST_F(JsonConvertersTest, VectorsWriteOneNumberPerComponentInTheirOrder) {
    const nlohmann::ordered_json json = RecordJson::Write(Holder{});
    EXPECT_EQ(Keys(json["position"]), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(json["position"].dump(), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(Keys(json["tint"]), (std::vector<std::string>{"w", "x", "y", "z"}));
    EXPECT_EQ(json["tint"]["w"], 4.0);
    EXPECT_EQ(Keys(json["size"]), (std::vector<std::string>{"x", "y"}));
}

TEST_F(JsonConvertersTest, ConvertersOnlyWriteAndAnswerTheirOwnType) {
    const Vector3JsonConverter converter;
    EXPECT_TRUE(converter.CanConvert(typeid(platform::Vector3)));
    EXPECT_FALSE(converter.CanConvert(typeid(platform::Vector2)));
    EXPECT_FALSE(converter.CanRead());
    EXPECT_THROW(converter.ReadJson(nlohmann::ordered_json::object()), std::logic_error);
    EXPECT_THROW(PropertyNamesJsonConverter<Named>().ReadJson({}), std::logic_error);
}

TEST_F(JsonConvertersTest, ThePropertyListComesFirstWithoutTheExcludedNames) {
    struct Case {
        nlohmann::ordered_json written;
        std::string expected;
    };
    const Case cases[] = {
        {RecordJson::Write(Named{}), R"({"$properties":["a","b"],"a":1,"$type":"Named","b":2})"},
        {RecordJson::Write(OnlyExcluded{}), R"({"$properties":[],"$id":"7","$type":"OnlyExcluded"})"},
        {RecordJson::Write(12), "12"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written.dump(), c.expected);
}

TEST_F(JsonConvertersTest, TheWriterBuildsNestedObjects) {
    JsonWriter writer;
    writer.WriteStartObject();
    writer.WritePropertyName("outer");
    writer.WriteStartObject();
    writer.WritePropertyName("inner");
    writer.WriteValue(1);
    writer.WriteEndObject();
    writer.WriteEndObject();
    EXPECT_EQ(writer.Result().dump(), R"({"outer":{"inner":1}})");
}

TEST(JsonUtilShapesTest, ParseObjectOfAnArrayAndParseArrayOfAnObjectFail) {
    EXPECT_THROW(JsonUtil::ParseObject("[1]"), std::invalid_argument);
    EXPECT_THROW(JsonUtil::ParseArray("{}"), std::invalid_argument);
    EXPECT_EQ(JsonUtil::ParseArray("[1]").size(), 1u);
}

}  // namespace
