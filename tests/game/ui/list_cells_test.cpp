// Fighters, fighter-unlock entries and catalog items in the two list-cell layouts.
#include "game/ui/list_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/counted_items.h"
#include "game/data/catalog_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/compact_cell_view.h"
#include "game/ui/detail_cell_view.h"
#include "platform/core/type_registry.h"
#include "tests/game/ui/cell_fixture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using cell_testing::Label;
using cell_testing::Part;
using cell_testing::Picture;
using platform::GameObject;
using platform::Ref;

// Fixture for the cell fills: the constructor puts one fighter, its rarity and its unlock entry
// into the master data, then builds one detail cell and one compact cell by hand. A test picks a
// model, passes it to a fill and reads the cell's parts.
class ListCellsTest : public platform::testing::RuntimeTest {
protected:
    ListCellsTest() {
        UnitDetailView::RegisterType(platform::TypeRegistry::instance());
        // The store is a single shared instance, so it is emptied before the rows go in and again
        // in the destructor. Otherwise rows of one test would still be there in the next.
        MasterDataStore::ResetInstance();
        MasterDataStore& store = MasterDataStore::Instance();
        RarityRow rarity;
        rarity.rarity = 2;
        store.Rarities.Set(2, std::make_shared<RarityDefinition>(rarity));
        FighterRow row;
        row.id = 1001;
        row.key = "striker";
        row.name = "Striker";
        row.rarity = 2;
        row.baseHp = 120;
        row.fighterClass = "Striker";
        store.Fighters.Set(1001, std::make_shared<FighterDefinition>(row));
        FighterUnlockRow unlock;
        unlock.catalogItemId = "shard_1001";
        unlock.fighterId = 1001;
        // The required count is the right-hand side of the progress texts below, as in "1/20" and
        // "9/20".
        unlock.requiredCount = 20;
        store.FighterUnlocks.Set("shard_1001", std::make_shared<FighterUnlockDefinition>(unlock));

        detail = GameObject::Create("Detail")->AddComponent<DetailCellView>();
        detail->TitleLabel = Label("Title");
        detail->IconImage = Picture("Icon");
        detail->AmountLabel = Label("Amount");
        detail->ExtraObject = Part("Extra", true);
        detail->CellObject = Part("CellObject", false);
        // The transform the filled cell must hang its fighter view under; the first test compares
        // the view's parent with it.
        detail->ContentParent = &GameObject::Create("Content")->transform();
        const Ref<GameObject> prefab = GameObject::Create("FighterView");
        detail->FighterViewPrefab = prefab->AddComponent<UnitDetailView>();

        compact = GameObject::Create("Compact")->AddComponent<CompactCellView>();
        // The flags passed here are the opposite of states the tests look for after a fill:
        // TitleArea gets true and must end inactive, while AmountArea, RarityFrame and Content get
        // false and must end active. A fill that left them alone would not pass.
        compact->TitleArea = Part("TitleArea", true);
        compact->TitleLabel = Label("Title");
        compact->AmountArea = Part("AmountArea", false);
        compact->AmountLabel = Label("Amount");
        compact->RarityFrame = Part("Frame", false);
        compact->RarityImage = Picture("Frame");
        // The rarity is the index into this list. Three names cover rarities 0 to 2, so the
        // fixture's rarity 2 picks "frame_2", the last one.
        compact->RaritySprites = {"frame_0", "frame_1", "frame_2"};
        compact->Content = Part("Content", false);
        // The compact cell is handed a standing view rather than a prefab, so the tests only ask
        // whether a fill bound a unit to it.
        compact->FighterView = GameObject::Create("View")->AddComponent<UnitDetailView>();
        compact->FirstLabel = Label("First", "Level {0}");
        compact->SecondLabel = Label("Second");
    }
    ~ListCellsTest() override { MasterDataStore::ResetInstance(); }

    // Needs the fighter row in the store. Each call makes a new model, so a test that compares
    // get_Unit() has to keep the pointer it passed in.
    static std::shared_ptr<OwnedUnitModel> Fighter() {
        return std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(1001),
                                                OwnedUnitModel::Own);
    }
    // Builds an unlock entry from the stored unlock, the stored fighter and a counted item holding
    // the given number. That number also goes into the item's id, "s-4" for 4, which keeps two
    // entries of one list apart.
    static std::shared_ptr<FighterItemModel> ShardEntry(int held) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = "shard_1001";
        auto item = std::make_shared<CountedItemA>();
        item->Init("s-" + std::to_string(held), held, {}, definition);
        const MasterDataStore& store = MasterDataStore::Instance();
        return std::make_shared<FighterItemModel>(store.FighterUnlocks.TryGet("shard_1001"),
                                                  store.Fighters.TryGet(1001), item);
    }

    Ref<DetailCellView> detail;
    Ref<CompactCellView> compact;
};

