// The item models and the fighter and catalog entries.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/counted_items.h"
#include "game/data/gear_item.h"
#include "game/data/inventory_index.h"
#include "game/data/currency_item_def.h"
#include "game/data/timed_activity.h"
#include "game/data/catalog_item_model.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/icon_amount_entry.h"
#include "game/data/media_item_model.h"
#include "game/data/media_item_model_b.h"
#include "game/data/owned_card_model.h"
#include "game/data/resource_cache.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

// Adds to the fighter fixture a clean sprite cache and short builders for item definitions,
// counted items and catalog rows. Master data goes into the store, while owned items are handed
// straight to the model under test or put in a local InventoryIndex.
class ItemModelsTest : public FighterDataTest {
protected:
    ItemModelsTest() {
        // The cache is static and outlives a test, so it is cleared on both sides; a sprite loaded
        // by one test must not satisfy a lookup in another.
        ResourceCache::Reset();
        AddRarity(2);
    }
    ~ItemModelsTest() override { ResourceCache::Reset(); }

    // Builds a free-standing definition that is not entered in any table. A test that needs the
    // catalog row as well has to call AddCatalogEntry with the same id.
    static std::shared_ptr<CatalogItemDef> Definition(const std::string& id) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = id;
        definition->DisplayName = "Item " + id;
        return definition;
    }
    // T selects the kind of counted item, which matters because models tell the kinds apart even
    // when item id and count are equal.
    template <class T>
    static std::shared_ptr<T> Counted(const std::string& instance, const std::string& itemId, int uses) {
        auto item = std::make_shared<T>();
        item->Init(instance, uses, {}, Definition(itemId));
        return item;
    }
    // Fills the store's catalog table under the entry's own id. An empty media name counts as
    // having no media.
    static void AddCatalogEntry(const std::string& id, const std::string& icon, const std::string& media) {
        auto entry = std::make_shared<CatalogItemDefinition>(id);
        entry->IconName = icon;
        entry->MediaName = media;
        Store().CatalogItems.Set(id, entry);
    }
};

// --- Item models ---

TEST_F(ItemModelsTest, ACardOfLevelZeroHasThePowerOfLevelOne) {
    // The fraction of 10.9 leaves no trace in the expected powers: level 3 gives exactly three
    // times the 30 of level 1. Level 0 is raised to 1, so such a card does not end up with a power
    // of 0.
    SetParameter(OwnedCardModel::kPowerParameter, 10.9f);
    const platform::Ref<OwnedCardModel> card = OwnedCardModel::New(AddCard(1, 0, 2));
    card->Level = 0;
    EXPECT_EQ(card->GetPower(), 30);
    card->Level = 1;
    EXPECT_EQ(card->GetPower(), 30);
    card->Level = 3;
    EXPECT_EQ(card->GetPower(), 90);
}

TEST_F(ItemModelsTest, EquipmentTierLabelsGoByThousandsWithinTheTable) {
    const std::vector<std::string> labels{"common", "rare", "epic"};
    struct Case {
        int id;
        const char* label;
    };
    // The index is the id divided by 1000, held within the table: 999 gives 0, 2999 gives 2, 9000
    // gives 9 and is cut to the last index 2, and -1500 is raised to 0.
    for (const Case c : {Case{0, "common"}, Case{999, "common"}, Case{2999, "epic"}, Case{1000, "rare"},
                         Case{9000, "epic"}, Case{-1500, "common"}}) {
        EXPECT_EQ(EquipmentItemModel::TierLabel(labels, c.id), c.label) << c.id;
    }
    // With no labels there is no index to clamp to, so the result is an empty text.
    EXPECT_EQ(EquipmentItemModel::TierLabel({}, 5), "");
}

TEST_F(ItemModelsTest, EquipmentComesFromTheGearItemsMetadataId) {
    EquipmentRow row;
    row.id = 2001;
    row.name = "Gloves";
    row.spriteName = "gloves";
    row.category = "Armor";
    Store().Equipment.Set(2001, std::make_shared<EquipmentDefinition>(row));
    GearItem gear;
    gear.Init("g-1", 1, {}, Definition("gear_gloves"));
    // The equipment table is keyed by number but the gear item holds its key as text, so the model
    // parses it first. The item id in the model still comes from the gear's own definition.
    gear.MetadataId = "2001";
    const auto model = EquipmentItemModel::FromInventoryItem(gear);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Id, 2001);
    EXPECT_EQ(model->ItemId, "gear_gloves");
    // Two ways to get no model: 2002 is a number without a row, and "20x" is refused as a whole
    // rather than read as 20.
    gear.MetadataId = "2002";
    EXPECT_FALSE(EquipmentItemModel::FromInventoryItem(gear));
    gear.MetadataId = "20x";
    EXPECT_FALSE(EquipmentItemModel::FromInventoryItem(gear));
}

