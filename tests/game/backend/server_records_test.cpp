// Records of granted items and of fighters, teams and decks, read from and written to JSON.
#include <gtest/gtest.h>

#include <string>

#include "game/backend/services/deck_record.h"
#include "game/backend/services/member_lists_response.h"
#include "game/backend/services/teams_response.h"
#include "game/backend/transport/encoded_record_reply.h"
#include "game/data/reward_record.h"
#include "platform/backend/record_json.h"

namespace {

using platform::backend::RecordJson;
using platform::backend::RecordJsonError;
using Json = RecordJson::Json;

// Pairs an item class text with the kind a record built from it must report.
struct KindCase {
    const char* itemClass;
    ItemType kind;
};
class RewardKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(RewardKindTest, TheItemClassNamesTheKind) {
    EXPECT_EQ(RewardRecord("i", "x", GetParam().itemClass).get_Kind(), GetParam().kind);
}
// The match is exact and case-sensitive: "card" ends as None, just like an unknown class or an
// empty text.
INSTANTIATE_TEST_SUITE_P(Classes, RewardKindTest,
                         ::testing::Values(KindCase{"Card", ItemType::Card},
                                           KindCase{"Boost", ItemType::Boost},
                                           KindCase{"Trinket", ItemType::None}, KindCase{"", ItemType::None},
                                           KindCase{"card", ItemType::None}));

TEST(RewardRecordTest, GrantedItemsBecomeRecordsInOrderWithoutOrigin) {
    // The third item has a class that names no kind. It must still become a record that keeps its
    // class text, so an unknown class costs the player no item.
    const auto records = RewardRecord::FromGrantedItems(
        {{"i1", "card_jab", "Card"}, {"i2", "gems.small", "CurrencyPack"}, {"i3", "odd", "Trinket"}});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].get_Id(), "i1");
    EXPECT_EQ(records[1].get_ItemKey(), "gems.small");
    EXPECT_EQ(records[2].get_ItemClass(), "Trinket");
    for (const auto& record : records) EXPECT_EQ(record.get_Origin(), nullptr);
    EXPECT_TRUE(RewardRecord::FromGrantedItems({}).empty());
}

