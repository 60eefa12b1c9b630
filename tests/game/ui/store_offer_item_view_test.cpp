// The friend-slot offer: the facade's slot count, the slot's price and a buy button wired once.
#include "game/ui/store/store_offer_item_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/inventory_index.h"
#include "game/data/catalog_item_def.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/stackable_item.h"
#include "game/ui/store/store_item_data.h"
#include "game/ui/store/store_names.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/ui/store_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using store_testing::MakeItem;

// Builds an offer view over a facade with real user data. The view's own item carries no price, so
// the price and count it shows have to come from the slot offer and the inventory.
class StoreOfferItemViewTest : public store_testing::StoreTest {
protected:
    StoreOfferItemViewTest() {
        api.UserData = std::make_unique<UserDataStore>();
        // Two offers with different primary prices, 5 and 150, so showing 150 proves that the slot
        // offer was looked up by its id and not taken as the first entry.
        api.UserData->StoreItems = std::make_shared<std::vector<StoreItem>>(std::vector<StoreItem>{
            MakeItem("gems_pack", ItemType::CurrencyPack, {{StoreNames::PrimaryCurrencyCode, 5}}),
            MakeItem(ServerApiFacade::kSlotItemId, ItemType::CurrencyPack,
                     {{StoreNames::PrimaryCurrencyCode, 150}, {StoreNames::SecondaryCurrencyCode, 9}})});
        SetSlotUses(4);
        ServiceLocator::Register(api);
        ServiceLocator::Register(facade);
        facade.Init(api);
        view = GameObject::Create("Offer")->AddComponent<StoreOfferItemView>();
        view->CountText = GameObject::Create("Count")->AddComponent<platform::Text>();
        view->PriceText = GameObject::Create("Price")->AddComponent<platform::Text>();
        view->BuyButton = GameObject::Create("Buy")->AddComponent<platform::Button>();
        // Lowers the cached count during the callback, so the test can tell whether the view
        // writes its count text again afterwards.
        view->OnCompleted = [this] {
            ++bought;
            --facade.FreeSlots;
        };
    }

    // Replaces the whole inventory with one slot item. It leaves the facade's cached count alone,
    // which the caching test relies on.
    void SetSlotUses(int uses) {
        auto index = std::make_shared<InventoryIndex>();
        auto definition = std::make_shared<CatalogItemDef>();
        definition->set_ItemId(ServerApiFacade::kSlotItemId);
        auto slots = std::make_shared<StackableItem>("slot-1", definition);
        slots->RemainingUses = uses;
        index->Add(slots);
        api.UserData->Inventory.set_Value(index);
    }
    void Fill() {
        view->SetData(StoreItemData::Create(MakeItem("friend_offer", ItemType::CurrencyPack, {})));
        view->OnDataChanged();
    }

    ApiService api;
    ServerApiFacade facade;
    Ref<StoreOfferItemView> view;
    int bought = 0;
};

TEST_F(StoreOfferItemViewTest, TheBuyHandlerIsSubscribedOnceHoweverOftenTheDataChanges) {
    Fill();
    Fill();
    Fill();
    EXPECT_EQ(view->BuyButton->listenerCount(), 1u);
    ASSERT_TRUE(view->get_Item());
    EXPECT_EQ(view->get_Item()->get_Definition()->get_ItemId(), "friend_offer");
    // The slot offer's price in the primary currency; the count is the slot item's uses less one.
    EXPECT_EQ(view->PriceText->text(), "150");
    EXPECT_EQ(view->CountText->text(), "3");
    // After three fills, one click must give one purchase; a handler added per fill would give
    // three. The callback lowers the free slots from 3 to 2, and the count text follows.
    view->BuyButton->Click();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(view->CountText->text(), "2");
}

TEST_F(StoreOfferItemViewTest, TheFreeSlotCountIsReadFromTheInventoryOnceAndCached) {
    // -1 marks a count not read yet. The first read takes 4 uses less one, 3, and keeps it; the
    // later 9 uses would give 8 but are not looked at.
    EXPECT_EQ(facade.FreeSlots, -1);
    EXPECT_EQ(facade.GetFreeSlots(), 3);
    SetSlotUses(9);
    EXPECT_EQ(facade.GetFreeSlots(), 3);
    // Without a slot item there are none.
    api.UserData->Inventory.set_Value(std::make_shared<InventoryIndex>());
    // Init drops the cached count, so the next read goes to the inventory again. With no slot item
    // the answer is 0, not 0 less one.
    facade.Init(api);
    EXPECT_EQ(facade.GetFreeSlots(), 0);
}

TEST_F(StoreOfferItemViewTest, ADestroyedViewLeavesNoHandlerOnTheButton) {
    Fill();
    // Held separately, because the button is a different object that outlives the view and is
    // still inspected afterwards.
    const Ref<platform::Button> button = view->BuyButton;
    platform::Object::DestroyImmediate(view);
    EXPECT_EQ(button->listenerCount(), 0u);
}

}  // namespace
