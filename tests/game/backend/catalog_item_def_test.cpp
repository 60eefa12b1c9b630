// Catalog definitions from the title catalog: kinds by item class, contents, the catalog's lookups, the
// custom data and the granted-item entries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

#include "game/backend/playfab/bundle_contents.h"
#include "game/data/bundle_item_def.h"
#include "game/data/catalog_data_error.h"
#include "game/data/chest_item_def.h"
#include "game/data/currency_item_def.h"
#include "game/data/granted_item_entry.h"
#include "game/data/metadata_item_def.h"
#include "game/backend/playfab/plain_item_defs.h"
#include "game/data/timed_item_def.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/catalog_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::backend::CatalogItem;
using platform::backend::CatalogItemContents;
using platform::testing::LogCapture;
namespace contract = platform::backend::title_contract;

// Takes a reference to the base, so the name is that of the object's actual class.
std::string KindOf(const CatalogItemDef& definition) {
    return RuntimeTypeNameKey(definition);
}

// Every class of the item-class table has its fixture item, which gets the table's code and kind.
TEST(CatalogItemFactoryTest, EachClassOfTheFixtureGivesItsTypeAndKind) {
    const auto catalog = FixtureCatalog();
    for (const auto& entry : contract::item_class::kTable) {
        SCOPED_TRACE(entry.itemClass);
        const CatalogItemDef* found = nullptr;
        for (const auto& definition : catalog->get_Items()) {
            // The definition does not carry the item class, so it is looked up by id in the raw
            // items. If several items share a class, the last one is checked.
            if (FixtureItem(definition->ItemId).ItemClass == entry.itemClass) found = definition.get();
        }
        ASSERT_NE(found, nullptr) << "no fixture item of the class";
        EXPECT_EQ(static_cast<int>(found->Type), entry.typeCode);
        EXPECT_EQ(KindOf(*found), entry.definitionKind);
    }
}

struct UnknownClassCase {
    const char* itemClass;
};
class UnknownClassTest : public ::testing::TestWithParam<UnknownClassCase> {};

// Class names are matched with their case: Card is known, while card and CARD are as unknown as
// Trinket or an empty text. Such an item still loads, with type None.
TEST_P(UnknownClassTest, IsTypeZeroAndAPlainDefinition) {
    CatalogItem item;
    item.ItemId = "odd";
    item.ItemClass = GetParam().itemClass;
    const auto definition = CatalogItemFactory().Create(item);
    EXPECT_EQ(definition->Type, ItemType::None);
    const CatalogItemDef& made = *definition;
    // typeid gives the actual class here, so a definition of a derived kind would not pass.
    EXPECT_EQ(typeid(made), typeid(CatalogItemDef));
}
INSTANTIATE_TEST_SUITE_P(Classes, UnknownClassTest,
                         ::testing::Values(UnknownClassCase{"Trinket"}, UnknownClassCase{"card"},
                                           UnknownClassCase{"CARD"}, UnknownClassCase{""}));

TEST(ItemTypeTest, NullClassIsZero) {
    // The cast makes the null a string pointer, which stands for an item without a class and must
    // not be read.
    EXPECT_EQ(ParseItemType(static_cast<const std::string*>(nullptr)), ItemType::None);
}

// The starter bundle gives four entries: 100 SC, then card_jab, then the tables cards_common with
// count 2 and cards_rare with count 1. A table listed again raises the count of its entry and does
// not add another one.
TEST(BundleContentsTest, CurrenciesThenItemsThenOneEntryPerTableInFirstListingOrder) {
    const auto definition = CatalogItemFactory().Create(FixtureItem("bundle_starter"));
    // A cast to a reference throws if the factory made another kind, so no null check is needed.
    // The bundle refers into definition, which therefore stays in a named variable.
    const auto& bundle = dynamic_cast<const BundleItemDef&>(*definition);
    ASSERT_TRUE(bundle.Contents);
    const auto& entries = *bundle.Contents;
    ASSERT_EQ(entries.size(), 4u);
    const auto* currency = dynamic_cast<const BundleCurrencyEntry*>(entries[0].get());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->CurrencyCode(), "SC");
    EXPECT_EQ(currency->Amount, 100);
    const auto* item = dynamic_cast<const BundleItemEntry*>(entries[1].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId(), "card_jab");
    const auto* first = dynamic_cast<const BundleResultTableEntry*>(entries[2].get());
    const auto* second = dynamic_cast<const BundleResultTableEntry*>(entries[3].get());
    // Both casts give null for another entry kind, so they are checked before the table ids are
    // read.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->TableId(), "cards_common");
    EXPECT_EQ(first->Count, 2);
    EXPECT_EQ(second->TableId(), "cards_rare");
    EXPECT_EQ(second->Count, 1);
}

