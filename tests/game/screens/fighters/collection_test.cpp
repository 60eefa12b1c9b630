// The fighter collection's items, shard view and list over fighters of three classes, fighter items
// with unlock requirements and a user-data store of owned fighters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/user_data_store.h"
#include "game/data/catalog_item_def.h"
#include "game/data/counted_items.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_item_model.h"
#include "game/data/fighter_unlock_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/data/owned_unit_model.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/fighter_shard_view.h"
#include "game/screens/fighters/unit_collection_entry.h"
#include "game/screens/fighters/unit_collection_item_view.h"
#include "game/screens/fighters/unit_collection_list.h"
#include "game/ui/ui_types.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/game/fighter_items.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Indexed by id % 3, so the position matters: id 3 is a Striker, 4 a Grappler and 5 a Defender.
// The expected names in the class filter tests depend on this order.
constexpr const char* kClasses[3] = {"Striker", "Grappler", "Defender"};

class CollectionTest : public platform::testing::RuntimeTest {
protected:
    CollectionTest() {
        MasterDataStore::ResetInstance();
        match_fighters::AddRarities(3);
        // The item view shows link slots by sprite name, so these sprites are put in the cache
        // before any view is bound.
        ResourceCache::LoadSprites(std::vector<std::string>(std::begin(FighterNames::kLinkSlotSprites),
                                                            std::end(FighterNames::kLinkSlotSprites)));
    }
    void TearDown() override {
        // The base teardown runs first, while the master data is still there for anything that
        // needs it on the way out.
        RuntimeTest::TearDown();
        MasterDataStore::ResetInstance();
    }

    // A playable fighter of class 1 + id % 3.
    static std::shared_ptr<FighterDefinition> AddFighter(int id, int rarity, bool playable = true) {
        FighterRow row;
        row.id = id;
        row.key = "fighter" + std::to_string(id);
        row.rarity = rarity;
        row.fighterClass = kClasses[id % 3];
        // The row holds this flag as text, not as a bool.
        row.isPlayable = playable ? "true" : "false";
        auto definition = std::make_shared<FighterDefinition>(row);
        MasterDataStore::Instance().Fighters.Set(id, definition);
        return definition;
    }
    static std::shared_ptr<OwnedUnitModel> Owned(int id) {
        // Looks the fighter up by id, so AddFighter must have run for it. Each call makes a
        // separate unit, even for the same id.
        auto unit = std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(id),
                                                     OwnedUnitModel::Own);
        unit->set_Data(std::make_shared<InventoryItem>("unit-" + std::to_string(id)));
        // Full health by default, so a test that wants the healing effect has to lower it.
        unit->SetHealth(100, 100);
        return unit;
    }
    static std::shared_ptr<FighterItemModel> Shards(int fighterId, int amount, int required) {
        return fighter_items::Shards(fighterId, amount, required);
    }

    // Fills in the references by hand, as no scene or template does it here. A new view per call
    // keeps one case's look out of the next.
    Ref<UnitCollectionItemView> ItemView() {
        const Ref<UnitCollectionItemView> view = GameObject::Create("Item")->AddComponent<UnitCollectionItemView>();
        view->LockedMarker = GameObject::Create("Locked")->AddComponent<platform::Image>();
        view->LinkSlotIcon = GameObject::Create("LinkIcon")->AddComponent<platform::Image>();
        view->ItemCountObject = GameObject::Create("Count")->AddComponent<platform::Image>();
        view->PreviewObject = GameObject::Create("Preview")->AddComponent<platform::Image>();
        view->OwnedItemObject = GameObject::Create("OwnedItem")->AddComponent<platform::Image>();
        view->ProgressText = GameObject::Create("Progress")->AddComponent<platform::Text>();
        view->LinkSlotText = GameObject::Create("LinkText")->AddComponent<platform::Text>();
        view->ReadyObject = GameObject::Create("Ready");
        view->PortraitImage = GameObject::Create("Portrait")->AddComponent<platform::Image>();
        view->HealEffect = GameObject::Create("Heal")->AddComponent<platform::ParticleSystem>();
        view->GreyMaterial = platform::Material::Create(platform::Shader::Find("Standard"));
        return view;
    }
    // Images match this overload exactly; other components, such as texts, convert to the base
    // reference and use the one below.
    static bool Shown(const Ref<platform::Image>& image) { return image->gameObject().activeSelf(); }
    static bool Shown(const Ref<platform::Component>& component) { return component->gameObject().activeSelf(); }

    // Owns the entries, which the views are given as bare pointers. Holding each through a
    // unique_ptr keeps its address fixed when the vector grows, so views bound earlier stay valid.
    std::vector<std::unique_ptr<UnitCollectionEntry>> entries;
    Ref<UnitCollectionItemView> Bind(std::shared_ptr<OwnedUnitModel> unit, std::shared_ptr<FighterItemModel> item) {
        entries.push_back(std::make_unique<UnitCollectionEntry>(std::move(unit), std::move(item)));
        const Ref<UnitCollectionItemView> view = ItemView();
        view->SetData(entries.back().get());
        view->OnDataChanged();
        return view;
    }
};

