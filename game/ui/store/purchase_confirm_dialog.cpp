/*
 * Shows an item's prices and passes the player's choice on. Awake finds the parts and wires the
 * buttons, then the opener supplies the item, the currency and the callbacks. A click ends in
 * Confirm, which hands the stored item to that button's callback and then destroys the dialog's
 * object.
 */
#include "game/ui/store/purchase_confirm_dialog.h"

#include <algorithm>

#include "game/backend/playfab/i_product_registry.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/ui/store/store_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

platform::Transform* Child(const platform::GameObject& object, const char* name) {
    return object.transform().Find(name);
}

void TakeText(const platform::GameObject& object, const char* name, platform::Ref<platform::Text>& text) {
    // A text assigned beforehand wins over the named child. If neither exists the reference stays
    // null, which SetItem allows for.
    if (text) return;
    if (platform::Transform* child = Child(object, name))
        text = child->gameObject().GetComponent<platform::Text>();
}

void TakeButton(const platform::GameObject& object, const char* name,
                platform::Ref<platform::GameObject>& button, std::function<void()> onClick) {
    if (!button) {
        if (platform::Transform* child = Child(object, name)) button = &child->gameObject();
    }
    // Unlike TakeText, this does not stop at an assigned button: the click listener has to be
    // added whether the button was assigned or found by name.
    if (!button) return;
    if (const platform::Ref<platform::Button> clickable = button->GetComponent<platform::Button>()) {
        clickable->AddListener(std::move(onClick));
    }
}

}  // namespace

void PurchaseConfirmDialog::Awake() {
    BaseBehaviour::Awake();
    const platform::GameObject& object = gameObject();
    TakeText(object, kNameChild, NameText);
    TakeText(object, kPrimaryPriceChild, PrimaryPriceText);
    TakeText(object, kSecondaryPriceChild, SecondaryPriceText);
    TakeText(object, kRealMoneyPriceChild, RealMoneyPriceText);
    TakeButton(object, kPrimaryButtonChild, PrimaryButton, [this] { ConfirmPrimary(); });
    TakeButton(object, kSecondaryButtonChild, SecondaryButton, [this] { ConfirmSecondary(); });
    TakeButton(object, kRealMoneyButtonChild, RealMoneyButton, [this] { ConfirmRealMoney(); });
}

void PurchaseConfirmDialog::SetItem(const StoreItem& item) {
    // The dialog keeps its own copy, so the caller's item need not live until the click.
    item_ = item;
    const PriceTable& prices = item.get_Prices();
    const std::int32_t primary = prices.GetPrice(StoreNames::PrimaryCurrencyCode);
    const std::int32_t secondary = prices.GetPrice(StoreNames::SecondaryCurrencyCode);
    const auto& codes = prices.get_CurrencyCodes();
    if (std::find(codes.begin(), codes.end(), StoreNames::RealMoneyCode) != codes.end() &&
        item.get_Definition()) {
        const std::string& itemId = item.get_Definition()->get_ItemId();
        if (NameText) NameText->setText(item.get_Definition()->get_DisplayName());
        const IProductRegistry* products = ServiceLocator::Find<IProductRegistry>();
        // The real-money price is the product registry's ready-made text, not a number from the
        // price table; without a registry the text is emptied.
        if (RealMoneyPriceText) RealMoneyPriceText->setText(products ? products->GetPriceText(itemId) : "");
    }
    if (PrimaryPriceText) PrimaryPriceText->setText(std::to_string(primary));
    if (SecondaryPriceText) SecondaryPriceText->setText(std::to_string(secondary));
}

void PurchaseConfirmDialog::SetCurrency(const std::string& code) {
    currency_ = code;
    // The strings are compared by content, so just the button of the chosen currency stays
    // visible, and a code that matches none of the three hides them all.
    const auto show = [&](const platform::Ref<platform::GameObject>& button, const char* buttonCode) {
        if (button) GameObjectUtil::SetActiveIfChanged(*button, code == buttonCode);
    };
    show(PrimaryButton, StoreNames::PrimaryCurrencyCode);
    show(SecondaryButton, StoreNames::SecondaryCurrencyCode);
    show(RealMoneyButton, StoreNames::RealMoneyCode);
}

void PurchaseConfirmDialog::SetCallbacks(ConfirmCallback primary, ConfirmCallback secondary,
                                         ConfirmCallback realMoney) {
    primary_ = std::move(primary);
    secondary_ = std::move(secondary);
    realMoney_ = std::move(realMoney);
}

void PurchaseConfirmDialog::Confirm(const ConfirmCallback& callback) {
    // The callback has to run before the object is destroyed, since both it and the item it
    // receives are members of this dialog. Work that goes on after the call must copy what it
    // needs. Without an item or a callback, the click just closes the dialog.
    if (callback && item_) callback(*item_);
    platform::Object::Destroy(&gameObject());
}
