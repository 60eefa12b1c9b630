/*
 * Keeps a small countdown current by recomputing text, fill and price from the chest on every
 * Update; without a chest the widgets keep what they last showed.
 */
#include "game/screens/inventory/chest_timer_widget.h"

#include <algorithm>

#include "game/data/chest_slot_rules.h"
#include "game/data/unix_time.h"
#include "game/screens/inventory/inventory_actions.h"
#include "platform/core/text_format.h"

void ChestTimerWidget::SetChest(std::shared_ptr<ChestItemModel> chest,
                                std::optional<StoreItem> speedUpOffer) {
    chest_ = std::move(chest);
    speedUpOffer_ = std::move(speedUpOffer);
    Refresh();
}

void ChestTimerWidget::Refresh() {
    if (!chest_) return;
    const auto now = UnixTime::Now();
    const std::int64_t remaining = ChestSlotRules::RemainingSeconds(*chest_, now);
    if (TimerText) TimerText->setText(ChestSlotRules::TimerText(remaining));
    const auto record = chest_->get_ChestRecord();
    if (Progress && record) {
        // The fill is the share of the wait still left, in whole minutes, so it moves in steps
        // while the text counts seconds: 30 of 120 minutes left gives 0.25. A negative remainder
        // counts as 0.
        const float duration = static_cast<float>(record->get_DurationMinutes());
        // A chest without a duration is done.
        const float left =
            duration > 0 ? static_cast<float>(std::max(0, record->GetRemainingMinutes(now))) / duration : 0;
        Progress->setFillAmount(std::clamp(left, 0.0f, 1.0f));
    }
    if (PriceText)
        PriceText->setText(platform::Format("{0}", {InventoryActions::PremiumPrice(speedUpOffer_)}));
}
