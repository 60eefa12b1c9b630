// The analytics event base, the reports' guard and the install attribution.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/attribution_callbacks.h"
#include "game/backend/analytics/battle_result_event.h"
#include "game/backend/analytics/test_group_reporter.h"
#include "game/backend/analytics/attribution_starter.h"
#include "game/backend/analytics_reports.h"
#include "game/data/currency_item_def.h"
#include "platform/kits/store_purchase_kit.h"
#include "game/backend/analytics_tracker.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/native_messages.h"
#include "platform/core/player_prefs.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_attribution_kit.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// A minimal event of type 4. Its fields are declared in reverse alphabetical order on purpose for
// the check, as a JSON type that sorts its keys would put alpha before zeta.
class MatchEnded : public AnalyticsEvent {
public:
    MatchEnded() : AnalyticsEvent(4) {}
    std::string get_EventName() const override { return "match_end"; }
    std::string zeta = "z";
    int alpha = 2;

protected:
    // Adds only the event's own fields; the common ones are already in the payload when they are
    // written.
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["zeta"] = zeta;
        json["alpha"] = alpha;
    }
};

// The fixture for the event and report tests. It starts from an empty hub and locator, registers
// the analytics services and removes the stored report flags, since those are global and would
// make a once-only report stay silent in the next test.
class AnalyticsEventsTest : public platform::testing::RuntimeTest {
protected:
    AnalyticsEventsTest() { platform::PlayerPrefs::DeleteKey(AnalyticsReports::kAttributionReportedKey); }
    // Stored preferences can outlive a test, so the attribution flag and the last reported test
    // group are both removed before the base class tears down.
    void TearDown() override {
        platform::PlayerPrefs::DeleteKey(AnalyticsReports::kAttributionReportedKey);
        platform::PlayerPrefs::DeleteKey(TestGroupReporter::kPrefsKey);
        RuntimeTest::TearDown();
    }
    // This body runs before the members are destroyed, so the locator is already empty when the
    // services go.
    ~AnalyticsEventsTest() override {
        platform::NativeMessages::Clear();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }
    // A wrong index throws from at() instead of reading past the queue. The ordered JSON type
    // keeps the fields as they were sent, which the checks on field order need.
    nlohmann::ordered_json Payload(std::size_t i) const {
        return nlohmann::ordered_json::parse(services.tracker->Queue.at(i)->Payload);
    }
    // Members are built in the order of declaration, so this one empties the hub and the locator
    // before the services below register themselves. Placed after them, or moved to the
    // constructor body, the clean-up would wipe those registrations.
    struct Cleared {
        Cleared() {
            MessageHub::Cleanup();
            ServiceLocator::Clear();
        }
    } cleared;
    AnalyticsTestServices services;
};

TEST_F(AnalyticsEventsTest, TrackEventSendsTheCommonFieldsFirstThenTheEventsInDeclarationOrder) {
    MatchEnded event;
    AnalyticsTracker::TrackEvent(*services.tracker, event);
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    const AnalyticsRecord& record = *services.tracker->Queue[0];
    EXPECT_EQ(record.EventName, "match_end");
    EXPECT_EQ(record.Type, 4);
    // Comparing the whole text checks the order as well as the values: the common fields, then
    // Type, then the event's own two.
    EXPECT_EQ(record.Payload,
              R"({"PlayerLevel":0,"ContextText":"fb-7","MetadataVersion":"v42","Reserved":0,"ContextCount":3,)"
              R"("OwnedUnitCount":0,"Type":4,"zeta":"z","alpha":2})");
}

