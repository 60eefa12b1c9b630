// The reward summary: granted records turned into models by kind, with their origin chains.
#include "game/backend/reward_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/bundle_item_def.h"
#include "game/data/chest_item_def.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/unit_item.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_model_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Makes a definition of the given item type with its ItemId set. Types derived from
// MetadataItemDef also go through Init with a small JSON text; for metadata "5" that text is
// {"metadataId":"5"}. For other types the metadata argument has no effect.
template <class T>
std::shared_ptr<T> Definition(const std::string& itemId, const std::string& metadata = "") {
    auto definition = std::make_shared<T>();
    definition->ItemId = itemId;
    if constexpr (std::is_base_of_v<MetadataItemDef, T>)
        definition->Init(itemId, nullptr, itemId, {}, R"({"metadataId":")" + metadata + R"("})");
    return definition;
}

RewardRecord Record(const std::string& instance, const std::string& itemId, const std::string& itemClass) {
    return RewardRecord(instance, itemId, itemClass);
}

// Takes the record by value and gives it a copy of the origin, so both arguments may be
// temporaries and a chain is built from its innermost record outwards.
RewardRecord WithOrigin(RewardRecord record, const RewardRecord& origin) {
    record.set_Origin(std::make_unique<RewardRecord>(origin));
    return record;
}

class RewardSummaryTest : public platform::testing::RuntimeTest {
protected:
    // The master data store is one shared instance, so it is emptied before it is filled and again
    // in the destructor. Fighter 1 and cards 5 and 6 are the rows that the metadata ids "1", "5"
    // and "6" in the catalog below lead to.
    RewardSummaryTest() {
        MasterDataStore::ResetInstance();
        MasterDataStore& store = MasterDataStore::Instance();
        store.Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        FighterRow fighter;
        fighter.id = 1;
        fighter.key = "f1";
        fighter.baseHp = 1000;
        fighter.fighterClass = "Striker";
        store.Fighters.Set(1, std::make_shared<FighterDefinition>(fighter));
        for (const auto& [id, starter] : {std::pair{5, "0"}, std::pair{6, "1"}}) {
            CardRow card;
            card.id = id;
            card.isStarterCard = starter;
            card.cardType = "Attack";
            store.Cards.Set(id, std::make_shared<CardDefinition>(card));
        }
        // Both bundles are in the catalog as well; the type code decides between them. Fill lists
        // the one with "10" and passes over the one with "9".
        for (const auto& [id, code] : {std::pair{"bundle.ten", "10"}, std::pair{"bundle.nine", "9"}}) {
            auto entry = std::make_shared<CatalogItemDefinition>(id);
            entry->TypeCode = code;
            store.CatalogItems.Set(id, entry);
        }
        auto gems = Definition<CurrencyItemDef>("gems");
        gems->CurrencyCode = "HC";
        gems->Amount = 10;
        unitDefinition = Definition<UnitItemDef>("fighter_kaito", "1");
        api.UserData = std::make_unique<UserDataStore>();
        api.UserData->Catalog = std::make_shared<ItemCatalog>(IItemCatalog::Definitions{
            gems, unitDefinition, Definition<CardItemDef>("card.five", "5"),
            Definition<CardItemDef>("card.six", "6"), Definition<BundleItemDef>("bundle.ten"),
            Definition<BundleItemDef>("bundle.nine"), Definition<ChestItemDef>("chest_wood"),
            Definition<CatalogItemDef>("potion_health")});
        ServiceLocator::Register(api);
    }
    // The registered api is a member of this fixture, so the locator is cleared in the destructor
    // body, which runs before the members are destroyed.
    ~RewardSummaryTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    ApiService api;
    // Kept so that a test can build an owned unit on the very definition the catalog holds.
    std::shared_ptr<UnitItemDef> unitDefinition;
    RewardSummary summary;
};

// A null pointer counts as no records: Fill still sets Store from the registered service and
// leaves the lists empty.
TEST_F(RewardSummaryTest, NoRecordsLeaveNineEmptyLists) {
    summary.Fill(nullptr);
    EXPECT_EQ(summary.Store, api.get_UserData());
    EXPECT_TRUE(summary.Cards.empty() && summary.Fighters.empty() && summary.FighterItems.empty() &&
                summary.Equipment.empty() && summary.Chests.empty() && summary.Currencies.empty() &&
                summary.Bundles.empty() && summary.CatalogItems.empty() && summary.PrefabItems.empty());
    EXPECT_FALSE(summary.HasAnyItem());
}

struct KindCase {
    const char* name;
    const char* itemId;
    const char* itemClass;
    std::size_t bundles;
    std::size_t currencies;
    // False for a bundle even when it is listed, because HasAnyItem does not count Bundles.
    bool anyItem;
};