TEST_F(ItemModelsTest, TheMediaPathNeedsAMediaName) {
    AddCatalogEntry("clip", "", "intro");
    AddCatalogEntry("silent", "", "");
    const CatalogItemDef clip = *Definition("clip");
    EXPECT_EQ(MediaItemModel::FromInventoryItem(clip).GetMediaPath(),
              std::string(MediaItemModel::kMediaPrefix) + "intro");
    EXPECT_EQ(MediaItemModelB::FromInventoryItem(clip).GetMediaPath(),
              std::string(MediaItemModelB::kMediaPrefix) + "intro");
    // "silent" has a catalog row with an empty media name, while "unknown" below has no row at
    // all. Both give no path, and without a row the model has no item id either.
    EXPECT_EQ(MediaItemModel::FromInventoryItem(*Definition("silent")).GetMediaPath(), std::nullopt);
    const MediaItemModel unknown = MediaItemModel::FromInventoryItem(*Definition("unknown"));
    EXPECT_EQ(unknown.GetMediaPath(), std::nullopt);
    EXPECT_EQ(unknown.ItemId, std::nullopt);
    // The default path is built from the first value of a text parameter and takes the same prefix
    // as an item's own media.
    Store().TextParameters.Set(
        MediaItemModel::kDefaultMediaParameter,
        std::make_shared<MasterParam<std::string>>(MediaItemModel::kDefaultMediaParameter,
                                                   std::vector<std::string>{"default"}));
    EXPECT_EQ(MediaItemModel::GetDefaultMediaPath(), std::string(MediaItemModel::kMediaPrefix) + "default");
}

TEST_F(ItemModelsTest, TheAmountIsThatOfACountedItemOnly) {
    CatalogEntryModel model(Counted<CountedItemD>("i-1", "potion", 4));
    EXPECT_EQ(model.GetAmount(), 4);
    // A plain inventory item has no count, so it reports 0 just as a missing item does.
    model.SetData(std::make_shared<InventoryItem>("plain", Definition("plain")));
    EXPECT_EQ(model.GetAmount(), 0);
    model.SetData(nullptr);
    EXPECT_EQ(model.GetAmount(), 0);
}

TEST_F(ItemModelsTest, RefreshingFromTheInventoryTakesItsItemOfTheSameInstance) {
    InventoryIndex index;
    // The index holds the same instance id with a count of 9 while the model starts from 4, so the
    // refresh is visible as a change from 4 to 9.
    index.Add(Counted<CountedItemD>("i-1", "potion", 9));
    CatalogEntryModel model(Counted<CountedItemD>("i-1", "potion", 4));
    EXPECT_TRUE(model.HasStackItem());
    model.RefreshFrom(index);
    EXPECT_EQ(model.GetAmount(), 9);
    model.set_Data(Counted<CountedItemD>("i-2", "potion", 1));
    // Holding an item the index does not know is an error and throws; holding no item, as below,
    // makes the refresh do nothing.
    EXPECT_THROW(model.RefreshFrom(index), std::out_of_range);
    model.set_Data(nullptr);
    EXPECT_FALSE(model.HasStackItem());
    model.RefreshFrom(index);
    EXPECT_FALSE(model.get_Data());
}

TEST_F(ItemModelsTest, AChestModelTakesTheFirstChestOfTheItemOrNone) {
    InventoryIndex index;
    // Both chests are of the same item, so the expected "c-1" shows that the one added first is
    // taken.
    for (const char* instance : {"c-1", "c-2"}) {
        auto chest = std::make_shared<TimedActivity>();
        chest->Init(instance, TimedActivity::Clock::now(), {}, Definition("gold_chest"));
        index.Add(chest);
    }
    const auto held = ChestItemModel::FromCatalogItem(*Definition("gold_chest"), index);
    ASSERT_TRUE(held->get_ChestRecord());
    EXPECT_EQ(held->get_ChestRecord()->InstanceId, "c-1");
    // A model is still built for an item without a chest. It keeps the item id and has no data, so
    // a caller has to test get_Data before using the record.
    const auto missing = ChestItemModel::FromCatalogItem(*Definition("iron_chest"), index);
    EXPECT_FALSE(missing->get_Data());
    EXPECT_EQ(missing->ItemId, "iron_chest");
    // Only chests of items the catalog table knows are shown.
    EXPECT_THROW(missing->GetIcon(), std::out_of_range);
}

