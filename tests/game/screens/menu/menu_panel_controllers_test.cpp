// The chest page's controller, the active-deck and model-holder controllers, and the fighter notices:
// which summaries open the reward dialog, the tabs after entering, the deck's card items, and the
// notices' portrait and amount, with the records that are logged and still complete.
#include "game/screens/menu/menu_panel_controllers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/chest_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_unlock_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/debug/views/card_icon_view.h"
#include "game/debug/views/debug_view_types.h"
#include "game/debug/views/id_record_list.h"
#include "game/debug/views/item_page_list.h"
#include "game/debug/views/model_holder_view.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/menu/chest_page_list.h"
#include "game/screens/menu/fighter_notices.h"
#include "game/ui/list_item_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Fixture for the menu panel tests. It swaps process-wide state (the service locator, the master
// data, the portrait map and the API service's user data) for a small known set, and its
// destructor undoes this, so a test may change any of it freely.
class MenuPanelsTest : public platform::testing::RuntimeTest {
protected:
    MenuPanelsTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterDebugViewTypes(platform::TypeRegistry::instance());
        ServiceLocator::Clear();
        SystemDialog::Reset();
        MasterDataStore::ResetInstance();
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        // The keys set here chain together: unlock item "unlock.striker" names fighter 7, whose
        // portraitName "portrait_striker" is the key of the sprite put in the portrait map. Change
        // one and the notice cases that expect a portrait no longer find it.
        FighterRow fighter;
        fighter.id = 7;
        fighter.key = "striker";
        fighter.name = "Striker";
        fighter.portraitName = "portrait_striker";
        MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
        FighterUnlockRow unlock;
        unlock.catalogItemId = "unlock.striker";
        unlock.fighterId = 7;
        MasterDataStore::Instance().FighterUnlocks.Set("unlock.striker", std::make_shared<FighterUnlockDefinition>(unlock));
        portrait = std::make_unique<platform::Sprite>("portrait_striker");
        // The map gets a plain pointer while the fixture's unique_ptr keeps ownership. The
        // destructor body calls ResetPortraits before the members are destroyed, so the entry is
        // dropped while the sprite still exists.
        OwnedUnitModel::get_PortraitSprites()["portrait_striker"] = portrait.get();
        // Moving the store out leaves the service with a null UserData until the next line gives
        // it an empty one. Nothing that reads user data may run between the two.
        savedUserData = std::move(ApiService::Instance().UserData);
        ApiService::Instance().UserData = std::make_unique<UserDataStore>();
        testing_ui::CreateDialogRoot();
        // Taken only after the dialog root has been created, since the tests look up the summary
        // screen through this stack.
        stack = ViewStackManager::Instance();
        tick(2);
    }
    ~MenuPanelsTest() override {
        // The handler may be a lambda holding references to a test's locals, which are already
        // gone when this destructor runs, so it is removed before anything else.
        ApiService::Instance().set_UseInventoryItemHandler(nullptr);
        ApiService::Instance().UserData = std::move(savedUserData);
        OwnedUnitModel::ResetPortraits();
        MasterDataStore::ResetInstance();
        SystemDialog::Reset();
        ServiceLocator::Clear();
    }

    // Builds a catalog record of the wanted type with just its two ids set. MetadataId is text
    // even where it carries a fighter number, which lets the notice cases pass "seven" as a bad
    // one.
    template <class T>
    static std::shared_ptr<T> Record(const std::string& id, const std::string& metadataId) {
        auto record = std::make_shared<T>();
        record->ItemId = id;
        record->MetadataId = metadataId;
        return record;
    }
    // False both when the stack has no such panel and when it has one that is hidden, so a test
    // need not care whether the screen was ever created.
    bool SummaryScreenShown() const {
        GameObject* screen = stack->FindPanel(MenuSceneBehaviour::kViewName);
        return screen && stack->IsVisible(screen);
    }

    std::unique_ptr<UserDataStore> savedUserData;
    std::unique_ptr<platform::Sprite> portrait;
    Ref<ViewStackManager> stack;
};

