/*
 * Follows a limited-time store offer from the event data that describes it to the page that shows
 * and sells it. The first group binds hand-made entries to an offer view, where the entry's
 * CurrencyMode picks which of three store views appears, and then checks the countdown, the
 * purchase and the paging of the list. The second group has SpecialOfferEntry build its entries
 * from a record and a definition, and checks the time window, the price and the preview fighter.
 * That group runs on a manual clock, so the edges of the window can be tested to a single tick.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog_item_def.h"
#include "game/data/fighter_definition.h"
#include "game/data/live_event_record.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/data/special_event_definition.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/store/special_offer_entry.h"
#include "game/ui/store/event_offer_item_view.h"
#include "game/ui/store/event_offers_page.h"
#include "game/ui/store/store_item_view.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/core/clock.h"
#include "platform/core/time.h"
#include "tests/game/ui/store_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using store_testing::MakeItem;
using StoreNames::PrimaryCurrencyCode;
using StoreNames::RealMoneyCode;
using StoreNames::SecondaryCurrencyCode;

// Puts the layout into CurrencyMode unchecked, even a value that has no view. The price is always
// 5 in the primary currency, so the layout does not have to agree with the price table. The offer
// ends an hour from now, which leaves the countdown running during a test.
Ref<SpecialOfferEntry> MakeOffer(int layout) {
    const Ref<SpecialOfferEntry> offer = platform::ScriptableObject::CreateInstance<SpecialOfferEntry>();
    offer->Label = "first";
    offer->SubLabel = "second";
    offer->Item = MakeItem("offer_item", ItemType::Bundle, {{PrimaryCurrencyCode, 5}});
    offer->CurrencyMode = layout;
    offer->EndTime = SpecialOfferEntry::Clock::now() + std::chrono::hours(1);
    return offer;
}

class EventOffersTest : public store_testing::StoreTest {
protected:
    EventOffersTest() {
        item = GameObject::Create("Offer")->AddComponent<EventOfferItemView>();
        // Each slot gets its own object, because the view shows or hides a layout by switching
        // that object on or off.
        for (auto& view : item->StoreViews)
            view = GameObject::Create("Layout")->AddComponent<StoreItemView>();
        item->CountdownText = GameObject::Create("Countdown")->AddComponent<platform::Text>();
        item->FirstText = GameObject::Create("First")->AddComponent<platform::Text>();
        item->Icon = GameObject::Create("Icon")->AddComponent<platform::Image>();
    }

    // OnDataChanged is called by hand so that the view is up to date when this returns, without
    // waiting for a tick.
    void Bind(const Ref<SpecialOfferEntry>& offer) {
        item->SetData(offer);
        item->OnDataChanged();
    }

    // Entry i tells whether the object of StoreViews[i] is switched on.
    std::vector<bool> ShownLayouts() const {
        std::vector<bool> shown;
        for (const auto& view : item->StoreViews) shown.push_back(view->gameObject().activeSelf());
        return shown;
    }

    Ref<EventOfferItemView> item;
};

// The flags in shown stand for the store views in order, so layout 1 expects {false, true, false}.
struct LayoutCase {
    int layout;
    std::vector<bool> shown;
};

class OfferLayoutTest : public EventOffersTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OfferLayoutTest, ShowsTheStoreItemViewOfItsPriceLayoutOnly) {
    Bind(MakeOffer(GetParam().layout));
    EXPECT_EQ(ShownLayouts(), GetParam().shown);
    for (std::size_t i = 0; i < GetParam().shown.size(); ++i) {
        // For a layout without a view every flag is false, so the loop checks nothing and the
        // comparison above is the whole test.
        if (!GetParam().shown[i]) continue;
        EXPECT_EQ(item->StoreViews[i]->Kind, GetParam().layout);
        // Ends the test when there is no item, since the next line reads through this pointer.
        ASSERT_NE(item->StoreViews[i]->Item(), nullptr);
        EXPECT_EQ(item->StoreViews[i]->Item()->get_Prices().GetPrice(PrimaryCurrencyCode), 5);
        // The shown view must also have its buy action connected, or its button would have nothing
        // to run.
        EXPECT_TRUE(item->StoreViews[i]->OnBuyPrimary);
    }
}

// Layouts 0 to 2 each show the view at their own index. The values 3 and -1 lie just outside that
// range and must hide all three views, not read past the array.
INSTANTIATE_TEST_SUITE_P(Layouts, OfferLayoutTest,
                         ::testing::Values(LayoutCase{0, {true, false, false}},
                                           LayoutCase{1, {false, true, false}},
                                           LayoutCase{2, {false, false, true}},
                                           LayoutCase{3, {false, false, false}},
                                           LayoutCase{-1, {false, false, false}}));

// Two currencies give layout 1 and the primary currency alone gives 2. Real money alone and an
// empty table both give 0.
TEST(EventOfferLayoutTest, FollowsThePriceTablesCurrencies) {
    EXPECT_EQ(SpecialOfferEntry::LayoutFor(PriceTable({{PrimaryCurrencyCode, 1}, {SecondaryCurrencyCode, 2}})), 1);
    EXPECT_EQ(SpecialOfferEntry::LayoutFor(PriceTable({{PrimaryCurrencyCode, 1}})), 2);
    EXPECT_EQ(SpecialOfferEntry::LayoutFor(PriceTable({{RealMoneyCode, 1}})), 0);
    EXPECT_EQ(SpecialOfferEntry::LayoutFor(PriceTable({})), 0);
}

TEST_F(EventOffersTest, TheCountdownShowsDaysHoursMinutesAndSecondsLeft) {
    const Ref<SpecialOfferEntry> offer = MakeOffer(2);
    using namespace std::chrono;
    // The extra half second covers the time that passes before the update: between 4.5 and 4
    // seconds left, the text still reads 4s. The 26 hours become one day and two hours.
    offer->EndTime = SpecialOfferEntry::Clock::now() + hours(24 + 2) + minutes(3) + seconds(4) + milliseconds(500);
    Bind(offer);
    item->OnUpdate();
    EXPECT_EQ(item->CountdownText->text(), "1d 2h 3m 4s");
    EXPECT_EQ(item->FirstText->text(), "first");

    // A past end keeps its sign in every part, because integer division rounds towards zero.
    // -90061 seconds give -1 day with -3661 left, then -1 hour with -61 left, then -1 minute and
    // -1 second.
    const EventOfferItemView::Countdown past = EventOfferItemView::SplitSeconds(-(86400 + 3600 + 60 + 1));
    EXPECT_EQ(past.Days, -1);
    EXPECT_EQ(past.Hours, -1);
    EXPECT_EQ(past.Minutes, -1);
    EXPECT_EQ(past.Seconds, -1);
}

TEST_F(EventOffersTest, TheNoCountdownFlagKeepsTheCountdownHiddenAndUnwritten) {
    const Ref<SpecialOfferEntry> offer = MakeOffer(2);
    offer->HideTimer = true;
    // A marker text: if the update wrote a countdown in spite of the flag, this would be gone.
    item->CountdownText->setText("kept");
    Bind(offer);
    item->OnUpdate();
    EXPECT_FALSE(item->CountdownText->gameObject().activeSelf());
    EXPECT_EQ(item->CountdownText->text(), "kept");
}

TEST_F(EventOffersTest, WithoutFighterOrIconNameTheIconIsOff) {
    // MakeOffer sets neither an image name nor a preview fighter, so the view has nothing to draw.
    Bind(MakeOffer(2));
    EXPECT_FALSE(item->Icon->enabled());
}

TEST_F(EventOffersTest, ARealMoneyChoiceNeverReachesTheServer) {
    std::vector<std::string> errors;
    // The real money choice is turned down before any request goes out: the error action gets the
    // message and the list of recorded calls stays empty.
    EventOfferItemView::Purchase(
        MakeItem("offer_item", ItemType::Bundle, {{RealMoneyCode, 1}}), RealMoneyCode, [] {},
        [&](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(errors, std::vector<std::string>{StoreNames::kRealMoneyOfferError});
    EXPECT_TRUE(calls.empty());

    bool bought = false;
    // The same item bought with the secondary currency goes through. No error action is passed, as
    // this path is expected to succeed.
    EventOfferItemView::Purchase(
        MakeItem("offer_item", ItemType::Bundle, {{SecondaryCurrencyCode, 1}}), SecondaryCurrencyCode,
        [&] { bought = true; }, nullptr);
    EXPECT_TRUE(bought);
    // Exactly one request is recorded, with the item id and the chosen currency.
    EXPECT_EQ(calls, std::vector<std::string>{"server offer_item " + std::string(SecondaryCurrencyCode)});
}

TEST_F(EventOffersTest, OneOfferGivesOnePageAndPagingStaysOnIt) {
    const Ref<GameObject> object = GameObject::Create("Offers");
    object->AddComponent<platform::RectTransform>();
    const Ref<EventOfferListView> list = object->AddComponent<EventOfferListView>();
    const Ref<GameObject> content = GameObject::Create("Content");
    content->AddComponent<platform::RectTransform>();
    content->transform().SetParent(&object->transform(), false);
    list->ContentParent = &content->transform();
    const Ref<GameObject> prototype = GameObject::Create("Page");
    // The template stays inactive, so it does not show up as a page of its own beside the ones
    // made from it.
    prototype->SetActive(false);
    list->SetTemplate(prototype->AddComponent<EventOfferItemView>());
    // Comes after the content parent and the template are set, since the list needs both to make
    // its pages.
    list->Setup();
    const Ref<GameObject> pagerObject = GameObject::Create("Pager");
    pagerObject->AddComponent<platform::RectTransform>();
    const Ref<PagedScrollView> pager = pagerObject->AddComponent<PagedScrollView>();
    pager->content = content->GetComponent<platform::RectTransform>();
    // Without this the pager could turn pages by itself during the ticks below, and the page check
    // would say nothing about the calls.
    pager->AutoAdvance = false;

    // The offer is added before the page exists, so the page has to pick it up when it starts and
    // not through a change report.
    StoreServices::Instance().get_Offers().Add(MakeOffer(2));
    const Ref<EventOffersPage> page = object->AddComponent<EventOffersPage>();
    page->Pager = pager;
    tick(2);
    ASSERT_EQ(page->get_List(), list.get());
    EXPECT_TRUE(page->get_Initialized());
    EXPECT_EQ(pager->get_PageCount(), 1);
    // With a single page there is nowhere to go: forward, back and first all leave the pager on
    // page 0.
    page->PageForward();
    page->PageBack();
    page->ShowFirstPage();
    tick(30);
    EXPECT_EQ(pager->get_CurrentPage(), 0);
    EXPECT_EQ(list->get_Count(), 1);

    // A second run of Start does not subscribe twice; a change of the offers rebuilds the pages.
    page->Start();
    // Added after the page has started, so the second page can only come from the subscription to
    // the offers.
    StoreServices::Instance().get_Offers().Add(MakeOffer(1));
    tick(4);
    EXPECT_EQ(pager->get_PageCount(), 2);
    EXPECT_EQ(list->get_Count(), 2);
}

}  // namespace

namespace {

class SpecialOfferEntryTest : public platform::testing::RuntimeTest {
protected:
    SpecialOfferEntryTest() {
        platform::RuntimeOptions chosen = options();
        // The offers are read at 2026-03-01 12:00:00 UTC.
        clock = std::make_shared<platform::ManualClock>(std::chrono::sys_days{std::chrono::year(2026) /
                                                                               3 / 1} + std::chrono::hours(12));
        chosen.clock = clock;
        // The clock is part of the runtime's options, so the runtime is restarted with it before
        // any test reads the time.
        restart(chosen);
        MasterDataStore::ResetInstance();
        SpecialEventRow row;
        row.id = 40;
        row.textA = "Spring sale";
        row.textB = "Two days only";
        row.valueA = 2;
        row.textD = "offer_spring";
        // A fighter id of -1 means the offer has no preview fighter.
        row.fighterId = -1;
        // This number becomes the offer's price in the primary currency.
        row.parameter = 150;
        // The flag turns the countdown off; it arrives in the entry as HideTimer.
        row.flag = 1;
        definition = std::make_shared<SpecialEventDefinition>(row);
    }

    static LiveEventRecord Record(std::string start, std::string end) {
        LiveEventRecord record;
        record.start = std::move(start);
        record.end = std::move(end);
        return record;
    }
    // The catalog item carries no data, so whatever an entry shows comes from the definition or
    // the record.
    Ref<SpecialOfferEntry> Entry(const LiveEventRecord& record) const {
        return SpecialOfferEntry::Create(record, *definition, std::make_shared<CatalogItemDef>());
    }

    std::shared_ptr<SpecialEventDefinition> definition;
};

TEST_F(SpecialOfferEntryTest, TheDefinitionFillsTheEntryAndItsPriceTakesTheOffersCurrency) {
    const Ref<SpecialOfferEntry> entry = Entry(Record("2026-03-01T00:00:00Z", "2026-03-02T00:00:00Z"));
    EXPECT_EQ(entry->Label, "Spring sale");
    EXPECT_EQ(entry->SubLabel, "Two days only");
    EXPECT_EQ(entry->TagValue, 2);
    EXPECT_EQ(entry->ImageName, "offer_spring");
    EXPECT_TRUE(entry->HideTimer);
    EXPECT_EQ(entry->Id, 40);
    ASSERT_TRUE(entry->Item);
    // The 150 is the definition's parameter; it is set as a price in the primary currency, and a
    // table with that currency alone leads to mode 2 below.
    EXPECT_EQ(entry->Item->get_Prices().GetPrice(PrimaryCurrencyCode), 150);
    EXPECT_EQ(entry->CurrencyMode, 2);
    EXPECT_FALSE(entry->PreviewUnit);  // fighter -1
    EXPECT_TRUE(entry->IsActive());

    platform::testing::LogCapture log;
    // Without a catalog item an entry is still returned, but its Item is empty and one error is
    // logged. Callers therefore have to check Item before they use it.
    const Ref<SpecialOfferEntry> noItem = SpecialOfferEntry::Create(Record("", ""), *definition, nullptr);
    EXPECT_FALSE(noItem->Item);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

TEST_F(SpecialOfferEntryTest, TheWindowIncludesItsEndAndParsesOneInvariantForm) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        bool active;
        // The number of warnings the case must log; a date that cannot be read costs one and
        // leaves the offer inactive.
        std::size_t warnings;
    };
    // Now is 12:00 UTC in every case. An end of 13:00+02:00 is 11:00 UTC and already over, while
    // 11:00-02:00 is 13:00 UTC and still ahead. A time without a zone is read as UTC, so a start
    // of 12:00:00 equals now and counts as begun.
    const std::vector<Case> cases = {
        {"end equals now", "2026-03-01T00:00:00Z", "2026-03-01T12:00:00Z", true, 0},
        {"start one second ahead", "2026-03-01T12:00:01", "2026-03-02T00:00:00", false, 0},
        {"start equals now, no zone", "2026-03-01 12:00:00", "2026-03-03", true, 0},
        {"an offset moves the end before now", "2026-03-01T00:00:00Z", "2026-03-01T13:00:00+02:00", false, 0},
        {"an offset moves the end after now", "2026-03-01T00:00:00Z", "2026-03-01T11:00:00-02:00", true, 0},
        {"no month 13", "2026-03-01T00:00:00Z", "2026-13-01", false, 1},
        {"a culture's own form", "01/03/2026 00:00:00", "2026-03-02", false, 1},
    };
    // Parsing does not follow the process locale.
    const std::locale previous = std::locale::global(std::locale::classic());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that one case's warnings are not counted in the next.
        platform::testing::LogCapture log;
        const Ref<SpecialOfferEntry> entry = Entry(Record(c.start, c.end));
        EXPECT_EQ(entry->IsActive(), c.active);
        EXPECT_EQ(log.count(platform::LogType::Warning), c.warnings);
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // loop uses only EXPECT checks, which do not leave the test, so this line is reached even when
    // a case fails.
    std::locale::global(previous);
    // One tick: a start a hair after now is not yet active.
    const Ref<SpecialOfferEntry> entry = Entry(Record("2026-03-01T00:00:00Z", "2026-03-02T00:00:00Z"));
    // One unit of the clock's duration is the smallest step there is. It works here because the
    // manual clock stands still between this line and the check.
    entry->StartTime = platform::Time::wallClock() + SpecialOfferEntry::Clock::duration(1);
    EXPECT_FALSE(entry->IsActive());
    entry->StartTime = platform::Time::wallClock();
    entry->EndTime = platform::Time::wallClock();
    // Start and end both equal now, and the offer is active: the two ends belong to the window.
    EXPECT_TRUE(entry->IsActive());
}

TEST_F(SpecialOfferEntryTest, TheCurrencyModeFollowsThePriceTable) {
    const struct {
        std::map<std::string, std::uint32_t> prices;
        // The mode given to Create, which differs from the expected one wherever the update has to
        // change it.
        int start;
        int mode;
    } cases[] = {
        {{{PrimaryCurrencyCode, 1}, {SecondaryCurrencyCode, 2}}, 0, 1},
        {{{RealMoneyCode, 1}, {"XX", 2}}, 2, 1},
        {{{PrimaryCurrencyCode, 1}}, 0, 2},
        {{{SecondaryCurrencyCode, 1}}, 2, 0},
        {{{RealMoneyCode, 1}}, 2, 2},
        {{}, 1, 1},
    };
    for (const auto& c : cases) {
        // This form of Create keeps the mode it is given, even when the prices point to another
        // one; only UpdateCurrencyMode looks at the table.
        const Ref<SpecialOfferEntry> entry =
            SpecialOfferEntry::Create(StoreItem(std::make_shared<CatalogItemDef>(), PriceTable(c.prices)), c.start);
        EXPECT_EQ(entry->CurrencyMode, c.start);
        entry->UpdateCurrencyMode();
        // Two prices give 1 whatever the currencies, the primary alone gives 2 and the secondary
        // alone gives 0. Real money alone and an empty table leave the mode as it was, unlike
        // LayoutFor, which answers 0 for both.
        EXPECT_EQ(entry->CurrencyMode, c.mode);
    }
}

TEST_F(SpecialOfferEntryTest, APreviewFighterComesFromTheMasterData) {
    FighterRow fighter;
    fighter.id = 7;
    fighter.key = "striker";
    MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
    // The fixture has emptied the master data, so the fighter's rarity has to be put in along with
    // the fighter.
    MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    const std::shared_ptr<OwnedUnitModel> unit = SpecialOfferEntry::MakePreviewUnit(7);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Kind, OwnedUnitModel::Preview);
    // Unknown ids give no unit rather than a model without a definition.
    platform::testing::LogCapture log;
    // Only fighter 7 is registered, so 99 gives an empty pointer and one warning. The capture
    // begins after the successful call, so that call adds nothing to the count.
    EXPECT_FALSE(SpecialOfferEntry::MakePreviewUnit(99));
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
}

}  // namespace