// Both entries must be items; a currency or result table entry would make the cast null.
TEST(BundleContentsTest, ACatalogEntryKindTakesOnlyTheContainersItems) {
    const auto definition = CatalogItemFactory().Create(FixtureItem("entry_cards"));
    const auto& entries = *dynamic_cast<const CatalogEntryItemDef&>(*definition).Contents;
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) EXPECT_NE(dynamic_cast<const BundleItemEntry*>(entry.get()), nullptr);
}

// Contents stays unset and does not become an empty list, and EntryCount has to cope with that by
// giving 0.
TEST(BundleContentsTest, NullListsAddNothingAndTheListStaysAbsent) {
    BundleItemDef definition;
    BundleContents::Build(definition, nullptr, nullptr, nullptr);
    EXPECT_FALSE(definition.Contents);
    EXPECT_EQ(definition.EntryCount(), 0u);
}

struct CurrencyCase {
    std::map<std::string, int> amounts;
    std::string code;
    int amount;
};
class CurrencyPackTest : public ::testing::TestWithParam<CurrencyCase> {};

// The map is sorted by code, so the last pair is the one with the greatest code and not the one
// written last. With HC 10 and SC 70 the pack holds SC 70; with no pairs the code is empty and the
// amount 0.
TEST_P(CurrencyPackTest, KeepsTheLastPair) {
    // This is a copy, so changing its amounts leaves the shared fixture list as it was for the
    // other tests.
    CatalogItem item = FixtureItem("gems.small");
    item.Bundle->VirtualCurrencyAmounts = GetParam().amounts;
    const auto definition = CatalogItemFactory().Create(item);
    const auto& pack = dynamic_cast<const CurrencyItemDef&>(*definition);
    EXPECT_EQ(pack.CurrencyCode, GetParam().code);
    EXPECT_EQ(pack.Amount, GetParam().amount);
}
INSTANTIATE_TEST_SUITE_P(Pairs, CurrencyPackTest,
                         ::testing::Values(CurrencyCase{{{"HC", 10}, {"SC", 70}}, "SC", 70},
                                           CurrencyCase{{}, "", 0}, CurrencyCase{{{"HC", 10}}, "HC", 10}));

// A kind that needs contents refuses an item without them, naming the item.
class MissingContentsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingContentsTest, IsRefusedNamingTheItem) {
    CatalogItem item = FixtureItem(GetParam());
    // Both sources are removed because the kinds differ in where they take their contents from; a
    // kind left with its own source would be accepted.
    item.Bundle.reset();
    item.Container.reset();
    try {
        CatalogItemFactory().Create(item);
        // Reached only when Create returns without throwing. An exception of another type is not
        // caught here and fails the test too.
        FAIL() << "accepted";
    } catch (const CatalogDataError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam()), std::string::npos) << e.what();
    }
}
INSTANTIATE_TEST_SUITE_P(Kinds, MissingContentsTest,
                         ::testing::Values("bundle_starter", "gems.small", "crate_cards", "chest_starter",
                                           "entry_cards", "offer_starter", "prefab_deck", "crate_mixed"));

// prefab_deck is of a kind derived from BundleItemDef, so GetDefinition accepts it under the base
// type. Find passes over it, even with a condition that names it, and ends in out_of_range as if
// nothing matched.
TEST(ItemCatalogTest, GetDefinitionTakesDerivedKindsAndFindOnlyTheExactClass) {
    const auto catalog = FixtureCatalog();
    EXPECT_NE(catalog->GetDefinition<BundleItemDef>("prefab_deck"), nullptr);
    const auto bundle = catalog->Find<BundleItemDef>([](const BundleItemDef&) { return true; });
    EXPECT_EQ(bundle->ItemId, "bundle_starter");
    EXPECT_THROW(
        catalog->Find<BundleItemDef>([](const BundleItemDef& d) { return d.ItemId == "prefab_deck"; }),
        std::out_of_range);
    EXPECT_EQ(catalog->get_Items().size(), FixtureCatalogItems().size());
}