TEST_F(AnalyticsEventsTest, ABattleResultListsItsMembersInOrderWithThePlaceholderForANullText) {
    BattleResultEvent event;
    // The null text is sent as the placeholder, whereas BattleId, which is left as created, is
    // sent as an empty text. The two cases stay distinct in the payload.
    event.TeamId.reset();
    AnalyticsTracker::TrackEvent(*services.tracker, event);
    const auto payload = Payload(0);
    std::vector<std::string> names;
    for (const auto& [name, value] : payload.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "PlayerLevel", "ContextText", "MetadataVersion", "Reserved", "ContextCount",
                         "OwnedUnitCount", "Type", "TeamId", "BattleId", "DeckGuid", "MasterySource",
                         "OpponentId", "FighterId", "FighterKey", "SpentMasteryPoints", "ChapterTierPlusOne",
                         "HpRatio", "Result", "Reserved1", "Reserved2", "DamageDealt", "DamageTaken",
                         "OpponentHp", "MatchValue", "IsOwnedByOther"}));
    EXPECT_EQ(payload["TeamId"], BattleResultEvent::kPlaceholder);
    EXPECT_EQ(payload["BattleId"], "");
    EXPECT_EQ(payload["Type"], 6);
    // An untouched event sends -1 here, not 0, so the default of this field differs from that of
    // Reserved2.
    EXPECT_EQ(payload["ChapterTierPlusOne"], -1);
    EXPECT_EQ(payload["Reserved2"], 0);
}

struct PurchaseCase {
    const char* name;
    std::string productId;
    std::int32_t amount;
};

