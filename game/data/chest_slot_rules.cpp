#include "game/data/chest_slot_rules.h"

#include <algorithm>

#include "game/data/timed_activity.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

ChestSlotRules::Slots ChestSlotRules::Build(float slotCount,
                                            const std::vector<std::shared_ptr<StackableItem>>& slotStacks,
                                            const std::vector<std::shared_ptr<ChestItemModel>>& chests,
                                            std::chrono::system_clock::time_point now) {
    Slots slots;
    const std::shared_ptr<StackableItem> stack = slotStacks.empty() ? nullptr : slotStacks.front();
    if (!stack) DebugLog::LogError(kNoSlotItem);
    // Without a stack nothing is open and nothing can be bought (the price is the stack's item).
    const std::int64_t uses = stack ? stack->RemainingUses : 0;
    for (int i = 0; slotCount > 0 && static_cast<float>(i) < slotCount; ++i) {
        ChestSlotEntry entry;
        entry.SlotItem = stack;
        if (stack && i < uses - 1) {
            entry.State = ChestSlotEntry::kOpen;
        } else if (stack && i == std::max<std::int64_t>(uses - 1, 0)) {
            entry.State = ChestSlotEntry::kBuyable;
        }
        slots.Entries.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (!chests[i]) continue;
        if (i < slots.Entries.size() && slots.Entries[i].State == ChestSlotEntry::kOpen) {
            ChestSlotEntry& entry = slots.Entries[i];
            entry.Chest = chests[i];
            entry.State =
                RemainingSeconds(*chests[i], now) <= 0 ? ChestSlotEntry::kReady : ChestSlotEntry::kRunning;
        } else {
            slots.Unslotted.push_back(chests[i]);
        }
    }
    return slots;
}

std::int64_t ChestSlotRules::RemainingSeconds(const ChestItemModel& chest,
                                              std::chrono::system_clock::time_point now) {
    const auto record = chest.get_ChestRecord();
    return record ? std::max<std::int64_t>(0, record->GetRemainingSeconds(now)) : 0;
}

ChestSlotRules::TimerParts ChestSlotRules::Parts(std::int64_t remainingSeconds) {
    const std::int64_t s = std::max<std::int64_t>(0, remainingSeconds);
    return {(s / 3600) % 24, (s / 60) % 60, s % 60};
}

std::string ChestSlotRules::TimerText(std::int64_t remainingSeconds) {
    const TimerParts parts = Parts(remainingSeconds);
    return platform::Format(kTimerFormat, {static_cast<int>(parts.Hours), static_cast<int>(parts.Minutes),
                                           static_cast<int>(parts.Seconds)});
}
