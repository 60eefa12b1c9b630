// The boot's report steps (24-27): the launch's wallet snapshot, the pending player information (flushed
// to the server first) and the load times, each sent only online.
#include "game/boot/boot_scene_controller.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics/load_times_event.h"
#include "game/backend/analytics/player_info_entry_event.h"
#include "game/backend/analytics/test_group_event.h"
#include "game/backend/analytics/wallet_snapshot_event.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/boot/app_boot_sequence.h"
#include "game/boot/backend_startup.h"
#include "game/data/app_settings.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/data/wallet.h"
#include "game/framework/flow_step.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/ui_names.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Refresh calls neither callback, so a launch report that waited for fresh balances would never be
// sent. The wallet snapshot has to come from what is already in memory.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

class Segments : public ISegmentInfoSource {
public:
    SegmentInfoRecord record;
    // Hands out the address of the fixture's own record, so traits that a test fills in later are
    // seen by the next lookup.
    const SegmentInfoRecord* SegmentInfo() const override { return &record; }
};

// Answers every call at once and keeps the function names.
class AnsweringTransport : public ICloudScriptTransport, public Service {
public:
    std::vector<std::string> functions;
    void Send(const std::any& message, ResultCallback onSuccess, ApiErrorCallback, RetryPolicy) override {
        // The cast throws std::bad_any_cast if a caller sends something other than an ApiMessage,
        // so a wrong message type fails the test.
        functions.push_back(std::any_cast<const ApiMessage&>(message).get_FunctionName());
        // Success is reported before Send returns and with a null result. This lets the flush step
        // complete on its first call, without frames in between.
        if (onSuccess) onSuccess(nullptr);
    }
};

struct BootCase {
    const char* name;
    bool offline;
    bool entries;
    std::vector<std::string> events;
    std::vector<std::string> calls;  // step 26's: sent only with entries pending
};

class BootReportsTest : public platform::testing::RuntimeTest,
                        public ::testing::WithParamInterface<BootCase> {
protected:
    BootReportsTest() {
        // What an earlier test left registered would answer the lookups in place of these.
        ServiceLocator::Clear();
        MessageHub::Cleanup();
        ServiceLocator::Register(balances);
        ServiceLocator::Register(segments);
        ServiceLocator::Register(transport);
        // Built after the sources and the transport are registered, and reset in the destructor
        // before the locator is cleared. The optional exists to control these two moments.
        services.emplace();
        // This has to follow the emplace: none of the services registered above is a
        // MainDataService, and the result of Find is used without a check.
        ServiceLocator::Find<MainDataService>()->Wallet = std::make_unique<Wallet>();
        const auto settings = platform::GameObject::Create("Settings")->AddComponent<AppSettings>();
        // The test looks for this text again in the SettingsText field of the wallet snapshot.
        settings->buildNumber = "build-77";
        ServiceLocator::Register(settings);
        LoadTimeProfiler::Reset();
        LoadTimeProfiler::Enabled = true;
    }
    ~BootReportsTest() override {
        LoadTimeProfiler::Enabled = false;
        LoadTimeProfiler::Reset();
        // The analytics services go first, while the locator still holds what they were built
        // beside; clearing it afterwards also drops its hold on the plain members below.
        services.reset();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The queue keeps the order in which events were tracked, so comparing names also checks
        // the order of the reports.
        for (const auto& record : services->tracker->Queue) names.push_back(record->EventName);
        return names;
    }

    std::shared_ptr<AnsweringTransport> transport = std::make_shared<AnsweringTransport>();
    NoBalances balances;
    Segments segments;
    std::optional<AnalyticsTestServices> services;
};

TEST_P(BootReportsTest, TheReportStepsSendTheStartUpReports) {
    // A single trait is enough to make an entry pending. Without it the record stays empty and
    // step 26 has nothing to flush.
    if (GetParam().entries) segments.record.traits = {{"region", "eu"}};
    const platform::Ref<BootSceneController> controller =
        platform::GameObject::Create("SceneController")->AddComponent<BootSceneController>();
    FlowStep root;
    controller->Setup(root, nullptr, &controller->gameObject(), GetParam().offline, false);
    AppBootSequence& sequence = *controller->Sequence();
    // The steps are called directly and root is never run, so the boot's timing block is opened by
    // hand. The load-times report at the end is expected to contain it.
    LoadTimeProfiler::Begin(AppBootSequence::kBootBlock, true);

    // The order is that of the chain, and each step must answer true at its first call.
    EXPECT_TRUE(sequence.ReportLaunch());
    EXPECT_TRUE(sequence.ReportDataVersion());
    EXPECT_TRUE(sequence.FlushPendingEntries());
    EXPECT_TRUE(sequence.Finish());

    EXPECT_EQ(Names(), GetParam().events);
    EXPECT_EQ(transport->functions, GetParam().calls);
    // Offline nothing was queued, so front() and back() below would read from an empty queue.
    if (GetParam().offline) return;
    const auto snapshot = nlohmann::json::parse(services->tracker->Queue.front()->Payload);
    EXPECT_EQ(snapshot["SettingsText"], "build-77");
    // The load times are the last event sent. Their TimingsJson field is itself a string of JSON,
    // so it is parsed a second time before the block is looked up.
    const auto times = nlohmann::json::parse(services->tracker->Queue.back()->Payload);
    EXPECT_TRUE(
        nlohmann::json::parse(times["TimingsJson"].get<std::string>()).contains(AppBootSequence::kBootBlock));
}

