/*
 * Shows one special offer as a list row: it picks the store view for the offer's layout, fills
 * texts and icon, counts down to the end time and starts purchases. New data runs all of the
 * setup, while each update only refreshes the countdown. The chosen store view is given a store
 * item created here, which bound_ holds until a new one replaces it or the row is destroyed.
 * Purchases go through flow_, which receives the static Purchase as the step that calls the store.
 */
#include "game/ui/store/event_offer_item_view.h"

#include <chrono>

#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/ui/store/special_offer_entry.h"
#include "game/ui/store/store_item_data.h"
#include "game/ui/store/store_item_view.h"
#include "game/ui/store/store_names.h"
#include "game/ui/store/store_services.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Success callback of the purchases. It captures nothing, so it doesn't depend on the row still
// being there when the store answers.
void RequestState() {
    StoreServices::Instance().RequestLiveEventState();
}

void ShowError(const std::string& error) {
    SystemDialog::ShowError(error);
}

}  // namespace

// For example, 93784 seconds give 1 day, 2 hours (26 % 24), 3 minutes (1563 % 60) and 4 seconds.
EventOfferItemView::Countdown EventOfferItemView::SplitSeconds(const std::int64_t totalSeconds) {
    // Division truncates toward zero, so every part of a past end is negative.
    return {totalSeconds / 86400, (totalSeconds / 3600) % 24, (totalSeconds / 60) % 60, totalSeconds % 60};
}

// The result may be null, so each caller checks it before use.
SpecialOfferEntry* EventOfferItemView::Offer() const {
    return Data().as<SpecialOfferEntry>().get();
}

void EventOfferItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    WireOfferButtons();
    ApplyLayout();
    FillTexts();
}

void EventOfferItemView::OnUpdate() {
    ListItemView::OnUpdate();
    RefreshCountdown();
}

// Unlike OnDataChanged, this leaves the texts and the icon as they are.
void EventOfferItemView::Refresh() {
    WireOfferButtons();
    ApplyLayout();
}

void EventOfferItemView::WireOfferButtons() {
    for (const platform::Ref<StoreItemView>& view : StoreViews) {
        if (!view) continue;
        // Assigning replaces the handler of an earlier call, so wiring again on each data change
        // doesn't make one click buy twice.
        view->OnBuyPrimary = [this](StoreItemView& item) { BuyWithPrimary(item); };
        view->OnBuySecondary = [this](StoreItemView& item) { BuyWithSecondary(item); };
        view->OnBuyFirstCurrency = [this](StoreItemView& item) { BuyWithFirstCurrency(item); };
    }
}

void EventOfferItemView::ApplyLayout() {
    // All store views are hidden first, because a row that gets new data may still show the view
    // of its former layout. If a check below fails, none is shown.
    for (const platform::Ref<StoreItemView>& view : StoreViews) {
        if (view) view->gameObject().SetActive(false);
    }
    const SpecialOfferEntry* offer = Offer();
    if (!offer) return;
    if (offer->HideTimer && CountdownText) CountdownText->gameObject().SetActive(false);
    const int layout = offer->CurrencyMode;
    // The layout code is used as an index into StoreViews, so it has to be inside the range before
    // the lookup.
    if (layout < 0 || layout >= static_cast<int>(kLayouts) || !offer->Item) return;
    const platform::Ref<StoreItemView>& view = StoreViews[static_cast<std::size_t>(layout)];
    if (!view) return;
    view->gameObject().SetActive(true);
    // The former item has to be destroyed before bound_ is overwritten, as the row keeps no other
    // reference to it.
    ReleaseBound();
    bound_ = StoreItemData::Create(StoreItem(offer->Item->get_Definition(), offer->Item->get_Prices()));
    // Kind and data are both in place before OnDataChanged is called, so the view fills itself
    // from the new values.
    view->Kind = layout;
    view->SetData(bound_);
    view->OnDataChanged();
}

