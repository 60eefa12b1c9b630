// Inventory items from server item instances, the item index and the item factory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/card_item.h"
#include "game/data/catalog_item_definition.h"
#include "game/backend/consumable_item.h"
#include "game/data/counted_items.h"
#include "game/backend/duration_item.h"
#include "game/data/gear_item.h"
#include "game/data/inventory_index.h"
#include "game/backend/inventory_item_factory.h"
#include "game/data/timed_activity.h"
#include "game/data/unit_item.h"
#include "game/data/master_data_store.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/catalog_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::backend::ItemInstance;
using platform::testing::LogCapture;
namespace contract = platform::backend::title_contract;

// Builds the smallest instance that can be made into an item of any class in these tests. The
// purchase date is filled in because timed activities refuse to be created without one; uses and
// custom data stay unset.
ItemInstance Server(std::string instanceId, std::string itemId, std::string itemClass) {
    ItemInstance item;
    item.ItemInstanceId = std::move(instanceId);
    item.ItemId = std::move(itemId);
    item.ItemClass = std::move(itemClass);
    item.PurchaseDate = 1'700'000'000'000;
    return item;
}

// Gives each test a factory that knows the fixture catalog. The master data store is a
// process-wide singleton, so it is reset on both sides of a test; otherwise a table entry set by
// one test would change the slots seen by another.
class InventoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MasterDataStore::ResetInstance();
        factory.SetContext(FixtureCatalog());
    }
    void TearDown() override { MasterDataStore::ResetInstance(); }

    // Creates the item through the factory and leaves it outside any index; the caller adds it
    // where needed.
    std::shared_ptr<InventoryItem> Make(std::string instanceId, std::string itemId, std::string itemClass) {
        return factory.Create(Server(std::move(instanceId), std::move(itemId), std::move(itemClass)));
    }

    InventoryItemFactory factory;
};

// Every class of the item-class table builds its item class from the fixture's item of that class.
TEST_F(InventoryFixture, EachClassBuildsItsItemClass) {
    // Driven by the table itself, so a class added there is tested too and needs an item of that
    // class in the fixture catalog. If several items share a class, the last one is used.
    for (const auto& entry : contract::item_class::kTable) {
        SCOPED_TRACE(entry.itemClass);
        std::string itemId;
        for (const auto& item : FixtureCatalogItems()) {
            if (item.ItemClass == entry.itemClass) itemId = item.ItemId;
        }
        const auto item = Make("i", itemId, entry.itemClass);
        EXPECT_EQ(RuntimeTypeNameKey(*item), entry.itemKind);
        EXPECT_EQ(item->get_ItemId(), itemId);
    }
    // A class with no item class of its own yields a plain InventoryItem instead of failing.
    const auto odd = Make("o", "trinket_odd", "Trinket");
    // Through a reference typeid gives the object's real class, so a derived class would not pass
    // as InventoryItem.
    const InventoryItem& made = *odd;
    EXPECT_EQ(typeid(made), typeid(InventoryItem));
}

// The ids are strings and unique just within their kind: the fighter and the gloves both have "1",
// the guard card and the boost both "2".
TEST_F(InventoryFixture, MetadataIdsAndDurationsComeFromTheDefinitions) {
    EXPECT_EQ(std::dynamic_pointer_cast<CardItem>(Make("c", "card_guard", "Card"))->MetadataId, "2");
    EXPECT_EQ(std::dynamic_pointer_cast<UnitItem>(Make("u", "fighter_kaito", "Fighter"))->MetadataId, "1");
    EXPECT_EQ(std::dynamic_pointer_cast<GearItem>(Make("g", "eq.gloves", "Gear"))->MetadataId, "1");
    const auto boost = std::dynamic_pointer_cast<DurationItem>(Make("b", "boost_xp", "Boost"));
    EXPECT_EQ(boost->MetadataId, "2");
    EXPECT_EQ(boost->DurationMinutes, 30);
}