// Joins the fixture with the parameter interface, which gives the test GetParam() and runs the
// fixture anew for each case.
class AnalyticsPurchaseTest : public AnalyticsEventsTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(AnalyticsPurchaseTest, APurchaseReportsTheAmountOfTheMatchingCurrencyOffer) {
    // Only this offer is a currency definition with an amount, 100. The other is a plain catalogue
    // item whose id merely ends in 500, so its purchase must report 0: the amount comes from the
    // definition and is not read from the id.
    auto pack = std::make_shared<CurrencyItemDef>();
    pack->Init("gems_100", nullptr, "Gems", {}, "", "GM", 100);
    auto other = std::make_shared<CatalogItemDef>();
    other->set_ItemId("gems_500");
    // The plain item is first in the list, so taking the first offer instead of the matching one
    // would fail the "gems_100" case.
    services.api->UserData->StoreItems = std::make_shared<std::vector<StoreItem>>(
        std::vector<StoreItem>{StoreItem(other, PriceTable({})), StoreItem(pack, PriceTable({}))});
    platform::kits::StoreProduct product;
    product.id = GetParam().productId;
    product.metadata.localizedTitle = "Gems";
    product.metadata.isoCurrencyCode = "EUR";
    product.metadata.localizedPrice = 1.99;
    product.transactionId = "T1";
    AnalyticsReports::ReportStorePurchase(product);
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    EXPECT_EQ(services.tracker->Queue[0]->Type, 9);
    const auto payload = Payload(0);
    EXPECT_EQ(payload["ProductId"], GetParam().productId);
    EXPECT_EQ(payload["CurrencyAmount"], GetParam().amount);
    EXPECT_EQ(payload["TransactionId"], "T1");
    // The price is compared as a float with tolerance, because 1.99 has no exact binary form and
    // may have been narrowed on the way.
    EXPECT_FLOAT_EQ(payload["Price"].get<float>(), 1.99f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsPurchaseTest,
                         ::testing::Values(PurchaseCase{"CurrencyOffer", "gems_100", 100},
                                           PurchaseCase{"NotACurrencyOffer", "gems_500", 0},
                                           PurchaseCase{"NoOffer", "unknown", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsEventsTest, ATestGroupIsReportedOncePerInstallationAndNeverTheNoTestText) {
    AnalyticsTestInfo& info = *services.info;
    info.testName = "onboarding";
    // Each pair is a group and the queue size expected after it. The first "B" queues one record
    // and the repeated "B" none, a change to "C" queues the second, and the no-test text adds
    // nothing before or after.
    const std::vector<std::pair<std::string, std::size_t>> steps = {
        {TestGroupReporter::kNoTest, 0}, {"B", 1}, {"B", 1}, {"C", 2}, {TestGroupReporter::kNoTest, 2}};
    for (const auto& [group, queued] : steps) {
        info.testGroup = group;
        TestGroupReporter::ReportIfChanged(info);
        EXPECT_EQ(services.tracker->Queue.size(), queued) << group;
    }
    // Index 1 is the record of the change to "C"; index 0 belongs to "B".
    const auto payload = Payload(1);
    EXPECT_EQ(payload["TestGroup"], "C");
    EXPECT_EQ(payload["TestName"], "onboarding");
    EXPECT_EQ(payload["Marker"], 0);
    EXPECT_EQ(payload["ReservedText"], "");
}

TEST(AnalyticsMetadataVersionTest, TheSecondToLastPartOfTheUrl) {
    // A closing slash leaves an empty last part, so "v42" is the second to last just as it is in
    // front of "index.json". A text without a slash has a single part and throws, which the
    // "ShortMetadataUrl" case below depends on.
    EXPECT_EQ(AnalyticsEvent::MetadataVersionOf("https://meta/data/v42/"), "v42");
    EXPECT_EQ(AnalyticsEvent::MetadataVersionOf("https://meta/data/v42/index.json"), "v42");
    EXPECT_EQ(AnalyticsEvent::MetadataVersionOf("a/"), "a");
    EXPECT_THROW(AnalyticsEvent::MetadataVersionOf("no-slash"), std::invalid_argument);
}

struct GuardCase {
    const char* name;
    // Breaks one thing the report needs, after the fixture has set everything up correctly.
    std::function<void(AnalyticsTestServices&)> spoil;
};

class AnalyticsGuardTest : public AnalyticsEventsTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(AnalyticsGuardTest, AFailingReportWritesOneErrorAndQueuesNothing) {
    GetParam().spoil(services);
    // The capture starts after the damage is done, so the single error counted comes from the
    // report.
    platform::testing::LogCapture logs;
    // A report must not disturb the game: the failure is caught inside, logged once and leaves no
    // half-built record in the queue.
    EXPECT_NO_THROW(AnalyticsReports::ReportAction("open"));
    EXPECT_TRUE(services.tracker->Queue.empty());
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(logs.contains(AnalyticsReports::kReportFailed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsGuardTest,
    ::testing::Values(GuardCase{"TrackerNotStarted", [](AnalyticsTestServices& s) { s.tracker->Context.reset(); }},
                      GuardCase{"ShortMetadataUrl", [](AnalyticsTestServices& s) { s.info->metadataBase = "v1"; }},
                      GuardCase{"NoPlayerData", [](AnalyticsTestServices& s) { s.api->UserData.reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// -- Install attribution. --

nlohmann::json AllEightKeys() {
    // Builds conversion data with the values "v0" to "v7" under the known keys. The status then
    // gets its real text, and one extra key checks that unknown entries are passed over.
    nlohmann::json data = nlohmann::json::object();
    for (std::size_t i = 0; i < AnalyticsReports::kAttributionKeys.size(); ++i)
        data[AnalyticsReports::kAttributionKeys[i]] = "v" + std::to_string(i);
    data[AnalyticsReports::kStatusKey] = "Non-organic";
    data["unknown"] = "ignored";
    return data;
}

TEST_F(AnalyticsEventsTest, TheFirstNonOrganicConversionFillsAllEightTextsOnce) {
    AnalyticsReports::ReportInstallAttributionOnce(AllEightKeys());
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    EXPECT_EQ(services.tracker->Queue[0]->Type, 9);
    const auto payload = Payload(0);
    EXPECT_EQ(payload["Attribution0"], "Non-organic");
    // Index 0 carries the status, so the loop starts at 1 and expects "v1" to "v7" in the order of
    // the key list.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(payload["Attribution" + std::to_string(i)], "v" + std::to_string(i));
    // The flag is stored as the text "True", not as a number, and it is what silences the second
    // call below.
    EXPECT_EQ(platform::PlayerPrefs::GetString(AnalyticsReports::kAttributionReportedKey, ""), "True");

    AnalyticsReports::ReportInstallAttributionOnce(AllEightKeys());
    EXPECT_EQ(services.tracker->Queue.size(), 1u) << "once per installation";
}

TEST_F(AnalyticsEventsTest, AnOrganicInstallationSetsOnlyTheFirstText) {
    nlohmann::json data = AllEightKeys();
    // The other seven keys still hold "v1" to "v7", so the empty texts below show that the report
    // leaves them out for an organic installation.
    data[AnalyticsReports::kStatusKey] = AnalyticsReports::kOrganicStatus;
    AnalyticsReports::ReportInstallAttributionOnce(data);
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    const auto payload = Payload(0);
    EXPECT_EQ(payload["Attribution0"], AnalyticsReports::kOrganicStatus);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(payload["Attribution" + std::to_string(i)], "");
}

TEST_F(AnalyticsEventsTest, ConversionDataWithoutStatusSendsNothingAndKeepsTheFlagFalse) {
    nlohmann::json data = AllEightKeys();
    // Without a status the report fails with one logged error. The flag must not be set in that
    // case, or the complete data sent afterwards would be refused as already reported.
    data.erase(AnalyticsReports::kStatusKey);
    platform::testing::LogCapture logs;
    EXPECT_NO_THROW(AnalyticsReports::ReportInstallAttributionOnce(data));
    EXPECT_TRUE(services.tracker->Queue.empty());
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    // Passes when the key is absent and also when it holds some other text; only a stored "True"
    // is a failure.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(AnalyticsReports::kAttributionReportedKey) &&
                 platform::PlayerPrefs::GetString(AnalyticsReports::kAttributionReportedKey, "") == "True");
    AnalyticsReports::ReportInstallAttributionOnce(AllEightKeys());
    EXPECT_EQ(services.tracker->Queue.size(), 1u) << "the next conversion data tries again";
}

struct KitCase {
    const char* name;
    bool debug;
};

// Registers the starter's type and makes the recording kit the current one. The kit is a member
// held by pointer, so the destructor resets the current kit before that member is destroyed.
class AttributionStarterTest : public AnalyticsEventsTest, public ::testing::WithParamInterface<KitCase> {
protected:
    AttributionStarterTest() {
        AttributionStarter::RegisterType(platform::TypeRegistry::instance());
        platform::kits::AttributionKit::SetCurrent(&kit);
    }
    ~AttributionStarterTest() override { platform::kits::AttributionKit::SetCurrent(nullptr); }
    platform::kits::RecordingAttributionKit kit;
};

TEST_P(AttributionStarterTest, TheKitCallsComeInOrderWithTheDebugFlagFromTheSetting) {
    const platform::Ref<AttributionStarter> starter =
        platform::GameObject::Create("Startup")->AddComponent<AttributionStarter>();
    // The fields are filled after the component is added but before the first frame. The calls
    // checked below carry these values, so the starter must read them when the frame runs.
    starter->KitDebug = GetParam().debug;
    starter->DevKey = "secret-dev-key";
    starter->AppId = "id123";
    platform::testing::LogCapture logs;
    tick(1);
    const std::string flag = GetParam().debug ? "true" : "false";
    // The list is compared as a whole, so the order and the repeated debug and delegate calls are
    // all part of the check. The recording kit notes the key only as "set", and the next check
    // makes sure that its text is not logged either.
    EXPECT_EQ(kit.Calls(), (std::vector<std::string>{"setIsDebug:" + flag, "setAppsFlyerDevKey:set",
                                                     "setAppleAppID:id123", "setIsDebug:" + flag, "setDelegate:",
                                                     "trackAppLaunch", "setDelegate:"}));
    EXPECT_FALSE(logs.contains("secret-dev-key"));
    ASSERT_TRUE(platform::GameObject::Find(platform::kits::AttributionKit::kCallbackObject));

    // The kit's answers arrive by name on the callback object.
    kit.Answer(platform::kits::AttributionKit::kConversionDataError, "timeout");
    kit.Answer(platform::kits::AttributionKit::kAppOpenAttributionFailure, "x");
    kit.Answer(platform::kits::AttributionKit::kConversionData, "not json {");
    kit.Answer(platform::kits::AttributionKit::kConversionData, AllEightKeys().dump());
    // The answers are handled in frames, so their effects are checked only after these ticks.
    tick(2);
    EXPECT_TRUE(logs.contains(AttributionCallbacks::kConversionError));
    EXPECT_TRUE(logs.contains(AttributionCallbacks::kNotAnObject));
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    EXPECT_EQ(services.tracker->Queue[0]->EventName, AnalyticsReports::kInstallAttributionEvent);
}

INSTANTIATE_TEST_SUITE_P(Builds, AttributionStarterTest,
                         ::testing::Values(KitCase{"Release", false}, KitCase{"Development", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
