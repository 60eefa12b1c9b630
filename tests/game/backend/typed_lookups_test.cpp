#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "game/backend/analytics_tracker.h"
#include "game/backend/api_handler.h"
#include "game/backend/catalog_index.h"
#include "game/backend/inventory_index.h"
#include "tests/game/backend/fixed_account_service.h"

namespace {

struct CardDefinition : CatalogItemDefinition {
    CardDefinition(std::string id, int power) : CatalogItemDefinition(std::move(id)), Power(power) {}
    int Power;
};
struct ChestDefinition : CatalogItemDefinition {
    using CatalogItemDefinition::CatalogItemDefinition;
};

TEST(CatalogIndexTest, FindWalksTheExactClassInCatalogOrder) {
    const auto weak = std::make_shared<CardDefinition>("card.weak", 1);
    const auto strong = std::make_shared<CardDefinition>("card.strong", 9);
    const auto stronger = std::make_shared<CardDefinition>("card.stronger", 12);
    const CatalogIndex index({weak, std::make_shared<ChestDefinition>("chest"), strong, stronger});
    EXPECT_EQ(index.Find<CardDefinition>([](const CardDefinition& c) { return c.Power > 5; }), strong);
    EXPECT_EQ(index.Get<CardDefinition>("card.weak"), weak);
    // Grouped by exact class: the base class has no definitions of its own.
    EXPECT_THROW(index.Find<CatalogItemDefinition>([](const auto&) { return true; }), std::runtime_error);
    EXPECT_THROW(index.Find<CardDefinition>([](const auto&) { return false; }), std::runtime_error);
    EXPECT_THROW(index.Get<CardDefinition>("chest"), std::runtime_error);
    EXPECT_THROW(index.Get<CardDefinition>("missing"), std::runtime_error);
    EXPECT_THROW(CatalogIndex({weak, weak}), std::invalid_argument);
}

struct CardItem : InventoryItem {
    using InventoryItem::InventoryItem;
};
struct ChestItem : InventoryItem {
    using InventoryItem::InventoryItem;
};

TEST(InventoryIndexTest, LookupsWithoutItemsAreEmptyListsAndItemsComeByIdAndClass) {
    InventoryIndex index;
    EXPECT_TRUE(index.GetItemsOfType<std::vector<std::shared_ptr<CardItem>>>().empty());
    EXPECT_TRUE(index.GetItemsById<std::vector<std::shared_ptr<CardItem>>>("card").empty());

    const auto a = std::make_shared<CardItem>("card", "1");
    const auto b = std::make_shared<CardItem>("card", "2");
    index.Add(a);
    index.Add(std::make_shared<ChestItem>("chest", "3"));
    index.Add(b);
    EXPECT_EQ(index.GetItemsOfType<std::vector<std::shared_ptr<CardItem>>>(),
              (std::vector<std::shared_ptr<CardItem>>{a, b}));
    EXPECT_EQ(index.GetItemsById<std::vector<std::shared_ptr<CardItem>>>("card").size(), 2u);
    EXPECT_EQ(index.GetItemsOfType<std::vector<std::shared_ptr<ChestItem>>>().size(), 1u);
    EXPECT_EQ(index.GetByInstanceId("2"), b);
    EXPECT_THROW(index.Add(std::make_shared<ChestItem>("chest", "1")), std::invalid_argument);
    EXPECT_THROW(index.GetByInstanceId("9"), std::out_of_range);
}

struct BaseHandler : ApiHandler {};
struct LoginHandler : BaseHandler {};
struct FallbackHandler : BaseHandler {};
struct OtherHandler : ApiHandler {};

class ApiHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApiHandler::ClearCache();
        ApiHandler::RegisterType<LoginHandler>();
        ApiHandler::RegisterType<OtherHandler>();
    }
    void TearDown() override { ApiHandler::ClearCache(); }
};

TEST_F(ApiHandlerTest, OneNameGivesOneObject) {
    const auto first = ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>(TypeNameKey<LoginHandler>());
    EXPECT_NE(std::dynamic_pointer_cast<LoginHandler>(first), nullptr);
    EXPECT_EQ((ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>(TypeNameKey<LoginHandler>())), first);
}

TEST_F(ApiHandlerTest, AnUnresolvedNameCreatesTheFallbackOnceUnderTheFallbacksName) {
    const auto a = ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>("NoSuchHandler");
    const auto b = ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>("AnotherMissingHandler");
    EXPECT_NE(std::dynamic_pointer_cast<FallbackHandler>(a), nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ((ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>(TypeNameKey<FallbackHandler>())), a);
}

TEST_F(ApiHandlerTest, AHandlerOfAnotherTypeIsABadCastAndNotCached) {
    EXPECT_THROW((ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>(TypeNameKey<OtherHandler>())),
                 std::bad_cast);
    const auto other = ApiHandler::GetOrCreate<OtherHandler, OtherHandler>(TypeNameKey<OtherHandler>());
    EXPECT_NE(other, nullptr);
}

class MatchEnded : public AnalyticsEvent {
public:
    MatchEnded() { type = 4; }
    std::string GetName() const override { return "match_end"; }
    std::string zeta = "z";
    int alpha = 2;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["zeta"] = zeta;
        json["alpha"] = alpha;
    }
};

TEST(AnalyticsTrackerTest, TrackEventFillsTheCommonFieldsAndKeepsFieldOrder) {
    ServiceLocator::Clear();
    ServiceLocator::Register(std::make_shared<FixedAccountService>("P7"));
    AnalyticsTracker tracker;
    MatchEnded event;
    AnalyticsTracker::TrackEvent(tracker, event);
    AnalyticsTracker::TrackEvent(tracker, event);
    ServiceLocator::Clear();
    ASSERT_EQ(tracker.pending().size(), 2u);
    const AnalyticsTracker::Record& record = tracker.pending().front();
    EXPECT_EQ(record.name, "match_end");
    EXPECT_EQ(record.type, 4);
    EXPECT_EQ(record.json, R"({"playerId":"P7","type":4,"zeta":"z","alpha":2})");
    EXPECT_EQ(tracker.pending().back().sequence, 2);
}

}  // namespace
