#pragma once

// The client's view of one live event: times, fights in master-data order, how many were played, the
// countdown text of the event screens, progress and the reward of the current tier.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog_item_definition.h"
#include "game/data/live_event_definition.h"
#include "game/data/live_event_fight.h"
#include "game/data/live_event_record.h"
#include "game/data/unix_time.h"

class LiveEventModel {
public:
    static constexpr const char* kThresholdsKey = "LiveEventRewardThresholds";
    static constexpr const char* kMinutesFormat = "{0}m";
    static constexpr const char* kHoursFormat = "{0}h {1}m";
    static constexpr const char* kDaysFormat = "{0}d {1}h {2}m";
    static constexpr const char* kNoReward = "LiveEventModel: event {0} has no reward for tier {1}";
    static constexpr const char* kBadDate = "LiveEventModel: event '{0}' has an unreadable {1} date '{2}'";

    // std::invalid_argument naming the event and the text when a date text cannot be read.
    LiveEventModel(const LiveEventRecord& record, std::shared_ptr<LiveEventDefinition> definition);
    // Null, with an error in the log, where the constructor would raise.
    static std::unique_ptr<LiveEventModel> TryCreate(const LiveEventRecord& record,
                                                     std::shared_ptr<LiveEventDefinition> definition);

    void AddFight(std::shared_ptr<LiveEventFightDefinition> fight);

    LiveEventFight* get_CurrentFight() const;
    bool HasStarted() const { return StartTime < UnixTime::Now(); }
    bool HasEnded() const { return EndTime < UnixTime::Now(); }
    // Whole seconds to the start, or after it to the end; negative once that time has passed.
    std::int64_t GetSecondsToChange() const;
    // Days and hours to the end as days; minutes and seconds dropped.
    float GetDaysLeft() const;
    // Rewrites `text` only when a shown unit changed since the last call (or when it is empty).
    void GetCountdownText(std::string& text);
    float GetProgress() const;
    // The first threshold at or above the points; the last past them all; -1 without thresholds.
    int GetRewardTier() const;
    std::shared_ptr<CatalogItemDefinition> GetReward(int tier) const;
    std::shared_ptr<CatalogItemDefinition> GetCurrentReward() const { return GetReward(GetRewardTier()); }

    const std::string& get_LiveEventId() const { return LiveEventId; }
    const std::shared_ptr<LiveEventDefinition>& get_Definition() const { return Definition; }
    const std::vector<std::unique_ptr<LiveEventFight>>& get_Fights() const { return Fights; }
    int get_FightsPlayed() const { return FightsPlayed; }
    void set_FightsPlayed(int played) { FightsPlayed = played; }
    bool get_IsCompleted() const { return IsCompleted; }
    void set_IsCompleted(bool completed) { IsCompleted = completed; }
    int get_Points() const { return Points; }
    void set_Points(int points) { Points = points; }

    std::string LiveEventId;
    UnixTime::Date StartTime;
    UnixTime::Date EndTime;
    std::shared_ptr<LiveEventDefinition> Definition;
    std::vector<std::unique_ptr<LiveEventFight>> Fights;
    int FightsPlayed = 0;
    bool IsCompleted = false;
    int Points = 0;

private:
    int cachedMinutes_ = 0;
    int cachedHours_ = 0;
    int cachedDays_ = 0;
};