TEST_F(MenuPanelsTest, OnlyASummaryOfSourceTwoOpensTheRewardDialog) {
    for (const int source : {0, 1, 3}) {
        auto summary = std::make_shared<RewardSummary>();
        summary->set_Source(source);
        ChestScreenController::ShowRewards(summary);
        // The wait gives a wrongly opened dialog time to appear. It is the same four ticks that
        // the positive case below needs to see the screen, so a false result here isn't just a
        // check made too early.
        tick(4);
        EXPECT_FALSE(SummaryScreenShown()) << source;
    }
    // A null summary has no expectation of its own; the call only has to return normally.
    ChestScreenController::ShowRewards(nullptr);
    auto summary = std::make_shared<RewardSummary>();
    summary->set_Source(ChestScreenController::kShownRewardSource);
    // Through the rewards event the page listens to.
    const Ref<GameObject> page = GameObject::Create("ChestPage");
    page->AddComponent<IdRecordList>();
    // The page object is active and the event is broadcast with no tick in between, so the
    // controller must be listening by the time AddComponent returns.
    page->AddComponent<ChestScreenController>();
    MessageHub::Broadcast<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, summary);
    tick(4);
    ASSERT_TRUE(SummaryScreenShown());
    // Compares pointers: the screen must hold the very summary that was broadcast, not an equal
    // one.
    EXPECT_EQ(stack->FindPanel(MenuSceneBehaviour::kViewName)->GetComponent<MenuSceneBehaviour>()->get_Summary(), summary);
}

TEST_F(MenuPanelsTest, UseChestOpensOnlyChestCards) {
    int opened = 0;
    ApiService::Instance().set_UseInventoryItemHandler(
        [&](const std::shared_ptr<InventoryItem>&, ApiService::DoneCallback, ApiService::ErrorCallback) { ++opened; });
    const Ref<ListItemView> plain = GameObject::Create("Plain")->AddComponent<ListItemView>();
    ChestScreenController::UseChest(*plain);
    // Second case: the view does carry chest data, but the model inside was built from a null
    // record. The data is a local handed over by address, so it has to stay alive for as long as
    // the view is used.
    ChestCardData noRecord(std::make_shared<ChestItemModel>(nullptr));
    plain->SetData(&noRecord);
    ChestScreenController::UseChest(*plain);
    EXPECT_EQ(opened, 0);
}

TEST_F(MenuPanelsTest, EnteringTheChestPageBindsEveryPageAndShowsTabZero) {
    const Ref<GameObject> page = GameObject::Create("ChestPage");
    // Kept inactive until the lists are in place, so that the components wake with a complete
    // view.
    page->SetActive(false);
    const Ref<IdRecordList> view = page->AddComponent<IdRecordList>();
    // Created in the order 1, 0 so that position and id differ: Lists[0] has Id 1 and Lists[1] has
    // Id 0. Code that took the selected id for an index would show the wrong page and fail the
    // activeSelf checks below.
    for (int id : {1, 0}) {
        const Ref<GameObject> pageObject = GameObject::Create("Page" + std::to_string(id));
        pageObject->transform().SetParent(&page->transform());
        const Ref<ItemPageList> list = pageObject->AddComponent<ItemPageList>();
        list->Id = id;
        view->Lists.push_back(list);
    }
    const Ref<ChestScreenController> controller = page->AddComponent<ChestScreenController>();
    page->SetActive(true);
    tick();
    controller->Start();
    controller->OnEnter(true);
    EXPECT_EQ(view->get_SelectedId(), 0);
    EXPECT_FALSE(view->Lists[0]->gameObject().activeSelf());
    EXPECT_TRUE(view->Lists[1]->gameObject().activeSelf());
    // The cast gives null for a model of another type, so this checks both the type and that view
    // and controller share one object.
    EXPECT_EQ(std::dynamic_pointer_cast<ChestScreenModel>(view->get_Model()), controller->Model);
    EXPECT_EQ(controller->Model->UserData, ApiService::Instance().get_UserData());
}