// -- Items --

TEST_F(CollectionTest, AFighterNotOwnedShowsItsProgressGreyAndIsReadyAtTheRequiredCount) {
    AddFighter(1, 2);
    // held, shown progress, ready
    const std::vector<std::tuple<int, std::string, bool>> cases = {{3, "3/10", false}, {12, "10/10", true}};
    for (const auto& [held, progress, ready] : cases) {
        const auto view = Bind(std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(1),
                                                                OwnedUnitModel::Preview),
                               Shards(1, held, 10));
        EXPECT_FALSE(view->get_Owned());
        EXPECT_EQ(view->ProgressText->text(), progress);
        EXPECT_EQ(view->ReadyObject->activeSelf(), ready) << held;
        EXPECT_TRUE(Shown(view->PreviewObject));
        EXPECT_FALSE(Shown(view->OwnedItemObject));
        // The grey material is what sets a fighter not yet owned apart; an owned one has no
        // material on its portrait.
        EXPECT_EQ(view->PortraitImage->material(), view->GreyMaterial);
    }
}

TEST_F(CollectionTest, AnOwnedFightersItemCountShowsOnlyWithItems) {
    AddFighter(1, 2);
    const auto none = Bind(Owned(1), nullptr);
    EXPECT_FALSE(Shown(none->ItemCountObject));
    EXPECT_FALSE(Shown(none->LockedMarker));
    const auto four = Bind(Owned(1), Shards(1, 4, 10));
    EXPECT_TRUE(Shown(four->ItemCountObject));
    // Once the fighter is owned the requirement no longer matters, so the plain count is shown
    // instead of 4/10.
    EXPECT_EQ(four->ProgressText->text(), "4");
    EXPECT_TRUE(Shown(four->OwnedItemObject));
    EXPECT_FALSE(four->PortraitImage->material());
}

TEST_F(CollectionTest, APreviewWithoutAnItemIsLockedWithTheEmptyLinkSlotIcon) {
    AddFighter(1, 2);
    const auto view = Bind(std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(1),
                                                            OwnedUnitModel::Preview),
                           nullptr);
    EXPECT_TRUE(Shown(view->LockedMarker));
    EXPECT_FALSE(Shown(view->ItemCountObject));
    // The first sprite is the empty slot, so a linked fighter's icon is found at its slot number
    // plus one.
    EXPECT_EQ(view->LinkSlotIcon->sprite(), FighterNames::kLinkSlotSprites[0]);
}

