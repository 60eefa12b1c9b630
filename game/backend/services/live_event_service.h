#pragma once
// The live events (game mode 2) on the client: the started events, the event being played, and the
// special events running now. Fetches both lists, builds their models from the records and the master
// data, starts an event with the player's event team and records the fights of mode 2.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/live_event_model.h"
#include "game/data/special_event_model.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/observable_list.h"
#include "game/framework/observable_value.h"
#include "platform/core/coroutine.h"

class CloudScriptCaller;
class OwnedUnitModel;
class TeamService;
struct LiveEventFightResult;
struct LiveEventProgressRecord;

class LiveEventService : public BaseBehaviour {
public:
    static constexpr const char* kEventsFunction = "getLiveEvents";
    static constexpr const char* kSpecialEventsFunction = "getFeaturedStores";
    static constexpr const char* kRefreshing = "LiveEventService: refreshing the live events";
    static constexpr const char* kNoCurrentEvent =
        "LiveEventService: a mode result arrived without a current event";
    static constexpr const char* kNoRecords = "LiveEventService: the active event record has no results";
    static constexpr const char* kNoStoreEntry =
        "LiveEventService: special event {0} names no store entry '{1}'";
    static constexpr int kEventMode = 2;
    static constexpr float kRefreshDelaySeconds = 5.0f;

    using EventPtr = std::shared_ptr<LiveEventModel>;
    using SpecialPtr = std::shared_ptr<SpecialEventModel>;
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using ErrorCallback = std::function<void(const std::string& message)>;
    // The store entry a special event's store key names, of the kind it sells; null when there is none.
    using StoreEntryLookup =
        std::function<std::shared_ptr<CatalogItemDefinition>(const std::string& storeKey)>;

    static LiveEventService& Get();

    ObservableList<EventPtr>& get_Events() { return Events; }
    ObservableList<SpecialPtr>& get_SpecialEvents() { return SpecialEvents; }
    const EventPtr& get_CurrentEvent() const { return CurrentEvent; }
    void set_CurrentEvent(EventPtr event) { CurrentEvent = std::move(event); }
    ObservableValue<bool>& get_Busy() { return Busy; }

    // Caller and team service from the locator.
    void Init();
    void Init(CloudScriptCaller& caller, TeamService& teams);

    void RefreshEventsLater();
    void RequestEvents();
    // Starts a refresh of the events now unless one is running.
    void EnsureRefresh();
    // Asks the server for the live-event state: the events, then the player's active event with the
    // fights played (an answer without an active event keeps the current one).
    void RequestState();
    // Asks for the live events again (busy until the answer arrived).
    void RefreshState() { RequestEvents(); }
    void RequestSpecialEvents();
    void StartEvent(const Members* members, EventPtr event, std::function<void()> onDone,
                    ErrorCallback onError);
    Members GetEventTeam() const;
    // Saves the event team as the team service holds it.
    void SaveEventTeam(std::function<void()> onDone, ErrorCallback onError);
    void ResetEventTeam(std::function<void()> onSuccess, ErrorCallback onError);
    void OnModeResult(const LiveEventFightResult* result, bool completed);
    void ApplyActiveEvent(const LiveEventProgressRecord* record);

    static std::vector<EventPtr> BuildLiveEvents(const std::vector<LiveEventRecord>& records);
    static std::vector<SpecialPtr> BuildSpecialEvents(const std::vector<LiveEventRecord>& records);
    // Until the user-data store holds the store catalog, the backend set-up installs the lookup.
    static void set_StoreEntryLookup(StoreEntryLookup lookup);

private:
    platform::Routine RefreshLater();
    void Fetch(bool applyActive);
    void SetEvents(const std::vector<EventPtr>& models);
    void SetSpecialEvents(const std::vector<SpecialPtr>& models);

    ObservableList<EventPtr> Events;
    EventPtr CurrentEvent;
    ObservableList<SpecialPtr> SpecialEvents;
    ObservableValue<bool> Busy{false};
    CloudScriptCaller* Caller = nullptr;
    TeamService* Teams = nullptr;
};
