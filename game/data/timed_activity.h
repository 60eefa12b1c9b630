#pragma once

// An inventory item with a timer (a timed chest): it runs for its definition's minutes from the moment
// the server granted it, and maps the minutes left to a value through its definition's tier table.
// Times are UTC; a negative remaining time is not clamped.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "game/data/inventory_item.h"
#include "game/data/typed_item_list.h"

class TimedActivity : public InventoryItem {
public:
    using Clock = std::chrono::system_clock;

    using InventoryItem::Init;
    // The definition gives duration, code, level and tiers when it is a chest; std::invalid_argument for
    // a tier key given twice.
    virtual void Init(std::string instanceId, Clock::time_point startTime, ItemCustomData customData,
                      std::shared_ptr<const CatalogItemDef> definition);

    // Duration in seconds less the whole seconds elapsed since the start; saturates at the 32-bit bounds.
    std::int32_t GetRemainingSeconds(Clock::time_point now) const;
    std::int32_t GetRemainingMinutes(Clock::time_point now) const { return GetRemainingSeconds(now) / 60; }
    // The value of the smallest tier key at or above the minutes left, else of the largest key; the
    // empty text when there are no tiers.
    std::string GetTierValue(Clock::time_point now) const;

    Clock::time_point get_StartTime() const { return startTime_; }
    std::int32_t get_DurationMinutes() const { return durationMinutes_; }
    std::int32_t get_DefinitionCode() const { return definitionCode_; }
    std::int32_t get_Level() const { return level_; }
    const std::map<std::int32_t, std::string>& Tiers() const { return tiers_; }

    std::string ToString() const override;
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<TimedActivity>>();
    }

private:
    Clock::time_point startTime_{};
    std::int32_t durationMinutes_ = 0;
    std::int32_t definitionCode_ = 0;
    std::int32_t level_ = 0;
    std::map<std::int32_t, std::string> tiers_;
};