// The offline case has entries pending on purpose: its empty call list then shows that being
// offline stops the flush, not a lack of entries. The middle case drops both the entry event and
// the function call, while the other three events remain.
INSTANTIATE_TEST_SUITE_P(
    Modes, BootReportsTest,
    ::testing::Values(BootCase{"online",
                               false,
                               true,
                               {WalletSnapshotEvent::kEventName, TestGroupEvent::kEventName,
                                PlayerInfoEntryEvent::kEventName, LoadTimesEvent::kEventName},
                               {AppBootSequence::kPendingEntriesFunction}},
                      BootCase{"no_pending_entries",
                               false,
                               false,
                               {WalletSnapshotEvent::kEventName, TestGroupEvent::kEventName,
                                LoadTimesEvent::kEventName},
                               {}},
                      BootCase{"offline", true, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Step 18 waits while the pending-load list (type names) is not empty.
struct PendingCase {
    const char* name;
    std::vector<std::pair<bool, std::string>> events;  // true: load pending, false: load finished
    bool holds;
};

class PendingLoadTest : public platform::testing::RuntimeTest,
                        public ::testing::WithParamInterface<PendingCase> {
protected:
    // Removes the load listeners and anything else left on the hub, so no later test broadcasts to
    // a controller from this one.
    ~PendingLoadTest() override { MessageHub::Cleanup(); }
};

TEST_P(PendingLoadTest, StepEighteenHoldsWhileALoadOfAnyTypeIsPending) {
    const platform::Ref<BootSceneController> controller =
        platform::GameObject::Create("SceneController")->AddComponent<BootSceneController>();
    FlowStep root;
    controller->Setup(root, nullptr, &controller->gameObject(), true, false);
    controller->ListenToLoads();
    // The bool of each pair picks the message, begin or end, and the string is the type name sent
    // with it.
    for (const auto& [pending, type] : GetParam().events)
        MessageHub::Broadcast<std::string>(pending ? UiNames::kControllerBegin : UiNames::kControllerEnd,
                                           type);
    EXPECT_EQ(!controller->PendingLoads().empty(), GetParam().holds);
    controller->StopListeningToLoads();
    // A begin message after listening has stopped must leave the list alone. The cases that end
    // with an empty list prove it: one late entry would turn their answer to true.
    MessageHub::Broadcast<std::string>(UiNames::kControllerBegin, std::string("Late"));
    EXPECT_EQ(!controller->PendingLoads().empty(), GetParam().holds);
}

// In the case with two types, Home and Settings are added and Home is removed, so Settings alone
// still holds the step. An end message for a type that was not pending must leave the list empty.
INSTANTIATE_TEST_SUITE_P(
    Loads, PendingLoadTest,
    ::testing::Values(
        PendingCase{"none", {}, false}, PendingCase{"one_pending", {{true, "HomeScreenController"}}, true},
        // Two instances of one type count once: the first finished event releases both.
        PendingCase{
            "two_of_one_type_first_finished",
            {{true, "HomeScreenController"}, {true, "HomeScreenController"}, {false, "HomeScreenController"}},
            false},
        PendingCase{"other_type_still_pending",
                    {{true, "HomeScreenController"},
                     {true, "SettingsScreenController"},
                     {false, "HomeScreenController"}},
                    true},
        PendingCase{"finished_without_pending", {{false, "HomeScreenController"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Deferred-call reports add their whole milliseconds to the reason's entry; the load-times report
// carries each reason's sum beside the boot's blocks.
class DeferredWaitsTest : public BootReportsTest {};

TEST_F(DeferredWaitsTest, DeferredWaitsOfOneReasonAddUpInTheLoadTimes) {
    const platform::Ref<BootSceneController> controller =
        platform::GameObject::Create("SceneController")->AddComponent<BootSceneController>();
    FlowStep root;
    controller->Setup(root, nullptr, &controller->gameObject(), false, false);
    LoadTimeProfiler::Begin(AppBootSequence::kBootBlock, true);
    BackendStartup startup(*controller->Sequence(), controller->gameObject());
    // Each wait is cut to whole milliseconds before it is added: 683 + 1000 = 1683. Adding first
    // would give 1684.1 and so 1684, which the check below would reject.
    startup.OnDeferredCall("inventory read", 683.9);
    startup.OnDeferredCall("inventory read", 1000.2);
    startup.OnDeferredCall("character list read", 983.0);
    EXPECT_EQ(controller->DeferredWaits().at("inventory read"), 1683);

    // Finish is called without the earlier report steps, and the report it queues is read from the
    // back. The check that the queue is not empty must come before that read.
    controller->Sequence()->Finish();
    ASSERT_FALSE(services->tracker->Queue.empty());
    const auto times = nlohmann::json::parse(services->tracker->Queue.back()->Payload);
    const auto timings = nlohmann::json::parse(times["TimingsJson"].get<std::string>());
    // Each reason is a key of its own in the same timings object that holds the boot's blocks,
    // with the summed milliseconds as its value.
    EXPECT_EQ(timings["inventory read"], 1683);
    EXPECT_EQ(timings["character list read"], 983);
}

}  // namespace
