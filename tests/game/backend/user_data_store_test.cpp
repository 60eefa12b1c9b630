// The client's copy of the player's data: fighters from inventory items and state records, the
// persisted selection, the queries over the owned fighters and the list rebuilds.
#include "game/backend/services/user_data_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/counted_items.h"
#include "game/data/gear_item.h"
#include "game/data/timed_item_def.h"
#include "game/data/unit_item.h"
#include "platform/core/debug.h"
#include "platform/core/player_prefs.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

// Master data holds fighters 7 and 8, added in that order, so 7 is the one a fallback to the first
// master fighter yields. Both have rarity 0 and the same base value of 100, which leaves the level
// as what sets their ratings apart.
class UserDataStoreTest : public FighterDataTest {
protected:
    UserDataStoreTest() {
        AddRarity(0);
        AddFighter(7, 0, 100);
        AddFighter(8, 0, 100);
        warnings_ = platform::Debug::logMessageReceived().connect(
            [this](const std::string&, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Warning) ++warnings;
            });
    }
    // The log handler captures this, so it has to be disconnected before the fixture goes away; a
    // warning logged later would otherwise count into a destroyed object.
    ~UserDataStoreTest() override { platform::Debug::logMessageReceived().disconnect(warnings_); }

    static std::shared_ptr<CatalogItemDef> Definition(const std::string& id) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = id;
        return definition;
    }
    // The metadata id stays text here, because turning it into a fighter id is the store's job.
    // That lets a test hand in "404" or "seven" and watch the store reject it.
    static std::shared_ptr<InventoryItem> Unit(const std::string& instance, const std::string& metadataId) {
        auto item = std::make_shared<UnitItem>();
        item->Init(instance, {}, Definition("fighter_" + metadataId));
        item->MetadataId = metadataId;
        return item;
    }
    static std::shared_ptr<InventoryItem> Gear(const std::string& instance, const std::string& metadataId) {
        auto item = std::make_shared<GearItem>();
        item->Init(instance, 1, {}, Definition("gear_" + metadataId));
        item->MetadataId = metadataId;
        return item;
    }
    // The durations are minutes, while start and end times are milliseconds: 60 minutes add
    // 3,600,000 and 50,000 minutes add 3,000,000,000, which is above the signed 32-bit limit of
    // 2,147,483,647.
    static std::shared_ptr<ItemCatalog> BoostCatalog() {
        IItemCatalog::Definitions definitions;
        for (const auto& [id, minutes] :
             {std::pair<const char*, int>{"boost_hour", 60}, {"boost_long", 50000}}) {
            auto boost = std::make_shared<TimedItemDef>();
            boost->ItemId = id;
            boost->DurationMinutes = minutes;
            definitions.push_back(boost);
        }
        return std::make_shared<ItemCatalog>(std::move(definitions));
    }
    // The maximum is twice the current hp, so a mix-up of the two fields shows: State(80, 5, 3)
    // must give hp 80 and maximum 160. Progression is filled in here, so a test that needs a
    // record without it has to reset it.
    static FighterStateRecord State(int hp, int level, int skillPoints) {
        FighterStateRecord state;
        state.health.hp = hp;
        state.cachedInfo.maxHp = hp * 2;
        state.progression = FighterProgressionRecord{level, skillPoints};
        return state;
    }

    // Counts from the fixture's construction on, so a test that checks it sets it back to 0 just
    // before the call under test.
    int warnings = 0;

private:
    platform::Debug::LogSignal::Connection warnings_ = 0;
};

// --- Construction and selection ---

TEST_F(UserDataStoreTest, AStoredSelectionOfZeroBecomesTheFirstMasterFighter) {
    // The preference has to be written before the store is built, because the constructor is what
    // reads it and replaces the 0.
    platform::PlayerPrefs::SetString(UserDataStore::kSelectedFighterKey, "0");
    const UserDataStore store;
    EXPECT_EQ(store.SelectedFighterId.get_Value(), 7);
    EXPECT_FALSE(store.IsLoaded.get_Value());
    EXPECT_EQ(store.Catalog, nullptr);
    EXPECT_EQ(store.StoreItems, nullptr);

    // Only 0 is replaced. -1 is the value for no selection, which a store without a stored choice
    // also reports, so it must come through unchanged.
    platform::PlayerPrefs::SetString(UserDataStore::kSelectedFighterKey, "-1");
    EXPECT_EQ(UserDataStore().SelectedFighterId.get_Value(), -1);
}

TEST_F(UserDataStoreTest, AStoredZeroWithoutFightersIsAStartUpError) {
    // With the master fighters gone there is no first one to put in place of the stored 0, and the
    // constructor throws instead of keeping an id that names no fighter.
    Store().Fighters.Clear();
    platform::PlayerPrefs::SetString(UserDataStore::kSelectedFighterKey, "0");
    EXPECT_THROW(UserDataStore(), std::runtime_error);
}