TEST_F(CollectionTest, AnOwnedLinkedFighterShowsItsSlotIsLockedAndStopsHealing) {
    AddFighter(1, 2);
    const auto hurt = Owned(1);
    // Hurt and not linked: this is the case in which the effect plays, and the one the linked
    // fighter is compared with.
    hurt->SetHealth(40, 100);
    const auto healing = Bind(hurt, nullptr);
    EXPECT_TRUE(healing->HealEffect->isPlaying());

    const auto linked = Owned(1);
    linked->SetHealth(40, 100);
    // Slots count from 0, so slot 1 reads "Link 2" and uses sprite 2, the empty icon being sprite
    // 0.
    linked->SetLink(1, Owned(1));
    const auto view = Bind(linked, Shards(1, 4, 10));
    EXPECT_TRUE(Shown(view->LinkSlotText));
    EXPECT_EQ(view->LinkSlotText->text(), "Link 2");
    EXPECT_TRUE(Shown(view->LockedMarker));
    // The four items are there, but the link takes precedence and hides their count.
    EXPECT_FALSE(Shown(view->ItemCountObject));
    EXPECT_EQ(view->LinkSlotIcon->sprite(), FighterNames::kLinkSlotSprites[2]);
    // Health is again 40 of 100, so the link alone is what stops the effect.
    EXPECT_TRUE(view->HealEffect->isStopped());
}

TEST_F(CollectionTest, AShardViewFillsAtNineAndCountsPastIt) {
    AddFighter(1, 2);
    const Ref<FighterShardView> view = GameObject::Create("Shard")->AddComponent<FighterShardView>();
    view->FillImage = GameObject::Create("Fill")->AddComponent<platform::Image>();
    view->CountText = GameObject::Create("Count")->AddComponent<platform::Text>();
    // List data are scene objects: the item as one.
    class ShardItem : public FighterItemModel, public platform::Object {
    public:
        // Rebuilds the item from its requirement, definition and data, because the model made by
        // Shards is not a platform object and SetData needs one.
        explicit ShardItem(const FighterItemModel& item)
            : FighterItemModel(item.get_UnlockRequirement(), item.get_Fighter()->get_Definition(), item.get_Data()) {}
    };
    // Twelve held with a requirement of 10. The view measures against its own nine: 12 / 9 is
    // above 1 and the fill is held at 1, while the text keeps the real count.
    ShardItem shards(*Shards(1, 12, 10));
    view->SetData(&shards);
    view->OnDataChanged();
    EXPECT_FLOAT_EQ(view->FillImage->fillAmount(), 1.0f);
    EXPECT_EQ(view->CountText->text(), "12/9");
}

// -- The list --

class CollectionListTest : public CollectionTest {
protected:
    CollectionListTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        // The types are registered before the list and its template are created.
        RegisterUiTypes(registry);
        RegisterCollectionStoryTypes(registry);
        const Ref<GameObject> object = GameObject::Create("Collection");
        object->SetActive(false);  // an inactive list builds at once
        list = object->AddComponent<UnitCollectionList>();
        const Ref<GameObject> item = GameObject::Create("ItemTemplate");
        list->SetTemplate(item->AddComponent<UnitCollectionItemView>());
        // The list only points to the fixture's store, so tests can fill it after this and before
        // Rebuild.
        list->Source = &store;
    }
    // Gives the entries in list order, with a "+" after each one that carries a fighter item, so
    // one comparison checks both the order and the joining.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : list->get_Entries())
            names.push_back(entry->Unit->get_Definition()->Key + (entry->FighterItem ? "+" : ""));
        return names;
    }

    // Declared before the list so that it is destroyed after it; the list holds a pointer to it.
    UserDataStore store;
    Ref<UnitCollectionList> list;
};

