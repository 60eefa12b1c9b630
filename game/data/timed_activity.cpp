/*
 * Implements a countdown that never ticks: each reading is computed from the time the caller
 * passes in. Init copies the chest's values into the item, and the tier value then follows from
 * the minutes left, which follow from the seconds left. An item whose definition is not a chest
 * has zero duration and no tiers.
 */
#include "game/data/timed_activity.h"

#include <stdexcept>

#include "game/data/chest_item_def.h"
#include "game/data/saturating_int.h"

void TimedActivity::Init(std::string instanceId, Clock::time_point startTime, ItemCustomData customData,
                         std::shared_ptr<const CatalogItemDef> definition) {
    std::map<std::int32_t, std::string> tiers;
    // Cleared first so that a second Init with another kind of definition keeps nothing of the
    // earlier chest.
    durationMinutes_ = definitionCode_ = level_ = 0;
    if (const auto* chest = dynamic_cast<const ChestItemDef*>(definition.get())) {
        for (const ChestTier& tier : chest->Tiers) {
            if (!tiers.emplace(tier.Minutes, tier.Reward).second)
                throw std::invalid_argument("timed activity " + chest->ItemId + ": tier " +
                                            std::to_string(tier.Minutes) + " is given twice");
        }
        durationMinutes_ = chest->DurationMinutes;
        definitionCode_ = chest->Code;
        level_ = chest->Level;
    }
    tiers_ = std::move(tiers);
    startTime_ = startTime;
    // The definition is moved away last, because chest is only a borrowed pointer into it.
    InventoryItem::Init(std::move(instanceId), std::move(customData), std::move(definition));
}

std::int32_t TimedActivity::GetRemainingSeconds(Clock::time_point now) const {
    // In floating point: the difference of two far-apart time points would overflow.
    using Seconds = std::chrono::duration<double>;
    const double elapsed =
        Seconds(now.time_since_epoch()).count() - Seconds(startTime_.time_since_epoch()).count();
    // With 60 minutes and 90 seconds elapsed this is 3600 - 90 = 3510, or 58 whole minutes. The
    // product needs 64 bits: above 35791394 minutes it exceeds the 32-bit range.
    const std::int64_t remaining = static_cast<std::int64_t>(durationMinutes_) * 60 -
                                   static_cast<std::int64_t>(SaturateToInt32(elapsed));
    return SaturateToInt32(remaining);
}

std::string TimedActivity::GetTierValue(Clock::time_point now) const {
    if (tiers_.empty()) return {};
    const std::int32_t minutes = GetRemainingMinutes(now);
    // With tiers 10 and 30, 20 minutes left picks 30, 45 left falls back to 30, and a negative
    // remainder picks 10.
    const auto it = tiers_.lower_bound(minutes);
    return it == tiers_.end() ? tiers_.rbegin()->second : it->second;
}

std::string TimedActivity::ToString() const {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(startTime_.time_since_epoch()).count();
    return InventoryItem::ToString() + " started " + std::to_string(seconds) + " lasts " +
           std::to_string(durationMinutes_) + " min";
}
