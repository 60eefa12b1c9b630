/*
 * Fetches live and special events, turns the records into models by matching them with the master
 * data, and publishes the models in observable lists. Fetch serves the plain refresh and the state
 * request, which differ only in whether the active event is applied afterwards. Busy spans an
 * event fetch from the request, or from the delay before it, until the list is filled or the fetch
 * fails. CurrentEvent is shared with the event list, so progress set on it shows there too. Init
 * must run first, as it supplies the caller and the team service.
 */
#include "game/backend/services/live_event_service.h"

#include <utility>

#include "game/backend/analytics_reports.h"
#include "game/backend/services/team_service.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/fight_result_record.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"
#include "game/backend/services/live_event_answers.h"

namespace {

// A function-local static, because the static BuildSpecialEvents has no instance to read it from;
// it stays empty until set_StoreEntryLookup installs a function.
LiveEventService::StoreEntryLookup& StoreLookup() {
    static LiveEventService::StoreEntryLookup lookup;
    return lookup;
}

}  // namespace

LiveEventService& LiveEventService::Get() {
    return ServiceLocator::Get<LiveEventService>();
}

void LiveEventService::set_StoreEntryLookup(StoreEntryLookup lookup) {
    StoreLookup() = std::move(lookup);
}

void LiveEventService::Init() {
    Init(ServiceLocator::Get<CloudScriptCaller>(), ServiceLocator::Get<TeamService>());
}

// Keeps plain pointers without ownership, so the caller and the team service must outlive their
// use here.
void LiveEventService::Init(CloudScriptCaller& caller, TeamService& teams) {
    Caller = &caller;
    Teams = &teams;
    Events.Clear();
    SpecialEvents.Clear();
}

void LiveEventService::RefreshEventsLater() {
    if (Busy.get_Value()) return;
    StartCoroutine(RefreshLater());
}

platform::Routine LiveEventService::RefreshLater() {
    // Raised before the wait, so RefreshEventsLater and EnsureRefresh calls during the five
    // seconds do nothing and one request goes out.
    Busy.set_Value(true);
    co_await platform::WaitForSecondsRealtime(kRefreshDelaySeconds);
    DebugLog::Log(kRefreshing);
    // Calls RequestEvents directly: EnsureRefresh would see Busy already true and send nothing.
    RequestEvents();
}

void LiveEventService::RequestEvents() {
    Fetch(false);
}

void LiveEventService::EnsureRefresh() {
    if (!Busy.get_Value()) RequestEvents();
}

void LiveEventService::RequestState() {
    Fetch(true);
}

void LiveEventService::Fetch(bool applyActive) {
    if (!Caller) return;  // not initialised: nothing to ask with
    Busy.set_Value(true);
    Caller->Send(
        ApiMessage(kEventsFunction, nullptr),
        WhileAlive(*this,
                   [this, applyActive](const nlohmann::ordered_json& result) {
                       const auto answer = LiveEventAnswers::ParseEventList(result);
                       // An unreadable answer keeps the events already shown. Busy is lowered here
                       // because SetEvents, which lowers it on the good path, is not reached.
                       if (!answer) {
                           Busy.set_Value(false);
                           return;
                       }
                       // The list must be filled before the active event is applied, since
                       // ApplyActiveEvent searches Events for the id.
                       SetEvents(BuildLiveEvents(answer->liveEvents));
                       if (applyActive && !answer->activeLiveEvent.liveEventId.empty())
                           ApplyActiveEvent(&answer->activeLiveEvent);
                   }),
        // A failure that gets past the error policy must not leave the refresh switched off for good.
        WhileAlive(*this, [this](const ApiError&) { Busy.set_Value(false); }),
        ModelDialogs::ServerErrorPolicy());
}

// Leaves Busy alone, so it can run beside an event refresh; a failed or unreadable answer keeps
// the present special events.
void LiveEventService::RequestSpecialEvents() {
    Caller->Send(
        ApiMessage(kSpecialEventsFunction, nullptr),
        WhileAlive(*this,
                   [this](const nlohmann::ordered_json& result) {
                       if (const auto answer = LiveEventAnswers::ParseFeaturedStores(result)) {
                           SetSpecialEvents(BuildSpecialEvents(answer->activeFeaturedStores));
                       }
                   }),
        [](const ApiError&) {}, ModelDialogs::ServerErrorPolicy());
}

// Joins records to definitions by metadata id, keeping the order of the records. A record whose id
// has no definition yields no model: records for ids 7 and 9 with a definition for 7 alone give
// one model.
std::vector<LiveEventService::EventPtr> LiveEventService::BuildLiveEvents(
    const std::vector<LiveEventRecord>& records) {
    const auto definitions = MasterDataStore::Instance().LiveEvents.Values();
    std::vector<EventPtr> models;
    for (const LiveEventRecord& record : records) {
        for (const auto& definition : definitions) {
            if (!definition || record.metadataId != definition->Id) continue;
            // A record with an unreadable date is left out (TryCreate logs it).
            if (auto model = LiveEventModel::TryCreate(record, definition))
                models.push_back(std::move(model));
        }
    }
    return models;
}