void EventOfferItemView::FillTexts() {
    const SpecialOfferEntry* offer = Offer();
    if (!offer) return;
    if (FirstText) FirstText->setText(offer->Label);
    if (SecondText) SecondText->setText(offer->SubLabel);
    const char* label = offer->TagValue == SpecialOfferEntry::kNoLabel ? StoreNames::kOfferBuyLabel
                                                                 : StoreNames::kOfferLabelledBuyLabel;
    for (const platform::Ref<platform::Text>& text : ButtonLabels) {
        if (text) text->setText(label);
    }
    if (!Icon) return;
    Icon->setEnabled(true);
    // The unit's picture takes precedence over the image name; with neither, the icon is disabled.
    if (offer->PreviewUnit) {
        // The sprite may arrive after this method has returned, so the callback holds a reference
        // to the row and tests it before use.
        const platform::Ref<EventOfferItemView> self(this);
        ResourceCache::RequestSprite(offer->PreviewUnit->get_FighterId(),
                                     [self](const platform::Ref<platform::Sprite>& s) {
                                         if (self) self->SetIconSprite(s);
                                     });
    } else if (!offer->ImageName.empty()) {
        Icon->setSprite(ResourceCache::GetSprite(offer->ImageName));
    } else {
        Icon->setEnabled(false);
    }
}

void EventOfferItemView::RefreshCountdown() {
    const SpecialOfferEntry* offer = Offer();
    if (!offer || offer->HideTimer || !CountdownText) return;
    // The cast drops fractions: 59.9 seconds left count as 59.
    const auto remaining =
        std::chrono::duration_cast<std::chrono::seconds>(offer->EndTime - SpecialOfferEntry::Clock::now());
    const Countdown parts = SplitSeconds(remaining.count());
    CountdownText->setText(platform::Format(StoreNames::kCountdownFormat,
                                            {parts.Days, parts.Hours, parts.Minutes, parts.Seconds}));
}

void EventOfferItemView::BuyWithPrimary(StoreItemView& view) {
    TryPurchase(view, StoreNames::PrimaryCurrencyCode, &RequestState, &ShowError);
}

void EventOfferItemView::BuyWithSecondary(StoreItemView& view) {
    TryPurchase(view, StoreNames::SecondaryCurrencyCode, &RequestState, &ShowError);
}

void EventOfferItemView::BuyWithFirstCurrency(StoreItemView& view) {
    flow_.TryPurchaseInFirstCurrency(view, &RequestState, &ShowError, &EventOfferItemView::Purchase);
}

void EventOfferItemView::TryPurchase(StoreItemView& view, const std::string& currency, DoneCallback onSuccess,
                                     ErrorCallback onError) {
    flow_.TryPurchase(view, currency, std::move(onSuccess), std::move(onError),
                      &EventOfferItemView::Purchase);
}

// Static and working only from its arguments, so flow_ can run it without a row.
void EventOfferItemView::Purchase(const StoreItem& item, const std::string& currency, DoneCallback onSuccess,
                                  ErrorCallback onError) {
    // Real money is turned down before the store is called: the error callback gets the message
    // and onSuccess isn't run.
    if (currency == StoreNames::RealMoneyCode) {
        if (onError) onError(StoreNames::kRealMoneyOfferError);
        return;
    }
    StoreServices::Instance().PurchaseWithCurrency(item, currency, std::move(onSuccess), onError,
                                                   StoreNames::kStoreId);
}

void EventOfferItemView::SetIconSprite(const platform::Ref<platform::Sprite>& sprite) {
    // A null sprite leaves the icon as it was.
    if (Icon && sprite) Icon->setSprite(sprite->name());
}

void EventOfferItemView::OnDestroy() {
    ReleaseBound();
    ListItemView::OnDestroy();
}

// Clearing the pointer makes a second call do nothing, so a new layout and OnDestroy can both call
// this, also when no item was ever bound.
void EventOfferItemView::ReleaseBound() {
    if (bound_) platform::Object::Destroy(bound_);
    bound_ = nullptr;
}
