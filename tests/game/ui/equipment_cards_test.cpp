// The equipment cards: the count stays within what the player holds, an item not owned cannot be acted
// on, and the list keeps the chosen categories ordered by value with each item's store offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/catalog_item_def.h"
#include "game/data/item_type.h"
#include "game/backend/playfab/store_item.h"
#include "game/data/stackable_item.h"
#include "game/data/equipment_definition.h"
#include "game/ui/equipment/equipment_card_data.h"
#include "game/ui/equipment/equipment_card_list_view.h"
#include "game/ui/equipment/equipment_card_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Makes an item with a chosen amount in the player's hands. A negative held leaves Data empty,
// which stands for an item not owned, while 0 still gives a stack, only one with no uses left.
std::shared_ptr<EquipmentItemModel> Equipment(int id, const std::string& category, int value,
                                              const std::string& catalogId, int held) {
    EquipmentRow row;
    row.id = id;
    row.name = "Item " + std::to_string(id);
    row.category = category;
    row.value = value;
    row.catalogItemId = catalogId;
    auto item = std::make_shared<EquipmentItemModel>(std::make_shared<EquipmentDefinition>(row));
    if (held >= 0) {
        auto stack = std::make_shared<StackableItem>("inst" + std::to_string(id));
        stack->RemainingUses = held;
        item->Data = stack;
    }
    return item;
}

// The price table is empty because these tests look only at the catalog id and the type, the two
// things that tell one offer from another.
std::shared_ptr<StoreItem> Offer(const std::string& catalogId, ItemType type) {
    auto definition = std::make_shared<CatalogItemDef>();
    definition->set_ItemId(catalogId);
    definition->set_ItemType(type);
    return std::make_shared<StoreItem>(definition, PriceTable({}));
}

class EquipmentCardTest : public platform::testing::RuntimeTest {
protected:
    EquipmentCardTest() {
        auto object = platform::GameObject::Create("Card");
        // Kept inactive until the action button is in place, so that the view finds it when it
        // starts up.
        object->SetActive(false);
        card = object->AddComponent<EquipmentCardView>();
        auto action = platform::GameObject::Create("Action");
        action->AddComponent<platform::Button>();
        card->ActionButtonObject = action;
        object->SetActive(true);
        card->OnCountChanged = [this](int count, int value) { counts.emplace_back(count, value); };
    }
    // The card is given a raw pointer, so the data member has to keep the object alive while the
    // card is bound. Reports made during binding are dropped, which leaves counts with only those
    // the test itself causes.
    void Bind(std::shared_ptr<EquipmentItemModel> item) {
        data = std::make_unique<EquipmentCardData>(std::move(item));
        card->Bind(data.get());
        card->Refresh();
        counts.clear();
    }

    platform::Ref<EquipmentCardView> card;
    std::unique_ptr<EquipmentCardData> data;
    // Each entry is a count and the item's value, in the order reported.
    std::vector<std::pair<int, int>> counts;
};

TEST_F(EquipmentCardTest, TheCountStaysBetweenZeroAndTheHeldAmount) {
    Bind(Equipment(1, "Weapon", 5, "c1", 2));
    std::vector<int> seen;
    // Three steps against a held amount of 2: the count goes 1, 2 and then stays at 2.
    for (int i = 0; i < 3; ++i) {
        card->Increment();
        seen.push_back(card->get_Count());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(card->ActionButton()->interactable());
    // The second number is the value of one item, 5, and not the total of 10 for two.
    EXPECT_EQ(counts.back(), std::make_pair(2, 5));
    card->set_Count(0);
    // A step down from 0 stays at 0, and a count of 0 switches the action off again.
    card->Decrement();
    EXPECT_EQ(card->get_Count(), 0);
    EXPECT_FALSE(card->ActionButton()->interactable());
}

TEST_F(EquipmentCardTest, AnItemNotOwnedKeepsTheActionOffAndReportsNoCount) {
    Bind(Equipment(2, "Armor", 5, "c2", -1));
    EXPECT_FALSE(card->get_Owned());
    // Neither setting a count nor stepping it gets through without a stack: the button stays off
    // and no report is made.
    card->set_Count(3);
    card->Increment();
    EXPECT_FALSE(card->ActionButton()->interactable());
    EXPECT_TRUE(counts.empty());
}

TEST_F(EquipmentCardTest, ASingleCardAlwaysCountsOne) {
    auto object = platform::GameObject::Create("Single");
    platform::Ref<SingleEquipmentCardView> single = object->AddComponent<SingleEquipmentCardView>();
    // Four are held, yet the count is 1 right after Refresh, with no Increment. The fixture's Bind
    // is not used, since it works on the other card.
    data = std::make_unique<EquipmentCardData>(Equipment(3, "Weapon", 5, "c3", 4));
    single->Bind(data.get());
    single->Refresh();
    EXPECT_EQ(single->get_Count(), 1);
}

TEST(EquipmentCardListTest, TheChosenCategoriesListByValueInSourceOrderWithTheirGearOffers) {
    EquipmentCardSource source;
    // The weapons are ids 1, 2, 4 and 5 with values 30, 10, 20 and 10. Ordered by value that gives
    // 2, 5, 4, 1, and the two tens show that the sort must be stable.
    source.Equipment = {Equipment(1, "Weapon", 30, "a", 1), Equipment(2, "Weapon", 10, "b", 1),
                        Equipment(3, "Armor", 5, "c", 1), Equipment(4, "Weapon", 20, "a", 1),
                        Equipment(5, "Weapon", 10, "d", 1)};
    // The card offer for "a" comes first on purpose of the check: a match on the catalog id alone
    // would take it instead of the gear offer behind it.
    source.StoreItems = {Offer("a", ItemType::Card), Offer("a", ItemType::Gear), Offer("b", ItemType::Gear)};
    const EquipmentCardListView::ItemList items =
        EquipmentCardListView::SelectItems(source, {EquipmentCategory::Weapon}, true);
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->Definition->Id);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 4, 1}));  // the armor is left out; 2 before 5 as in the source
    EXPECT_EQ(items[3]->StoreOffer, source.StoreItems[1]);  // the gear offer, not the card of the same id
    EXPECT_EQ(items[0]->StoreOffer, source.StoreItems[2]);
    // Item 5 has the catalog id "d", which no offer carries; it is still listed, with an empty
    // offer.
    EXPECT_EQ(items[1]->StoreOffer, nullptr);
}

}  // namespace
