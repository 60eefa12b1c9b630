#pragma once
// One page of the event offers: the offer's texts, icon and time left, and the store item view of its
// price layout. Buying runs the shared purchase flow; a real-money choice is refused here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/ui/list_item_view.h"
#include "game/ui/store/purchase_flow.h"
#include "platform/core/object.h"

class SpecialOfferEntry;
class StoreItem;
class StoreItemData;
class StoreItemView;
namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

class EventOfferItemView : public ListItemView {
public:
    using DoneCallback = PurchaseFlow::DoneCallback;
    using ErrorCallback = PurchaseFlow::ErrorCallback;

    static constexpr std::size_t kLayouts = 3;

    // The days, hours, minutes and seconds of the time between now and the end, truncated to whole
    // seconds; all negative once the end has passed.
    struct Countdown {
        std::int64_t Days = 0;
        std::int64_t Hours = 0;
        std::int64_t Minutes = 0;
        std::int64_t Seconds = 0;
    };
    static Countdown SplitSeconds(std::int64_t totalSeconds);

    platform::Ref<platform::Text> FirstText;
    platform::Ref<platform::Text> SecondText;
    platform::Ref<platform::Text> CountdownText;
    std::array<platform::Ref<platform::Text>, kLayouts> ButtonLabels;
    // One per price layout 0, 1 and 2.
    std::array<platform::Ref<StoreItemView>, kLayouts> StoreViews;
    platform::Ref<platform::Image> Icon;

    // The bound offer; null when the data is none or no offer.
    SpecialOfferEntry* Offer() const;

    void OnDataChanged() override;
    void OnUpdate() override;
    void Refresh() override;

    void WireOfferButtons();
    void ApplyLayout();
    void FillTexts();
    void RefreshCountdown();

    void BuyWithPrimary(StoreItemView& view);
    void BuyWithSecondary(StoreItemView& view);
    void BuyWithFirstCurrency(StoreItemView& view);
    void TryPurchase(StoreItemView& view, const std::string& currency, DoneCallback onSuccess,
                     ErrorCallback onError);
    // Virtual currency only: the server buys, then onSuccess; real money reports the fixed error.
    static void Purchase(const StoreItem& item, const std::string& currency, DoneCallback onSuccess,
                         ErrorCallback onError);

    void SetIconSprite(const platform::Ref<platform::Sprite>& sprite);

    bool get_Busy() const { return flow_.get_Busy(); }

protected:
    void OnDestroy() override;

private:
    void ReleaseBound();

    PurchaseFlow flow_;
    platform::Ref<StoreItemData> bound_;
};
