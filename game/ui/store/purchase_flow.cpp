/*
 * Takes a buy click to the confirm dialog and from there to the purchase call that the owner
 * supplied. A virtual-currency price is first checked against the balance, and a shortage leads to
 * an offer to open the store's currency tab instead. The shared busy flag blocks further clicks
 * while a dialog is being opened.
 */
#include "game/ui/store/purchase_flow.h"

#include "game/backend/playfab/store_item.h"
#include "game/ui/dialog_base.h"
#include "game/ui/four_state_button_view.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/store/purchase_confirm_dialog.h"
#include "game/ui/store/store_item_view.h"
#include "game/ui/store/store_names.h"
#include "game/ui/store/store_services.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void PurchaseFlow::TryPurchase(const StoreItem& item, const std::string& currency, DoneCallback onSuccess,
                               ErrorCallback onError, PurchaseCall purchase) {
    // Real money has no balance in the game to compare with, so it goes straight to the confirm
    // dialog.
    if (currency != StoreNames::RealMoneyCode) {
        const std::int64_t balance = StoreServices::Instance().GetBalance(currency);
        const std::int64_t price = item.get_Prices().GetPrice(currency);
        if (IsShortage(balance, price)) {
            // While a dialog is being opened, a click is dropped without even the shortage prompt.
            if (*busy_) return;
            SystemDialog::ShowConfirm(StoreNames::kShortageTitle, StoreNames::kShortageMessage,
                                      StoreNames::kShortageConfirm, StoreNames::kShortageCancel,
                                      &PurchaseFlow::OpenCurrencyTab, [] {});
            return;
        }
    }
    if (*busy_) return;
    *busy_ = true;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    // The busy flag is cleared as soon as the dialog has opened, so this lookup is what prevents a
    // second one while the first is still up.
    if (stack->FindDialog(StoreNames::kPurchaseDialog)) {
        *busy_ = false;
        return;
    }
    // The callbacks share ownership of the flag, so they can clear it even if the flow was
    // destroyed along with its owner in the meantime. Item, currency and callbacks are captured by
    // value for the same reason.
    std::shared_ptr<bool> busy = busy_;
    stack->OpenImmediate(
        StoreNames::kPurchaseDialog,
        [busy, item, currency, onSuccess, onError, purchase](DialogBase* opened) {
            const platform::Ref<PurchaseConfirmDialog> dialog =
                opened ? opened->gameObject().GetComponent<PurchaseConfirmDialog>() : nullptr;
            if (dialog) {
                dialog->SetItem(item);
                dialog->SetCurrency(currency);
                opened->gameObject().SetActive(true);
                // Binds one currency code to each button, so the purchase uses the code of the
                // button that was pressed, together with the item the dialog passes back.
                const auto confirmWith = [=](const char* code) {
                    return [=](const StoreItem& chosen) {
                        if (purchase) purchase(chosen, code, onSuccess, onError);
                    };
                };
                dialog->SetCallbacks(confirmWith(StoreNames::PrimaryCurrencyCode),
                                     confirmWith(StoreNames::SecondaryCurrencyCode),
                                     confirmWith(StoreNames::RealMoneyCode));
            }
            *busy = false;
        },
        // A dialog that cannot open must not leave the buttons dead.
        [busy] { *busy = false; });
}

void PurchaseFlow::TryPurchase(StoreItemView& view, const std::string& currency, DoneCallback onSuccess,
                               ErrorCallback onError, PurchaseCall purchase) {
    // A view without an item makes the click do nothing, and neither callback is called.
    if (const StoreItem* item = view.Item()) {
        TryPurchase(*item, currency, std::move(onSuccess), std::move(onError), std::move(purchase));
    }
}

void PurchaseFlow::TryPurchaseInFirstCurrency(StoreItemView& view, DoneCallback onSuccess,
                                              ErrorCallback onError, PurchaseCall purchase) {
    const StoreItem* item = view.Item();
    // The check for an empty list has to come before front(), which is undefined on an empty
    // vector.
    if (!item || item->get_Prices().get_CurrencyCodes().empty()) return;
    TryPurchase(*item, item->get_Prices().get_CurrencyCodes().front(), std::move(onSuccess),
                std::move(onError), std::move(purchase));
}

// Needs no flow object, so it can be passed as a plain function to the shortage prompt. The page
// is looked up on the shown view because the flow may belong to an event offer rather than to the
// store page.
void PurchaseFlow::OpenCurrencyTab() {
    ViewStackManager::Instance()->Show(StoreNames::kStoreView, true, [](platform::GameObject* shown) {
        const platform::Ref<FilteredListPage> page =
            shown ? shown->GetComponent<FilteredListPage>() : nullptr;
        if (!page) return;
        // Fills tab 2 and sets the header's colours but not its state, which is why the header is
        // updated below.
        page->RefreshList();
        if (FourStateButtonView* header = page->get_Header()) {
            header->SetState(FilteredListPage::kCurrencyTab);
            header->SetColors(FilteredListPage::kCurrencyTab);
        }
    });
}