TEST_F(CollectionListTest, TheGroupsAreOwnedThenItemFightersThenPreviewsEachInItsOrder) {
    // Rarities: 1:1 2:3 3:1 4:2 5:2 6:1 7:3 (not playable) 8:1
    for (const auto& [id, rarity] : std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {3, 1}, {4, 2}, {5, 2}, {6, 1}, {8, 1}})
        AddFighter(id, rarity);
    AddFighter(7, 3, false);
    // The units go in as 1, 3, 2, out of rarity order, so the result shows the sorting: 2 with
    // rarity 3 comes first, then 1 and 3 with rarity 1 in the order they were added.
    store.Units.Add(Owned(1));
    store.Units.Add(Owned(3));  // equal rarity with 1: stays behind it
    store.Units.Add(Owned(2));
    store.FighterItems.Add(Shards(3, 2, 10));  // owned: joins its fighter
    store.FighterItems.Add(Shards(4, 2, 10));  // progress 0.2, rarity 2
    store.FighterItems.Add(Shards(6, 5, 10));  // progress 0.5
    store.FighterItems.Add(Shards(5, 2, 10));  // progress 0.2, rarity 2: after 4 (stable)
    store.FighterItems.Add(Shards(7, 9, 10));  // not playable
    store.FighterItems.Add(nullptr);  // an item whose fighter is not in the table is never made: none
    list->Rebuild(UnitCollectionList::kAllClasses);
    // Owned fighters come first by falling rarity, then those with items by falling progress: 6
    // with 5 / 10, then 4 and 5 with 2 / 10 each. Fighter 8 has neither and comes last as a
    // preview. Fighter 7 is left out despite its 9 of 10, because it is not playable.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fighter2", "fighter1", "fighter3+", "fighter6+", "fighter4+",
                                                  "fighter5+", "fighter8"}));
    EXPECT_EQ(list->get_Count(), 7);
    // An item's object is named by the fighter's key and rarity.
    EXPECT_EQ(list->ItemAt(0)->gameObject().name(), "fighter2_3");
}

TEST_F(CollectionListTest, AClassFilterKeepsThatClassOnly) {
    for (const int id : {1, 2, 3, 4}) AddFighter(id, 1);  // classes: 1 Grappler, 2 Defender, 3 Striker, 4 Grappler
    store.Units.Add(Owned(4));
    list->Rebuild(static_cast<int>(FighterClass::Grappler));
    // Fighters 1 and 4 are both Grapplers. The owned one leads although its id is higher, as the
    // groups still apply within a filter.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fighter4", "fighter1"}));
}

TEST_F(CollectionListTest, TheSwitchesRebuildOnANewClassOnlyAndAreOffWhileBuilding) {
    AddFighter(1, 1);
    AddFighter(2, 1);
    const Ref<GameObject> root = GameObject::Create("Filters");
    std::vector<Ref<ToggleSwitch>> switches;
    for (const int value : {-1, static_cast<int>(FighterClass::Grappler)}) {
        const Ref<GameObject> child = GameObject::Create("Filter");
        // The switches hang under the root, as the list is given only that root and finds them
        // from there in Setup.
        child->transform().SetParent(&root->transform(), false);
        const Ref<ToggleSwitch> toggleSwitch = child->AddComponent<ToggleSwitch>();
        toggleSwitch->Value = value;
        toggleSwitch->Switch = child->AddComponent<platform::Toggle>();
        switches.push_back(toggleSwitch);
    }
    list->FilterRoot = root;
    list->Setup();
    ASSERT_EQ(list->FilterSwitches.size(), 2u);

    switches[0]->Switch->setIsOn(true);  // already the filter
    // Nothing has been built yet, so an empty list proves that choosing the current filter does
    // not start a rebuild.
    EXPECT_TRUE(list->get_Entries().empty());
    switches[1]->Switch->setIsOn(true);
    EXPECT_EQ(list->ClassFilter, static_cast<int>(FighterClass::Grappler));
    // The list object is inactive, so the rebuild started by the switch is already complete here.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fighter1"}));
    EXPECT_TRUE(switches[0]->Switch->interactable());  // back on once built

    // An active list builds an item a frame, its switches off meanwhile.
    list->gameObject().SetActive(true);
    list->Rebuild(UnitCollectionList::kAllClasses);
    // Checked before any tick: the switches go off as soon as the rebuild starts, so a second
    // choice cannot interrupt it.
    EXPECT_FALSE(switches[1]->Switch->interactable());
    // Two fighters at one item a frame, so five ticks leave room to finish.
    tick(5);
    EXPECT_TRUE(switches[1]->Switch->interactable());
    EXPECT_EQ(list->get_Count(), 2);

    list->ResetToggles();
    // Back to the switch whose value is -1, the filter the list started with, while the class
    // switch goes off.
    EXPECT_TRUE(switches[0]->Switch->isOn());
    EXPECT_FALSE(switches[1]->Switch->isOn());
}

}  // namespace
