// The boot scene's start-up reports: the launch's wallet snapshot, the pending player information and the
// load times, each sent only online.
#include "game/boot/boot_scene_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/analytics/load_times_event.h"
#include "game/backend/analytics/player_info_entry_event.h"
#include "game/backend/analytics/wallet_snapshot_event.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/app_settings.h"
#include "game/data/wallet.h"
#include "game/framework/flow_step.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

class Segments : public ISegmentInfoSource {
public:
    SegmentInfoRecord record;
    const SegmentInfoRecord* SegmentInfo() const override { return &record; }
};

struct BootCase {
    const char* name;
    bool offline;
    bool entries;
    std::vector<std::string> events;
};

class BootReportsTest : public platform::testing::RuntimeTest,
                        public ::testing::WithParamInterface<BootCase> {
protected:
    BootReportsTest() {
        ServiceLocator::Register(balances);
        ServiceLocator::Register(segments);
        services.emplace();
        ServiceLocator::Find<MainDataService>()->Wallet = std::make_unique<Wallet>();
        const auto settings = platform::GameObject::Create("Settings")->AddComponent<AppSettings>();
        settings->buildNumber = "build-77";
        ServiceLocator::Register(settings);
        LoadTimeProfiler::Reset();
        LoadTimeProfiler::Enabled = true;
    }
    ~BootReportsTest() override {
        LoadTimeProfiler::Enabled = false;
        LoadTimeProfiler::Reset();
        services.reset();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& record : services->tracker->Queue) names.push_back(record->EventName);
        return names;
    }

    NoBalances balances;
    Segments segments;
    std::optional<AnalyticsTestServices> services;
};

TEST_P(BootReportsTest, TheChainEndsWithTheStartUpReports) {
    if (GetParam().entries) segments.record.traits = {{"region", "eu"}};
    const platform::Ref<BootSceneController> controller =
        platform::GameObject::Create("SceneController")->AddComponent<BootSceneController>();
    FlowStep root;
    controller->Setup(root, &controller->gameObject(), nullptr, GetParam().offline, false);
    for (int i = 0; i < 10 && !root.get_IsDone(); ++i) root.Update(0.1);

    EXPECT_TRUE(root.get_IsDone());
    EXPECT_EQ(Names(), GetParam().events);
    if (GetParam().offline) return;
    const auto snapshot = nlohmann::json::parse(services->tracker->Queue.front()->Payload);
    EXPECT_EQ(snapshot["SettingsText"], "build-77");
    const auto times = nlohmann::json::parse(services->tracker->Queue.back()->Payload);
    EXPECT_TRUE(nlohmann::json::parse(times["TimingsJson"].get<std::string>())
                    .contains(AnalyticsReports::kBootBlock));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BootReportsTest,
    ::testing::Values(BootCase{"online",
                               false,
                               true,
                               {WalletSnapshotEvent::kEventName, PlayerInfoEntryEvent::kEventName,
                                LoadTimesEvent::kEventName}},
                      BootCase{"no_pending_entries",
                               false,
                               false,
                               {WalletSnapshotEvent::kEventName, LoadTimesEvent::kEventName}},
                      BootCase{"offline", true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