TEST(ItemCatalogTest, FailedLookupsNameTheIdAndType) {
    const auto catalog = FixtureCatalog();
    // Runs a lookup and returns the text of its error. A lookup that succeeds gives a fixed text
    // without the id or type, so the checks below fail and print it.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string unknown = message([&] { catalog->GetDefinition<CardItemDef>("nope"); });
    EXPECT_NE(unknown.find("nope"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("CardItemDef"), std::string::npos) << unknown;
    // This id exists but belongs to another kind, and the error must name it just as it does for
    // an unknown id.
    const std::string wrongKind = message([&] { catalog->GetDefinition<CardItemDef>("fighter_kaito"); });
    EXPECT_NE(wrongKind.find("fighter_kaito"), std::string::npos) << wrongKind;
    // The condition turns down every definition, so there is no id to name and the type alone has
    // to be in the text.
    const std::string none = message([&] { catalog->Find<TimedItemDef>([](const auto&) { return false; }); });
    EXPECT_NE(none.find("TimedItemDef"), std::string::npos) << none;
}

// SetItems must find the repeated id before it gives up the old contents. Comparing the pointers
// shows that the catalog still holds the very same card, and the size shows that nothing else was
// lost.
TEST(ItemCatalogTest, ADuplicateIdFailsAndKeepsTheCatalog) {
    ItemCatalog catalog = *FixtureCatalog();
    const auto card = catalog.GetDefinition<CardItemDef>("card_jab");
    EXPECT_THROW(catalog.SetItems({card, card}), std::invalid_argument);
    EXPECT_EQ(catalog.GetDefinition<CardItemDef>("card_jab"), card);
    EXPECT_EQ(catalog.get_Items().size(), FixtureCatalogItems().size());
}

// A missing metadataId does not stop the load: the card gets an empty id and one error is logged
// with the item's id. A metadataId of the wrong type does fail, as the bad custom data cases show.
TEST(MetadataKindsTest, FixtureIdsAndAMissingKeyLogsOneError) {
    const auto catalog = FixtureCatalog();
    EXPECT_EQ(catalog->GetDefinition<CardItemDef>("card_guard")->MetadataId, "2");
    EXPECT_EQ(catalog->GetDefinition<UnitItemDef>("fighter_kaito")->MetadataId, "1");
    EXPECT_EQ(catalog->GetDefinition<GearItemDef>("eq.gloves")->MetadataId, "1");
    EXPECT_EQ(catalog->GetDefinition<TicketItemDef>("ticket.kaito")->MetadataId, "1");
    EXPECT_NE(catalog->GetDefinition<FighterUnlockItemDef>("unlock.kaito"), nullptr);

    CatalogItem card = FixtureItem("card_jab");
    card.CustomData = R"({"other":"x"})";
    // Capturing begins after the catalog was built, so only the changed card can add to the count.
    LogCapture log;
    const auto definition = CatalogItemFactory().Create(card);
    EXPECT_EQ(dynamic_cast<const CardItemDef&>(*definition).MetadataId, "");
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("card_jab"));
}

struct BadCustomDataCase {
    const char* itemId;
    const char* customData;
};
class BadCustomDataTest : public ::testing::TestWithParam<BadCustomDataCase> {};

// A single malformed item ends the load with an error that names it, so no definition with
// half-read data gets into a catalog.
TEST_P(BadCustomDataTest, FailsTheLoadNamingTheItem) {
    CatalogItem item = FixtureItem(GetParam().itemId);
    item.CustomData = GetParam().customData;
    try {
        CatalogItemFactory().Create(item);
        FAIL() << "accepted";
    } catch (const CatalogDataError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().itemId), std::string::npos) << e.what();
    }
}
// The expected types differ by kind. A card's metadataId must be text, so the number 1 is refused,
// while a chest's level and the minutes of its tiers must be numbers, so "2" and "1" are refused.
// A list in place of the object and a text cut short fail as well.
INSTANTIATE_TEST_SUITE_P(Texts, BadCustomDataTest,
                         ::testing::Values(BadCustomDataCase{"card_jab", "[1]"},
                                           BadCustomDataCase{"card_jab", R"({"metadataId":1})"},
                                           BadCustomDataCase{"card_jab", "{"},
                                           BadCustomDataCase{"boost_xp", R"({"durationMinutes":"ten"})"},
                                           BadCustomDataCase{"chest_starter", "[]"},
                                           BadCustomDataCase{"chest_starter",
                                                             R"({"tiers":[{"minutes":"1"}]})"},
                                           BadCustomDataCase{"chest_starter", R"({"level":"2"})"}));

TEST(CustomDataTest, NullIsAnEmptyDictionaryAndTextsParse) {
    // A null text means the item has no custom data, which is allowed and gives an empty map.
    EXPECT_TRUE(CatalogItemDef::ParseCustomData(static_cast<const std::string*>(nullptr)).empty());
    const std::string text = R"({"a":"1","b":"two"})";
    EXPECT_EQ(CatalogItemDef::ParseCustomData(&text),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "two"}}));
}

