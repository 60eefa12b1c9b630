/*
 * Loads a player record through a cloud script call to the local backend and checks what the
 * service's getters then return. Each load is followed by a few ticks, because the reply arrives
 * through the frame loop. A good reply replaces the stored record and runs the success callback.
 * An unusable reply goes to the caller's error callback and a transport failure to the policy, and
 * both leave the earlier record readable. Replies and failures are armed on the backend before the
 * load they are meant for.
 */
#include "game/backend/playfab/player_info_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/transport/cloud_script_caller.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/account_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

namespace info = platform::backend::title_contract::player_info;
using platform::LogType;

// A whole record, unlike the sample title's in every value.
constexpr const char* kOtherRecord =
    R"({"testName":"t2","testGroup":"g2","metadataBase":"mb2","metadataFile":"mf2",
  "metadataIndex":[1],"serverEnvName":"env2","externalIds":{"customId":"c2","fbId":"fb2"},"sessionCount":41,
  "totalCardsUnlocked":42,"assetBaseUrl":"ab2","segmentInfo":{"segments":[],"traits":[{"key":"k","value":"v"}],
  "context":{}},"catalogVersion":"cv2","storeVersion":"sv2"})";

class PlayerInfoServiceTest : public AccountTest {
protected:
    PlayerInfoServiceTest() {
        player = MakeAccount("device-1", std::nullopt);
        LogInAs("device-1");
    }
    // Success shows as a higher count in loaded. Failures end up in the lists behind Error() and
    // Policy(), so a test can tell which of the three ways a load ended.
    void Load() {
        service.Load([this] { ++loaded; }, Error(), Policy());
        tick(4);
    }

    std::string player;
    CloudScriptCaller caller;
    // Must stay declared after caller: members are initialised in declaration order, and the
    // service is constructed with it.
    PlayerInfoService service{"dev", "T", caller};
    int loaded = 0;
};

TEST_F(PlayerInfoServiceTest, BeforeAnyLoadTheGettersWarnAndFallBack) {
    platform::testing::LogCapture logs;
    EXPECT_EQ(service.CatalogVersion(), "");
    EXPECT_EQ(logs.count(LogType::Warning), 1u);
    // The same getter is read again to show that the warning comes with each read and not just the
    // first.
    EXPECT_EQ(service.CatalogVersion(), "");
    EXPECT_EQ(logs.count(LogType::Warning), 2u);
    EXPECT_TRUE(logs.contains(PlayerInfoService::WarningFor("CatalogVersion")));
    EXPECT_EQ(service.SessionCount(), -1);
    EXPECT_EQ(service.TotalCardsUnlocked(), -1);
    EXPECT_EQ(service.SegmentInfo(), nullptr);
    EXPECT_TRUE(logs.contains(PlayerInfoService::WarningFor("SegmentInfo")));
    // Cleared so that the count below covers the Facebook id alone, which falls back to its
    // default without a warning.
    logs.clear();
    EXPECT_EQ(service.FacebookId(), PlayerInfoService::kDefaultFacebookId);
    EXPECT_EQ(logs.count(LogType::Warning), 0u);
}

TEST_F(PlayerInfoServiceTest, LoadSendsTheThreeParametersInOrderAndKeepsTheRecord) {
    Load();
    ASSERT_EQ(loaded, 1);
    // The login in the fixture adds no entry here, so index 0 is the load's own call.
    ASSERT_EQ(backend->CallLog().size(), 1u);
    // The parameter is compared as text, so the order of the keys matters as well as their values.
    // "dev" and "T" are the fixture's constructor arguments.
    EXPECT_EQ(backend->CallLog()[0].Function, info::kFunction);
    EXPECT_EQ(backend->CallLog()[0].Parameter,
              R"({"metadataEnvironment":"dev","titleId":"T","infoVersion":"2"})");
    // The values of the sample title's player-info entry and of this account.
    EXPECT_EQ(service.TestName(), "first_session_rewards");
    // Either group is accepted, since the test does not fix which one the account gets.
    EXPECT_TRUE(service.TestGroup() == "control" || service.TestGroup() == "double_coins");
    EXPECT_EQ(service.MetadataBase(), "https://metadata.dev.local/");
    EXPECT_EQ(service.MetadataFile(), "metadata_dev.json");
    EXPECT_EQ(service.ServerEnvName(), "local");
    EXPECT_EQ(service.AssetBaseUrl(), "https://assets.local/bundles/");
    EXPECT_EQ(service.CatalogVersion(), "main");
    EXPECT_EQ(service.StoreVersion(), "shop");
    EXPECT_EQ(service.SessionCount(), 1);
    EXPECT_EQ(service.TotalCardsUnlocked(), 0);  // made straight in the file, so granted nothing
    ASSERT_NE(service.SegmentInfo(), nullptr);
    ASSERT_EQ(service.SegmentInfo()->segments.size(), 2u);
    EXPECT_EQ(service.SegmentInfo()->segments[0].key, "region");
    ASSERT_TRUE(service.Record()->externalIds);
    EXPECT_EQ(service.Record()->externalIds->customId, "device-1");
    // This record does have externalIds, so the answer is the account's own empty id and not the
    // fallback for a record without them.
    EXPECT_EQ(service.FacebookId(), "");
    // The context getters give the same values as ServerEnvName and SessionCount above.
    EXPECT_EQ(service.ContextValue(), "local");
    EXPECT_EQ(service.ContextCount(), 1);
    EXPECT_EQ(service.ContextText(), "");
}

