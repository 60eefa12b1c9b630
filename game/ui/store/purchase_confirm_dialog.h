#pragma once
// The purchase confirmation: the item's name and prices, and one buy button per currency of which only
// the chosen currency's is shown. A button confirms with the item, then the dialog's object goes.
#include <functional>
#include <optional>
#include <string>

#include "game/backend/playfab/store_item.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class PurchaseConfirmDialog : public BaseBehaviour {
public:
    using ConfirmCallback = std::function<void(const StoreItem&)>;

    // The children the dialog's parts are taken from when the prefab assigned none.
    static constexpr const char* kNameChild = "Name";
    static constexpr const char* kPrimaryPriceChild = "PrimaryPrice";
    static constexpr const char* kSecondaryPriceChild = "SecondaryPrice";
    static constexpr const char* kRealMoneyPriceChild = "RealMoneyPrice";
    static constexpr const char* kPrimaryButtonChild = "PrimaryButton";
    static constexpr const char* kSecondaryButtonChild = "SecondaryButton";
    static constexpr const char* kRealMoneyButtonChild = "RealMoneyButton";

    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> PrimaryPriceText;
    platform::Ref<platform::Text> SecondaryPriceText;
    platform::Ref<platform::Text> RealMoneyPriceText;
    platform::Ref<platform::GameObject> PrimaryButton;
    platform::Ref<platform::GameObject> SecondaryButton;
    platform::Ref<platform::GameObject> RealMoneyButton;

    void SetItem(const StoreItem& item);
    void SetCurrency(const std::string& code);
    void SetCallbacks(ConfirmCallback primary, ConfirmCallback secondary, ConfirmCallback realMoney);

    // The button handlers.
    void ConfirmPrimary() { Confirm(primary_); }
    void ConfirmSecondary() { Confirm(secondary_); }
    void ConfirmRealMoney() { Confirm(realMoney_); }

    const std::optional<StoreItem>& get_Item() const { return item_; }
    const std::string& get_Currency() const { return currency_; }

protected:
    void Awake() override;

private:
    void Confirm(const ConfirmCallback& callback);

    std::optional<StoreItem> item_;
    std::string currency_;
    ConfirmCallback primary_;
    ConfirmCallback secondary_;
    ConfirmCallback realMoney_;
};
