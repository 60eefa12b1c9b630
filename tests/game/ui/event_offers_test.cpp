#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/ui/paged_scroll_view.h"
#include "game/ui/store/event_offer.h"
#include "game/ui/store/event_offer_item_view.h"
#include "game/ui/store/event_offers_page.h"
#include "game/ui/store/store_item_view.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/ui/store_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using store_testing::MakeItem;
using StoreNames::PrimaryCurrencyCode;
using StoreNames::RealMoneyCode;
using StoreNames::SecondaryCurrencyCode;

Ref<EventOffer> MakeOffer(int layout) {
    const Ref<EventOffer> offer = platform::ScriptableObject::CreateInstance<EventOffer>();
    offer->FirstText = "first";
    offer->SecondText = "second";
    offer->Item = MakeItem("offer_item", ItemType::Bundle, {{PrimaryCurrencyCode, 5}});
    offer->PriceLayout = layout;
    offer->EndTime = EventOffer::Clock::now() + std::chrono::hours(1);
    return offer;
}

class EventOffersTest : public store_testing::StoreTest {
protected:
    EventOffersTest() {
        item = GameObject::Create("Offer")->AddComponent<EventOfferItemView>();
        for (auto& view : item->StoreViews)
            view = GameObject::Create("Layout")->AddComponent<StoreItemView>();
        item->CountdownText = GameObject::Create("Countdown")->AddComponent<platform::Text>();
        item->FirstText = GameObject::Create("First")->AddComponent<platform::Text>();
        item->Icon = GameObject::Create("Icon")->AddComponent<platform::Image>();
    }

    void Bind(const Ref<EventOffer>& offer) {
        item->SetData(offer);
        item->OnDataChanged();
    }

    std::vector<bool> ShownLayouts() const {
        std::vector<bool> shown;
        for (const auto& view : item->StoreViews) shown.push_back(view->gameObject().activeSelf());
        return shown;
    }

    Ref<EventOfferItemView> item;
};

struct LayoutCase {
    int layout;
    std::vector<bool> shown;
};

class OfferLayoutTest : public EventOffersTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OfferLayoutTest, ShowsTheStoreItemViewOfItsPriceLayoutOnly) {
    Bind(MakeOffer(GetParam().layout));
    EXPECT_EQ(ShownLayouts(), GetParam().shown);
    for (std::size_t i = 0; i < GetParam().shown.size(); ++i) {
        if (!GetParam().shown[i]) continue;
        EXPECT_EQ(item->StoreViews[i]->Kind, GetParam().layout);
        ASSERT_NE(item->StoreViews[i]->Item(), nullptr);
        EXPECT_EQ(item->StoreViews[i]->Item()->get_Prices().GetPrice(PrimaryCurrencyCode), 5);
        EXPECT_TRUE(item->StoreViews[i]->OnBuyPrimary);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OfferLayoutTest,
                         ::testing::Values(LayoutCase{0, {true, false, false}},
                                           LayoutCase{1, {false, true, false}},
                                           LayoutCase{2, {false, false, true}},
                                           LayoutCase{3, {false, false, false}},
                                           LayoutCase{-1, {false, false, false}}));

TEST(EventOfferLayoutTest, FollowsThePriceTablesCurrencies) {
    EXPECT_EQ(EventOffer::LayoutFor(PriceTable({{PrimaryCurrencyCode, 1}, {SecondaryCurrencyCode, 2}})), 1);
    EXPECT_EQ(EventOffer::LayoutFor(PriceTable({{PrimaryCurrencyCode, 1}})), 2);
    EXPECT_EQ(EventOffer::LayoutFor(PriceTable({{RealMoneyCode, 1}})), 0);
    EXPECT_EQ(EventOffer::LayoutFor(PriceTable({})), 0);
}

TEST_F(EventOffersTest, TheCountdownShowsDaysHoursMinutesAndSecondsLeft) {
    const Ref<EventOffer> offer = MakeOffer(2);
    using namespace std::chrono;
    offer->EndTime = EventOffer::Clock::now() + hours(24 + 2) + minutes(3) + seconds(4) + milliseconds(500);
    Bind(offer);
    item->OnUpdate();
    EXPECT_EQ(item->CountdownText->text(), "1d 2h 3m 4s");
    EXPECT_EQ(item->FirstText->text(), "first");

    const EventOfferItemView::Countdown past = EventOfferItemView::SplitSeconds(-(86400 + 3600 + 60 + 1));
    EXPECT_EQ(past.Days, -1);
    EXPECT_EQ(past.Hours, -1);
    EXPECT_EQ(past.Minutes, -1);
    EXPECT_EQ(past.Seconds, -1);
}

TEST_F(EventOffersTest, TheNoCountdownFlagKeepsTheCountdownHiddenAndUnwritten) {
    const Ref<EventOffer> offer = MakeOffer(2);
    offer->NoCountdown = true;
    item->CountdownText->setText("kept");
    Bind(offer);
    item->OnUpdate();
    EXPECT_FALSE(item->CountdownText->gameObject().activeSelf());
    EXPECT_EQ(item->CountdownText->text(), "kept");
}

TEST_F(EventOffersTest, WithoutFighterOrIconNameTheIconIsOff) {
    Bind(MakeOffer(2));
    EXPECT_FALSE(item->Icon->enabled());
}

TEST_F(EventOffersTest, ARealMoneyChoiceNeverReachesTheServer) {
    std::vector<std::string> errors;
    EventOfferItemView::Purchase(
        MakeItem("offer_item", ItemType::Bundle, {{RealMoneyCode, 1}}), RealMoneyCode, [] {},
        [&](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(errors, std::vector<std::string>{StoreNames::kRealMoneyOfferError});
    EXPECT_TRUE(calls.empty());

    bool bought = false;
    EventOfferItemView::Purchase(
        MakeItem("offer_item", ItemType::Bundle, {{SecondaryCurrencyCode, 1}}), SecondaryCurrencyCode,
        [&] { bought = true; }, nullptr);
    EXPECT_TRUE(bought);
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
    prototype->SetActive(false);
    list->SetTemplate(prototype->AddComponent<EventOfferItemView>());
    list->Setup();
    const Ref<GameObject> pagerObject = GameObject::Create("Pager");
    pagerObject->AddComponent<platform::RectTransform>();
    const Ref<PagedScrollView> pager = pagerObject->AddComponent<PagedScrollView>();
    pager->content = content->GetComponent<platform::RectTransform>();
    pager->AutoAdvance = false;

    StoreServices::Instance().get_Offers().Add(MakeOffer(2));
    const Ref<EventOffersPage> page = object->AddComponent<EventOffersPage>();
    page->Pager = pager;
    tick(2);
    ASSERT_EQ(page->get_List(), list.get());
    EXPECT_TRUE(page->get_Initialized());
    EXPECT_EQ(pager->get_PageCount(), 1);
    page->PageForward();
    page->PageBack();
    page->ShowFirstPage();
    tick(30);
    EXPECT_EQ(pager->get_CurrentPage(), 0);
    EXPECT_EQ(list->get_Count(), 1);

    // A second run of Start does not subscribe twice; a change of the offers rebuilds the pages.
    page->Start();
    StoreServices::Instance().get_Offers().Add(MakeOffer(1));
    tick(4);
    EXPECT_EQ(pager->get_PageCount(), 2);
    EXPECT_EQ(list->get_Count(), 2);
}

}  // namespace
