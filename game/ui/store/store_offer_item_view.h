#pragma once
// The friend-slot offer in a list: how many free slots the player has and the slot's price. The buy
// button is wired once, on the first data change, and calls the owner back.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/backend/playfab/store_item.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class StoreOfferItemView : public ListItemView {
public:
    platform::Ref<platform::Text> CountText;
    platform::Ref<platform::Text> PriceText;
    platform::Ref<platform::Button> BuyButton;
    std::function<void()> OnCompleted;

    const std::optional<StoreItem>& get_Item() const { return item_; }
    bool get_Subscribed() const { return subscribed_; }

    void OnDataChanged() override;
    // Calls the owner back, then shows the facade's count again.
    void OnBuy();

protected:
    void OnDestroy() override;

private:
    void WriteCount();
    void WirePriceAndButton();

    std::optional<StoreItem> item_;
    bool subscribed_ = false;
    std::uint64_t buyListener_ = 0;
};
