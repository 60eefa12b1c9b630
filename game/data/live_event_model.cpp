/*
 * Builds the client's state of a live event from the server record and the master data, then
 * answers questions about time, progress and rewards. Construction reads both dates and adds an
 * entry with a prepared opponent for each matching fight. FightsPlayed is the index into Fights
 * that picks the current fight and the progress, while Points picks the reward tier through the
 * threshold parameter. Times are measured against UnixTime::Now at each call, so results change
 * without any setter being called.
 */
#include "game/data/live_event_model.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "game/data/master_data_store.h"
#include "game/data/opponent_unit.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

namespace {

// Raises instead of returning a default, so a model never exists with an unread date; `which` only
// names the field in the message.
UnixTime::Date ReadDate(const LiveEventRecord& record, const std::string& text, const char* which) {
    if (auto date = UnixTime::ParseDateText(text)) return *date;
    throw std::invalid_argument(
        platform::Format(LiveEventModel::kBadDate, {record.liveEventId, which, text}));
}

}  // namespace

LiveEventModel::LiveEventModel(const LiveEventRecord& record, std::shared_ptr<LiveEventDefinition> definition)
    : LiveEventId(record.liveEventId),
      StartTime(ReadDate(record, record.start, "start")),
      EndTime(ReadDate(record, record.end, "end")),
      Definition(std::move(definition)) {
    if (Definition) {
        // Fights keeps the table's iteration order, and FightsPlayed counts along that order.
        for (const auto& [key, fight] : MasterDataStore::Instance().LiveEventFights) {
            (void)key;
            if (fight && fight->EventId == Definition->Id) AddFight(fight);
        }
    }
    FightsPlayed = 0;
}

std::unique_ptr<LiveEventModel> LiveEventModel::TryCreate(const LiveEventRecord& record,
                                                          std::shared_ptr<LiveEventDefinition> definition) {
    // Only the unreadable date's exception type is turned into null; any other exception passes
    // through to the caller.
    try {
        return std::make_unique<LiveEventModel>(record, std::move(definition));
    } catch (const std::invalid_argument& e) {
        DebugLog::LogError(std::string(e.what()));
        return nullptr;
    }
}

// Appends a fight as locked, not completed and not visited. A null definition still adds an entry,
// which keeps the positions in Fights but has neither definition nor opponent.
void LiveEventModel::AddFight(std::shared_ptr<LiveEventFightDefinition> fight) {
    auto entry = std::make_unique<LiveEventFight>();
    entry->IsLocked = true;
    entry->IsCompleted = false;
    entry->IsVisited = false;
    if (fight) {
        if (auto fighter = MasterDataStore::Instance().Fighters.TryGet(fight->OpponentFighterId)) {
            entry->Opponent = OpponentUnit::Create(std::move(fighter), fight->DeckPresetId,
                                                   fight->MasteryPresetId, fight->HpBonus);
        }
    }
    // The move must stay after the opponent is built, since it leaves `fight` null.
    entry->Definition = std::move(fight);
    Fights.push_back(std::move(entry));
}

// Null once all fights are played, and also for an event without fights, so callers must check the
// result.
LiveEventFight* LiveEventModel::get_CurrentFight() const {
    if (FightsPlayed < 0 || FightsPlayed >= static_cast<int>(Fights.size())) return nullptr;
    return Fights[static_cast<std::size_t>(FightsPlayed)].get();
}

std::int64_t LiveEventModel::GetSecondsToChange() const {
    const UnixTime::Date now = UnixTime::Now();
    const UnixTime::Date target = HasStarted() ? EndTime : StartTime;
    return std::chrono::duration_cast<std::chrono::seconds>(target - now).count();
}

// With 2 days, 18 hours and 50 minutes left the result is 2 + 18/24 = 2.75. After the end both
// parts are negative, as % keeps the sign: 1 day and 6 hours past gives -1.25.
float LiveEventModel::GetDaysLeft() const {
    const auto left = EndTime - UnixTime::Now();
    const auto days = std::chrono::duration_cast<std::chrono::days>(left).count();
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left).count() % 24;
    return static_cast<float>(days) + static_cast<float>(hours) / 24.0f;
}

void LiveEventModel::GetCountdownText(std::string& text) {
    // A time already passed counts as 0, so the text never shows negative units.
    const std::int64_t seconds = std::max<std::int64_t>(0, GetSecondsToChange());
    // 93784 seconds split into 1 day, 2 hours and 3 minutes: 93784 / 3600 is 26, and 26 % 24 is 2;
    // 93784 / 60 is 1563, and 1563 % 60 is 3.
    const int days = static_cast<int>(seconds / 86400);
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    if (days == 0) {
        if (hours == 0) {
            if (minutes != cachedMinutes_) text = platform::Format(kMinutesFormat, {minutes});
        } else if (minutes != cachedMinutes_ || hours != cachedHours_) {
            text = platform::Format(kHoursFormat, {hours, minutes});
        }
    } else if (days != cachedDays_ || hours != cachedHours_ || minutes != cachedMinutes_) {
        text = platform::Format(kDaysFormat, {days, hours, minutes});
    }
    cachedMinutes_ = minutes;
    cachedHours_ = hours;
    cachedDays_ = days;
    // The cached units start at 0, so a first call with less than a minute left sees no change; an
    // empty text is then filled as "0d 0h 0m".
    if (text.empty()) text = platform::Format(kDaysFormat, {cachedDays_, cachedHours_, cachedMinutes_});
}

float LiveEventModel::GetProgress() const {
    const int count = static_cast<int>(Fights.size());
    // Besides bounding the index, this keeps an event without fights from dividing by zero. With 3
    // of 4 fights played the result is 0.75.
    if (FightsPlayed < 0 || FightsPlayed >= count) return 0.0f;
    return static_cast<float>(FightsPlayed) / static_cast<float>(count);
}

int LiveEventModel::GetRewardTier() const {
    const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(kThresholdsKey);
    if (!parameter) return -1;
    const std::vector<float>& thresholds = parameter->get_Values();
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // The first match wins, so the thresholds need to be in ascending order. With 10, 20 and
        // 50, 10 points give tier 0, 11 give tier 1, and 60 fall through to tier 2.
        if (thresholds[i] >= static_cast<float>(Points)) return static_cast<int>(i);
    }
    // An empty list gives 0 - 1 = -1, the same answer as a missing parameter.
    return static_cast<int>(thresholds.size()) - 1;
}

std::shared_ptr<CatalogItemDefinition> LiveEventModel::GetReward(int tier) const {
    // No thresholds (tier -1) or no reward list: no reward, as for an empty id.
    const std::vector<std::string>* rewards = Definition ? &Definition->RewardItemIds : nullptr;
    if (tier >= 0 && rewards && !rewards->empty()) {
        // A tier beyond the list takes its last reward: with 3 rewards, tier 5 reads index 2.
        const std::string& id =
            (*rewards)[std::min<std::size_t>(static_cast<std::size_t>(tier), rewards->size() - 1)];
        if (!id.empty()) {
            for (const auto& [key, item] : MasterDataStore::Instance().CatalogItems) {
                (void)key;
                if (item && item->ItemId == id) return item;
            }
        }
    }
    DebugLog::LogError(kNoReward, Definition ? Definition->Id : 0, tier);
    return nullptr;
}
