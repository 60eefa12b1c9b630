/*
 * Tests the list views by handing them data and reading back what they show. A unit list splits
 * its units into pages that fit the viewport, pads the last page and filters by tab; chest,
 * currency and reward views turn their data into texts and child objects. Data goes in through
 * SetItems, SetData or Play, then a frame tick or a direct call to OnTick or OnDataChanged brings
 * the view up to date. The fixtures fill the shared registries and stores before building a view.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/boot/lists/list_item_views.h"
#include "game/boot/lists/paged_unit_list.h"
#include "game/data/chest_item_def.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_def.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/data/timed_activity.h"
#include "game/framework/service_locator.h"
#include "game/ui/ui_types.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/type_registry.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Sets up two fighters of different classes, so that a tab filter has something to keep and
// something to leave out, and offers helpers to build a list, make units and count padding items.
class PagedUnitListTest : public platform::testing::RuntimeTest {
protected:
    PagedUnitListTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        UnitDetailView::RegisterType(platform::TypeRegistry::instance());
        // The store is a singleton and would otherwise carry the definitions of an earlier test
        // into this one.
        MasterDataStore::ResetInstance();
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        for (int id = 1; id <= 2; ++id) {
            FighterRow row;
            row.id = id;
            row.key = "fighter" + std::to_string(id);
            row.fighterClass = id == 1 ? "Striker" : "Grappler";
            MasterDataStore::Instance().Fighters.Set(id, std::make_shared<FighterDefinition>(row));
        }
    }

    // A list whose viewport shows `columns` cells of 100 + 10 and whose grid has `rows` rows.
    Ref<PagedUnitList> List(int columns, int rows, bool active = false, platform::Transform* tabs = nullptr) {
        const Ref<GameObject> object = GameObject::Create("Units");
        // Stays inactive while its parts are wired up; unless asked otherwise it remains so, and
        // the tests then read the pages straight after SetItems without a tick.
        object->SetActive(false);
        const Ref<PagedUnitList> list = object->AddComponent<PagedUnitList>();
        const Ref<GameObject> viewport = GameObject::Create("Viewport");
        const Ref<platform::RectTransform> viewRect = viewport->AddComponent<platform::RectTransform>();
        // Each cell takes 110 with its spacing, and 5 is left over. Three columns give 335, room
        // for three cells but not four; zero columns give 5, narrower than a single cell.
        viewRect->setSizeDelta({110.0f * static_cast<float>(columns) + 5.0f, 300.0f});
        const Ref<GameObject> content = GameObject::Create("Content");
        const Ref<platform::RectTransform> contentRect = content->AddComponent<platform::RectTransform>();
        contentRect->SetParent(viewRect.get(), false);
        // Much wider than the viewport, so there is a distance to scroll and the normalized
        // position can change.
        contentRect->setSizeDelta({4000.0f, 300.0f});
        const Ref<platform::GridLayoutGroup> grid = content->AddComponent<platform::GridLayoutGroup>();
        grid->cellSize = {100.0f, 100.0f};
        grid->spacing = {10.0f, 10.0f};
        grid->constraintCount = rows;
        list->ScrollView = viewport->AddComponent<platform::ScrollRect>();
        list->ScrollView->content = contentRect;
        list->ScrollView->viewport = viewRect;
        list->ContentParent = &content->transform();
        list->PageLabel = GameObject::Create("Page")->AddComponent<platform::Text>();
        const Ref<GameObject> itemObject = GameObject::Create("Item");
        itemObject->SetActive(false);
        const Ref<UnitDetailView> itemTemplate = itemObject->AddComponent<UnitDetailView>();
        // Items made from the template need this image and the canvas group: Fillers checks the
        // first and reads the second without a null test.
        itemTemplate->Highlight = itemObject->AddComponent<platform::Image>();
        itemObject->AddComponent<platform::CanvasGroup>();
        list->SetTemplate(itemTemplate);
        list->TabRoot = tabs;
        // Activation comes before Setup and after every field is set, so the list never becomes
        // active with parts missing.
        if (active) object->SetActive(true);
        list->Setup();
        return list;
    }
    // Makes a separate object for each unit even when all share one fighter, so a test can pick
    // out a single unit by its pointer.
    static PagedUnitList::Units Units(int count, int fighterId = 1) {
        PagedUnitList::Units units;
        for (int i = 0; i < count; ++i)
            units.push_back(std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(fighterId), 0));
        return units;
    }
    // Counts the items that carry no unit and checks on the way that each is inert: not clickable,
    // letting pointer rays through and without a highlight.
    static int Fillers(const PagedUnitList& list) {
        int fillers = 0;
        for (const auto& item : list.ItemViews()) {
            const Ref<UnitItemData> data = item->Data().as<UnitItemData>();
            // Covers both ways to be empty: no unit data at all, or unit data whose Unit is null.
            if (data && data->Unit) continue;
            ++fillers;
            EXPECT_FALSE(item->Clickable);
            EXPECT_FALSE(item->gameObject().GetComponent<platform::CanvasGroup>()->blocksRaycasts);
            // The template has a highlight, so a padding item must have lost its own.
            EXPECT_FALSE(item->Highlight);
        }
        return fillers;
    }
};

// Three columns by two rows hold 6 items. Ten units need two pages, which makes 12 places, the
// last two of them padding.
TEST_F(PagedUnitListTest, PagesHoldWhatTheViewportShowsAndTheLastIsFilledUp) {
    const Ref<PagedUnitList> list = List(3, 2);
    list->SetItems(Units(10));
    EXPECT_EQ(list->get_ItemsPerPage(), 6);
    EXPECT_EQ(list->get_PageCount(), 2);
    EXPECT_EQ(list->get_Count(), 12);
    EXPECT_EQ(Fillers(*list), 2);
    EXPECT_EQ(list->ItemAt(11)->gameObject().name(), "Units_Empty");
    // With two pages a single step covers the whole scroll range from 0 to 1.
    EXPECT_FLOAT_EQ(list->get_PageStep(), 1.0f);
    EXPECT_EQ(list->PageLabel->text(), "1/2");
}

TEST_F(PagedUnitListTest, PagesClampAndOnePageSitsAtTheStart) {
    // One request for a page: how many units there are, the page asked for, the page that must
    // result and the normalized scroll position that goes with it.
    struct Case {
        const char* name;
        int units;
        int asked;
        int page;
        float position;
    };
    const std::vector<Case> cases = {
        {"page 0 goes to page 1", 10, 0, 1, 0.0f},
        {"beyond the count goes to the last", 10, 7, 2, 1.0f},
        {"one page sits at 0", 4, 1, 1, 0.0f},
        {"no units: one empty page at 0", 0, 3, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so no page or scroll position carries over from the one
        // before.
        const Ref<PagedUnitList> list = List(3, 2);
        list->SetItems(Units(c.units));
        list->SetPage(c.asked);
        EXPECT_EQ(list->get_CurrentPage(), c.page);
        // Ten units make two pages, so asking for page 7 lands on page 2 at position 1. Four units
        // or none make one page, which sits at 0 whatever was asked.
        EXPECT_FLOAT_EQ(list->ScrollView->horizontalNormalizedPosition(), c.position);
        EXPECT_GE(list->get_PageCount(), 1);
    }
    const Ref<PagedUnitList> empty = List(3, 2);
    empty->SetItems({});
    EXPECT_EQ(empty->get_PageCount(), 1);
    // One page has nowhere to step to. A step computed as 1 / (pages - 1) would divide by zero
    // here, so this case needs its own answer.
    EXPECT_FLOAT_EQ(empty->get_PageStep(), 0.0f);
    EXPECT_EQ(Fillers(*empty), 6);
}

TEST_F(PagedUnitListTest, AnItemIndexLiesOnItsPage) {
    const Ref<PagedUnitList> list = List(3, 1);
    const PagedUnitList::Units units = Units(9);
    list->SetItems(units);
    ASSERT_EQ(list->get_ItemsPerPage(), 3);
    // Indexes count from 0 and pages from 1. With three items a page, index 5 is the last on page
    // 2 (5 / 3 + 1) and index 6 the first on page 3.
    EXPECT_EQ(list->PageOf(5), 2);
    EXPECT_EQ(list->PageOf(6), 3);
    // Selecting a unit also turns to its page: index 6 brings up page 3.
    list->SelectUnit(units[6]);
    EXPECT_EQ(list->get_CurrentPage(), 3);
    // Narrower than one cell: still one item a page.
    const Ref<PagedUnitList> narrow = List(0, 1);
    narrow->SetItems(Units(2));
    // The viewport of width 5 fits no cell, yet a page size of 0 would make the page count
    // undefined, so the size is held at 1 or more.
    EXPECT_EQ(narrow->get_ItemsPerPage(), 1);
    EXPECT_EQ(narrow->get_PageCount(), 2);
}

TEST_F(PagedUnitListTest, ATabKeepsItsClassAndAnActiveListPagesAFrameLater) {
    const Ref<GameObject> tabs = GameObject::Create("Tabs");
    const Ref<GameObject> tabObject = GameObject::Create("Grapplers");
    tabObject->transform().SetParent(&tabs->transform(), false);
    const Ref<UnitFilterTab> tab = tabObject->AddComponent<UnitFilterTab>();
    // Taken from the second fighter's definition, so the test does not depend on the number behind
    // the class.
    tab->FighterClass = static_cast<int>(MasterDataStore::Instance().Fighters.TryGet(2)->FighterClass);
    tab->Toggle = tabObject->AddComponent<platform::Toggle>();
    const Ref<PagedUnitList> list = List(3, 1, true, &tabs->transform());
    PagedUnitList::Units units = Units(4, 1);
    // Four units of the first class and two of the second make six, which is two full pages of
    // three before filtering.
    for (const auto& unit : Units(2, 2)) units.push_back(unit);
    list->SetItems(units);
    // An active list does its paging in a later frame, so frames have to pass before the counts
    // are read, here and after the tab change.
    tick(8);
    EXPECT_EQ(list->get_PageCount(), 2);
    tab->Toggle->setIsOn(true);
    tick(8);
    EXPECT_EQ(list->get_SelectedTab(), tab->FighterClass);
    EXPECT_EQ(list->get_PageCount(), 1);
    // The filter narrows what is shown, not what is stored: two units and one filler are on the
    // page while all six stay in the data source.
    EXPECT_EQ(list->get_DataSource().size(), 6u);
    EXPECT_EQ(Fillers(*list), 1);
}

// Provides a store that sells speed_up_2 for 40 and nothing else. The absence of speed_up_1 is
// deliberate input: it is how a test reaches the case of a tier without a store item.
class ChestListItemTest : public platform::testing::RuntimeTest {
protected:
    ChestListItemTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        FighterRow row;
        row.id = 1;
        row.key = "fighter1";
        MasterDataStore::Instance().Fighters.Set(1, std::make_shared<FighterDefinition>(row));
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        api = std::make_shared<ApiService>();
        // Has to come before the store items are set, since those are reached through the user
        // data.
        api->UserData = std::make_unique<UserDataStore>();
        ServiceLocator::Register(api);
        api->get_UserData()->StoreItems = std::make_shared<std::vector<StoreItem>>();
        auto speedUp = std::make_shared<CatalogItemDef>();
        speedUp->ItemId = "speed_up_2";
        api->get_UserData()->StoreItems->emplace_back(speedUp, PriceTable({{ChestListItem::kPriceCurrency, 40}}));
    }
    ~ChestListItemTest() override { ServiceLocator::Clear(); }

    // A chest of `minutes` started `ago` before now; below 30 minutes left its tier is "speed_up_1",
    // else "speed_up_2".
    Ref<ChestListItem> Item(int minutes, std::chrono::seconds ago) {
        auto definition = std::make_shared<ChestItemDef>();
        definition->ItemId = "chest";
        definition->DurationMinutes = minutes;
        definition->Tiers = {{30, "speed_up_1"}, {100000, "speed_up_2"}};
        auto record = std::make_shared<TimedActivity>();
        // The start is counted back from the wall clock, so a negative `ago` places it in the
        // future and lengthens the time left.
        record->Init("chest-1", platform::Time::wallClock() - ago, {}, definition);
        // The fixture owns the data, because the item receives just a Ref made from the raw
        // pointer and would be left dangling if the data were local here.
        chests.push_back(std::make_unique<ChestItemData>(std::make_shared<ChestItemModel>(record)));
        const Ref<ChestListItem> item = GameObject::Create("Chest")->AddComponent<ChestListItem>();
        item->CountdownText = GameObject::Create("Countdown")->AddComponent<platform::Text>();
        item->PriceText = GameObject::Create("Price")->AddComponent<platform::Text>();
        // A marker text: if it is still there after a tick, no price was written.
        item->PriceText->setText("old");
        item->ReadyMarker = GameObject::Create("Ready");
        item->SetData(Ref<platform::Object>(chests.back().get()));
        return item;
    }

    std::shared_ptr<ApiService> api;
    std::vector<std::unique_ptr<ChestItemData>> chests;
};

TEST_F(ChestListItemTest, TheCountdownShowsTheHoursWithinTheDayAndThePriceOfTheTier) {
    // A chest of 25 hours starting 5 seconds from now has 25:00:05 left. The whole day is dropped
    // from the display, leaving 1:00:05, and with far more than 30 minutes to go the price is that
    // of speed_up_2.
    const Ref<ChestListItem> item = Item(25 * 60, std::chrono::seconds(-5));
    EXPECT_FALSE(item->ReadyMarker->activeSelf());
    item->OnTick();
    EXPECT_EQ(item->CountdownText->text(), "1:00:05");
    EXPECT_EQ(item->PriceText->text(), "40");
    // Three days vanish from the text. Minutes and seconds are padded to two digits, the hours are
    // not.
    EXPECT_EQ(ChestListItem::FormatCountdown(3 * 86400 + 2 * 3600 + 3 * 60 + 4), "2:03:04");
}

TEST_F(ChestListItemTest, ATimeUpChestShowsItsReadyMarkerOnTheFirstTick) {
    // Ten minutes long and begun eleven minutes ago, so it ran out a minute before the first tick.
    const Ref<ChestListItem> item = Item(10, std::chrono::seconds(11 * 60));
    item->OnTick();
    EXPECT_TRUE(item->ReadyMarker->activeSelf());
    EXPECT_EQ(item->CountdownText->text(), "");
    // Created after the first tick, so the error counted below belongs to the second tick alone.
    platform::testing::LogCapture log;
    item->OnTick();  // later ticks: zero countdown and the price, here of a tier with no store item
    // The time left stops at zero and does not show the minute that has passed since the end.
    EXPECT_EQ(item->CountdownText->text(), "0:00:00");
    // Zero minutes left selects speed_up_1, which the store lacks. The price text is left as it
    // was and one error is logged.
    EXPECT_EQ(item->PriceText->text(), "old");
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(ChestListItem::kNoStoreItem));
}

TEST_F(ChestListItemTest, TheCurrencyNoticeShowsTheCodeUpperCasedAndItsAmount) {
    const Ref<CurrencyNoticePanel> panel = GameObject::Create("Notice")->AddComponent<CurrencyNoticePanel>();
    panel->TitleText = GameObject::Create("Title")->AddComponent<platform::Text>();
    panel->AmountText = GameObject::Create("Amount")->AddComponent<platform::Text>();
    int done = 0;
    // Without a record the panel does not report completion, so a caller waiting on the callback
    // hears nothing.
    panel->Play(nullptr, [&done] { ++done; });
    EXPECT_EQ(done, 0);
    auto record = std::make_shared<CurrencyItemDef>();
    record->CurrencyCode = "gm";
    record->Amount = 250;
    panel->Play(record, [&done] { ++done; });
    EXPECT_EQ(panel->TitleText->text(), "GM");
    EXPECT_EQ(panel->get_Amount(), 250);
    EXPECT_EQ(panel->AmountText->text(), "x250");
    // No frame passes between Play and this check, so the callback has run within the call itself.
    EXPECT_EQ(done, 1);
}

}  // namespace

namespace {

class RewardListItemTest : public platform::testing::RuntimeTest {
protected:
    RewardListItemTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        // The type registry outlives a single test, so the list item types are registered only if
        // an earlier test has not done it already.
        if (!platform::TypeRegistry::instance().find<IconTextView>())
            RegisterListItemViewTypes(platform::TypeRegistry::instance());
    }
};

TEST_F(RewardListItemTest, EachCurrencyGetsOneIconAndAmountUnderTheContainer) {
    const Ref<GameObject> element = GameObject::Create("Element");
    element->SetActive(false);
    const Ref<IconTextView> prototype = element->AddComponent<IconTextView>();
    prototype->Text = element->AddComponent<platform::Text>();
    const Ref<RewardListItem> item = GameObject::Create("Reward")->AddComponent<RewardListItem>();
    item->Container = &GameObject::Create("Container")->transform();
    item->ElementPrefab = element;
    RewardListData data;
    // Two different amounts, so that reading 120 from the second child also shows that the order
    // of the currencies is kept.
    for (int amount : {5, 120}) {
        CurrencyItemDef definition;
        definition.Amount = amount;
        data.Currencies.push_back(std::make_shared<CurrencyItemModel>(definition));
    }
    // The data lives on the stack and the Ref only points at it, so it must stay in scope for as
    // long as the item may read it.
    item->SetData(Ref<platform::Object>(&data));
    // Called by hand because no frame is ticked in this test.
    item->OnDataChanged();
    ASSERT_EQ(item->Container->childCount(), 2);
    EXPECT_EQ(item->Container->GetChild(1).gameObject().GetComponent<IconTextView>()->Text->text(), "120");
    // Data of another kind adds nothing.
    const Ref<GameObject> other = GameObject::Create("Other");
    // A game object is not reward data. The item must recognise this and add nothing, and the two
    // elements built earlier stay in the container.
    item->SetData(other);
    item->OnDataChanged();
    EXPECT_EQ(item->Container->childCount(), 2);
}

}  // namespace