TEST_F(InventoryFixture, RemainingUsesDefaultToOneAndCustomDataIsTheItemsOwnCopy) {
    ItemInstance server = Server("c", "card_jab", "Card");
    const auto card = std::dynamic_pointer_cast<CardItem>(factory.Create(server));
    // The server left the number of uses unset, which counts as one use and not as none.
    EXPECT_EQ(card->RemainingUses, 1);
    EXPECT_TRUE(card->get_CustomData().empty());

    server.RemainingUses = 4;
    server.CustomData = std::map<std::string, std::string>{{"seen", "no"}};
    // Update writes into the existing object, so whoever holds the card sees the four uses.
    factory.Update(*card, server);
    EXPECT_EQ(card->RemainingUses, 4);
    EXPECT_EQ(card->get_CustomData().at("seen"), "no");
    // Changes the server record after the update. The card still says "no", which proves that it
    // copied the map and does not share it.
    server.CustomData->at("seen") = "yes";
    EXPECT_EQ(card->get_CustomData().at("seen"), "no");
}

TEST_F(InventoryFixture, UnknownIdsAndDefinitionsOfAnotherKindFailTheCreation) {
    EXPECT_THROW(Make("x", "no_such_item", "Card"), std::out_of_range);
    EXPECT_THROW(Make("x", "fighter_kaito", "Card"),
                 std::out_of_range);  // a fighter's definition is no card's
}

TEST_F(InventoryFixture, ATimedActivityWithoutPurchaseTimeFails) {
    ItemInstance server = Server("t", "chest_starter", "Chest");
    // Server fills the date in, so it has to be taken out again to reach the failure.
    server.PurchaseDate.reset();
    EXPECT_THROW(factory.Create(server), std::invalid_argument);
}

TEST_F(InventoryFixture, SetContextWithoutACatalogLogsAndKeepsTheOldOne) {
    const auto before = factory.Context();
    LogCapture log;
    // A null catalog is reported in the log and does not throw; the factory goes on working with
    // the catalog it had.
    factory.SetContext(nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_EQ(factory.Context(), before);
    // A fresh factory has no earlier catalog to fall back on, so creating an item throws.
    EXPECT_THROW(InventoryItemFactory().Create(Server("c", "card_jab", "Card")), std::logic_error);
}

TEST_F(InventoryFixture, AConsumableWithoutATableEntryHasSlotOneAndOneLogLine) {
    // Capturing starts before the item is made, because the log line is written during creation.
    LogCapture log;
    const auto potion = std::dynamic_pointer_cast<ConsumableItem>(Make("p", "potion_health", "Consumable"));
    EXPECT_EQ(potion->SlotId, 1);
    EXPECT_EQ(log.count(LogType::Log), 1u);
    EXPECT_TRUE(log.contains("potion_health"));
}

TEST_F(InventoryFixture, AConsumableTakesItsSlotFromTheTablesTypeCode) {
    auto entry = std::make_shared<CatalogItemDefinition>("potion_health");
    entry->TypeCode = "7";
    // The store keeps the shared pointer, so the later change to entry is seen by the next
    // creation without another Set.
    MasterDataStore::Instance().CatalogItems.Set("potion_health", entry);
    EXPECT_EQ(std::dynamic_pointer_cast<ConsumableItem>(Make("p", "potion_health", "Consumable"))->SlotId, 7);
    // The type code is text that has to parse as a number: "7" gives slot 7, while "seven" makes
    // the creation fail instead of falling back to slot 1.
    entry->TypeCode = "seven";
    EXPECT_THROW(Make("q", "potion_health", "Consumable"), std::invalid_argument);
}

// The item id and type are read through the definition, so an item that has just an instance id
// throws on both.
TEST_F(InventoryFixture, AnItemWithoutADefinitionFailsOnItsViews) {
    const InventoryItem item("lonely");
    EXPECT_THROW((void)item.get_ItemId(), std::logic_error);
    EXPECT_THROW((void)item.get_ItemType(), std::logic_error);
}

// An index with two cards of the same id, placed first and last, so that insertion order and
// lookup by id or class can be told apart from mere luck.
class InventoryIndexFixture : public InventoryFixture {
protected:
    void SetUp() override {
        // Has to run first: Make needs the factory's catalog.
        InventoryFixture::SetUp();
        first = Make("c1", "card_jab", "Card");
        gear = Make("g1", "eq.gloves", "Gear");
        boost = Make("b1", "boost_xp", "Boost");
        second = Make("c2", "card_jab", "Card");
        for (const auto& item : {first, gear, boost, second}) index.Add(item);
    }

    InventoryIndex index;
    std::shared_ptr<InventoryItem> first, gear, boost, second;
};

TEST_F(InventoryIndexFixture, ItemsOfOneIdComeInInsertionOrderAndClassesAreExact) {
    const auto cards = index.GetItemsById<CardItem>("card_jab");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], first);
    EXPECT_EQ(cards[1], second);
    EXPECT_EQ(index.GetItemsOfType<DurationItem>().size(), 1u);
    const auto gears = index.GetItemsOfType<GearItem>();
    ASSERT_EQ(gears.size(), 1u);
    EXPECT_EQ(gears[0], gear);
    EXPECT_EQ(index.Count(), 4u);
    EXPECT_TRUE(index.Contains("b1"));
}

