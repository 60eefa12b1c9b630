/*
 * Checks three kinds of lookup: catalog definitions by class, inventory items by class, item id or
 * instance id, and API handlers by type name. Small local subclasses stand for the classes being
 * looked up, so the results depend on the C++ type and not on real game data. The catalog and the
 * index are built afresh in their tests, while the handler cache is static and has to be cleared
 * around each handler test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "game/backend/analytics_tracker.h"
#include "game/backend/api_handler.h"
#include "game/data/inventory_index.h"
#include "game/backend/playfab/item_catalog.h"
#include "tests/game/backend/fixed_account_service.h"

namespace {

struct CardDefinition : CatalogItemDef {
    CardDefinition(std::string id, int power) : Power(power) { ItemId = std::move(id); }
    int Power;
};
struct ChestDefinition : CatalogItemDef {
    explicit ChestDefinition(std::string id) { ItemId = std::move(id); }
};

// Both strong (9) and stronger (12) pass the test for more than 5; strong is returned because it
// comes earlier in the catalog.
TEST(ItemCatalogTest, FindWalksTheExactClassInCatalogOrder) {
    const auto weak = std::make_shared<CardDefinition>("card.weak", 1);
    const auto strong = std::make_shared<CardDefinition>("card.strong", 9);
    const auto stronger = std::make_shared<CardDefinition>("card.stronger", 12);
    const ItemCatalog catalog({weak, std::make_shared<ChestDefinition>("chest"), strong, stronger});
    EXPECT_EQ(catalog.Find<CardDefinition>([](const CardDefinition& c) { return c.Power > 5; }), strong);
    EXPECT_EQ(catalog.GetDefinition<CardDefinition>("card.weak"), weak);
    // Grouped by exact class: the base class has no definitions of its own.
    EXPECT_THROW(catalog.Find<CatalogItemDef>([](const auto&) { return true; }), std::out_of_range);
    EXPECT_THROW(catalog.Find<CardDefinition>([](const auto&) { return false; }), std::out_of_range);
    // The id chest exists, but under another class, so it is treated like an unknown id and throws
    // instead of returning null.
    EXPECT_THROW(catalog.GetDefinition<CardDefinition>("chest"), std::out_of_range);
    EXPECT_THROW(catalog.GetDefinition<CardDefinition>("missing"), std::out_of_range);
    EXPECT_THROW(ItemCatalog({weak, weak}), std::invalid_argument);
}

struct CardItem : InventoryItem {
    // The order is the reverse of the base constructor's: CardItem("card", "1") has item id card
    // and instance id 1.
    CardItem(std::string itemId, std::string instanceId)
        : InventoryItem(std::move(instanceId), Def(itemId)) {}
    // Makes a new definition object per item, so two cards with the same id do not share one.
    // Finding both by id therefore depends on the text of the id, not on the definition's address.
    static std::shared_ptr<const CatalogItemDef> Def(const std::string& id) {
        auto def = std::make_shared<CatalogItemDef>();
        def->ItemId = id;
        return def;
    }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<CardItem>>();
    }
};
// Does not override NewList, unlike CardItem, and is still expected to be found by its own type.
struct ChestItem : InventoryItem {
    ChestItem(std::string itemId, std::string instanceId)
        : InventoryItem(std::move(instanceId), CardItem::Def(itemId)) {}
};

TEST(InventoryIndexTest, LookupsWithoutItemsAreEmptyListsAndItemsComeByIdAndClass) {
    InventoryIndex index;
    EXPECT_TRUE(index.GetItemsOfType<CardItem>().empty());
    EXPECT_TRUE(index.GetItemsById<CardItem>("card").empty());

    const auto a = std::make_shared<CardItem>("card", "1");
    const auto b = std::make_shared<CardItem>("card", "2");
    index.Add(a);
    index.Add(std::make_shared<ChestItem>("chest", "3"));
    index.Add(b);
    EXPECT_EQ(index.GetItemsOfType<CardItem>(), (std::vector<std::shared_ptr<CardItem>>{a, b}));
    EXPECT_EQ(index.GetItemsById<CardItem>("card").size(), 2u);
    EXPECT_EQ(index.GetItemsOfType<ChestItem>().size(), 1u);
    EXPECT_EQ(index.Get("2"), b);
    // Instance ids are unique across classes: 1 already belongs to a card, so a chest cannot take
    // it.
    EXPECT_THROW(index.Add(std::make_shared<ChestItem>("chest", "1")), std::invalid_argument);
    EXPECT_THROW(index.Get("9"), std::out_of_range);
}

struct BaseHandler : ApiHandler {};
struct LoginHandler : BaseHandler {};
struct FallbackHandler : BaseHandler {};
struct OtherHandler : ApiHandler {};

// The cache outlives a single test, so it is cleared on both sides. FallbackHandler is not
// registered; the lookups reach it only as a template argument.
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

// The fallback is stored under its own type name and not under the name that was asked for. Two
// different unknown names therefore share one object, and asking by the fallback's name returns it
// too.
TEST_F(ApiHandlerTest, AnUnresolvedNameCreatesTheFallbackOnceUnderTheFallbacksName) {
    const auto a = ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>("NoSuchHandler");
    const auto b = ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>("AnotherMissingHandler");
    EXPECT_NE(std::dynamic_pointer_cast<FallbackHandler>(a), nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ((ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>(TypeNameKey<FallbackHandler>())), a);
}

// OtherHandler is registered but does not derive from BaseHandler, so the cast to the requested
// base fails. Asking for the same name with the matching type afterwards still works.
TEST_F(ApiHandlerTest, AHandlerOfAnotherTypeIsABadCastAndNotCached) {
    EXPECT_THROW((ApiHandler::GetOrCreate<BaseHandler, FallbackHandler>(TypeNameKey<OtherHandler>())),
                 std::bad_cast);
    const auto other = ApiHandler::GetOrCreate<OtherHandler, OtherHandler>(TypeNameKey<OtherHandler>());
    EXPECT_NE(other, nullptr);
}

}  // namespace