class RewardSummaryKindTest : public RewardSummaryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RewardSummaryKindTest, ListsByKind) {
    const std::vector<RewardRecord> records{Record("i1", GetParam().itemId, GetParam().itemClass)};
    summary.Fill(&records);
    EXPECT_EQ(summary.Bundles.size(), GetParam().bundles);
    EXPECT_EQ(summary.Currencies.size(), GetParam().currencies);
    EXPECT_EQ(summary.HasAnyItem(), GetParam().anyItem);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardSummaryKindTest,
                         ::testing::Values(KindCase{"BundleAlone", "bundle.ten", "Bundle", 1, 0, false},
                                           KindCase{"BundleOfAnotherTypeCode", "bundle.nine", "Bundle", 0, 0,
                                                    false},
                                           KindCase{"CurrencyAlone", "gems", "CurrencyPack", 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user data holds no units here, so the origin's model comes from the catalog definition:
// metadata id "1" gives fighter 1, marked as Preview.
TEST_F(RewardSummaryTest, ACardFromAFighterHasAPreviewFighterAsOrigin) {
    const std::vector<RewardRecord> records{
        WithOrigin(Record("c1", "card.five", "Card"), Record("f1", "fighter_kaito", "Fighter"))};
    summary.Fill(&records);
    ASSERT_EQ(summary.Cards.size(), 1u);
    // The pointer form of any_cast gives null when another type is held, so a wrong origin fails
    // the assertion below instead of throwing.
    const auto* origin = std::any_cast<std::shared_ptr<OwnedUnitModel>>(&summary.Cards[0]->get_Origin());
    ASSERT_NE(origin, nullptr);
    ASSERT_TRUE(*origin);
    EXPECT_EQ((*origin)->Kind, OwnedUnitModel::Preview);
    EXPECT_EQ((*origin)->get_FighterId(), 1);
}

// Card 5 came from card 6, which came from the fighter. Each record's origin becomes the origin of
// that record's model, so the walk from the first card meets a card model and behind it a unit
// model.
TEST_F(RewardSummaryTest, AnOriginChainBecomesAChainOfModels) {
    const RewardRecord fighter = Record("f1", "fighter_kaito", "Fighter");
    const RewardRecord card = WithOrigin(Record("c2", "card.six", "Card"), fighter);
    const std::vector<RewardRecord> records{WithOrigin(Record("c1", "card.five", "Card"), card)};
    summary.Fill(&records);
    ASSERT_EQ(summary.Cards.size(), 1u);
    const auto& first = std::any_cast<const platform::Ref<OwnedCardModel>&>(summary.Cards[0]->get_Origin());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_CardId(), 6);
    EXPECT_TRUE(std::any_cast<std::shared_ptr<OwnedUnitModel>>(&first->get_Origin()));
}

// The card throws over its chest origin before its model or its item id is added. What the first
// gems record added stays, and the second gems record is not reached, so one currency and one id
// are left.
TEST_F(RewardSummaryTest, AChestAsOriginStopsFillAfterTheRecordsBefore) {
    const std::vector<RewardRecord> records{
        Record("g", "gems", "CurrencyPack"),
        WithOrigin(Record("c1", "card.five", "Card"), Record("ch", "chest_wood", "Chest")),
        Record("g2", "gems", "CurrencyPack")};
    EXPECT_THROW(summary.Fill(&records), std::runtime_error);
    EXPECT_EQ(summary.Currencies.size(), 1u);
    EXPECT_TRUE(summary.Cards.empty());
    EXPECT_EQ(summary.ItemIds, std::vector<std::string>{"gems"});
}

// The results screen names what a fight granted, a consumable too, which no list takes.
TEST_F(RewardSummaryTest, EveryRecordsItemIdIsKeptInOrderAlsoOfItemsNoListTakes) {
    const std::vector<RewardRecord> records{Record("p", "potion_health", "Consumable"),
                                            Record("g", "gems", "CurrencyPack"),
                                            Record("b", "bundle.ten", "Bundle")};
    summary.Fill(&records);
    EXPECT_EQ(summary.ItemIds, (std::vector<std::string>{"potion_health", "gems", "bundle.ten"}));
    EXPECT_TRUE(summary.CatalogItems.empty());
    // Filling again starts from an empty id list, so ids do not pile up over several calls.
    summary.Fill(nullptr);
    EXPECT_TRUE(summary.ItemIds.empty());
}

// Fighters are matched by instance id: own-1 is found among the user's units, while someone-else
// is left out although its item id is the same. The listed model is the same object as in
// UserData, so the origin that Fill sets shows up there too.
TEST_F(RewardSummaryTest, FightersAreTheUserDatasOwnModels) {
    auto item = std::make_shared<UnitItem>();
    item->Init("own-1", {}, unitDefinition);
    item->MetadataId = "1";
    api.UserData->SetUnits({item}, nullptr);
    ASSERT_EQ(api.UserData->Units.get_Count(), 1u);
    const std::vector<RewardRecord> records{
        WithOrigin(Record("own-1", "fighter_kaito", "Fighter"), Record("c9", "card.five", "Card")),
        Record("someone-else", "fighter_kaito", "Fighter")};
    summary.Fill(&records);
    ASSERT_EQ(summary.Fighters.size(), 1u);
    EXPECT_EQ(summary.Fighters[0], api.UserData->Units[0]);
    EXPECT_TRUE(std::any_cast<platform::Ref<OwnedCardModel>>(&api.UserData->Units[0]->get_Origin()));
}

}  // namespace