TEST_F(InventoryIndexFixture, AnUnknownIdGivesANewEmptyListEachTime) {
    auto a = index.GetItemsById<CardItem>("nothing");
    // The caller owns the returned list; adding to it must leave nothing behind in the index under
    // that id.
    a.push_back(std::dynamic_pointer_cast<CardItem>(first));
    EXPECT_TRUE(index.GetItemsById<CardItem>("nothing").empty());
}

TEST_F(InventoryIndexFixture, DuplicateAndUnknownIdsFailWithTheirTexts) {
    try {
        // The instance id alone decides: "c1" is taken, although this card has another item id.
        index.Add(Make("c1", "card_guard", "Card"));
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), std::string(InventoryIndex::kDuplicateId) + "c1");
    }
    try {
        index.Get("zz");
        FAIL() << "found";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), std::string(InventoryIndex::kMissingId) + "zz");
    }
    // Neither the refused Add nor the failed Get changed the number of items.
    EXPECT_EQ(index.Count(), 4u);
}

TEST_F(InventoryIndexFixture, RemoveWhereForAllEmptiesTheIndexAndKeepsTheLists) {
    index.RemoveWhere([&](const std::string& id) {
        EXPECT_TRUE(index.Contains(id) || !index.Contains(id));  // the predicate may read the index
        return true;
    });
    EXPECT_EQ(index.Count(), 0u);
    EXPECT_FALSE(index.Contains("c1"));
    EXPECT_TRUE(index.GetItemsById<CardItem>("card_jab").empty());
    // The lists remain, though empty, so the presence of a list does not mean that there are items
    // in it.
    EXPECT_TRUE(index.HasIdList("card_jab"));
    EXPECT_TRUE(index.HasClassList(TypeNameKey<DurationItem>()));
    // The emptied index can be filled again, even with an item it held before.
    index.Add(first);
    EXPECT_EQ(index.GetItemsOfType<CardItem>().size(), 1u);
}

TEST_F(InventoryIndexFixture, RemoveTakesOneItemFromAllStructures) {
    index.Remove("c1");
    // Removing an id that is not there does nothing and does not throw.
    index.Remove("never");
    EXPECT_EQ(index.Count(), 3u);
    // Both the list by id and the list by class must lose the card, otherwise the removed item
    // could still be found through one of them.
    EXPECT_EQ(index.GetItemsById<CardItem>("card_jab"),
              (std::vector<std::shared_ptr<CardItem>>{std::dynamic_pointer_cast<CardItem>(second)}));
    EXPECT_EQ(index.GetItemsOfType<CardItem>().size(), 1u);
}

TEST_F(InventoryIndexFixture, TakeAllReturnsTheItemsAndEmptiesTheIndex) {
    index.Remove("b1");
    const auto taken = index.TakeAll();
    // The items left after the removal keep their insertion order: first, gear, second.
    EXPECT_EQ(taken, (InventoryIndex::Items{first, gear, second}));
    EXPECT_EQ(index.Count(), 0u);
    EXPECT_TRUE(index.GetItemsOfType<CardItem>().empty());
}

TEST_F(InventoryIndexFixture, AnItemOfAnotherClassUnderAnIdIsRefusedAndChangesNothing) {
    const auto stranger = std::make_shared<CountedItemA>();
    // Shares the first card's definition and therefore its item id, whose list already holds
    // cards.
    stranger->Init("s1", 1, {}, first->Definition);
    EXPECT_THROW(index.Add(stranger), std::invalid_argument);
    // The refusal comes before any structure is touched: the stranger is found neither by instance
    // id nor by class.
    EXPECT_FALSE(index.Contains("s1"));
    EXPECT_TRUE(index.GetItemsOfType<CountedItemA>().empty());
}

}  // namespace
