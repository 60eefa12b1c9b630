/*
 * Drives a LiveEventService against a local backend and checks its event lists, its current event,
 * the team calls and the queued reports. A request goes out first and its answer takes effect
 * during later ticks, so a test sets the answer, sends the request, ticks and then looks. Starting
 * an event, recording a mode result and applying an active event all work on entries of the
 * fetched list. The master data and the lookup and dialog hooks are static, so the fixture sets
 * them up before the service exists and clears them afterwards.
 */
#include "game/backend/services/live_event_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/services/team_service.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/fight_result_record.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/game/data/server_date_text.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

std::string Text(UnixTime::Date date) { return ServerDateText(date); }

// A record of the definition, running from `start` to `end` relative to now.
Json Event(const std::string& id, int metadata, std::chrono::seconds start, std::chrono::seconds end) {
    // Now is read once, so both ends of the window are measured from the same moment. Offsets of
    // -2h and -1h give a window that closed an hour ago.
    const UnixTime::Date now = UnixTime::Now();
    return {{"liveEventId", id},
            {"metadataId", metadata},
            {"start", Text(now + start)},
            {"end", Text(now + end)}};
}

// Answers every call at once as the server would: a saved team is server-backed, a reset one empty.
class RecordingTeams : public TeamService {
public:
    // The callback runs before this returns, so tests that save or reset a team need no tick. The
    // slot is changed first, because the callback may already look at it.
    void SaveTeam(int mode, std::function<void()> onSubmitted, ErrorCallback) override {
        calls.push_back("submit " + std::to_string(mode));
        GetSlot(mode).set_IsFromServer(true);
        if (onSubmitted) onSubmitted();
    }
    void ResetTeam(int mode, std::function<void()> onSuccess, ErrorCallback) override {
        calls.push_back("reset " + std::to_string(mode));
        GetSlot(mode).Clear();
        if (onSuccess) onSuccess();
    }
    std::vector<std::string> calls;
};

class LiveEventServiceTest : public BackendTest {
protected:
    LiveEventServiceTest() {
        MasterDataStore::ResetInstance();
        // Definitions exist for 7 and 8 alone; an event with another metadata id, such as 99, has
        // nothing to attach to.
        for (int id : {7, 8}) {
            LiveEventRow row;
            row.id = id;
            MasterDataStore::Instance().LiveEvents.Set(id, std::make_shared<LiveEventDefinition>(row));
        }
        for (int id : {30, 31}) {
            SpecialEventRow row;
            row.id = id;
            // Row 30 points at a key the lookup below resolves, row 31 at one it answers with
            // null. That separates a missing store entry from a missing definition.
            row.storeKey = id == 30 ? "offer" : "missing";
            MasterDataStore::Instance().SpecialEvents.Set(id, std::make_shared<SpecialEventDefinition>(row));
        }
        LiveEventService::set_StoreEntryLookup([](const std::string& key) {
            return key == "offer" ? std::make_shared<CatalogItemDefinition>("offer") : nullptr;
        });
        // The opener ignores its callback, so no test goes on through a dialog.
        ModelDialogs::SetOpeners([](const std::string&, std::function<void()>) {}, nullptr);
        ServiceLocator::Register(tracker);
        // The optional delays construction to this point, after the master data is filled and the
        // tracker registered. A plain member would be built before the constructor body runs.
        analytics.emplace();
        service = managerObject->AddComponent<LiveEventService>();
        service->Init(caller, teams);
        // The team and mode reports find both through the locator.
        ServiceLocator::Register<TeamService>(teams);
        ServiceLocator::Register<LiveEventService>(service);
        service->get_Events().AddListener([this](const auto&) { ++eventsTold; });
        // Notes the size of the list at each notification, which makes intermediate states visible
        // and not just the final one.
        service->get_SpecialEvents().AddListener(
            [this](const auto& list) { specialTold.push_back(list.size()); });
    }
    ~LiveEventServiceTest() override {
        // These hooks are static and would otherwise stay in place after the fixture is gone.
        LiveEventService::set_StoreEntryLookup(nullptr);
        ModelDialogs::SetOpeners(nullptr, nullptr);
        MasterDataStore::ResetInstance();
    }
    void AnswerEvents(Json events) {
        // The handler keeps its own copy of the events, since it runs during a later tick when the
        // argument no longer exists.
        backend->Functions().Add(LiveEventService::kEventsFunction, [events](auto&, const Json&) {
            return Json{{"activeLiveEvent", nullptr}, {"liveEvents", events}};
        });
    }
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const auto& e : service->get_Events()) ids.push_back(e->get_LiveEventId());
        return ids;
    }
    std::size_t Reports(const char* name) const {
        std::size_t n = 0;
        // The comparison adds 1 for a matching report and 0 for another.
        for (const auto& r : tracker.Queue) n += r->EventName == name;
        return n;
    }

    CloudScriptCaller caller;
    RecordingTeams teams;
    AnalyticsTracker tracker;
    std::optional<AnalyticsTestServices> analytics;
    platform::Ref<LiveEventService> service;
    int eventsTold = 0;
    std::vector<std::size_t> specialTold;
};

