/*
 * Feeds the shared offers list to a pager and a list view. Start subscribes once and pushes the
 * current offers through the same handler that later changes use, so both paths rebuild the pages
 * alike. The pager and the list may each be missing, and the other part still works.
 */
#include "game/ui/store/event_offers_page.h"

#include "game/ui/paged_scroll_view.h"
#include "game/ui/store/special_offer_entry.h"
#include "game/ui/store/store_services.h"
#include "platform/core/game_object.h"

void EventOffersPage::Awake() {
    ViewController::Awake();
    if (!list_) list_ = gameObject().GetComponent<EventOfferListView>();
    if (Pager) Pager->PageChanged = [](int) {};
}

void EventOffersPage::Start() {
    ViewController::Start();
    // The store page calls Start itself on each entry, so a later run has to stop here or the
    // listener would be added twice.
    if (initialized_) return;
    ObservableList<platform::Ref<SpecialOfferEntry>>& offers = StoreServices::Instance().get_Offers();
    offers.AddListener({this, &EventOffersPage::OnOffersChanged});
    const Offers copy(offers.begin(), offers.end());
    OnOffersChanged(copy);
    initialized_ = true;
}

void EventOffersPage::OnDestroy() {
    if (initialized_)
        StoreServices::Instance().get_Offers().RemoveListener({this, &EventOffersPage::OnOffersChanged});
    ViewController::OnDestroy();
}

void EventOffersPage::OnOffersChanged(const Offers& offers) {
    if (Pager) Pager->Rebuild(static_cast<int>(offers.size()));
    if (!list_) return;
    const UIListViewBase::DataList data(offers.begin(), offers.end());
    list_->Fill(
        data, [] {}, nullptr, -1, true);
}

void EventOffersPage::ShowFirstPage() {
    if (!Pager) return;
    Pager->JumpToPage(0);
    Pager->UpdateIndicators();
}

void EventOffersPage::PageBack() {
    if (Pager) Pager->StepBack();
}

void EventOffersPage::PageForward() {
    if (Pager) Pager->StepForward();
}
