#pragma once
// The store's first tab: the live events' offers, one page each, paged with back and forward buttons.
#include <vector>

#include "game/ui/store/event_offer_item_view.h"
#include "game/ui/store/tab_list_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class SpecialOfferEntry;
class PagedScrollView;

class EventOfferListView : public TabListView<EventOfferItemView> {};

class EventOffersPage : public ViewController {
public:
    using Offers = std::vector<platform::Ref<SpecialOfferEntry>>;

    platform::Ref<PagedScrollView> Pager;

    EventOfferListView* get_List() const { return list_.get(); }
    void set_List(EventOfferListView* list) { list_ = list; }
    const platform::Ref<platform::Object>& get_Reference() const { return reference_; }
    void set_Reference(platform::Ref<platform::Object> reference) { reference_ = std::move(reference); }
    bool get_Initialized() const { return initialized_; }

    // Subscribes to the offers once, however often it runs.
    void Start() override;
    void OnOffersChanged(const Offers& offers);
    void ShowFirstPage();
    void PageBack();
    void PageForward();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<EventOfferListView> list_;
    platform::Ref<platform::Object> reference_;
    bool initialized_ = false;
};
