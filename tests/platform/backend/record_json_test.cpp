/*
 * Defines three small structs that list their JSON members in kJsonFields, then passes JSON text
 * through RecordJson::Read and Write and compares the results. Reading fills a struct by member
 * name, treats absent and null members as empty, and throws RecordJsonError when a value does not
 * fit. The bad cases check that the error opens with the path to the fault, and the last test
 * checks the bound on nesting.
 */
#include "platform/backend/record_json.h"

#include <gtest/gtest.h>

namespace {

using platform::backend::JsonField;
using platform::backend::RecordJson;
using platform::backend::RecordJsonError;
using Json = nlohmann::ordered_json;

struct Grant {
    std::string ItemId;
    std::int64_t GrantedAt = 0;
    bool Seen = false;
    // Pairs each JSON name with a member pointer. The order of this tuple is the order of the
    // written members, which the dump comparison below depends on.
    static constexpr auto kJsonFields =
        std::make_tuple(JsonField("ItemId", &Grant::ItemId), JsonField("GrantedAt", &Grant::GrantedAt),
                        JsonField("Seen", &Grant::Seen));
};

struct Summary {
    // Optional, so that a missing level can be told from level 0.
    std::optional<int> Level;
    // JSON object keys are text, so these int keys have to be converted both ways. The key 1x is
    // refused as a whole, not read as 1.
    std::map<int, std::string> Slots;
    std::map<std::string, std::int32_t> Wallet;
    std::vector<Grant> Grants;
    Json Extra;
    static constexpr auto kJsonFields =
        std::make_tuple(JsonField("Level", &Summary::Level), JsonField("Slots", &Summary::Slots),
                        JsonField("Wallet", &Summary::Wallet), JsonField("Grants", &Summary::Grants),
                        JsonField("Extra", &Summary::Extra));
};

struct Node {
    // A record that holds itself, so a document can nest it to any depth the reader allows.
    std::optional<std::vector<Node>> Children;
    static constexpr auto kJsonFields = std::make_tuple(JsonField("Children", &Node::Children));
};

TEST(RecordJsonTest, WritesInDeclarationOrderAndReadsBack) {
    const Json json = Json::parse(R"({"Level":3,"Slots":{"2":"b","-1":"a"},"Wallet":{"SC":-5},
        "Grants":[{"ItemId":"x","GrantedAt":1700000000123,"Seen":true}],"Extra":{"any":[1]}})");
    const Summary summary = RecordJson::Read<Summary>(json);
    EXPECT_EQ(summary.Level, 3);
    EXPECT_EQ(summary.Slots.at(-1), "a");
    EXPECT_EQ(summary.Wallet.at("SC"), -5);
    // This value needs more than 32 bits, so it also shows that the field is not narrowed on the
    // way.
    EXPECT_EQ(summary.Grants.at(0).GrantedAt, 1700000000123);
    EXPECT_EQ(summary.Extra["any"][0], 1);
    // The input lists slot 2 before slot -1, but std::map sorts its keys, so the written text has
    // -1 first.
    EXPECT_EQ(RecordJson::Write(summary).dump(),
              R"({"Level":3,"Slots":{"-1":"a","2":"b"},"Wallet":{"SC":-5},)"
              R"("Grants":[{"ItemId":"x","GrantedAt":1700000000123,"Seen":true}],"Extra":{"any":[1]}})");
}

TEST(RecordJsonTest, AbsentAndNullMembersReadAsTheirEmptyValue) {
    for (const char* text : {"{}", R"({"Level":null,"Slots":null,"Grants":null,"Extra":null})"}) {
        const Summary summary = RecordJson::Read<Summary>(Json::parse(text));
        EXPECT_FALSE(summary.Level);
        EXPECT_TRUE(summary.Slots.empty());
        EXPECT_TRUE(summary.Grants.empty());
        EXPECT_TRUE(summary.Extra.is_null());
    }
    const Grant grant = RecordJson::Read<Grant>(Json::parse(R"({"ItemId":null})"));
    EXPECT_EQ(grant.ItemId, "");
    EXPECT_EQ(grant.GrantedAt, 0);
    EXPECT_FALSE(grant.Seen);
}

struct BadCase {
    const char* json;
    const char* place;
};
class RecordJsonBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(RecordJsonBadTest, NamesThePlaceOfTheFault) {
    try {
        RecordJson::Read<Summary>(Json::parse(GetParam().json));
        FAIL() << "read";
    } catch (const RecordJsonError& e) {
        // rfind with position 0 matches only at the start, so this is a prefix test. The wording
        // after the place is left open.
        EXPECT_EQ(std::string(e.what()).rfind(GetParam().place, 0), 0u) << e.what();
    }
}
// 3000000000 is above the 32-bit maximum of 2147483647. In the Grants list the -1 is a valid
// GrantedAt, so the fault is the number given for Seen in the second element, at index 1.
INSTANTIATE_TEST_SUITE_P(Cases, RecordJsonBadTest,
                         ::testing::Values(BadCase{"[]", "/:"}, BadCase{R"({"Level":"3"})", "/Level:"},
                                           BadCase{R"({"Level":3000000000})", "/Level:"},
                                           BadCase{R"({"Slots":{"x":"a"}})", "/Slots/x:"},
                                           BadCase{R"({"Slots":{"1x":"a"}})", "/Slots/1x:"},
                                           BadCase{R"({"Wallet":{"SC":1.5}})", "/Wallet/SC:"},
                                           BadCase{R"({"Grants":[{"GrantedAt":-1},{"Seen":1}]})",
                                                   "/Grants/1/Seen:"},
                                           BadCase{R"({"Grants":{}})", "/Grants:"}));

TEST(RecordJsonTest, RecordsNestAtMostTheBound) {
    std::string deep = "{}";
    // Each round wraps the text in one more record, so the nesting ends up above kMaxDepth.
    for (int i = 0; i < RecordJson::kMaxDepth + 1; ++i) deep = R"({"Children":[)" + deep + "]}";
    EXPECT_THROW(RecordJson::Read<Node>(Json::parse(deep)), RecordJsonError);
    std::string shallow = "{}";
    for (int i = 0; i < 10; ++i) shallow = R"({"Children":[)" + shallow + "]}";
    EXPECT_NO_THROW(RecordJson::Read<Node>(Json::parse(shallow)));
}

}  // namespace
