#pragma once

// The player's state of one achievement: completed, reward claimed and progress, updated from the
// server's status records. A completed achievement is reported to Game Center on every update while
// the player is signed in.

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/achievement_definition.h"
#include "game/data/achievement_status_record.h"
#include "game/framework/observable_value.h"

class AchievementProgress {
public:
    explicit AchievementProgress(std::shared_ptr<const AchievementDefinition> definition)
        : Definition(std::move(definition)) {}

    const std::string& get_Id() const;
    // 1 for a single-step achievement, else the definition's target count.
    std::int32_t GetTarget() const;
    // Flags only ever turn on here; the progress is always taken. A null record changes nothing.
    void ApplyServerStatus(const AchievementStatusRecord* record);
    void MarkRewardClaimed() { IsRewardClaimed = true; }
    void ReportIfCompleted() const;

    bool get_IsRewardClaimed() const { return IsRewardClaimed; }
    void set_IsRewardClaimed(bool claimed) { IsRewardClaimed = claimed; }
    bool get_IsCompleted() const { return IsCompleted; }
    void set_IsCompleted(bool completed) { IsCompleted = completed; }
    std::int32_t get_Progress() const { return Progress; }
    void set_Progress(std::int32_t progress) { Progress = progress; }
    const std::shared_ptr<const AchievementDefinition>& get_Definition() const { return Definition; }
    ObservableValue<int>& get_Changed() { return Changed; }

    bool IsRewardClaimed = false;
    bool IsCompleted = false;
    std::int32_t Progress = 0;
    std::shared_ptr<const AchievementDefinition> Definition;
    ObservableValue<int> Changed;
};