// The fighter view takes over the cell: only the title stays beside it, while the icon, the amount
// and the extra object are switched off.
TEST_F(ListCellsTest, AFighterDetailCellBindsAFighterViewUnderTheContent) {
    const auto fighter = Fighter();
    ListCells::FillDetail(fighter, *detail);
    ASSERT_TRUE(detail->FighterView);
    EXPECT_EQ(detail->FighterView->transform().parent(), detail->ContentParent.get());
    EXPECT_EQ(detail->FighterView->get_Unit(), fighter);
    EXPECT_EQ(detail->TitleLabel->text(), ListCells::kFighterTitle);
    EXPECT_FALSE(detail->IconImage->gameObject().activeSelf());
    EXPECT_FALSE(detail->AmountLabel->gameObject().activeSelf());
    EXPECT_FALSE(detail->ExtraObject->activeSelf());
    // A second fill keeps the one view.
    const UnitDetailView* first = detail->FighterView.get();
    ListCells::FillDetail(fighter, *detail);
    EXPECT_EQ(detail->FighterView.get(), first);
}

// One cell is filled twice with the same fighter and only LockedMode changes, so the second fill
// also has to undo what the locked look left behind.
TEST_F(ListCellsTest, ACompactCellShowsTheLockedOrTheUnlockedLook) {
    const auto fighter = Fighter();
    compact->LockedMode = true;
    ListCells::FillCompact(fighter, *compact);
    EXPECT_EQ(compact->RarityImage->sprite(), "frame_2");
    EXPECT_TRUE(compact->RarityFrame->activeSelf());
    EXPECT_TRUE(compact->Content->activeSelf());
    EXPECT_TRUE(compact->get_ShowsLockedLook());
    EXPECT_EQ(compact->TitleLabel->text(), ListCells::kLockedTitle);
    EXPECT_FALSE(compact->SecondLabel->gameObject().activeSelf());
    // This check needs the locked fill to come first: nothing has bound the view yet, so an empty
    // unit shows that the locked look does not bind one.
    EXPECT_FALSE(compact->FighterView->get_Unit());

    compact->LockedMode = false;
    ListCells::FillCompact(fighter, *compact);
    EXPECT_FALSE(compact->get_ShowsLockedLook());
    EXPECT_FALSE(compact->TitleArea->activeSelf());
    EXPECT_EQ(compact->FighterView->get_Unit(), fighter);
    EXPECT_EQ(compact->SecondLabel->text(), ListCells::kUnlockedText);
}

TEST_F(ListCellsTest, ARarityBeyondTheSpritesHidesTheFrame) {
    // With one sprite only index 0 exists. The fighter's rarity 2 lies past the end, which must
    // hide the frame rather than read beyond the list.
    compact->RaritySprites = {"frame_0"};
    ListCells::FillCompact(Fighter(), *compact);
    EXPECT_FALSE(compact->RarityFrame->activeSelf());
}

TEST_F(ListCellsTest, AnUnlockEntryCountsOneWithoutItemsAndTheLastOwnedEntryOtherwise) {
    CatalogItemDef shard;
    shard.ItemId = "shard_1001";
    // The item carries nothing but its id, which equals the key the fixture stored the unlock
    // under.
    const auto entry = FighterItemModel::Create(shard);
    ASSERT_TRUE(entry);
    // This first fill is there to create the view, since the label can only be attached to an
    // existing instance. The next fill then writes into that same view.
    ListCells::FillDetail(*entry, *detail, {});
    ASSERT_TRUE(detail->FighterView);
    EXPECT_EQ(detail->FighterView->ProgressLabel, nullptr);  // the prefab has no progress label
    detail->FighterView->ProgressLabel = Label("Progress");
    ListCells::FillDetail(*entry, *detail, {});
    EXPECT_EQ(detail->FighterView->ProgressLabel->text(), "1/20");
    // The last entry decides: 4 and 9 held give "9/20". A sum would read "13/20", and the first
    // entry "4/20".
    ListCells::FillDetail(*entry, *detail, {ShardEntry(4), ShardEntry(9)});
    EXPECT_EQ(detail->FighterView->ProgressLabel->text(), "9/20");

    ListCells::FillCompact(*entry, *compact, {ShardEntry(7)});
    EXPECT_EQ(compact->AmountLabel->text(), "7/20");
    EXPECT_TRUE(compact->AmountArea->activeSelf());
}

TEST_F(ListCellsTest, ACatalogItemShowsItsNameAndAmount) {
    auto definition = std::make_shared<CatalogItemDef>();
    definition->ItemId = "potion";
    definition->DisplayName = "Potion";
    // The model's amount comes from the index: the one item added holds 3 of this definition,
    // hence "x3" in both layouts.
    InventoryIndex index;
    auto item = std::make_shared<CountedItemD>();
    item->Init("p-1", 3, {}, definition);
    index.Add(item);
    const auto model = CatalogItemModel::Create(*definition, index);
    ListCells::FillCompact(*model, *compact);
    // The compact layout puts the name in capitals; the detail layout below shows it as written.
    EXPECT_EQ(compact->TitleLabel->text(), "POTION");
    EXPECT_EQ(compact->AmountLabel->text(), "x3");
    EXPECT_FALSE(compact->RarityFrame->activeSelf());
    ListCells::FillDetail(*model, *detail);
    EXPECT_EQ(detail->TitleLabel->text(), "Potion");
    EXPECT_EQ(detail->AmountLabel->text(), "x3");
}

}  // namespace