TEST(TimedItemDefTest, FixtureDurationAndSixtyMinutesWithOneWarningWithoutIt) {
    EXPECT_EQ(FixtureCatalog()->GetDefinition<TimedItemDef>("boost_xp")->DurationMinutes, 30);
    CatalogItem item = FixtureItem("boost_xp");
    // The text is valid but has no durationMinutes. That gives 60 and one warning, whereas a
    // duration that is present but not a number fails the load.
    item.CustomData = R"({"metadataId":"2"})";
    LogCapture log;
    const auto definition = CatalogItemFactory().Create(item);
    EXPECT_EQ(dynamic_cast<const TimedItemDef&>(*definition).DurationMinutes, 60);
    EXPECT_EQ(log.count(LogType::Warning), 1u);
    EXPECT_TRUE(log.contains("boost_xp"));
}

TEST(ChestItemDefTest, EmptyObjectGivesTheTemplateDefaultsAndTheFixtureItsValues) {
    CatalogItem item = FixtureItem("chest_starter");
    // With no keys at all the chest falls back to code 1, level 1, duration 0 and no tiers. Its
    // contents do not come from the custom data, so the two cards are still there.
    item.CustomData = "{}";
    const auto plain = CatalogItemFactory().Create(item);
    const auto& chest = dynamic_cast<const ChestItemDef&>(*plain);
    EXPECT_EQ(chest.Code, 1);
    EXPECT_EQ(chest.Level, 1);
    EXPECT_EQ(chest.DurationMinutes, 0);
    EXPECT_TRUE(chest.Tiers.empty());
    EXPECT_EQ(chest.EntryCount(), 2u);  // the container's two cards

    const auto fixture = FixtureCatalog()->GetDefinition<ChestItemDef>("chest_starter");
    EXPECT_EQ(fixture->Code, 2);
    EXPECT_EQ(fixture->Level, 3);
    EXPECT_EQ(fixture->DurationMinutes, 240);
    // The size is asserted first because the lines after it read the first tier.
    ASSERT_EQ(fixture->Tiers.size(), 3u);
    EXPECT_EQ(fixture->Tiers[0].Minutes, 720);
    EXPECT_EQ(fixture->Tiers[0].Reward, "skip_l");
}

// Both values lie outside a 32-bit integer. They are held at its two ends and do not wrap round to
// some unrelated number: 99999999999 becomes 2147483647, and the negative one becomes the lowest
// value.
TEST(ChestItemDefTest, HugeNumbersSaturate) {
    CatalogItem item = FixtureItem("chest_starter");
    item.CustomData = R"({"duration":99999999999,"level":-99999999999})";
    const auto definition = CatalogItemFactory().Create(item);
    const auto& chest = dynamic_cast<const ChestItemDef&>(*definition);
    EXPECT_EQ(chest.DurationMinutes, 2147483647);
    // The lowest value is written as a difference because 2147483648 does not fit an int before
    // the minus is applied.
    EXPECT_EQ(chest.Level, -2147483647 - 1);
}

// A missing count means one record, while zero and negative counts mean none. The entries give 3,
// 0, 1 and 0 records, four in all, so index 3 is the currency pack that follows the three cards.
TEST(GrantedItemEntryTest, CountsGiveThatManyRecordsWithoutOrigin) {
    const std::vector<GrantedItemEntry> entries{{"card_jab", "i1", "Card", 3},
                                                {"card_guard", "i2", "Card", 0},
                                                {"gems.small", "i3", "CurrencyPack", {}},
                                                {"odd", "i4", "Trinket", -2}};
    const auto records = GrantedItemEntry::ToRewardRecords(entries);
    ASSERT_EQ(records.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(records[i].get_ItemKey(), "card_jab");
    EXPECT_EQ(records[3].get_Id(), "i3");
    EXPECT_EQ(records[3].get_Kind(), ItemType::CurrencyPack);
    for (const auto& record : records) EXPECT_EQ(record.get_Origin(), nullptr);
}

// A count becomes that many records, so one this large is refused with an error and not turned
// into over two billion of them.
TEST(GrantedItemEntryTest, ACountBeyondAnyReplyIsRefusedNamingTheItem) {
    try {
        GrantedItemEntry::ToRewardRecords({{"card_jab", "i1", "Card", 2147483647}});
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("card_jab"), std::string::npos);
    }
}

}  // namespace