TEST_F(UserDataStoreTest, SelectingNullWithoutFightersChangesAndNotifiesNothing) {
    UserDataStore store;
    int notices = 0;
    // Both listeners share one counter, so a notice from either property fails the test. Master
    // data still has fighters 7 and 8 here: the fallback of SelectUnit looks at the owned list,
    // which is empty, and not at the master data.
    store.Selection.AddValueListener([&](const UserDataStore::Unit&) { ++notices; });
    store.SelectedFighterId.AddValueListener([&](const int&) { ++notices; });
    store.SelectUnit(nullptr);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(store.Selection.get_Value(), nullptr);
    EXPECT_EQ(store.SelectedFighterId.get_Value(), -1);
}

TEST_F(UserDataStoreTest, SelectingNullTakesTheFirstFighterAndStoresItsFighterId) {
    UserDataStore store;
    // Fighter 8 comes first in the owned list, so the expected result tells list order from id
    // order: 8 is selected although 7 is the smaller id and the first in master data.
    store.SetUnits({Unit("a", "8"), Unit("b", "7")}, nullptr);
    store.SelectUnit(nullptr);
    EXPECT_EQ(store.Selection.get_Value(), store.Units[0]);
    EXPECT_EQ(store.SelectedFighterId.get_Value(), 8);
    // The fighter id is persisted as text, not the instance id "a", in the same form the
    // constructor reads back.
    EXPECT_EQ(platform::PlayerPrefs::GetString(UserDataStore::kSelectedFighterKey, ""), "8");
}

// --- Fighters ---

TEST_F(UserDataStoreTest, SetUnitsSkipsUnknownFightersAndNotifiesPerChange) {
    UserDataStore store;
    int notices = 0;
    store.Units.AddListener([&](const auto&) { ++notices; });
    store.SetUnits({Unit("a", "7"), Unit("b", "404"), Unit("c", "8")}, nullptr);
    ASSERT_EQ(store.Units.get_Count(), 2u);
    EXPECT_EQ(store.Units[0]->get_InstanceId(), "a");
    EXPECT_EQ(store.Units[1]->get_InstanceId(), "c");
    // Three notices for two kept fighters mean that a listener runs several times during one
    // rebuild and may see a list that is still being filled. FighterItems behaves differently and
    // notifies once.
    EXPECT_EQ(notices, 3);
}

TEST_F(UserDataStoreTest, AMetadataIdThatIsNoNumberSkipsOnlyThatItem) {
    UserDataStore store;
    // The id that cannot be parsed comes first on purpose: "b" is kept only if the failure stays
    // with its own item and does not end the loop.
    store.SetUnits({Unit("a", "seven"), Unit("b", "7")}, nullptr);
    ASSERT_EQ(store.Units.get_Count(), 1u);
    EXPECT_EQ(store.Units[0]->get_InstanceId(), "b");
    EquipmentRow row;
    row.id = 3;
    row.category = "Armor";
    Store().Equipment.Set(3, std::make_shared<EquipmentDefinition>(row));
    // Each rejected item fails in its own way: "x3" is not a number, while "99" is one but has no
    // equipment definition. Only "3" passes both steps.
    store.SetEquipment({Gear("g1", "x3"), Gear("g2", "3"), Gear("g3", "99")});
    ASSERT_EQ(store.Equipment.size(), 1u);
    EXPECT_EQ(store.Equipment[0]->get_Data()->InstanceId, "g2");
}

TEST_F(UserDataStoreTest, AFighterWithoutStateStartsAtLevelOneWithOneWarning) {
    UserDataStore store;
    const UserDataStore::States states{{"a", State(80, 5, 3)}};
    // Warnings logged while the store was being built must not count towards the one expected
    // below.
    warnings = 0;
    // The map has a record for "a" and none for "b", so the single warning belongs to "b", which
    // is still added and not dropped.
    store.SetUnits({Unit("a", "7"), Unit("b", "8")}, &states);
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(store.Units.get_Count(), 2u);
    EXPECT_EQ(store.Units[0]->get_Level(), 5);
    EXPECT_EQ(store.Units[0]->SkillPoints, 3);
    EXPECT_EQ(store.Units[0]->get_Hp(), 80);
    EXPECT_EQ(store.Units[0]->get_MaxHp(), 160);
    EXPECT_EQ(store.Units[1]->get_Level(), 1);
    EXPECT_EQ(store.Units[1]->SkillPoints, 1);
}