TEST_F(LiveEventServiceTest, ARefreshKeepsStartedAndEndedEventsAndDropsFutureOrUndefinedOnes) {
    // Only the start is held against the clock: "ended" stays although its end has passed.
    // "unknown" is running but has no definition.
    AnswerEvents(Json::array({Event("running", 7, -1h, 1h), Event("ended", 8, -2h, -1h),
                              Event("future", 7, 1h, 2h), Event("unknown", 99, -1h, 1h)}));
    service->RequestEvents();
    // Busy goes up within the request itself, before any tick, and comes down once the answer has
    // been handled.
    EXPECT_TRUE(service->get_Busy().get_Value());
    tick(4);
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"running", "ended"}));
    // Two kept events cause one notification, so listeners do not see a half-filled list.
    EXPECT_EQ(eventsTold, 1);
    EXPECT_FALSE(service->get_Busy().get_Value());
}

TEST_F(LiveEventServiceTest, SpecialEventsNeedAStoreEntryAndARunningWindowAndTellTwice) {
    backend->Functions().Add(LiveEventService::kSpecialEventsFunction, [](auto&, const Json&) {
        // Each rejected entry breaks one condition: "later" has not begun, "over" has ended and
        // "nostore" lacks a store entry. Unlike the live events, a special event that has ended is
        // dropped.
        return Json{{"activeFeaturedStores",
                     Json::array({Event("on", 30, -1h, 1h), Event("later", 30, 1h, 2h),
                                  Event("over", 30, -2h, -1h), Event("nostore", 31, -1h, 1h)})}};
    });
    service->RequestSpecialEvents();
    tick(4);
    ASSERT_EQ(service->get_SpecialEvents().get_Count(), 1u);
    EXPECT_EQ(service->get_SpecialEvents()[0]->Definition->Id, 30);
    // Listeners are first told of the emptied list and then of the filled one, so they must cope
    // with an empty list in between.
    EXPECT_EQ(specialTold, (std::vector<std::size_t>{0, 1}));
}

TEST_F(LiveEventServiceTest, TwoDelayedRefreshesStartOneFetchAfterFiveRealSeconds) {
    AnswerEvents(Json::array());
    service->RefreshEventsLater();
    service->RefreshEventsLater();
    // Busy already covers the waiting time, although nothing has been sent yet.
    EXPECT_TRUE(service->get_Busy().get_Value());
    tick(19);  // 4.75 s
    EXPECT_TRUE(backend->CallLog().empty());
    // At a quarter of a second per tick this makes 25 ticks or 6.25 s, which passes the five
    // seconds and leaves time for the answer. A second timer would show up as a second call in the
    // log.
    tick(6);
    ASSERT_EQ(backend->CallLog().size(), 1u);
    EXPECT_EQ(backend->CallLog()[0].Function, LiveEventService::kEventsFunction);
    EXPECT_FALSE(service->get_Busy().get_Value());
}

// A service destroyed with a fetch in flight: the answer arrives and is dropped. Without the guard the
// answer writes into the freed service (the sanitizer build reports it).
TEST_F(LiveEventServiceTest, AServiceDestroyedWithAFetchInFlightDropsTheAnswer) {
    struct Fetch {
        const char* name;
        std::function<void(LiveEventService&)> send;
    };
    const std::vector<Fetch> fetches{
        {"events", [](LiveEventService& s) { s.RequestEvents(); }},
        {"special events", [](LiveEventService& s) { s.RequestSpecialEvents(); }},
    };
    AnswerEvents(Json::array({Event("running", 7, -1h, 1h)}));
    backend->Functions().Add(LiveEventService::kSpecialEventsFunction, [](auto&, const Json&) {
        return Json{{"activeFeaturedStores", Json::array({Event("on", 30, -1h, 1h)})}};
    });
    for (const Fetch& fetch : fetches) {
        SCOPED_TRACE(fetch.name);
        // The log is shared by both rounds; clearing it lets the size check below count this
        // round's call alone.
        backend->ClearCallLog();
        // The doomed service gets a host of its own, so destroying it leaves the fixture's service
        // alone.
        const auto host = platform::GameObject::Create("events");
        platform::Ref<LiveEventService> doomed = host->AddComponent<LiveEventService>();
        doomed->Init(caller, teams);
        fetch.send(*doomed);
        // Destroyed after sending but before the first tick, so the answer can only arrive when
        // the service is gone.
        platform::Object::DestroyImmediate(host);
        tick(4);
        EXPECT_EQ(backend->CallLog().size(), 1u);  // it was sent and answered
    }
    // These counters listen to the fixture's own service, which sent nothing, so the dropped
    // answers must not have reached it either.
    EXPECT_EQ(eventsTold, 0);
    EXPECT_EQ(specialTold, (std::vector<std::size_t>{}));
}