TEST_F(PlayerInfoServiceTest, TheSameGroupComesBackAndALinkedAccountShowsItsFacebookId) {
    Load();
    const std::string group = service.TestGroup();
    // The link is made in the database after the first load, so the second load is the one that
    // brings it into the record.
    backend->Database().setFacebookId(player, std::string("fb-7"));
    Load();
    EXPECT_EQ(service.TestGroup(), group);
    EXPECT_EQ(service.FacebookId(), "fb-7");
}

TEST_F(PlayerInfoServiceTest, ARecordWithoutExternalIdsAnswersTheDefaultFacebookIdSilently) {
    // Fields left out of a reply are no error: this load still counts as a success.
    backend->AnswerRawNext(info::kFunction, R"({"testName":"t","sessionCount":3})");
    Load();
    ASSERT_EQ(loaded, 1);
    platform::testing::LogCapture logs;
    EXPECT_EQ(service.FacebookId(), PlayerInfoService::kDefaultFacebookId);
    EXPECT_EQ(logs.count(LogType::Warning), 0u);
}

TEST_F(PlayerInfoServiceTest, ASecondLoadReplacesEveryValue) {
    Load();
    backend->AnswerRawNext(info::kFunction, kOtherRecord);
    Load();
    ASSERT_EQ(loaded, 2);
    EXPECT_EQ(service.TestName(), "t2");
    EXPECT_EQ(service.TestGroup(), "g2");
    EXPECT_EQ(service.MetadataBase(), "mb2");
    EXPECT_EQ(service.MetadataFile(), "mf2");
    EXPECT_EQ(service.ServerEnvName(), "env2");
    EXPECT_EQ(service.AssetBaseUrl(), "ab2");
    EXPECT_EQ(service.CatalogVersion(), "cv2");
    EXPECT_EQ(service.StoreVersion(), "sv2");
    EXPECT_EQ(service.SessionCount(), 41);
    EXPECT_EQ(service.TotalCardsUnlocked(), 42);
    EXPECT_EQ(service.FacebookId(), "fb2");
    ASSERT_NE(service.SegmentInfo(), nullptr);
    // The first record had two segments, so an empty list shows that lists are replaced and not
    // appended to.
    EXPECT_TRUE(service.SegmentInfo()->segments.empty());
    EXPECT_EQ(service.SegmentInfo()->traits.size(), 1u);
}

class BrokenPlayerInfoReplyTest : public PlayerInfoServiceTest,
                                  public ::testing::WithParamInterface<const char*> {};

// Code 200 means that the call itself succeeded and only its content was unusable, which is why
// the policy hears nothing. loaded stays at 1 from the first load.
TEST_P(BrokenPlayerInfoReplyTest, ReachesTheErrorCallbackWith200AndKeepsTheStoredRecord) {
    Load();
    backend->AnswerRawNext(info::kFunction, GetParam());
    Load();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(ErrorCodes(), std::vector<int>{200});
    EXPECT_TRUE(policyErrors.empty());
    EXPECT_EQ(service.CatalogVersion(), "main");
    EXPECT_EQ(service.SessionCount(), 1);
}

// The first four are valid JSON but not objects. The next ones hold a wrong type at the top level
// or deeper, or 4294967296, which is 2^32 and would become 0 if cut to 32 bits. The last one
// breaks off in the middle.
INSTANTIATE_TEST_SUITE_P(Replies, BrokenPlayerInfoReplyTest,
                         ::testing::Values("null", "[]", "\"text\"", "12", R"({"sessionCount":"x"})",
                                           R"({"sessionCount":4294967296})", R"({"externalIds":[]})",
                                           R"({"segmentInfo":{"segments":[{"key":3}]}})", R"({"testName":)"));

TEST_F(PlayerInfoServiceTest, ATransportFailureGoesToThePolicyAndKeepsTheRecord) {
    Load();
    backend->FailNext(platform::backend::LocalBackend::kExecuteCloudScript, 503, "busy");
    Load();
    ASSERT_EQ(policyErrors.size(), 1u);
    EXPECT_EQ(policyErrors[0].get_Code(), 503);
    EXPECT_EQ(service.StoreVersion(), "shop");
}

// Each cast shares ownership of the same object but registers it under another base type. The
// comparisons convert shared.get() to that base, so they hold even where the base sits at an
// offset inside the object.
TEST_F(PlayerInfoServiceTest, IsFoundUnderEachOfItsThreeInterfaces) {
    auto shared = std::make_shared<PlayerInfoService>("dev", "T", caller);
    ServiceLocator::Add(std::static_pointer_cast<IPlayerInfoService>(shared));
    ServiceLocator::Add(std::static_pointer_cast<AnalyticsContextSource>(shared));
    ServiceLocator::Add(std::static_pointer_cast<ISegmentInfoSource>(shared));
    EXPECT_EQ(&ServiceLocator::Get<IPlayerInfoService>(), shared.get());
    EXPECT_EQ(&ServiceLocator::Get<AnalyticsContextSource>(), shared.get());
    EXPECT_EQ(&ServiceLocator::Get<ISegmentInfoSource>(), shared.get());
}

}  // namespace