TEST_F(MenuPanelsTest, TheChestPageShowsOneCardPerChestOfThePlayerAndOtherPagesIgnoreTheData) {
    const Ref<GameObject> templates = GameObject::Create("Templates");
    // The card hangs under an inactive parent, so it can serve as a template without being active
    // in the scene itself.
    templates->SetActive(false);
    const Ref<ListItemView> card = GameObject::Create("ChestCard")->AddComponent<ListItemView>();
    card->transform().SetParent(&templates->transform());
    // Both pages get the same template and their own transform as content parent, so the id is all
    // that sets them apart when the same model is bound.
    const auto page = [&](int id) {
        const Ref<ChestPageList> list = GameObject::Create("Page" + std::to_string(id))->AddComponent<ChestPageList>();
        list->Id = id;
        list->ContentParent = &list->transform();
        list->SetDefaultTemplate(card);
        return list;
    };
    const Ref<ChestPageList> chests = page(0);
    const Ref<ChestPageList> other = page(1);
    auto model = std::make_shared<ChestScreenModel>();
    model->UserData = ApiService::Instance().get_UserData();
    const std::vector<std::shared_ptr<ChestItemModel>> owned = {std::make_shared<ChestItemModel>(nullptr),
                                                                std::make_shared<ChestItemModel>(nullptr)};
    for (const auto& chest : owned) model->UserData->Chests.Add(chest);
    struct Case {
        std::size_t chests;
    };
    // The counts must go down, because the loop below only removes chests. Taking them from the
    // end keeps owned[i] matched to view i: for Case{1} index 1 goes and owned[0] stays. The same
    // lists are bound again each time, so views left over from the previous case would show up in
    // the count.
    for (const Case c : {Case{2}, Case{1}, Case{0}}) {
        SCOPED_TRACE(c.chests);
        while (model->UserData->Chests.get_Count() > c.chests) model->UserData->Chests.RemoveAt(model->UserData->Chests.get_Count() - 1);
        int done = 0;
        chests->Bind(model, [&] { ++done; });
        other->Bind(model, [&] { ++done; });
        tick(4);  // the items are added over frames
        // One call from each list: the page that ignores the data and the page with no chests must
        // report completion too, or a caller waiting for both would never go on.
        EXPECT_EQ(done, 2);
        ASSERT_EQ(chests->ItemViews().size(), c.chests);
        for (std::size_t i = 0; i < c.chests; ++i) {
            const Ref<ChestCardData> data = chests->ItemViews()[i]->Data().as<ChestCardData>();
            ASSERT_TRUE(data);
            EXPECT_EQ(data->Chest, owned[i]);
        }
        EXPECT_TRUE(other->ItemViews().empty());
    }
}

TEST_F(MenuPanelsTest, TheActiveDeckGetsOneCardItemPerCardOfTheSelectedFighter) {
    auto fighter = std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(7), OwnedUnitModel::Own);
    // The inactive deck comes first and has one card, so a controller that simply took the first
    // deck would produce one item instead of three.
    auto inactive = std::make_shared<CardDeck>("Other");
    inactive->get_Cards().push_back(OwnedCardModel::Create(1));
    auto active = std::make_shared<CardDeck>("Active");
    active->set_IsActive(true);
    for (int id : {1, 2, 3}) active->get_Cards().push_back(OwnedCardModel::Create(id));
    fighter->Decks = {inactive, active};
    // No selection is made explicitly; the only unit in an otherwise empty store is the one the
    // controller has to pick.
    ApiService::Instance().get_UserData()->Units.Add(fighter);

    const Ref<GameObject> templates = GameObject::Create("Templates");
    templates->SetActive(false);
    const Ref<CardIconView> prefab = GameObject::Create("Card")->AddComponent<CardIconView>();
    prefab->transform().SetParent(&templates->transform());
    const Ref<GameObject> panel = GameObject::Create("DeckPanel");
    panel->SetActive(false);
    const Ref<DeckCardListView> view = panel->AddComponent<DeckCardListView>();
    // The container is deliberately not a child of the panel. Destroying the panel would take its
    // own children along, so only a container outside it can show that the controller removes the
    // items it made.
    const Ref<platform::Transform> container = &GameObject::Create("Container")->transform();
    view->Container = container;
    const Ref<ActiveDeckController> controller = panel->AddComponent<ActiveDeckController>();
    controller->CardPrefab = prefab;
    // Activation comes last, once Container and CardPrefab are set. The checks follow without a
    // tick, so the model and its items must be built during activation.
    panel->SetActive(true);
    ASSERT_TRUE(controller->Model);
    EXPECT_EQ(controller->Model->Deck, active);
    ASSERT_EQ(controller->Model->Items.size(), 3u);
    EXPECT_EQ(container->childCount(), 3);
    // Items keep the order of the deck: index 2 is the card created with id 3.
    EXPECT_EQ(controller->Model->Items[2]->get_Card(), active->get_Cards()[2].as<OwnedCardModel>());

    // The items go with the controller.
    platform::Object::Destroy(panel);
    // The destruction needs this tick to take effect before the children are counted.
    tick();
    EXPECT_EQ(container->childCount(), 0);
}

