#pragma once
// The rules of the inventory screen's chest slots that its views share: which slots are open, which
// chest sits where, the timer's shown parts and whether the premium balance pays a price.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/chest_slot_entry.h"

class ChestSlotRules {
public:
    static constexpr const char* kNoSlotItem =
        "Inventory: the player holds no slot item; no chest slot is open";
    // Hours, minutes, seconds; the days of the time span are not shown.
    static constexpr const char* kTimerFormat = "{0:D2}:{1:D2}:{2:D2}";

    struct Slots {
        std::vector<ChestSlotEntry> Entries;
        // Chests that found no open slot at their index: handed to the chest service.
        std::vector<std::shared_ptr<ChestItemModel>> Unslotted;
    };
    struct TimerParts {
        std::int64_t Hours;
        std::int64_t Minutes;
        std::int64_t Seconds;
    };

    ChestSlotRules() = delete;

    // Slot i is open while i < U - 1 (U: the first stack's remaining uses), then one buyable, the rest
    // locked; slots are built while i is below slotCount. Without a stack no slot is open, with an error.
    static Slots Build(float slotCount, const std::vector<std::shared_ptr<StackableItem>>& slotStacks,
                       const std::vector<std::shared_ptr<ChestItemModel>>& chests,
                       std::chrono::system_clock::time_point now);
    // Never below 0; a record that is no timed chest counts as ready.
    static std::int64_t RemainingSeconds(const ChestItemModel& chest,
                                         std::chrono::system_clock::time_point now);
    static TimerParts Parts(std::int64_t remainingSeconds);
    static std::string TimerText(std::int64_t remainingSeconds);
    // Equal is enough.
    static bool IsEnough(std::int64_t balance, float price) { return static_cast<double>(balance) >= price; }
};