TEST(RewardRecordTest, ANestedOriginWalksToNullAndWritesBackTheSame) {
    // Three nested items: a came out of b, which came out of c. The innermost Origin is an
    // explicit null, and the write must produce that key again because whole documents are
    // compared below.
    const Json json = Json::parse(
        R"({"ItemInstanceId":"a","ItemId":"card_jab","ItemClass":"Card","Origin":{"ItemInstanceId":"b","ItemId":"crate_cards","ItemClass":"Container","Origin":{"ItemInstanceId":"c","ItemId":"chest_starter","ItemClass":"Chest","Origin":null}}})");
    const RewardRecord record = RewardRecord::Read(json);
    std::vector<std::string> chain;
    // The pointers are followed while `record` is alive; a null origin ends the walk.
    for (const RewardRecord* at = &record; at; at = at->get_Origin()) chain.push_back(at->get_Id());
    EXPECT_EQ(chain, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(record.Write(), json);
    // A copy has to carry the whole chain, not just the outer item, so it is compared through its
    // JSON at all three levels.
    const RewardRecord copy = record;
    EXPECT_EQ(copy.Write(), json);
}

// Wraps an empty object `depth` times, which gives depth + 1 nested objects. Chain(2) is
// {"ItemId":"x","Origin":{"ItemId":"x","Origin":{}}}.
Json Chain(int depth) {
    Json json = Json::object();
    for (int i = 0; i < depth; ++i) json = Json{{"ItemId", "x"}, {"Origin", json}};
    return json;
}

TEST(RewardRecordTest, DeepChainsAndWrongTypesAreMalformed) {
    // One below the limit is read and one above it is refused; kMaxDepth itself is not pinned
    // here. The limit bounds how deep a reply can drive the nested read.
    EXPECT_NO_THROW(RewardRecord::Read(Chain(RecordJson::kMaxDepth - 1)));
    EXPECT_THROW(RewardRecord::Read(Chain(RecordJson::kMaxDepth + 1)), RecordJsonError);
    // A number where a text belongs, or an array where an origin object belongs, is an error and
    // is not treated like a missing field.
    EXPECT_THROW(RewardRecord::Read(Json::parse(R"({"ItemId":5})")), RecordJsonError);
    EXPECT_THROW(RewardRecord::Read(Json::parse(R"({"Origin":[1]})")), RecordJsonError);
}

TEST(EncodedRecordReplyTest, ReadsItsTwoTexts) {
    // The JSON keys differ from the field names: "data" fills Record and "message" fills Note.
    const auto reply = RecordJson::Read<EncodedRecordReply>(Json::parse(R"({"data":"eyJ9","message":"ok"})"));
    EXPECT_EQ(reply.Record, "eyJ9");
    EXPECT_EQ(reply.Note, "ok");
}

TEST(TeamsResponseTest, ModesAreIntegerKeysAndAMissingFriendSideIsNull) {
    const auto teams =
        RecordJson::Read<TeamsResponse>(Json::parse(R"({"modes":{"1":{"guid":"t1","playerTeam":{
        "playerId":"p","attackers":[{"productid":"fighter_kaito","instanceid":"f1","decks":[{"guid":"d","id":3,
        "name":"Main","active":true,"cards":["card_jab"]}],"characterInfo":{"health":{"hp":90,"isKnockedOut":false,
        "timeStamp":1.5},"cachedInfo":{"maxHp":100,"regenRate":2},"masteries":[1,2],"boosts":{"boost_xp":
        {"timeStamp":1700000000000}},"progression":{"level":4,"skillPoints":1}}}]}}}})"));
    // The object key "1" arrives as text and becomes the integer 1, so the map is looked up by
    // mode number.
    ASSERT_EQ(teams.modes.size(), 1u);
    const ServerTeamRecord& team = teams.modes.at(1);
    // The reply has no "friendTeam" and no "masteryInfo". Both read as absent instead of failing,
    // while a part of the wrong type is refused by MalformedTeamsTest.
    EXPECT_FALSE(team.friendTeam);
    const FighterRecord& fighter = team.playerTeam.attackers.at(0);
    EXPECT_FALSE(fighter.masteryInfo);
    EXPECT_EQ(fighter.decks.at(0).id, 3);
    EXPECT_EQ(fighter.characterInfo.health.hp, 90);
    EXPECT_EQ(fighter.characterInfo.cachedInfo.maxHp, 100);
    // This stamp does not fit 32 bits, so the field must hold a 64-bit value. The stamp under
    // "health" in the same reply is fractional, 1.5.
    EXPECT_EQ(fighter.characterInfo.boosts.at("boost_xp").timeStamp, 1700000000000);
    EXPECT_EQ(fighter.characterInfo.progression->level, 4);
}

class MalformedTeamsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedTeamsTest, IsRefused) {
    EXPECT_THROW(RecordJson::Read<TeamsResponse>(Json::parse(GetParam())), RecordJsonError);
}
// In order: a mode key that is no number, one with a letter after the digit (a parse that stops at
// the first non-digit would take it as 1), an array for the modes, an hp above the 32-bit maximum
// of 2147483647, and an object where the attackers array belongs.
INSTANTIATE_TEST_SUITE_P(
    Replies, MalformedTeamsTest,
    ::testing::Values(
        R"({"modes":{"pvp":{}}})", R"({"modes":{"1x":{}}})", R"({"modes":[]})",
        R"({"modes":{"1":{"playerTeam":{"attackers":[{"characterInfo":{"health":{"hp":3000000000}}}]}}}})",
        R"({"modes":{"1":{"friendTeam":{"attackers":{}}}}})"));

// A deck built from a name, a fighter and cards has no server identity yet. Its id and guid are
// still written, as 0 and null; at() would throw if either key were left out.
TEST(DeckRecordTest, AClientDeckWritesIdZeroActiveAndANullGuid) {
    const DeckRecord deck("Main", "f1", {"c1", "c2"});
    const Json json = RecordJson::Write(deck);
    EXPECT_EQ(json.at("id"), 0);
    EXPECT_EQ(json.at("active"), true);
    EXPECT_TRUE(json.at("guid").is_null());
    EXPECT_EQ(json.at("fighter"), "f1");
    // The written deck is read back as part of a list reply, so both directions must agree on the
    // keys. The null guid returns as an absent value, not as an empty text.
    const auto lists = RecordJson::Read<MemberListsResponse>(Json{{"decks", Json::array({json})}});
    EXPECT_EQ(lists.decks.at(0).cards, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_FALSE(lists.decks.at(0).guid);
}

}  // namespace