TEST_F(MenuPanelsTest, ThePanelModelControllerHandsAFreshModelToItsView) {
    const Ref<GameObject> panel = GameObject::Create("Holder");
    const Ref<ModelHolderView> view = panel->AddComponent<ModelHolderView>();
    const Ref<PanelModelController> controller = panel->AddComponent<PanelModelController>();
    tick();
    ASSERT_TRUE(controller->Model);
    EXPECT_EQ(view->get_Model(), controller->Model);
}

TEST_F(MenuPanelsTest, FighterNoticesShowThePortraitAndOneAndCompleteForBadRecords) {
    const auto notice = [](const Ref<FighterNoticeBase>& panel) {
        panel->IconImage = GameObject::Create("Portrait")->AddComponent<platform::Image>();
        panel->AmountText = GameObject::Create("Amount")->AddComponent<platform::Text>();
        return panel;
    };
    const Ref<FighterNoticeBase> ticket = notice(GameObject::Create("Ticket")->AddComponent<FighterTicketNotice>());
    const Ref<FighterNoticeBase> unlock = notice(GameObject::Create("Unlock")->AddComponent<FighterUnlockNotice>());
    // The shown flag tells whether portrait and amount are expected; completion is expected in
    // either case.
    struct Case {
        const char* name;
        Ref<FighterNoticeBase> panel;
        std::shared_ptr<CatalogItemDef> record;
        bool shown;
    };
    // Tickets find their fighter through MetadataId ("7" gives fighter 7), unlocks through ItemId,
    // which is why the good unlock has an empty MetadataId. "99" is a number without a fighter
    // row, while "seven" is no number at all. The UnitItemDef carries a valid fighter id, so its
    // type alone is the reason to refuse it.
    const std::vector<Case> cases = {
        {"ticket", ticket, Record<TicketItemDef>("ticket.striker", "7"), true},
        {"ticket of an unknown fighter", ticket, Record<TicketItemDef>("ticket.none", "99"), false},
        {"ticket with a non-numeric id", ticket, Record<TicketItemDef>("ticket.bad", "seven"), false},
        {"another record kind", ticket, Record<UnitItemDef>("fighter.striker", "7"), false},
        {"no record", ticket, nullptr, false},
        {"unlock", unlock, Record<FighterUnlockItemDef>("unlock.striker", ""), true},
        {"unlock without a row", unlock, Record<FighterUnlockItemDef>("unlock.none", ""), false},
        {"unlock given a ticket", unlock, Record<TicketItemDef>("ticket.striker", "7"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two panels are reused across cases. Without clearing them, the portrait from the
        // first ticket would still be there when the unknown fighter is expected to show nothing.
        c.panel->IconImage->setSprite("");
        c.panel->AmountText->setText("");
        int done = 0;
        c.panel->Setup(c.record, [&] { ++done; });
        // Checked with no tick after Setup, so completion has to come before it returns, and
        // exactly once, for refused records as well.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(c.panel->IconImage->sprite(), c.shown ? "portrait_striker" : "");
        EXPECT_EQ(c.panel->AmountText->text(), c.shown ? "x1" : "");
    }
}

}  // namespace