TEST_F(UserDataStoreTest, ARecordWithoutProgressionKeepsTheModelsValues) {
    UserDataStore store;
    UserDataStore::States states{{"a", State(80, 5, 3)}};
    // Only the progression part is removed. The record itself is still found, so this is a
    // different path from a fighter with no state at all.
    states["a"].progression.reset();
    const auto unit = store.AddUnit(Unit("a", "7"), &states);
    ASSERT_TRUE(unit);
    // The expected values come from a model of the same fighter built without any record, so the
    // test holds whatever level and skill points a new model starts with.
    const auto plain = OwnedUnitModel::CreateOwned(Store().Fighters.TryGet(7), Unit("z", "7"));
    EXPECT_EQ(unit->SkillPoints, plain->SkillPoints);
    EXPECT_EQ(unit->get_Level(), plain->get_Level());
}

// Boosts are pairs of catalog id and start time in milliseconds. The expected end is start +
// minutes * 60,000: for "hour" that is 1,000,000 + 60 * 60,000 = 4,600,000, and for "long"
// 1,000,000 + 50,000 * 60,000 = 3,001,000,000.
struct BoostCase {
    const char* name;
    std::vector<std::pair<std::string, std::int64_t>> boosts;
    std::string expectedId;
    std::int64_t expectedEnd;
};

