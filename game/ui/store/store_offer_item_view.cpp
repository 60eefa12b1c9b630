/*
 * Shows the free slot count and the slot price, and reports a press of the buy button to the
 * owner. The count is rewritten on each data change and after each press, whereas price and button
 * are set up on the first data change only. The listener id kept from that set-up is what the
 * teardown uses to detach the button.
 */
#include "game/ui/store/store_offer_item_view.h"

#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/user_data_store.h"
#include "game/ui/store/store_item_data.h"
#include "game/ui/store/store_names.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void StoreOfferItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    // Data without a store item leaves the previously kept item in place.
    if (const platform::Ref<StoreItemData> data = Data().as<StoreItemData>(); data && data->Item) {
        item_ = data->Item;
    }
    WriteCount();
    if (subscribed_) return;
    WirePriceAndButton();
}

void StoreOfferItemView::OnBuy() {
    // The owner runs first, so the count written next includes whatever it changed before
    // returning.
    if (OnCompleted) OnCompleted();
    WriteCount();
}

void StoreOfferItemView::WriteCount() {
    ServerApiFacade* const facade = ServerApiFacade::Instance();
    if (CountText && facade) CountText->setText(std::to_string(facade->GetFreeSlots()));
}

void StoreOfferItemView::WirePriceAndButton() {
    subscribed_ = true;
    if (const UserDataStore* const userData = ApiService::Instance().get_UserData();
        userData && userData->StoreItems && PriceText) {
        for (const StoreItem& offer : *userData->StoreItems) {
            // Offers without a definition are skipped before their id is read; the first match
            // sets the price.
            if (!offer.get_Definition() ||
                offer.get_Definition()->get_ItemId() != ServerApiFacade::kSlotItemId) {
                continue;
            }
            PriceText->setText(std::to_string(offer.get_Prices().GetPrice(StoreNames::PrimaryCurrencyCode)));
            break;
        }
    }
    if (BuyButton) buyListener_ = BuyButton->AddListener([this] { OnBuy(); });
}

// The listener captures this view, so it has to be removed before the view goes. An id of 0 means
// nothing is attached.
void StoreOfferItemView::OnDestroy() {
    // The button may outlive the view.
    if (BuyButton && buyListener_ != 0) BuyButton->RemoveListener(buyListener_);
    buyListener_ = 0;
    ListItemView::OnDestroy();
}