TEST_F(ItemModelsTest, ACurrencyModelCopiesTheGrantAndIsNamedByItsCode) {
    ResourceCache::LoadSprites(std::vector<std::string>{"GO"});
    CurrencyItemDef definition;
    definition.Init("gold_100", nullptr, "Gold", {}, "", "GO", 100);
    CurrencyItemModel model(definition);
    EXPECT_EQ(model.ItemId, "gold_100");
    EXPECT_EQ(model.Amount, 100);
    EXPECT_EQ(model.DisplayName, "Gold");
    EXPECT_EQ(model.CurrencyCode, "GO");
}

// --- Fighter and catalog entries ---

TEST_F(ItemModelsTest, AFighterEntryNeedsItsUnlockAndItsFighter) {
    AddFighter(1001, 2, 100);
    FighterUnlockRow row;
    row.catalogItemId = "shard_1001";
    row.fighterId = 1001;
    row.requiredCount = 20;
    Store().FighterUnlocks.Set("shard_1001", std::make_shared<FighterUnlockDefinition>(row));
    // The row object is reused, as each definition is built from it at once. This second unlock
    // points to fighter 4040, which has no row, so Create must refuse it even though the unlock
    // itself exists.
    row.catalogItemId = "shard_lost";
    row.fighterId = 4040;
    Store().FighterUnlocks.Set("shard_lost", std::make_shared<FighterUnlockDefinition>(row));

    // Create works from the catalog definition alone: the unlock row gives the fighter id, and the
    // fighter is shown as a preview with no owned item behind it.
    const auto entry = FighterItemModel::Create(*Definition("shard_1001"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->get_Fighter()->get_Kind(), OwnedUnitModel::Preview);
    EXPECT_EQ(entry->get_ItemId(), "shard_1001");
    EXPECT_EQ(entry->get_UnlockRequirement()->RequiredCount, 20);
    EXPECT_FALSE(entry->get_Data());
    EXPECT_FALSE(entry->get_UnlockItem());
    EXPECT_FALSE(FighterItemModel::Create(*Definition("shard_lost")));
    EXPECT_FALSE(FighterItemModel::Create(*Definition("nothing")));

    // The constructor takes the owned shards directly, so the amount is their count of 7. The
    // unlock item is exposed on top of that only if the data is a CountedItemA.
    const FighterItemModel owned(Store().FighterUnlocks.TryGet("shard_1001"), Store().Fighters.TryGet(1001),
                                 Counted<CountedItemA>("s-1", "shard_1001", 7));
    ASSERT_TRUE(owned.get_UnlockItem());
    EXPECT_EQ(owned.GetAmount(), 7);
    const FighterItemModel other(Store().FighterUnlocks.TryGet("shard_1001"), Store().Fighters.TryGet(1001),
                                 Counted<CountedItemB>("s-2", "shard_1001", 7));
    EXPECT_FALSE(other.get_UnlockItem()) << "a counted item of another kind is no unlock item";
}

TEST_F(ItemModelsTest, ACatalogItemThePlayerDoesNotOwnHasNoDataAndNoAmount) {
    AddCatalogEntry("potion", "potion_icon", "");
    ResourceCache::LoadSprites(std::vector<std::string>{"potion_icon"});
    InventoryIndex index;
    // Two stacks of the same item with different counts: the model takes the first stack's 3, not
    // the larger 9 and not the sum of 12.
    index.Add(Counted<CountedItemD>("p-1", "potion", 3));
    index.Add(Counted<CountedItemD>("p-2", "potion", 9));
    const auto owned = CatalogItemModel::Create(*Definition("potion"), index);
    EXPECT_EQ(owned->get_ItemId(), "potion");
    EXPECT_EQ(owned->GetAmount(), 3);
    const auto absent = CatalogItemModel::Create(*Definition("elixir"), index);
    EXPECT_FALSE(absent->get_Data());
    EXPECT_EQ(absent->get_ItemId(), "elixir");
    EXPECT_EQ(absent->GetAmount(), 0);
    // "elixir" has no catalog row, yet the icon comes back empty here, whereas a chest model
    // throws in the same situation.
    EXPECT_FALSE(absent->get_Icon());
}

TEST_F(ItemModelsTest, AnIconAmountEntryKeepsWhatItWasGiven) {
    // A null sprite is accepted, and the decoration stays unset until someone assigns it.
    IconAmountEntry entry("Gold", platform::Ref<platform::Sprite>(), 250);
    EXPECT_EQ(entry.get_Name(), "Gold");
    EXPECT_EQ(entry.get_Amount(), 250);
    EXPECT_FALSE(entry.get_Decoration());
    EXPECT_FALSE(entry.DecorationValue);
}

}  // namespace