class UserDataStoreBoostTest : public UserDataStoreTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(UserDataStoreBoostTest, TheLastBoostWinsAndItsExpiryIsExact) {
    UserDataStore store;
    // The catalog must be in place before AddUnit, because a boost's duration is looked up while
    // the fighter is built; with a boost in the record and no catalog the store throws.
    store.Catalog = BoostCatalog();
    UserDataStore::States states{{"a", State(80, 2, 0)}};
    // In the "two" case boost_hour precedes boost_long both in insertion order and in key order,
    // so boost_long is the last one whichever of the two the container keeps.
    for (const auto& [id, start] : GetParam().boosts) states["a"].boosts[id].timeStamp = start;
    const auto unit = store.AddUnit(Unit("a", "7"), &states);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->BoostId, GetParam().expectedId);
    EXPECT_EQ(unit->BoostEndTime, GetParam().expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Boosts, UserDataStoreBoostTest,
    ::testing::Values(BoostCase{"hour", {{"boost_hour", 1000000}}, "boost_hour", 4600000},
                      // 50,000 minutes overflow a 32-bit product.
                      BoostCase{"long", {{"boost_long", 1000000}}, "boost_long", 3001000000LL},
                      BoostCase{
                          "two", {{"boost_hour", 5}, {"boost_long", 1000000}}, "boost_long", 3001000000LL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataStoreTest, AnUnknownBoostFailsBeforeUnitsChange) {
    UserDataStore store;
    store.SetUnits({Unit("old", "7")}, nullptr);
    UserDataStore::States states{{"b", State(80, 2, 0)}};
    states["b"].boosts["boost_gone"].timeStamp = 1;
    // "a" has no boost and could be built, and the failure comes with "b". That "old" is still the
    // only unit afterwards shows that the new fighters are completed before the list is touched.
    EXPECT_THROW(store.SetUnits({Unit("a", "7"), Unit("b", "8")}, &states), std::logic_error);
    store.Catalog = BoostCatalog();
    // The first failure was the absent catalog; this one is a catalog that does not know the id.
    // std::out_of_range derives from std::logic_error, so this expectation is the narrower of the
    // two.
    EXPECT_THROW(store.SetUnits({Unit("a", "7"), Unit("b", "8")}, &states), std::out_of_range);
    ASSERT_EQ(store.Units.get_Count(), 1u);
    EXPECT_EQ(store.Units[0]->get_InstanceId(), "old");
}

// --- Queries ---

TEST_F(UserDataStoreTest, TheTopRatedFighterIsTheFirstOfTheHighestPositiveRating) {
    UserDataStore store;
    // "b" and "c" tie at level 8, and "b" comes first in the list, so index 1 must win. A
    // comparison with >= in place of > would return "c".
    const UserDataStore::States states{{"a", State(1, 6, 0)}, {"b", State(1, 8, 0)}, {"c", State(1, 8, 0)}};
    store.SetUnits({Unit("a", "7"), Unit("b", "7"), Unit("c", "8")}, &states);
    EXPECT_EQ(store.GetTopRatedUnit(), store.Units[1]);

    // A negative power base makes a level-1 fighter of rarity 0 worth 0.
    SetParameter(OwnedUnitModel::kPowerBaseParameter, -1.0f);
    const UserDataStore::States weak{{"a", State(1, 1, 0)}};
    store.SetUnits({Unit("a", "7")}, &weak);
    // A rating of 0 does not qualify, so the result can be null even though a fighter is owned.
    // Callers have to handle null for a filled list as well as for an empty one.
    EXPECT_EQ(store.GetTopRatedUnit(), nullptr);
    store.SetUnits({}, nullptr);
    EXPECT_EQ(store.GetTopRatedUnit(), nullptr);
}

TEST_F(UserDataStoreTest, FightableFightersAreUnlinkedAndStanding) {
    UserDataStore store;
    // Each of the other three breaks exactly one condition: "b" has 0 hp, "c" is knocked out
    // despite 10 hp, and "d" is linked. Dropping one of the checks would let one more fighter
    // through.
    UserDataStore::States states{{"a", State(10, 1, 0)}, {"b", State(0, 1, 0)}, {"c", State(10, 1, 0)}};
    states["c"].health.isKnockedOut = true;
    states["d"] = State(10, 1, 0);
    store.SetUnits({Unit("a", "7"), Unit("b", "7"), Unit("c", "7"), Unit("d", "8")}, &states);
    // Slot 0 is a real slot, so a fighter in it counts as linked; treating 0 as unlinked would
    // wrongly include "d".
    store.Units[3]->LinkSlot = 0;
    const auto fightable = store.GetFightableUnits();
    ASSERT_EQ(fightable.size(), 1u);
    EXPECT_EQ(fightable[0], store.Units[0]);
}

TEST_F(UserDataStoreTest, FindsTheFighterOfADeckByInstanceId) {
    UserDataStore store;
    store.SetUnits({Unit("a", "7"), Unit("b", "8")}, nullptr);
    CardDeck deck;
    deck.set_FighterInstanceId("b");
    EXPECT_EQ(store.FindUnitByInstanceId(deck), store.Units[1]);
    // The comparison is case-sensitive, and an id that matches no owned fighter gives null rather
    // than an exception.
    deck.set_FighterInstanceId("B");
    EXPECT_EQ(store.FindUnitByInstanceId(deck), nullptr);
}

TEST_F(UserDataStoreTest, AGrantedCardClearsEveryDeckStateAndCurrenciesChangeNothing) {
    UserDataStore store;
    store.SetUnits({Unit("a", "7"), Unit("b", "8")}, nullptr);
    // The flags are raised by hand so that a later false can only come from OnItemsGranted.
    for (const auto& unit : store.Units) unit->DeckState = true;
    store.OnItemsGranted({RewardRecord("i1", "gold", "CurrencyPack")});
    EXPECT_TRUE(store.Units[0]->DeckState);
    // One card in a mixed batch is enough, even behind a currency, and the flag falls on both
    // fighters, not just on one the card might belong to.
    store.OnItemsGranted({RewardRecord("i1", "gold", "CurrencyPack"), RewardRecord("i2", "card_1", "Card")});
    EXPECT_FALSE(store.Units[0]->DeckState);
    EXPECT_FALSE(store.Units[1]->DeckState);
}

// --- Item lists ---

TEST_F(UserDataStoreTest, FighterItemsNotifyOncePerRebuild) {
    FighterUnlockRow row;
    row.fighterId = 7;
    // "shard_7" is the only id given an unlock definition here, so the sixth item, "shard_none",
    // has nothing to resolve to and is left out.
    Store().FighterUnlocks.Set("shard_7", std::make_shared<FighterUnlockDefinition>(row));
    UserDataStore store;
    int notices = 0;
    store.FighterItems.AddListener([&](const auto&) { ++notices; });
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (int i = 0; i < 5; ++i) {
        auto item = std::make_shared<CountedItemA>();
        item->Init("s" + std::to_string(i), 1, {}, Definition("shard_7"));
        items.push_back(item);
    }
    items.push_back(std::make_shared<InventoryItem>("x", Definition("shard_none")));
    store.SetFighterItems(items);
    // Five entries but one notice: listeners hear of the list when it is complete, so they do not
    // redo their work for every item.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(store.FighterItems.get_Count(), 5u);
}

TEST_F(UserDataStoreTest, ChestsKeepTheGivenOrderAndSkipUnknownItems) {
    Store().CatalogItems.Set("chest", std::make_shared<CatalogItemDefinition>("chest"));
    UserDataStore store;
    int notices = 0;
    store.Chests.AddListener([&](const auto&) { ++notices; });
    // "c2" is given before "c1" so that sorting by instance id would be noticed. "other" has no
    // catalog definition and is skipped without disturbing its neighbours.
    store.SetChests({std::make_shared<InventoryItem>("c2", Definition("chest")),
                     std::make_shared<InventoryItem>("x", Definition("other")),
                     std::make_shared<InventoryItem>("c1", Definition("chest"))});
    ASSERT_EQ(store.Chests.get_Count(), 2u);
    EXPECT_EQ(store.Chests[0]->get_Data()->InstanceId, "c2");
    EXPECT_EQ(store.Chests[1]->get_Data()->InstanceId, "c1");
    // As with Units, two kept entries cause three notices, so a listener on this list also runs
    // more than once per rebuild.
    EXPECT_EQ(notices, 3);
}

}  // namespace