// `fail` arms the backend for the next call only; the call after it gets the normal answer.
struct FailedFetch {
    const char* name;
    std::function<void(platform::backend::LocalBackend&)> fail;
};

class LiveEventFailedFetchTest : public LiveEventServiceTest,
                                 public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(LiveEventFailedFetchTest, DoesNotSwitchLaterRefreshesOff) {
    AnswerEvents(Json::array({Event("running", 7, -1h, 1h)}));
    GetParam().fail(*backend);
    service->RequestEvents();
    tick(4);
    // A refresh is not started while another one runs, so a failed fetch that left Busy up would
    // block the later ones.
    EXPECT_FALSE(service->get_Busy().get_Value());
    EXPECT_TRUE(EventIds().empty());
    service->RefreshEventsLater();
    // The delayed refresh waits five seconds, and 25 ticks are 6.25 s.
    tick(25);
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"running"}));
}

// The three failures strike at different depths: the script itself fails, the text cannot be
// parsed, or it parses but holds a number where the list belongs.
INSTANTIATE_TEST_SUITE_P(Failures, LiveEventFailedFetchTest,
                         ::testing::Values(FailedFetch{"script_error",
                                                       [](platform::backend::LocalBackend& b) {
                                                           b.ScriptErrorNext(
                                                               LiveEventService::kEventsFunction,
                                                               {"JavascriptException", "down", "trace"});
                                                       }},
                                           FailedFetch{"not_json",
                                                       [](platform::backend::LocalBackend& b) {
                                                           b.AnswerRawNext(LiveEventService::kEventsFunction,
                                                                           "{not json");
                                                       }},
                                           FailedFetch{"wrong_shape",
                                                       [](platform::backend::LocalBackend& b) {
                                                           b.AnswerRawNext(LiveEventService::kEventsFunction,
                                                                           R"({"liveEvents":5})");
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveEventServiceTest, StartingAnEventSubmitsTheModeTwoTeamAndMakesItCurrent) {
    AnswerEvents(Json::array({Event("running", 7, -1h, 1h)}));
    service->RequestEvents();
    tick(4);
    auto event = service->get_Events()[0];
    // Progress from an earlier run is planted first, so that the reset to 0 and false can be seen.
    event->set_FightsPlayed(3);
    event->set_IsCompleted(true);
    int done = 0;
    const LiveEventService::Members members;
    service->StartEvent(
        &members, event, [&] { ++done; }, nullptr);
    // No tick is needed, because the recording team service calls back at once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(service->get_CurrentEvent(), event);
    EXPECT_EQ(event->get_FightsPlayed(), 0);
    EXPECT_FALSE(event->get_IsCompleted());
    // Starting saves the team of mode 2 once and does not reset it.
    EXPECT_EQ(teams.calls, (std::vector<std::string>{"submit 2"}));
    EXPECT_EQ(Reports(AnalyticsReports::kTeamForModeEvent), 1u);
}

// A mode result and its effects. `fightsPlayed` is the number of results and not their sum, so {1,
// 0, 1} gives 3. `reset` tells whether the team is cleared and a mode report queued.
struct ModeResultCase {
    const char* name;
    std::vector<std::int32_t> results;
    bool completed;
    int fightsPlayed;
    bool reset;
};

class LiveEventModeResultTest : public LiveEventServiceTest,
                                public ::testing::WithParamInterface<ModeResultCase> {};

TEST_P(LiveEventModeResultTest, RecordsTheResultOnTheCurrentEvent) {
    const ModeResultCase& c = GetParam();
    AnswerEvents(Json::array({Event("running", 7, -1h, 1h)}));
    service->RequestEvents();
    tick(4);
    service->set_CurrentEvent(service->get_Events()[0]);
    LiveEventFightResult result;
    result.results = c.results;
    // The flag alone decides whether the run is over: the "empty" case has no results, yet it
    // still completes the event and resets the team.
    service->OnModeResult(&result, c.completed);
    EXPECT_EQ(service->get_CurrentEvent()->get_FightsPlayed(), c.fightsPlayed);
    EXPECT_EQ(service->get_CurrentEvent()->get_IsCompleted(), c.completed);
    EXPECT_EQ(teams.calls.size(), c.reset ? 1u : 0u);
    EXPECT_EQ(Reports(AnalyticsReports::kModeEvent), c.reset ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Results, LiveEventModeResultTest,
                         ::testing::Values(ModeResultCase{"completed", {1, 0, 1}, true, 3, true},
                                           ModeResultCase{"empty", {}, true, 0, true},
                                           ModeResultCase{"going_on", {1}, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers a result without a current event and a missing progress record. Both calls must return
// normally and leave no event current.
TEST_F(LiveEventServiceTest, WithoutACurrentEventOrRecordsTheResultStepsOnlyWarn) {
    LiveEventFightResult result;
    service->OnModeResult(&result, false);
    service->ApplyActiveEvent(nullptr);
    EXPECT_EQ(service->get_CurrentEvent(), nullptr);
}

TEST_F(LiveEventServiceTest, ApplyActiveEventFindsTheEventByIdAndCountsItsResults) {
    AnswerEvents(Json::array({Event("a", 7, -1h, 1h), Event("b", 8, -1h, 1h)}));
    service->RequestEvents();
    tick(4);
    LiveEventProgressRecord record;
    record.liveEventId = "b";
    // Two entries with the values 1 and 2 must count as 2 fights; adding them up would give 3.
    record.results = {Json(1), Json(2)};
    service->ApplyActiveEvent(&record);
    ASSERT_NE(service->get_CurrentEvent(), nullptr);
    EXPECT_EQ(service->get_CurrentEvent()->get_LiveEventId(), "b");
    EXPECT_EQ(service->get_CurrentEvent()->get_FightsPlayed(), 2);
    // An id that is not in the list clears the current event instead of leaving "b" in place.
    record.liveEventId = "c";
    service->ApplyActiveEvent(&record);
    EXPECT_EQ(service->get_CurrentEvent(), nullptr);
}

TEST_F(LiveEventServiceTest, TheStateRequestMakesTheActiveEventCurrentWithItsFightsPlayed) {
    const Json events = Json::array({Event("a", 7, -1h, 1h), Event("b", 8, -1h, 1h)});
    backend->Functions().Add(LiveEventService::kEventsFunction, [events](auto&, const Json&) {
        // The play count and the length of the results are both 3 here, so the value checked below
        // agrees with either.
        return Json{{"activeLiveEvent", {{"liveEventId", "b"}, {"numberPlays", 3}, {"results", {1, 0, 1}}}},
                    {"liveEvents", events}};
    });
    service->RequestEvents();
    tick(4);
    EXPECT_EQ(service->get_CurrentEvent(), nullptr);  // the plain refresh leaves the active part alone
    // The same backend function answers this request; what differs is that the active part is now
    // applied as well, after the list it refers to.
    service->RequestState();
    tick(4);
    ASSERT_NE(service->get_CurrentEvent(), nullptr);
    EXPECT_EQ(service->get_CurrentEvent()->get_LiveEventId(), "b");
    EXPECT_EQ(service->get_CurrentEvent()->get_FightsPlayed(), 3);
    // An answer without an active event keeps the current one.
    AnswerEvents(events);
    // No active event in the answer means no change, whereas an active id missing from the list
    // would clear the current event.
    service->RequestState();
    tick(4);
    ASSERT_NE(service->get_CurrentEvent(), nullptr);
    EXPECT_EQ(service->get_CurrentEvent()->get_LiveEventId(), "b");
}

TEST_F(LiveEventServiceTest, EnsureRefreshSendsNothingWhileARefreshRuns) {
    AnswerEvents(Json::array({Event("a", 7, -1h, 1h)}));
    service->EnsureRefresh();
    // The first call has raised Busy, so this one adds nothing to the log.
    service->EnsureRefresh();
    tick(4);
    EXPECT_EQ(backend->CallLog().size(), 1u);
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"a"}));
    // Only a running refresh holds a new one back. Once the first is answered, the list being
    // filled does not count, and a second call goes out.
    service->EnsureRefresh();
    tick(4);
    EXPECT_EQ(backend->CallLog().size(), 2u);
}

}  // namespace
