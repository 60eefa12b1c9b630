/*
 * Checks how InboxMessageModel::Create turns a server record's fields into a message model, or
 * into null with one logged error. The fixture puts a single definition, "gift", in the shared
 * master data store, and the tests reach it by passing that id. The read flag and the payload's
 * form then decide whether a reward is pending, and MarkRead clears it later. The last test reads
 * a raw record and needs no store.
 */
#include "game/data/inbox_message_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "game/data/master_data_store.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using Json = platform::backend::RecordJson::Json;

class InboxMessageModelTest : public platform::testing::RuntimeTest {
protected:
    InboxMessageModelTest() {
        // The store is one instance for the whole process, so it is emptied before the row goes in
        // and again in the destructor; otherwise the next test would find this row.
        MasterDataStore::ResetInstance();
        InboxMessageRow row;
        row.id = "gift";
        row.kind = "Reward";
        MasterDataStore::Instance().InboxMessages.Set("gift", std::make_shared<InboxMessageDefinition>(row));
    }
    ~InboxMessageModelTest() override { MasterDataStore::ResetInstance(); }

    static const Json& Gift() {
        static const Json gift = Json::parse(R"({"itemId": "gems", "amount": 50})");
        return gift;
    }
};

TEST_F(InboxMessageModelTest, AnUnreadMessageCarriesItsPendingReward) {
    const auto model = InboxMessageModel::Create("m1", "gift", 1500000000999, false, Gift());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Definition->Id, "gift");
    EXPECT_FALSE(model->IsDeleted);
    ASSERT_TRUE(model->Payload.has_value());
    EXPECT_EQ(model->Payload->ItemId, "gems");
    EXPECT_EQ(model->Payload->Amount, 50);
    EXPECT_EQ(model->Payload->Claimed, 0);
    EXPECT_TRUE(model->HasPendingPayload);
    // The milliseconds are dropped.
    EXPECT_EQ(model->CreationDate, UnixTime::FromUnixSeconds(1500000000));
    // 1500000000 seconds after the epoch is 02:40:00 UTC on 14 July 2017, so formatting in local
    // time would fail here on a machine set to another zone.
    EXPECT_EQ(model->FormatCreationDate(), "2017/07/14 02:40");
}

TEST_F(InboxMessageModelTest, AFarCreationDateIsHeldAtTheClockEnd) {
    // Milliseconds at either end of the 64-bit range must be held at the clock's limits; a wrapped
    // value could turn a far future date into a past one.
    const auto model =
        InboxMessageModel::Create("m1", "gift", std::numeric_limits<std::int64_t>::max(), true, Json());
    ASSERT_NE(model, nullptr);
    EXPECT_GT(model->CreationDate, UnixTime::FromUnixSeconds(4102444800));  // after 2100
    EXPECT_FALSE(model->FormatCreationDate().empty());
    const auto early =
        InboxMessageModel::Create("m2", "gift", std::numeric_limits<std::int64_t>::min(), true, Json());
    ASSERT_NE(early, nullptr);
    EXPECT_LT(early->CreationDate, UnixTime::FromUnixSeconds(0));
}

TEST_F(InboxMessageModelTest, AReadMessageHasNoPayload) {
    // The payload is passed in full, yet the read flag wins and the model drops it.
    const auto model = InboxMessageModel::Create("m1", "gift", 0, true, Gift());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->Payload.has_value());
    EXPECT_FALSE(model->HasPendingPayload);
}

TEST_F(InboxMessageModelTest, MarkingAClaimedMessageReadClearsThePendingReward) {
    // dump() gives the object's text, so the payload arrives as one JSON string with the object
    // inside, and Create has to parse that string too.
    const auto model = InboxMessageModel::Create("m1", "gift", 0, false, Json(Gift().dump()));
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->HasPendingPayload);
    model->MarkRead();
    EXPECT_TRUE(model->IsRead);
    EXPECT_FALSE(model->HasPendingPayload);
    model->MarkDeleted();
    EXPECT_TRUE(model->IsDeleted);
}

TEST_F(InboxMessageModelTest, AMessageWithoutPayloadHasNothingPending) {
    const auto model = InboxMessageModel::Create("m1", "gift", 0, false, Json());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->HasPendingPayload);
}

class InboxMessageUnbuildable : public InboxMessageModelTest,
                                public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(InboxMessageUnbuildable, BuildsNoModelAndSaysWhy) {
    platform::testing::LogCapture log;
    const auto [metadataId, payload] = GetParam();
    EXPECT_EQ(InboxMessageModel::Create("m9", metadataId, 0, false, Json::parse(payload)), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains("m9"));
}

// The first case fails on the definition id. The others have a known id and fail on the payload: a
// string holding broken JSON, an item id that is a number, an amount that is text, an array and a
// bare number.
INSTANTIATE_TEST_SUITE_P(Records, InboxMessageUnbuildable,
                         ::testing::Values(std::pair{"unknown", R"({"itemId": "gems", "amount": 5})"},
                                           std::pair{"gift", R"("{not json")"},
                                           std::pair{"gift", R"({"itemId": 5, "amount": 5})"},
                                           std::pair{"gift", R"({"itemId": "gems", "amount": "five"})"},
                                           std::pair{"gift", "[1, 2]"}, std::pair{"gift", "17"}));

TEST(InboxMessageRecordTest, ReadsTheServerFixture) {
    const auto record = platform::backend::RecordJson::Read<InboxMessageRecord>(Json::parse(R"({
        "instanceId": "abc", "metadataId": "gift", "creationDate": 1500000000999, "isRead": false,
        "payload": {"itemId": "gems", "amount": 50}})"));
    EXPECT_EQ(record.creationDate, 1500000000999);
    EXPECT_EQ(InboxPayload::Read(record.payload).Amount, 50);
}

}  // namespace