std::vector<LiveEventService::SpecialPtr> LiveEventService::BuildSpecialEvents(
    const std::vector<LiveEventRecord>& records) {
    const auto definitions = MasterDataStore::Instance().SpecialEvents.Values();
    std::vector<SpecialPtr> models;
    for (const LiveEventRecord& record : records) {
        for (const auto& definition : definitions) {
            if (!definition || record.metadataId != definition->Id) continue;
            // With no lookup installed the entry is null, the same as an unknown store key: the
            // event is logged and left out.
            auto entry = StoreLookup() ? StoreLookup()(definition->StoreKey) : nullptr;
            if (!entry) {
                DebugLog::LogWarning(kNoStoreEntry, definition->Id, definition->StoreKey);
                continue;
            }
            // Caught per record, so one record the model's constructor rejects with
            // std::invalid_argument does not cost the others their place in the list.
            try {
                models.push_back(std::make_shared<SpecialEventModel>(record, definition, std::move(entry)));
            } catch (const std::invalid_argument& e) {
                DebugLog::LogError(std::string(e.what()));
            }
        }
    }
    return models;
}

// Replaces the list between suspend and resume, so observers are not called for each half-filled
// state. One reading of the clock serves the whole pass, so all models are judged against the same
// moment.
void LiveEventService::SetEvents(const std::vector<EventPtr>& models) {
    Events.SuspendNotifications();
    Events.Clear();
    const UnixTime::Date now = UnixTime::Now();
    for (const EventPtr& model : models) {
        // Not begun yet: left out. Ended events stay; the screens show them as ended.
        if (model->StartTime > now) continue;
        Events.Add(model);
    }
    Events.ResumeNotifications();
    // Lowered after the notifications resume, so an observer that waits for Busy to fall finds the
    // new list complete.
    Busy.set_Value(false);
}

void LiveEventService::SetSpecialEvents(const std::vector<SpecialPtr>& models) {
    SpecialEvents.Clear();
    SpecialEvents.SuspendNotifications();
    for (const SpecialPtr& model : models) {
        if (model->IsRunning()) SpecialEvents.Add(model);
    }
    SpecialEvents.ResumeNotifications();
}

// The members go to the team service first, because SaveTeam is given just the mode and saves the
// team held there. CurrentEvent changes only once the save succeeds; a failure goes to onError and
// leaves it as it was. A null event is allowed and clears the current one.
void LiveEventService::StartEvent(const Members* members, EventPtr event, std::function<void()> onDone,
                                  ErrorCallback onError) {
    Teams->SetTeamMembers(kEventMode, members);
    Teams->SaveTeam(kEventMode,
                    WhileAlive(*this,
                               [this, event = std::move(event), onDone = std::move(onDone)] {
                                   CurrentEvent = event;
                                   if (CurrentEvent) {
                                       CurrentEvent->set_FightsPlayed(0);
                                       CurrentEvent->set_IsCompleted(false);
                                   }
                                   AnalyticsReports::ReportTeamForMode(kEventMode);
                                   if (onDone) onDone();
                               }),
                    std::move(onError));
}

void LiveEventService::SaveEventTeam(std::function<void()> onDone, ErrorCallback onError) {
    Teams->SaveTeam(kEventMode, std::move(onDone), std::move(onError));
}

LiveEventService::Members LiveEventService::GetEventTeam() const {
    // Before Init there is no team service to ask.
    return Teams ? Teams->GetTeam(kEventMode) : Members{};
}

void LiveEventService::ResetEventTeam(std::function<void()> onSuccess, ErrorCallback onError) {
    Teams->ResetTeam(kEventMode, std::move(onSuccess), std::move(onError));
}

// A completed run resets the event team even when there is no current event, which is why that
// step precedes the check. The fight count is the number of results, so three results set it to 3;
// a null result keeps the old count.
void LiveEventService::OnModeResult(const LiveEventFightResult* result, bool completed) {
    if (completed) {
        // The mode report is sent from the success callback, so a failed reset sends none and its
        // message is dropped.
        ResetEventTeam([] { AnalyticsReports::ReportModeEvent(kEventMode, false); }, [](const std::string&) {});
    }
    if (!CurrentEvent) {
        DebugLog::LogWarning(kNoCurrentEvent);
        return;
    }
    CurrentEvent->set_IsCompleted(completed);
    if (result) CurrentEvent->set_FightsPlayed(static_cast<int>(result->results.size()));
}

void LiveEventService::ApplyActiveEvent(const LiveEventProgressRecord* record) {
    if (!record) {
        DebugLog::LogWarning(kNoRecords);
        return;
    }
    // Cleared before the search, so an id not in Events, such as an event SetEvents left out as
    // not yet begun, ends with no current event instead of a stale one.
    CurrentEvent = nullptr;
    for (const EventPtr& event : Events) {
        if (event->get_LiveEventId() == record->liveEventId) {
            CurrentEvent = event;
            break;
        }
    }
    if (!CurrentEvent) return;
    // The count is taken from the record's results, replacing the local one instead of adding to
    // it.
    CurrentEvent->set_FightsPlayed(static_cast<int>(record->results.size()));
    CurrentEvent->set_IsCompleted(false);
}
